// What the refund window does: its life, the note, person and payer shown for the refund, the
// proposals and computations, the range warnings, the navigator's save and deletion with the
// note's flag, the period rule, the pickers and calendars.
#include "healthcare/Refundacija.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/DMBolovanje.h"
#include "healthcare/IznosiRefundacije.h"
#include "healthcare/PregledBolovanja.h"
#include "healthcare/PregledRefundacija.h"
#include "healthcare/SnimanjeMaticnihPodataka.h"
#include "healthcare/UnosIznosa.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/DatumFje.h"
#include "shell/FSDBNav.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/JednaTransakcija.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/OdbijenoSnimanje.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

namespace {

void upozori(const char *poruka) { MessageDlg(poruka, mtWarning, {mbOK}); }

// What the edit holds: the text typed into it, or its field's value.
String tekst(TDBEdit *polje)
{
    return polje->DataLink()->IsModified() || !polje->Field() ? polje->Text() : polje->Field()->AsString();
}

}  // namespace

TDataSet *TRefundacijaForm::refundacija() const { return DMBolovanja->QueryRefundacija; }

TDateTime TRefundacijaForm::prviDanDoznake() const
{
    TDataSet *d = DMBolovanja->QueryDoznaka;
    return d->Active() && !d->IsEmpty() ? d->FieldByName("BOLST_PRVIDAN")->AsDateTime() : TDateTime();
}

TDateTime TRefundacijaForm::zadnjiDanDoznake() const
{
    TDataSet *d = DMBolovanja->QueryDoznaka;
    return d->Active() && !d->IsEmpty() ? d->FieldByName("BOLST_ZADNJIDAN")->AsDateTime() : TDateTime();
}

// --- life -------------------------------------------------------------------------------------

void TRefundacijaForm::FormCreate(TObject *)
{
    SetMinTrackSize(600, 424);
    FSDBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    if (spojeno()) {
        try {
            refundacija()->Open();
            FSDBNavigator1->SetVisibleButtons(GumbiPoPravima("REFUNDACIJEBOL"));
        } catch (const EOCINativeError &e) {
            MessageDlg(e.Message, mtError, {mbOK});
        }
    }
    DSRefundacijaStateChange(DSRefundacija);
}

void TRefundacijaForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    Action = caFree;
}

void TRefundacijaForm::FormDestroy(TObject *)
{
    try {
        DSRefundacija->SetEnabled(false);
        ZatvoriDataSetove(this);
    } catch (const Exception &) {
        // the window goes all the same
    }
}

void TRefundacijaForm::DSRefundacijaStateChange(TObject *) { PokaziStanje(ImageStanje, refundacija()); }

// The payer is the refund's sick leave's.
void TRefundacijaForm::DSRefundacijaDataChange(TObject *, TField *)
{
    TDataSet *r = refundacija();
    if (!r->Active() || r->IsEmpty())
        return;
    String obveznik;
    try {
        ProcitajNazive(DMBolovanja->QueryObvRef,
                       {r->FieldByName("BOLOVANJA_BOLOV_PRVIDAN")->AsDateTime(), DBEJMBG->Text()},
                       {{"OBVEZNICI_OBV_ID", &obveznik}});
        EObveznik->SetText(obveznik);
    } catch (const Exception &) {
        // the payer shown stays
    }
}

// The refund's note; a new refund proposes the pay and hours of the sick leave's latest refund.
void TRefundacijaForm::DBEdit4Change(TObject *)
{
    TDataSet *r = refundacija();
    if (!r->Active())
        return;
    const String jmbg = r->FieldByName("OSIGURANICI_OSIG_ID")->AsString();
    const TDateTime prviDan = PretvoriUDatum(DBEdit4->Text());
    TOCIQuery *osnova = DMBolovanja->QueryOsnovSata;
    try {
        OtvoriZa(DMBolovanja->QueryDoznaka, {jmbg, prviDan, PretvoriUDatum(DBEdit2->Text())});
        OtvoriZa(osnova, {jmbg, prviDan});
    } catch (const Exception &) {
        return;
    }
    if (r->State() == dsInsert && !osnova->IsEmpty()) {
        r->FieldByName("REF_IZNOSISPLATE")->SetAsFloat(osnova->FieldByName("REF_IZNOSISPLATE")->AsFloat());
        r->FieldByName("ATRIBUT1")->SetAsString(osnova->FieldByName("ATRIBUT1")->AsString());
    }
}

