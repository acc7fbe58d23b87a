// Sub-reports in a designer: the menu and the drill-down dialog.
#include "reportengine/repSubRpt.h"

#include "reportengine/repDsgnDlg.h"
#include "reportengine/repLang.h"

#include <algorithm>

namespace {

// Offsets into the block of texts of the current language: a text is found by adding one of these
// to the language index, as ShowDrillDownDialog does for NoneMessage.
enum : int {
    ShiftRelativeToMessage = 336,
    NoneMessage = 343,
    ParentWidthMessage = 371,
    NewPrintJobMessage = 373,
    ChildMessage = 380,
    SectionMessage = 381,
    FixedMessage = 382,
    ResetPageNoMessage = 410,
    ParentPrinterSetupMessage = 413,
};

// The caption the language blocks do not hold.
const char DrillDownCaption[] = "Drill Down...";

}  // namespace

// Builds the list anew at each call, in the order the items are pushed, after those from
// orderItems. The lambdas capture this, so the items must not be used once the sub-report is gone.
// They read the properties when called, so the list need not be rebuilt when a property changes.
TRepDesignMenuItems TRepSubReport::DesignMenuItems()
{
    // These two split the items by print behavior: a new print job, the parent's printer setup and
    // the page number reset are enabled for a section, while drill-down and parent width carry the
    // opposite condition.
    const auto section = [this] { return printBehavior_ == pbSection; };
    const auto notSection = [this] { return printBehavior_ != pbSection; };
    // The value is captured by copy, so each item tests and sets its own behavior. As the three
    // items compare the same printBehavior_ with different values, at most one of them holds at a
    // time.
    const auto behavior = [this](const String &name, int message, TRepPrintBehaviorType value) {
        return TRepDesignMenuItem{name,
                                  message,
                                  [this, value] { return printBehavior_ == value; },
                                  [this, value] { SetPrintBehavior(value); },
                                  {},
                                  {}};
    };
    TRepDesignMenuItems items = orderItems();
    items.push_back(behavior("mniChild", ChildMessage, pbChild));
    items.push_back(behavior("mniSection", SectionMessage, pbSection));
    items.push_back(behavior("mniFixed", FixedMessage, pbFixed));
    items.push_back(SeparatorItem("mniLine2"));
    // The message is 0 because the caption is given as a literal at the end.
    items.push_back({"mniDrillDown",
                     0,
                     [this] { return drillDown_ != nullptr; },
                     [this] { ShowDrillDownDialog(); },
                     notSection,
                     {},
                     DrillDownCaption});
    TRepDesignMenuItem newJob = ToggleItem("mniNewPrintJob", NewPrintJobMessage, this, &TRepSubReport::NewPrintJob,
                                           &TRepSubReport::SetNewPrintJob);
    newJob.Enabled = section;
    items.push_back(newJob);
    TRepDesignMenuItem setup = ToggleItem("mniParentPrinterSetup", ParentPrinterSetupMessage, this,
                                          &TRepSubReport::ParentPrinterSetup, &TRepSubReport::SetParentPrinterSetup);
    setup.Enabled = section;
    items.push_back(setup);
    items.push_back({"mniParentWidth",
                     ParentWidthMessage,
                     [this] { return ParentWidth(); },
                     [this] { SetParentWidth(!ParentWidth()); },
                     notSection,
                     {}});
    items.push_back(positionItem());
    TRepDesignMenuItem resetPageNo = ToggleItem("mniResetPageNo", ResetPageNoMessage, this, &TRepSubReport::ResetPageNo,
                                                &TRepSubReport::SetResetPageNo);
    resetPageNo.Enabled = section;
    items.push_back(resetPageNo);
    // Beyond not being a section, the sub-report must lie outside a region for this item.
    items.push_back({"mniShiftRelativeTo",
                     ShiftRelativeToMessage,
                     [this] { return ShiftRelativeTo() != nullptr; },
                     [this] { ShowShiftDialog(); },
                     [this] { return !Region() && printBehavior_ != pbSection; },
                     {}});
    items.push_back(flagItem("Memo", dfVisible));
    return items;
}

void TRepSubReport::ShowDrillDownDialog()
{
    // The first callback fills the dialog, the second takes the choice back from it.
    RunDesignDialog<TRepCustomDrillDownDialog>(
        GetLanguageIndex(),
        [this](TRepCustomDrillDownDialog *dialog) {
            // The entry for no component comes first and carries a null object, so choosing index
            // 0 clears the drill-down component.
            dialog->Components.AddObject(LanguageText(GetLanguageIndex() + NoneMessage), nullptr);
            if (Band())
                for (int i = 0; i < Band()->ComponentCount(); ++i)
                    if (TRepComponent *component = Band()->GetComponent(i); component != this)
                        dialog->Components.AddObject(component->Name(), component);
            // IndexOfObject gives -1 for a component that is not in the list, for instance one
            // outside this band; max turns that into 0, the entry for none.
            dialog->ItemIndex = std::max(dialog->Components.IndexOfObject(DrillDownComponent()), 0);
        },
        [this](TRepCustomDrillDownDialog *dialog) {
            // An index outside the list leaves the component as it was. The static_cast relies on
            // the list holding just null and the TRepComponent pointers added above.
            const int index = dialog->ItemIndex;
            if (index >= 0 && index < dialog->Components.Count())
                SetDrillDownComponent(static_cast<TRepComponent *>(dialog->Components.Objects(index)));
        });
}
