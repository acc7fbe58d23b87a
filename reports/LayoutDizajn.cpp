#include "reports/LayoutDizajn.h"

#include "platform/core/rtti.h"

TLayoutForm::TLayoutForm(TComponent *AOwner) : TForm(AOwner)
{
    // Published before any designer can be active, found by name by the main window.
    static const bool published = [] {
        PublishMethod<TLayoutForm>("LeftButtonDown", &TLayoutForm::LeftButtonDown);
        PublishMethod<TLayoutForm>("LeftButtonUp", &TLayoutForm::LeftButtonUp);
        PublishMethod<TLayoutForm>("LeftMouseMove", &TLayoutForm::LeftMouseMove);
        return true;
    }();
    (void)published;
    SetCaption("Konačan izgled izvještaja");
    SetFormStyle(fsMDIChild);
    SetWindowState(wsMaximized);
    KeyPreview = true;
}

bool TLayoutForm::LeftButtonDown(TControl *, int, int) { return false; }
bool TLayoutForm::LeftButtonUp(TControl *, int, int) { return false; }
bool TLayoutForm::LeftMouseMove(TControl *, int, int) { return false; }
