#pragma once
// The dialogs the design menus of components and bands open. Each is an abstract kind of the
// dialog registry: the menu asks for the form registered for it, fills it, shows it modally and
// on OK takes the values back. No form is registered for these in the program, and a menu item
// whose kind has none does nothing.

#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "platform/core/stream.h"
#include "platform/gfx/graphic.h"
#include "reportengine/repForms.h"
#include "reportengine/repTypes.h"

#include <functional>
#include <memory>

// Where a component lies and how big it is, in the report's unit; a stretchable component
// also keeps room below it and above a continuation.
class TRepCustomPositionDialog : public TRepForm {
public:
    using TRepForm::TRepForm;
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool ParentWidth = false, ParentHeight = false;
    bool ShowOffsets = false;
    float BottomOffset = 0, OverFlowOffset = 0;
};

// A band's vertical measures in the report's unit, and how often a detail band prints.
class TRepCustomBandPositionDialog : public TRepForm {
public:
    using TRepForm::TRepForm;
    float Height = 0, BottomOffset = 0, PrintPosition = 0;
    int PrintCount = 0;
};

// The component another one moves down with: Components holds "<None>" first, then the
// candidates of the band; ItemIndex is the choice.
class TRepCustomShiftDialog : public TRepForm {
public:
    using TRepForm::TRepForm;
    TStringList Components;
    int ItemIndex = 0;
};

// The component whose click opens a drill-down sub-report, listed as in the shift dialog.
class TRepCustomDrillDownDialog : public TRepCustomShiftDialog {
public:
    using TRepCustomShiftDialog::TRepCustomShiftDialog;
};

// A display format chosen from the formats of the value's data type, or typed.
class TRepCustomFormatDialog : public TRepForm {
public:
    using TRepForm::TRepForm;
    TStringList Formats;
    String DisplayFormat;
};

// The lines of a memo.
class TRepCustomMemoDialog : public TRepForm {
public:
    using TRepForm::TRepForm;
    TStringList Lines;
};

// The picture of an image.
class TRepCustomPictureDialog : public TRepForm {
public:
    using TRepForm::TRepForm;
    TPicture Picture;
};

// What a data calculation computes and the group that starts it again: Groups holds the
// report's groups, GroupIndex the chosen one (-1 none), CalcType a TRepDBCalcType.
class TRepCustomDBCalcDialog : public TRepForm {
public:
    using TRepForm::TRepForm;
    TStringList Groups;
    int GroupIndex = -1;
    int CalcType = 0;
};

// The document of a rich text, in rich text format.
class TRepCustomRTFEditor : public TRepForm {
public:
    using TRepForm::TRepForm;
    TMemoryStream Document;
};

// A bar code's settings, the bar width in the report's Units. The form applies them with
// OnApply, on OK or while it is still open.
class TRepCustomBarCodeDialog : public TRepForm {
public:
    using TRepForm::TRepForm;
    TRepBarCodeType BarCodeType = bcCode39;
    TRepBarCodeOrientation Orientation = orLeftToRight;
    float BarWidth = 0;
    float WideBarRatio = 0;
    String AddOnCode;
    bool BearerBars = false;
    bool CalcCheckDigit = false;
    TRepUnitType Units = utScreenPixels;
    std::function<void(TRepCustomBarCodeDialog *)> OnApply;
};

// The form registered for the kind, in the language; none when no form is registered.
template <typename Kind>
Kind *CreateDesignDialog(int LanguageIndex)
{
    TRepForm *form = CreateRegisteredForm(ClassNameOf(typeid(Kind)), nullptr);
    auto *dialog = dynamic_cast<Kind *>(form);
    if (!dialog) {
        delete form;
        return nullptr;
    }
    dialog->SetLanguageIndex(LanguageIndex);
    return dialog;
}

// Lets Fill set up the registered form, shows it modally and on OK lets Apply take the values;
// nothing without a registered form.
template <typename Kind>
void RunDesignDialog(int LanguageIndex, const std::function<void(Kind *)> &Fill,
                     const std::function<void(Kind *)> &Apply)
{
    std::unique_ptr<Kind> dialog(CreateDesignDialog<Kind>(LanguageIndex));
    if (!dialog)
        return;
    Fill(dialog.get());
    if (dialog->ShowModal() == mrOk)
        Apply(dialog.get());
}
