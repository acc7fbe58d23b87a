/*
 * Builds a modal month calendar in code and hands the chosen date back through a reference. Both
 * public functions go through izaberi, which fills a new form, hides the time row when it is not
 * wanted and changes the caller's value only on OK. Buttons and page keys move the date through
 * pomakni, and date changes lead to Cal1Change, which refreshes the heading. The time travels as
 * text: FormClose joins the two edits into Vrijeme, and izaberi parses it once ShowModal has
 * returned.
 */
#include "shell/kalendar.h"

#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/GradnjaFormi.h"

#include <cmath>
#include <memory>

TKalendarForm *KalendarForm = nullptr;

TKalendarForm::TKalendarForm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Kalendar");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // The form sees keys before the focused control, so Escape and the page keys work from the
    // time edits as well as from the grid.
    KeyPreview = true;
    SetClientWidth(236);
    SetClientHeight(262);

    DatumPanel = new TPanel(this);
    DatumPanel->SetName("DatumPanel");
    DatumPanel->SetParent(this);
    DatumPanel->SetAlign(alTop);
    DatumPanel->SetHeight(32);
    DatumPanel->SetCaption("");

    // The first member is a reference to the form's own pointer, so the loop below fills
    // SpeedButton1 to SpeedButton4 themselves. It has to run before the OnClick lines, which
    // dereference them.
    struct Korak {
        TSpeedButton *&button;
        const char *name;
        const char *caption;
        const char *hint;
        int left;
    };
    for (const Korak &k : {Korak{SpeedButton1, "SpeedButton1", "<<", "Godinu natrag", 4},
                           Korak{SpeedButton2, "SpeedButton2", "<", "Mjesec natrag", 30},
                           Korak{SpeedButton3, "SpeedButton3", ">", "Mjesec naprijed", 184},
                           Korak{SpeedButton4, "SpeedButton4", ">>", "Godinu naprijed", 210}}) {
        k.button = NovoBrzoDugme(this, DatumPanel, k.name, k.caption, k.hint, k.left, 4, 24, 24);
        k.button->SetFlat(true);
    }
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject *s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };

    Datum = new TLabel(this);
    Datum->SetName("Datum");
    Datum->SetParent(DatumPanel);
    Datum->SetTop(8);
    Datum->Font()->SetStyle({fsBold});
    Datum->Font()->SetColor(clNavy);

    VrijemePanel = new TPanel(this);
    VrijemePanel->SetName("VrijemePanel");
    VrijemePanel->SetParent(this);
    VrijemePanel->SetAlign(alTop);
    // Both panels align to the top; starting at 32, the height of DatumPanel, places this one
    // beneath it.
    VrijemePanel->SetTop(32);
    VrijemePanel->SetHeight(30);
    VrijemePanel->SetCaption("");
    VrijemeLabel = new TLabel(this);
    VrijemeLabel->SetParent(VrijemePanel);
    VrijemeLabel->SetBounds(60, 8, 40, 14);
    VrijemeLabel->SetCaption("Vrijeme");
    FS1 = new TMaskEdit(this);
    FS1->SetName("FS1");
    FS2 = new TMaskEdit(this);
    FS2->SetName("FS2");
    int left = 108;
    for (TMaskEdit *edit : {FS1, FS2}) {
        edit->SetParent(VrijemePanel);
        edit->SetEditMask("##");
        edit->SetMaxLength(2);
        edit->SetBounds(left, 4, 26, 21);
        // One handler serves both edits and tells them apart by its sender.
        edit->OnExit = [this](TObject *s) { FS2Exit(s); };
        left += 36;
    }
    auto *separator = new TLabel(this);
    separator->SetParent(VrijemePanel);
    separator->SetBounds(137, 8, 4, 14);
    separator->SetCaption(":");

    OKCancelPanel = new TPanel(this);
    OKCancelPanel->SetName("OKCancelPanel");
    OKCancelPanel->SetParent(this);
    OKCancelPanel->SetAlign(alBottom);
    OKCancelPanel->SetHeight(38);
    OKCancelPanel->SetCaption("");
    // Attached after this panel's own alignment and height are set, because FormResize moves
    // LeteciPanel, which is created only on the next line.
    OKCancelPanel->OnResize = [this](TObject *s) { FormResize(s); };
    LeteciPanel = new TPanel(this);
    LeteciPanel->SetName("LeteciPanel");
    LeteciPanel->SetParent(OKCancelPanel);
    LeteciPanel->SetBevelOuter(bvNone);
    LeteciPanel->SetBounds(0, 4, 170, 30);
    LeteciPanel->SetCaption("");
    btnOK = new TBitBtn(this);
    btnOK->SetName("btnOK");
    btnOK->SetParent(LeteciPanel);
    btnOK->SetBounds(0, 2, 80, 26);
    btnOK->SetCaption("Prihvati");
    // Enter accepts the dialog through this button. Escape is handled in FormKeyDown.
    btnOK->SetDefault(true);
    btnOK->SetModalResult(mrOk);
    btnCancel = new TBitBtn(this);
    btnCancel->SetName("btnCancel");
    btnCancel->SetParent(LeteciPanel);
    btnCancel->SetBounds(88, 2, 80, 26);
    btnCancel->SetCaption("Poništi");
    btnCancel->SetModalResult(mrCancel);

    Cal1 = new TMonthCalendar(this);
    Cal1->SetName("Cal1");
    Cal1->SetParent(this);
    Cal1->SetAlign(alClient);
    Cal1->SetHint("Kalendar");
    Cal1->SetShowHint(true);
    Cal1->OnChange = [this](TObject *s) { Cal1Change(s); };
    Cal1->OnDblClick = [this](TObject *s) { Cal1DblClick(s); };

    // The form's own events are attached last, when every control their handlers touch exists.
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnResize = [this](TObject *s) { FormResize(s); };
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// The date is set before the dialog opens, so the heading is filled here without relying on that
// call to raise a change event.
void TKalendarForm::FormShow(TObject *Sender) { Cal1Change(Sender); }

