#pragma once
// The focus highlight of the dialog and data-entry forms: the focused control of a highlighted
// class (Tag below 90) gets the highlight colours, the read-only pair when it is read-only,
// and its own colours back when the focus moves on. A form installs it as the screen's
// active-control hook on activation and removes it on deactivation and close.

#include "platform/core/object.h"
#include "platform/gfx/color.h"

#include <functional>
#include <memory>

class TWinControl;

class TIsticanjeFokusa : public TComponent {
public:
    using TVrstaPolja = std::function<bool(TWinControl *control)>;
    // Highlights edits (TCustomEdit and descendants) unless told otherwise.
    explicit TIsticanjeFokusa(TComponent *AOwner, TVrstaPolja highlighted = {});
    ~TIsticanjeFokusa() override;

    void Instaliraj();
    // Gives the highlighted control its colours back and clears the screen's hook.
    void Ukloni();
    // Runs a modal pick (which highlights its own fields) with this highlight resting meanwhile;
    // the pick's result.
    bool UzIzbor(const std::function<bool()> &izbor);
    void ActiveControlChange(TObject *Sender);

    // Every highlighted control gets the colours of an editable one, read-only or not.
    bool BojeZaUnos = false;

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    void restore();
    TVrstaPolja highlighted_;
    TWinControl *current_ = nullptr;
    TColor color_ = 0;
    TColor fontColor_ = 0;
    // Expires with the highlight, and with it every copy of the hook.
    std::shared_ptr<void> alive_ = std::make_shared<char>();
};
