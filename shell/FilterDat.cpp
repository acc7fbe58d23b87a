/*
 * Asks for a start and an end date in a modal dialog. IzaberiPeriod() is the entry: it creates the
 * form when there is none, shows it and hands the two dates back only after the OK button. Each
 * date can be typed or picked from a calendar that writes into its edit.
 */
#include "shell/FilterDat.h"

#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/GradnjaFormi.h"
#include "shell/kalendar.h"

// Null before the first call and after each accepted one; a cancelled dialog stays here for the
// next call.
TFilterDatumForm *FilterDatumForm = nullptr;

namespace {

// The calendar opens on today; an accepted day goes into the edit as short-format text.
void datumIzKalendara(TCustomDateEdit *edit)
{
    TDateTime date = Date();
    if (IzaberiDatum(date))
        edit->SetText(DateToStr(date));
}

}  // namespace

TFilterDatumForm::TFilterDatumForm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Filter za preglede");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(282);
    SetClientHeight(150);

    Naslov = new TLabel(this);
    Naslov->SetParent(this);
    Naslov->SetBounds(16, 12, 250, 14);
    Naslov->SetCaption("Unesite datume za pregled ");
    Naslov->Font()->SetStyle({fsBold});

    PocDatumLabel = new TLabel(this);
    KrajDatumLabel = new TLabel(this);
    PocDatumEdit = new TCustomDateEdit(this);
    KrajDatumEdit = new TCustomDateEdit(this);
    // Labels and edits are copied into the table as pointers, so they must be created before it.
    // The button is a reference, because the loop creates it and stores it in the form's member.
    struct Red {
        TLabel *label;
        const char *caption;
        TCustomDateEdit *edit;
        const char *editName;
        TSpeedButton *&button;
        const char *buttonName;
        int top;
    };
    for (const Red &r :
         {Red{PocDatumLabel, "Pocetni datum", PocDatumEdit, "PocDatumEdit", SpdBtnPocDatum, "SpdBtnPocDatum", 40},
          Red{KrajDatumLabel, "Krajnji datum", KrajDatumEdit, "KrajDatumEdit", SpdBtnKrajDatum, "SpdBtnKrajDatum",
              72}}) {
        r.label->SetParent(this);
        r.label->SetBounds(16, r.top + 4, 90, 14);
        r.label->SetCaption(r.caption);
        r.edit->SetName(r.editName);
        r.edit->SetParent(this);
        r.edit->SetBounds(112, r.top, 100, 21);
        r.edit->AutoExit = true;
        r.edit->CheckOnExit = true;
        r.button = NovoBrzoDugme(this, this, r.buttonName, "...", "", 216, r.top, 22, 21);
    }
    // Connected after the loop, as the button pointers are set only there.
    SpdBtnPocDatum->OnClick = [this](TObject *s) { SpdBtnPocDatumClick(s); };
    SpdBtnKrajDatum->OnClick = [this](TObject *s) { SpdBtnKrajDatumClick(s); };

    BtnUredu = new TBitBtn(this);
    BtnUredu->SetParent(this);
    // The two buttons are centred in the 282 pixels: 48 remain on the left, and 282 - (146 + 88) =
    // 48 on the right.
    BtnUredu->SetBounds(48, 112, 88, 26);
    BtnUredu->SetCaption("Uredu");
    BtnUredu->SetModalResult(mrOk);
    BtnOdustani = new TBitBtn(this);
    BtnOdustani->SetParent(this);
    BtnOdustani->SetBounds(146, 112, 88, 26);
    BtnOdustani->SetCaption("Odustani");
    BtnOdustani->SetModalResult(mrCancel);
}

void TFilterDatumForm::SpdBtnPocDatumClick(TObject *) { datumIzKalendara(PocDatumEdit); }

void TFilterDatumForm::SpdBtnKrajDatumClick(TObject *) { datumIzKalendara(KrajDatumEdit); }

bool IzaberiPeriod(TDateTime &fromDate, TDateTime &toDate)
{
    if (!FilterDatumForm)
        CreateComponent(FilterDatumForm, Application);
    // On cancel the caller's dates stay untouched, and the form is kept with what was entered.
    if (FilterDatumForm->ShowModal() != mrOk)
        return false;
    // The dates must be read before Release() gives up the form. Clearing the pointer makes the
    // next call build a new one.
    fromDate = FilterDatumForm->PocDatumEdit->GetDate();
    toDate = FilterDatumForm->KrajDatumEdit->GetDate();
    FilterDatumForm->Release();
    FilterDatumForm = nullptr;
    return true;
}
