/*
 * Builds a modal error dialog in code and reports the user's choice through the modal result. The
 * constructor creates the controls and calls LanguageChanged last, since that sets captions on
 * buttons that must already exist. The message is kept nowhere but in the label's caption, which
 * both accessors use.
 */
#include "reportengine/repTmEDlg.h"

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"

namespace {

constexpr int CancelText = 5;
constexpr int IgnoreText = 416;
constexpr int IgnoreAllText = 417;
constexpr int CaptionText = 418;

}  // namespace

TRepTemplateErrorDialog::TRepTemplateErrorDialog(TComponent *AOwner) : TRepCustomTemplateErrorDialog(AOwner)
{
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(360);
    SetClientHeight(150);
    MessageFrame = new TPanel(this);
    MessageFrame->SetParent(this);
    MessageFrame->SetBevelOuter(bvLowered);
    MessageFrame->SetBounds(8, 8, ClientWidth() - 16, 96);
    MessageLabel = new TLabel(this);
    MessageLabel->SetParent(MessageFrame);
    MessageLabel->SetAutoSize(false);
    MessageLabel->SetWordWrap(true);
    // Messages may quote names or values with an ampersand, which would otherwise be shown as an
    // underline.
    MessageLabel->SetShowAccelChar(false);
    MessageLabel->SetBounds(8, 8, MessageFrame->Width() - 16, MessageFrame->Height() - 16);
    // The modal result makes a click close the dialog, so no click handlers are needed. At 20, 130
    // and 240 the 100 wide buttons leave gaps of 10 and a right margin of 20 in the width of 360.
    const auto button = [this](int left, TModalResult result) {
        auto *made = new TButton(this);
        made->SetParent(this);
        made->SetBounds(left, 114, 100, 25);
        made->SetModalResult(result);
        return made;
    };
    IgnoreButton = button(20, mrIgnore);
    // Enter thus means Ignore and Escape means Cancel.
    IgnoreButton->SetDefault(true);
    CancelButton = button(130, mrCancel);
    CancelButton->SetCancel(true);
    IgnoreAllButton = button(240, mrAll);
    LanguageChanged();
}

String TRepTemplateErrorDialog::GetErrorMessage() const { return MessageLabel->Caption(); }

void TRepTemplateErrorDialog::SetErrorMessage(const String &Value) { MessageLabel->SetCaption(Value); }

void TRepTemplateErrorDialog::LanguageChanged()
{
    SetCaption(Text(CaptionText));
    IgnoreButton->SetCaption(Text(IgnoreText));
    CancelButton->SetCaption(Text(CancelText));
    IgnoreAllButton->SetCaption(Text(IgnoreAllText));
}
