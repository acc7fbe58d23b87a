// Stretchable components in a designer: their menu, the position dialog with the offsets and
// the shift dialog.
#include "reportengine/repStrtch.h"

#include "reportengine/repClasUt.h"
#include "reportengine/repDsgnDlg.h"
#include "reportengine/repLang.h"

#include <algorithm>

namespace {

// Offsets into a language's texts: the dialog adds GetLanguageIndex() before asking LanguageText,
// so these numbers are not text ids by themselves.
enum : int {
    StretchMessage = 243,
    ShiftRelativeToMessage = 336,
    NoneMessage = 343,
};

}  // namespace

TRepDesignMenuItems TRepStretchable::DesignMenuItems()
{
    // Printing again or shifting with the parent means neither stretching nor an anchor.
    const auto free = [this] { return !ShiftRelativeTo() && !stretch_; };
    // The conditions are callables that capture this and read the component when called, so they
    // follow later changes to the anchor or the stretch flag but must not outlive the component.
    TRepDesignMenuItems items = orderItems();
    items.push_back(positionItem());
    TRepDesignMenuItem reprint = flagItem("", dfReprintOnOverFlow);
    reprint.Enabled = free;
    items.push_back(reprint);
    TRepDesignMenuItem shift = flagItem("", dfShiftWithParent);
    shift.Enabled = free;
    items.push_back(shift);
    items.push_back({"mniShiftRelativeTo", ShiftRelativeToMessage, [this] { return ShiftRelativeTo() != nullptr; },
                     [this] { ShowShiftDialog(); }, [this] { return !Region(); }});
    items.push_back(
        ToggleItem("mniStretch", StretchMessage, this, &TRepStretchable::Stretch, &TRepStretchable::SetStretch));
    items.push_back(flagItem("", dfTransparent));
    items.push_back(flagItem("", dfVisible));
    return items;
}

TRepCustomPositionDialog *TRepStretchable::CreatePositionDialog()
{
    TRepCustomPositionDialog *dialog = TRepComponent::CreatePositionDialog();
    if (dialog) {
        dialog->ShowOffsets = true;
        dialog->BottomOffset = BottomOffset();
        dialog->OverFlowOffset = OverFlowOffset();
    }
    return dialog;
}

void TRepStretchable::ApplyPositionDialog(TRepForm *Dialog)
{
    // The base takes its own values first; a dialog of another type leaves both offsets as they
    // were.
    TRepComponent::ApplyPositionDialog(Dialog);
    if (auto *dialog = dynamic_cast<TRepCustomPositionDialog *>(Dialog)) {
        SetBottomOffset(dialog->BottomOffset);
        SetOverFlowOffset(dialog->OverFlowOffset);
    }
}

void TRepStretchable::ShowShiftDialog()
{
    RunDesignDialog<TRepCustomShiftDialog>(
        GetLanguageIndex(),
        [this](TRepCustomShiftDialog *dialog) {
            // The entry without an object goes in first, so index 0 means no anchor.
            dialog->Components.AddObject(LanguageText(GetLanguageIndex() + NoneMessage), nullptr);
            ListShiftCandidates(this, &dialog->Components, false);
            // IndexOfObject gives -1 for an anchor that is not among the candidates, and max turns
            // that into 0, the entry for none.
            dialog->ItemIndex = std::max(dialog->Components.IndexOfObject(ShiftRelativeTo()), 0);
        },
        [this](TRepCustomShiftDialog *dialog) {
            const int index = dialog->ItemIndex;
            // An index of -1 changes nothing, while index 0 hands over a null object and clears
            // the anchor. The cast relies on ListShiftCandidates adding only TRepStretchable
            // objects.
            if (index >= 0 && index < dialog->Components.Count())
                SetShiftRelativeTo(static_cast<TRepStretchable *>(dialog->Components.Objects(index)));
        });
}