// The cause's percentage goes into a new refund.
void TRefundacijaForm::DBEdit11Change(TObject *)
{
    TOCIQuery *postotak = DMBolovanja->QueryPostotak;
    try {
        OtvoriZa(postotak, {UcitajJezik(), DBEdit11->Text()});
    } catch (const Exception &) {
        return;
    }
    if (refundacija()->State() == dsInsert && !postotak->IsEmpty())
        refundacija()->FieldByName("REF_POSTOTAKNAKNADE")->SetAsFloat(postotak->FieldByName("uzr_postotak")->AsFloat());
}

// Pay or hours changed: the hourly base again, and the compensation of the new base, which is
// never saved beside a base it does not follow; hours that are 0 or no number keep both.
void TRefundacijaForm::DBEdit16Change(TObject *)
{
    if (!uUnosu(refundacija()) || racunam_)
        return;
    racunam_ = true;
    try {
        if (const std::optional<double> osnovica = OsnovicaSata(tekst(DBEdit16), tekst(DBEdit17))) {
            refundacija()->FieldByName("REF_OSNOVICA")->SetAsFloat(*osnovica);
            DBEdit7Exit(DBEdit8);
        }
    } catch (const Exception &) {
        // the base stays
    }
    racunam_ = false;
}

// Leaving hours, base or percentage: the compensation, empty fields counting 0.
void TRefundacijaForm::DBEdit7Exit(TObject *)
{
    if (!uUnosu(refundacija()))
        return;
    TDataSet *r = refundacija();
    const auto broj = [r](const char *polje) { return r->FieldByName(polje)->AsFloat(); };
    r->FieldByName("REF_IZNOSNAKNADE")
        ->SetAsFloat(IznosNaknade(broj("REF_BROJSATI"), broj("REF_OSNOVICA"), broj("REF_POSTOTAKNAKNADE")));
}

// Of the characters typed only digits and one decimal separator; Backspace, Enter and the other
// control keys do their work.
void TRefundacijaForm::DBEdit7KeyPress(TObject *Sender, char16_t &Key)
{
    ZnakIznosa(static_cast<TDBEdit *>(Sender)->Text(), Key);
}

// The refunded days should lie within the note's: only a warning.
void TRefundacijaForm::DBEdit5Exit(TObject *)
{
    const TDateTime dan = DBEdit5->GetDate();
    if (dan.Value != 0 && prviDanDoznake().Value > dan.Value)
        upozori("Prvi dan koji se refundira ne smije biti manji od prvog dana po doznaci");
    if (zadnjiDanDoznake().Value < dan.Value)
        upozori("Prvi dan koji se refundira ne smije biti veći od zadnjeg dana po doznaci");
}

void TRefundacijaForm::DBEdit6Exit(TObject *)
{
    const TDateTime dan = DBEdit6->GetDate();
    if (zadnjiDanDoznake().Value < dan.Value)
        upozori("Zadnji dan koji se refundira ne smije biti veći od zadnjeg dana po doznaci");
    if (dan.Value != 0 && prviDanDoznake().Value > dan.Value)
        upozori("Zadnji dan koji se refundira ne smije biti manji od prvog dana po doznaci");
}

// --- the navigator ----------------------------------------------------------------------------

// Post saves here and Delete deletes here; any other button but Cancel saves first and is then
// not carried out.
void TRefundacijaForm::FSDBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    if (SnimaPrvo(Button, refundacija())) {
        snimi();
        Abort();
    }
    if (Button == nbDelete) {
        obrisi();
        Abort();
    }
}

