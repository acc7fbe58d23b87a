// The design menus of the calculated texts.
#include "reportengine/repCalc.h"

#include "reportengine/repCustomReport.h"
#include "reportengine/repDsgnDlg.h"
#include "reportengine/repGroup.h"

namespace {

constexpr int CalculationsMessage = 228;

}  // namespace

TRepDesignMenuItems TRepCalc::DesignMenuItems()
{
    TRepDesignMenuItems items = TRepCustomText::DesignMenuItems();
    // The position counts within the menu that the base class returns, so a change to that menu
    // shifts where this entry lands.
    InsertItem(items, 4, formatItem("mniCalcFormat"));
    return items;
}

TRepDesignMenuItems TRepDBCalc::DesignMenuItems()
{
    TRepDesignMenuItems items = TRepDBText::DesignMenuItems();
    InsertItem(items, 5,
               {"mniDBCalcCalc",
                CalculationsMessage,
                {},
                [this] {
                    // Looked up when the entry is chosen, not when the menu is built, so a
                    // component moved to another band meanwhile gets the groups of its present
                    // report.
                    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
                    RunDesignDialog<TRepCustomDBCalcDialog>(
                        GetLanguageIndex(),
                        [&](TRepCustomDBCalcDialog *dialog) {
                            // Each group is added in report order, so a position in the dialog's
                            // list is also the index for GetGroup: with three groups and the
                            // second as ResetGroup, GroupIndex becomes 1.
                            for (int i = 0; report && i < report->GroupCount(); ++i) {
                                dialog->Groups.Add(report->GetGroup(i)->GetDescription());
                                if (report->GetGroup(i) == ResetGroup())
                                    dialog->GroupIndex = i;
                            }
                            dialog->CalcType = DBCalcType();
                        },
                        [&](TRepCustomDBCalcDialog *dialog) {
                            // An index outside the list, such as -1, leaves the ResetGroup as it
                            // was.
                            if (report && dialog->GroupIndex >= 0 && dialog->GroupIndex < report->GroupCount())
                                SetResetGroup(report->GetGroup(dialog->GroupIndex));
                            // A plain cast, so the dialog must number its kinds in the order of
                            // TRepDBCalcType: 0 is dcCount and 4 is dcAverage.
                            SetDBCalcType(TRepDBCalcType(dialog->CalcType));
                        });
                },
                {}});
    return items;
}
