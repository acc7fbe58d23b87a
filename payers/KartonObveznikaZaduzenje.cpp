// The payer card's assessment check: what the selected number paid for a period and how many of
// its insured were registered then, against what the period assesses.
#include "payers/KartonObveznika.h"

#include "codelists/DMObv.h"
#include "dataaccess/OciQuery.h"
#include "payers/ProvjeraZaduzenja.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DatumFje.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/NoviUpit.h"
#include "shell/kalendar.h"

namespace {

TDateTime cijeliDan(TDateTime t) { return TDateTime(Int(t.Value)); }

// The date the calendar opens on: the field's, or today for an empty one.
TDateTime pocetakKalendara(TCustomDateEdit *polje)
{
    const TDateTime datum = polje->GetDate();
    return datum.Value == 0 ? Date() : datum;
}

}  // namespace

void TMainForm1::bitbtnRacZaduzenjeClick(TObject *)
{
    const TDateTime od = cdePeriodOd->GetDate(), do_ = cdePeriodDo->GetDate();
    const String broj = IzabraniBroj();
    if (broj.IsEmpty() || od.Value == 0 || do_.Value == 0) {
        MessageDlg("Provjerite datumska polja - nisu uneseni svi potrebni podaci!", mtWarning, {mbOK});
        return;
    }
    TOCIQuery *uplate = DMObv->UplateUPeriodu;
    OtvoriZa(uplate, {Prefiks(), od, do_});
    const Currency uplaceno = uplate->FieldByName("IZNOSUPLATE")->AsCurrency();
    uplate->Close();
    TOCIQuery *osiguranici = DMObv->BrojPrijavljenihOsiguranikaUPeriodu;
    OtvoriZa(osiguranici, {broj, od, do_});
    const int brojOsiguranika = osiguranici->FieldByName("BROJOSIGURANIKA")->AsInteger();
    osiguranici->Close();

    editUplaceno->SetText(TekstIznosa(uplaceno));
    editBrOsig->SetText(IntToStr(brojOsiguranika));
    // a count or a sum unchanged changes no field, and the period may have
    editBrOsigChange(editBrOsig);
    editZaduzenjeChange(editZaduzenje);
}

void TMainForm1::editBrOsigChange(TObject *)
{
    const int mjeseci = BrojMjeseci(cdePeriodOd->GetDate(), cdePeriodDo->GetDate());
    editZaduzenje->SetText(Zaduzenje(editMjesPoOsig->Text(), editBrOsig->Text(), mjeseci));
}

void TMainForm1::editZaduzenjeChange(TObject *)
{
    editRazlika->SetText(Razlika(editUplaceno->Text(), editZaduzenje->Text()));
}

void TMainForm1::BrojKeyPress(TObject *Sender, char16_t &Key)
{
    // the filter is of what is typed: Tab and Enter move on
    if (Key == u'\t' || Key == u'\r')
        return;
    if (!ZnakBrojaDozvoljen(static_cast<TCustomEdit *>(Sender)->Text(), Key))
        Key = 0;
}

void TMainForm1::spbtnPeriodOdClick(TObject *)
{
    TDateTime datum = pocetakKalendara(cdePeriodOd);
    if (!isticanje_->UzIzbor([&] { return IzaberiDatum(datum); }))
        return;
    cdePeriodOd->SetDate(datum);
    cdePeriodDo->SetDate(TDateTime(AddMonths(1, datum).Value - 1));
}

void TMainForm1::spbtnPeriodDoClick(TObject *)
{
    TDateTime datum = pocetakKalendara(cdePeriodDo);
    if (isticanje_->UzIzbor([&] { return IzaberiDatum(datum); }))
        cdePeriodDo->SetDate(datum);
}

// A payment moved onto with its period checks that period.
void TMainForm1::DSUplateDataChange(TObject *, TField *Field)
{
    TDataSet *uplate = DMObv->UplateDoprinosaObveznika;
    if (Field || !uplate->Active() || uplate->IsEmpty())
        return;
    TField *od = uplate->FieldByName("STAV_PERIODOD"), *do_ = uplate->FieldByName("STAV_PERIODDO");
    if (od->IsNull() || do_->IsNull())
        return;
    cdePeriodOd->SetDate(cijeliDan(od->AsDateTime()));
    cdePeriodDo->SetDate(cijeliDan(do_->AsDateTime()));
    bitbtnRacZaduzenjeClick(bitbtnRacZaduzenje);
}