void TKalendarForm::FormActivate(TObject *)
{
    // The focus highlight of the form below stays still while the calendar is up.
    Screen->OnActiveControlChange = nullptr;
}

// Vrijeme is collected here, while the edits still hold what was typed, and izaberi reads it after
// the close. The action must stay caHide: izaberi owns the form and deletes it, so letting the
// close free it would delete it twice.
void TKalendarForm::FormClose(TObject *, TCloseAction &Action)
{
    Screen->OnActiveControlChange = nullptr;
    Screen->SetCursor(crDefault);
    Vrijeme = FS1->Text() + ":" + FS2->Text();
    Action = caHide;
}

void TKalendarForm::FormResize(TObject *)
{
    // Half of the spare width goes on each side: in a panel 236 wide, the 170 wide button group
    // starts at 33.
    Datum->SetLeft((ClientWidth() - Datum->Width()) / 2);
    LeteciPanel->SetLeft((OKCancelPanel->Width() - LeteciPanel->Width()) / 2);
}

void TKalendarForm::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    // With Ctrl held, Page Up and Page Down move by a year instead of a month.
    const int step = Shift.Contains(ssCtrl) ? 12 : 1;
    switch (Key) {
    case VK_ESCAPE: SetModalResult(mrCancel); break;
    case VK_PRIOR: pomakni(-step); break;
    case VK_NEXT: pomakni(step); break;
    // Other keys leave here unchanged and go on to the focused control. The handled ones are set
    // to 0 below, so the grid or an edit does not act on them a second time.
    default: return;
    }
    Key = 0;
}

void TKalendarForm::Cal1Change(TObject *)
{
    Datum->SetCaption(FormatDateTime("dd.mm.yyyy", Cal1->Date()));
    // A new caption can change the label's width, so it is centred again.
    FormResize(this);
}

// Goes through the OK button, so a double click ends the dialog with the same mrOk as pressing it.
void TKalendarForm::Cal1DblClick(TObject *) { btnOK->Click(); }

void TKalendarForm::SpeedButton1Click(TObject *) { pomakni(-12); }
void TKalendarForm::SpeedButton2Click(TObject *) { pomakni(-1); }
void TKalendarForm::SpeedButton3Click(TObject *) { pomakni(1); }
void TKalendarForm::SpeedButton4Click(TObject *) { pomakni(12); }

// Steps do not always undo each other: 31.01.2024 plus one month is 29.02.2024, and one month back
// from there is 29.01.2024.
void TKalendarForm::pomakni(int months)
{
    // IncMonth keeps the day when the target month has it, else takes its last day.
    Cal1->SetDate(IncMonth(Cal1->Date(), months));
    // Called directly so that the heading follows even if setting the date from code raises no
    // OnChange.
    Cal1Change(Cal1);
}

void TKalendarForm::FS2Exit(TObject *Sender)
{
    // The cast is unchecked, so this handler may be attached only to TMaskEdit controls.
    auto *edit = static_cast<TMaskEdit *>(Sender);
    // FS1 holds hours and the other edit minutes: 27 typed in FS1 becomes 23, and 75 in FS2
    // becomes 59.
    const int limit = edit == FS1 ? 23 : 59;
    const int value = StrToIntDef(Trim(edit->Text()), 0);
    if (value > limit)
        edit->SetText(IntToStr(limit));
    else if (value < 0)
        edit->SetText("00");
}

namespace {

// Shows a fresh calendar on `date`; true with the dialog's date and time on OK.
bool izaberi(TDateTime &date, bool withTime)
{
    // The form is destroyed on every way out, cancel and exceptions included, so no state carries
    // over to the next call.
    std::unique_ptr<TKalendarForm> form(Construct<TKalendarForm>(Application));
    form->Cal1->SetDate(date);
    form->VrijemePanel->SetVisible(withTime);
    if (withTime) {
        form->FS1->SetText(FormatDateTime("hh", date));
        // Minutes are "nn" in these format strings, since "mm" means the month.
        form->FS2->SetText(FormatDateTime("nn", date));
    } else {
        // Takes the hidden row's 30 pixels off the form, from 262 to 232, so the grid does not
        // stretch into the gap.
        form->SetClientHeight(form->ClientHeight() - form->VrijemePanel->Height());
    }
    if (form->ShowModal() != mrOk)
        return false;
    // Worked out in a local, so the caller's date stays unchanged if StrToTime throws. The time is
    // added as a fraction of a day: 18:00 adds 0.75.
    TDateTime chosen = form->Cal1->Date();
    if (withTime)
        chosen = chosen + StrToTime(form->Vrijeme);
    date = chosen;
    return true;
}

}  // namespace

bool IzaberiDatum(TDateTime &date) { return izaberi(date, false); }

bool IzaberiDatumIVrijeme(TDateTime &dateTime) { return izaberi(dateTime, true); }