void TRefundacijaForm::FSDBNavigator1Click(TObject *, TNavigateBtn Button)
{
    SpdBtnDoznaka->SetEnabled(Button == nbInsert);
    SpdBtnRefundacija->SetEnabled(Button != nbInsert);
}

void TRefundacijaForm::veziDoznaku(TOCIQuery *upit) const
{
    TDataSet *r = refundacija();
    upit->ParamByName("parOsig")->SetAsString(r->FieldByName("OSIGURANICI_OSIG_ID")->AsString());
    upit->ParamByName("parPrviDan")->SetAsDateTime(r->FieldByName("BOLOVANJA_BOLOV_PRVIDAN")->AsDateTime());
    upit->ParamByName("parPrviNast")->SetAsDateTime(r->FieldByName("BOLST_PRVIDAN")->AsDateTime());
}

// The refund and its note's "D" in one transaction: a refund is never stored with its note
// saying it has none. The flag goes first, so that a refused refund leaves the row in entry.
void TRefundacijaForm::snimi()
{
    TDataSet *r = refundacija();
    if (!uUnosu(r) || !CheckFields())
        return;
    r->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    r->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        veziDoznaku(QueryUpdateBol);
        ZapisiSlogULog(QueryUpdateBol);
        QueryUpdateBol->ExecSQL();
        r->Post();
        transakcija.Potvrdi();
        ZapisiSlogULog(r);
    } catch (const EOCINativeError &e) {
        PrikaziOdbijenoSnimanje(e, "Dupli ključ kod unosa refundacije !! ");
        ZapisiGreskuSlogaULog(QueryUpdateBol, e.Message);
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
        ZapisiGreskuSlogaULog(r, e.Message);
    }
}

// Once the clerk confirms: the refund goes and its note says "N", together; a failure leaves
// both and reaches the error dialog.
void TRefundacijaForm::obrisi()
{
    if (refundacija()->IsEmpty() ||
        MessageDlg("Jeste li sigurni da želite obrisati slog?", mtConfirmation, mbOKCancel) != mrOk)
        return;
    TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
    veziDoznaku(QueryUpdateBol1);
    ZapisiSlogULog(QueryUpdateBol1);
    QueryUpdateBol1->ExecSQL();
    refundacija()->Delete();
    transakcija.Potvrdi();
}

bool TRefundacijaForm::CheckFields()
{
    TDataSet *r = refundacija();
    try {
        r->UpdateRecord();
    } catch (const Exception &) {
        // the checks below tell what is missing
    }
    if (r->FieldByName("REF_POBOLDATUM")->IsNull())
        return Odbij(DBEdit5, moraImatiVrijednost("PRVI DAN (KOJI SE REFUNDIRA)"));
    if (r->FieldByName("REF_KRAJBOLDATUM")->IsNull())
        return Odbij(DBEdit6, moraImatiVrijednost("ZADNJI DAN (KOJI SE REFUNDIRA)"));
    if (r->FieldByName("REF_NACINPLAC")->AsString().IsEmpty())
        return Odbij(DBRadioGroup1, moraImatiVrijednost("NAČIN PLAĆANJA"));
    return true;
}

// --- a new refund and its period --------------------------------------------------------------

void UnesiRefundaciju(const String &obveznik, const String &jmbg, const String &brojDoznake, TDateTime prviDanBolovanja,
                      TDateTime prviDanDoznake)
{
    TRefundacijaForm *f = PrikaziFormu<TRefundacijaForm>("", true);
    f->EObveznik->SetText(obveznik);
    f->NovaRefundacija(jmbg, brojDoznake, prviDanBolovanja, prviDanDoznake);
}

