#pragma once
// Runs a step against the modal dialog of class T that the code under test is about to show:
// the step gets the dialog once it is the active form and its modal loop is running.

#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/misc.h"

#include <functional>
#include <memory>

template <typename T>
class WhenModal {
public:
    explicit WhenModal(std::function<void(T *dialog)> step) : timer_(std::make_unique<TTimer>(nullptr))
    {
        timer_->SetInterval(10);
        timer_->OnTimer = [this, step](TObject *) {
            auto *dialog = dynamic_cast<T *>(Screen->ActiveForm());
            if (!dialog || !dialog->Modal())
                return;
            timer_->SetEnabled(false);
            step(dialog);
        };
    }

private:
    std::unique_ptr<TTimer> timer_;
};
