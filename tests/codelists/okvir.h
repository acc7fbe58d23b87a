#pragma once
// The program's main window stand-in: an MDI frame for the windows opened for maintenance.

#include "platform/testkit/uiapp.h"
#include "platform/ui/app_p.h"
#include "platform/ui/form.h"

inline void glavniProzor()
{
    static TForm *frame = [] {
        testkit::uiApplication();
        auto *f = Construct<TForm>(Application);
        f->SetFormStyle(fsMDIForm);
        f->SetBounds(0, 0, 900, 700);
        f->Show();
        TApplicationPrivate::registerMainForm(f);
        return f;
    }();
    (void)frame;
}
