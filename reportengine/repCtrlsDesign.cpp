// The design menus of the text controls.
#include "reportengine/repCtrls.h"

#include "reportengine/repDsgnDlg.h"
#include "reportengine/repLang.h"
#include "reportengine/repUtils.h"

#include <exception>

namespace {

// These are offsets, not whole message numbers. GetDesignMenuCaption adds the language index
// first, so an index of 1000 makes the set-value text message 1119.
enum : int {
    BlankWhenZeroMessage = 227,
    DisplayFormatMessage = 230,
    ReprintOnSubsequentMessage = 239,
    SuppressRepeatedValuesMessage = 245,
    SetValueMessage = 119,
};

}  // namespace

// The callbacks capture this control and run later, so the item must not be used after the control
// is gone.
TRepDesignMenuItem TRepCustomText::formatItem(const char *Name)
{
    return {Name,
            DisplayFormatMessage,
            {},
            [this] {
                // The first callback loads the dialog with the formats for the control's data type
                // and the current format. The second takes the dialog's format back into the
                // control.
                RunDesignDialog<TRepCustomFormatDialog>(
                    GetLanguageIndex(),
                    [this](TRepCustomFormatDialog *dialog) {
                        FillDisplayFormats(formatDataType(), &dialog->Formats);
                        dialog->DisplayFormat = DisplayFormat();
                    },
                    [this](TRepCustomFormatDialog *dialog) { SetDisplayFormat(dialog->DisplayFormat); });
            },
            {}};
}

TRepDesignMenuItems TRepCustomText::DesignMenuItems()
{
    TRepDesignMenuItems items = orderItems();
    items.push_back(flagItem("Label", dfAutoSize));
    items.push_back(positionItem());
    items.push_back(flagItem("Label", dfReprintOnOverFlow));
    items.push_back(flagItem("Label", dfShiftWithParent));
    items.push_back(flagItem("Label", dfTransparent));
    items.push_back(flagItem("Label", dfVisible));
    items.push_back(flagItem("Label", dfWordWrap));
    return items;
}

// Without a pipeline or a field name the type is dtString, so the format dialog still has a type
// to list formats for.
TRepDataType TRepDBText::formatDataType()
{
    // A lookup that throws a standard exception ends in the same dtString fallback instead of
    // breaking the format dialog.
    try {
        if (DataPipeline() && !DataField().IsEmpty())
            return DataPipeline()->GetFieldDataType(DataField());
    } catch (const std::exception &) {
    }
    return dtString;
}

String TRepLabel::GetDesignMenuCaption() { return LanguageText(GetLanguageIndex() + SetValueMessage); }

// The list is built anew rather than appended to the inherited one, because the extra items go
// between the common ones: blank-when-zero, for example, stands between auto-size and the format
// item.
TRepDesignMenuItems TRepDBText::DesignMenuItems()
{
    TRepDesignMenuItems items = orderItems();
    items.push_back(flagItem("Label", dfAutoSize));
    items.push_back(ToggleItem("mniDBTextBlankWhenZero", BlankWhenZeroMessage, this, &TRepDBText::BlankWhenZero,
                               &TRepDBText::SetBlankWhenZero));
    items.push_back(formatItem("mniDBTextFormat"));
    items.push_back(positionItem());
    items.push_back(flagItem("DBText", dfReprintOnOverFlow));
    items.push_back(ToggleItem("mniDBTextReprintOnSubsequent", ReprintOnSubsequentMessage, this,
                               &TRepDBText::ReprintOnSubsequent, &TRepDBText::SetReprintOnSubsequent));
    items.push_back(flagItem("DBText", dfShiftWithParent));
    items.push_back(ToggleItem("mniDBTextSuppressRepeatedValues", SuppressRepeatedValuesMessage, this,
                               &TRepDBText::SuppressRepeatedValues, &TRepDBText::SetSuppressRepeatedValues));
    items.push_back(flagItem("DBText", dfTransparent));
    items.push_back(flagItem("DBText", dfVisible));
    items.push_back(flagItem("DBText", dfWordWrap));
    return items;
}