// A refund being entered is saved first; one that cannot be stays, and no new one starts.
void TRefundacijaForm::NovaRefundacija(const String &jmbg, const String &brojDoznake, TDateTime prviDanBolovanja,
                                       TDateTime prviDanDoznake)
{
    TDataSet *r = refundacija();
    if (uUnosu(r))
        snimi();
    if (uUnosu(r))
        return;
    try {
        r->Insert();
        r->FieldByName("OSIGURANICI_OSIG_ID")->SetAsString(jmbg);
        r->FieldByName("BOLST_BROJDOZNAKE")->SetAsString(brojDoznake);
        r->FieldByName("BOLOVANJA_BOLOV_PRVIDAN")->SetAsDateTime(prviDanBolovanja);
        r->FieldByName("BOLST_PRVIDAN")->SetAsDateTime(prviDanDoznake);
        r->FieldByName("REF_STATUS")->SetAsString("1");
        r->FieldByName("ATRIBUT2")->SetAsString("NE");
        r->FieldByName("REF_NACINPLAC")->SetAsString("V");
    } catch (const Exception &) {
        MessageDlg("Greška prilikom upisa podataka", mtError, {mbOK});
    }
    try {
        r->UpdateRecord();
    } catch (const Exception &) {
        // the period below is written all the same
    }
    UpisiPeriodRef(42);
}

void TRefundacijaForm::UpisiPeriodRef(int n)
{
    TDataSet *r = refundacija();
    if (!uUnosu(r))
        return;
    double b = 0, c = 0, d = 0;
    try {
        b = r->FieldByName("BOLOVANJA_BOLOV_PRVIDAN")->AsDateTime().Value;
        c = r->FieldByName("BOLST_PRVIDAN")->AsDateTime().Value;
        d = zadnjiDanDoznake().Value;
    } catch (const Exception &) {
        // what could be read
    }
    double od = c;
    LPoruka->SetCaption("");
    if (c - b <= n) {
        if (d - b > n)
            od = b + n;  // the 43rd day of the sick leave
        else
            LPoruka->SetCaption("Bolovanje ne podliježe refundaciji");
    }
    r->FieldByName("REF_POBOLDATUM")->SetAsDateTime(TDateTime(od));
    r->FieldByName("REF_KRAJBOLDATUM")->SetAsDateTime(TDateTime(d));
}

// --- pickers and calendars --------------------------------------------------------------------

bool TRefundacijaForm::izbor(const std::function<bool()> &izbor) { return isticanje_->UzIzbor(izbor); }

void TRefundacijaForm::kalendar(TDBDateEdit *polje)
{
    if (!uUnosu(refundacija()))
        return;
    TDateTime datum = PretvoriUDatum(polje->Text());
    if (izbor([&] { return IzaberiDatum(datum); }))
        polje->GetField()->SetAsDateTime(datum);
}

// Only for a refund being inserted; the period and defaults are the clerk's to fill.
void TRefundacijaForm::SpdBtnDoznakaClick(TObject *)
{
    TDataSet *r = refundacija();
    if (r->State() != dsInsert)
        return;
    String uzrok, broj, jmbg, obveznik;
    TDateTime prviDan, datum, odDana, doDana;
    try {
        if (!izbor([&] { return BolovanjaIzbor(uzrok, broj, jmbg, obveznik, prviDan, datum, odDana, doDana); }))
            return;
        r->FieldByName("OSIGURANICI_OSIG_ID")->SetAsString(jmbg);
        r->FieldByName("BOLOVANJA_BOLOV_PRVIDAN")->SetAsDateTime(prviDan);
        r->FieldByName("BOLST_PRVIDAN")->SetAsDateTime(odDana);
        r->FieldByName("BOLST_BROJDOZNAKE")->SetAsString(broj);
    } catch (const Exception &) {
        // the refund keeps what it had
    }
}

void TRefundacijaForm::SpdBtnRefundacijaClick(TObject *)
{
    TDataSet *r = refundacija();
    if (r->State() != dsBrowse)
        return;
    String jmbg;
    TDateTime prviDan, odDana;
    if (izbor([&] { return RefundacijeBolovanjaIzbor(jmbg, prviDan, odDana); }))
        r->Locate("OSIGURANICI_OSIG_ID;BOLOVANJA_BOLOV_PRVIDAN;BOLST_PRVIDAN", VarArrayOf({jmbg, prviDan, odDana}),
                  {loCaseInsensitive});
    try {
        FSDBNavigator1->BtnClick(nbRefresh);
    } catch (const Exception &) {
        // the refunds as they were
    }
}
