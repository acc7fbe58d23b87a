// What a designer does with a component: its first menu items, the position dialog, and where
// its design control shows.
#include "reportengine/repComponent.h"

#include "platform/ui/paintbox.h"
#include "reportengine/repDsgnDlg.h"
#include "reportengine/repCustomReport.h"

namespace {

constexpr int BringToFrontMessage = 161;
constexpr int SendToBackMessage = 177;
constexpr int PositionMessage = 386;
constexpr int ParentHeightMessage = 370;
constexpr int ParentWidthMessage = 371;

}  // namespace

// The actions capture this, so the items can be used only while the component lives. BringToFront
// and SendToBack are virtual, so a menu choice reaches the override of a derived class.
TRepDesignMenuItems TRepComponent::orderItems()
{
    return {{"mniBringToFront", BringToFrontMessage, {}, [this] { BringToFront(); }, {}},
            {"mniSendToBack", SendToBackMessage, {}, [this] { SendToBack(); }, {}},
            SeparatorItem("mniLine1")};
}

TRepDesignMenuItem TRepComponent::positionItem()
{
    return {"mniPosition", PositionMessage, {}, [this] { ShowPositionDialog(); }, {}};
}

TRepDesignMenuItem TRepComponent::parentWidthItem()
{
    return ToggleItem("mniParentWidth", ParentWidthMessage, this, &TRepComponent::ParentWidth,
                      &TRepComponent::SetParentWidth);
}

TRepDesignMenuItem TRepComponent::parentHeightItem()
{
    return ToggleItem("mniParentHeight", ParentHeightMessage, this, &TRepComponent::ParentHeight,
                      &TRepComponent::SetParentHeight);
}

// The caller owns the dialog returned. The measures go in through Left() to Height(), in the
// report's unit, and ApplyPositionDialog hands them back through SetBoundsInUnits, so both ways
// must keep to the same unit.
TRepCustomPositionDialog *TRepComponent::CreatePositionDialog()
{
    TRepCustomPositionDialog *dialog = CreateDesignDialog<TRepCustomPositionDialog>(GetLanguageIndex());
    if (!dialog)
        return nullptr;
    dialog->Left = Left();
    dialog->Top = Top();
    dialog->Width = Width();
    dialog->Height = Height();
    dialog->ParentWidth = parentWidth_;
    dialog->ParentHeight = parentHeight_;
    return dialog;
}

void TRepComponent::ApplyPositionDialog(TRepForm *Dialog)
{
    if (auto *dialog = dynamic_cast<TRepCustomPositionDialog *>(Dialog))
        SetBoundsInUnits(dialog->Left, dialog->Top, dialog->Width, dialog->Height);
}

void TRepComponent::ShowPositionDialog()
{
    // The unique_ptr deletes the dialog whichever way it was closed. A null dialog means that no
    // form is registered, and then nothing happens.
    std::unique_ptr<TRepCustomPositionDialog> dialog(CreatePositionDialog());
    if (dialog && dialog->ShowModal() == mrOk)
        ApplyPositionDialog(dialog.get());
}

void TRepComponent::CreateDesignControl()
{
    // A control that exists already keeps its popup menu, so repeated calls are harmless.
    if (DesignControl())
        return;
    TRepPrintable::CreateDesignControl();
    TRepCustomReport *report = band_ ? band_->Report() : nullptr;
    // The control is asked for again because the inherited call may have made none. The function
    // passed along builds the menu from this component's own items, and it captures this.
    if (DesignControl() && report)
        DesignControl()->SetPopupMenu(report->DesignMenu(this, [this] {
            TPopupMenu *menu = nullptr;
            BuildDesignMenu(nullptr, menu);
            return menu;
        }));
}

void TRepComponent::UpdateDesignControl()
{
    TPaintBox *control = DesignControl();
    if (!(States() & rsDesigning) || !band_ || !control || IsReading())
        return;
    // GetDesignRect decides whether the control shows, while GetDesignBounds gives its place. A
    // rectangle 0 wide and 20 high hides the control. The bounds are set even then, so it is in
    // position when it shows again.
    TRect shown;
    GetDesignRect(shown);
    control->SetVisible(shown.Width() >= 1 && shown.Height() >= 1);
    const TRect bounds = GetDesignBounds();
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}
