// What the sick-leave window does: its life, the two navigators' rules and saves, the checks,
// the notes following the sick leave, the names beside the codes, the picks and calendars,
// the closing, the jump to an entered note and the refund.
#include "healthcare/Bolovanje.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/PregledLijecnika.h"
#include "codelists/UzrokNesposob.h"
#include "codelists/dijagnoze.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/DMBolovanje.h"
#include "healthcare/PregledBolovanja.h"
#include "healthcare/PregledOsigLica.h"
#include "healthcare/Refundacija.h"
#include "healthcare/SnimanjeMaticnihPodataka.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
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
#include "shell/pergledorgjed.h"

namespace {

const char *const PorukaZakljuceno = "Nemate pravo mijenjati zaključena bolovanja!";
const char *const PorukaPrijeBolovanja = "Datum u tekućem bolovanju ne može biti manji nego datum početka bolovanja!";

// A date edit holds something once a digit is typed; its empty mask has none.
bool imaCifru(const String &tekst)
{
    for (char16_t c : tekst.utf16())
        if (c >= u'0' && c <= u'9')
            return true;
    return false;
}

void obavijesti(const String &poruka) { MessageDlg(poruka, mtInformation, {mbOK}); }

}  // namespace

TDataSet *TBolovanjeForm::bolovanje() const { return DMBolovanja->QueryBolovanja; }

TDataSet *TBolovanjeForm::doznaka() const { return DMBolovanja->QueryBolStav; }

bool TBolovanjeForm::zakljuceno() const
{
    TDataSet *b = bolovanje();
    return b->Active() && !b->IsEmpty() && b->FieldByName("BOLOV_ZAKLJUCENO")->AsString() == String("1");
}

// --- life -------------------------------------------------------------------------------------

void TBolovanjeForm::FormCreate(TObject *)
{
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    // Shift with the F-keys reaches the notes' navigator.
    DBNavigator2->Tag = 1;
    if (spojeno()) {
        try {
            // The person's lookup opens empty first: opening the sick leaves then looks up the
            // person of the first one, whose name would otherwise stay blank.
            OtvoriZa(DMBolovanja->QueryOsigD, {String(), String()});
            bolovanje()->Open();
            DBNavigator1->SetVisibleButtons(GumbiPoPravima("BOLOVANJA"));
        } catch (const EOCINativeError &e) {
            MessageDlg(e.Message, mtError, {mbOK});
        }
    }
    DBNavigator2->SetVisibleButtons(DBNavigator1->VisibleButtons());
    DSBolovanjaStateChange(DSBolovanja);
}

void TBolovanjeForm::FormClose(TObject *, TCloseAction &Action)
{
    try {
        DSBolovanja->SetEnabled(false);  // the notes are not read again on the way out
        ZatvoriDataSetove(this);
        isticanje_->Ukloni();
        Screen->SetCursor(crDefault);
        ZapisiPodatkeULog("Bolovanje", "FormClose", "Form Forma bolovanja je zatvorena.");
    } catch (const Exception &) {
        // the window closes all the same
    }
    Action = caFree;
}

void TBolovanjeForm::FormDestroy(TObject *)
{
    try {
        DSBolovanja->SetEnabled(false);
        ZatvoriDataSetove(this);
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}

// The notes follow the current sick leave, also while its fields change.
void TBolovanjeForm::DSBolovanjaDataChange(TObject *, TField *)
{
    TDataSet *b = bolovanje();
    if (!b->Active())
        return;
    try {
        OtvoriZa(DMBolovanja->QueryBolStav,
                 {b->FieldByName("OSIGURANICI_OSIG_ID")->AsString(), b->FieldByName("BOLOV_PRVIDAN")->AsDateTime()});
    } catch (const Exception &) {
        // no notes shown
    }
}

void TBolovanjeForm::DSBolovanjaStateChange(TObject *)
{
    PokaziStanje(ImageStanje1, bolovanje());
    PokaziStanje(ImageStanje2, doznaka());
    osvjeziDugmad();
}

// The notes wait while the sick leave is entered; closing and refunds while either is.
void TBolovanjeForm::osvjeziDugmad()
{
    DBNavigator2->SetEnabled(!uUnosu(bolovanje()));
    const bool slobodno = bolovanje()->State() == dsBrowse && !uUnosu(doznaka());
    BtnZakljuci->SetEnabled(slobodno);
    BtnRef->SetEnabled(slobodno);
}

// --- the sick leave ---------------------------------------------------------------------------

// Post saves here; any other button but Cancel saves first and is then not carried out, so
// that no move posts a sick leave unchecked.
void TBolovanjeForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    if ((Button == nbDelete || Button == nbEdit) && zakljuceno()) {
        obavijesti(PorukaZakljuceno);
        Abort();
    }
    if (SnimaPrvo(Button, bolovanje())) {
        snimiBolovanje();
        Abort();
    }
}

void TBolovanjeForm::DBNavigator1Click(TObject *, TNavigateBtn Button)
{
    TDataSet *b = bolovanje();
    if (Button != nbInsert || b->State() != dsInsert)
        return;
    try {
        b->FieldByName("BOLOV_STATUS")->SetAsString("1");
        b->FieldByName("SYSDATUM")->SetAsDateTime(Now());
        b->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        b->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
        b->FieldByName("BOLOV_ZAKLJUCENO")->SetAsString("0");
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}

// A check that moves the focus off the first day saves nothing again on the way.
bool TBolovanjeForm::snimiBolovanje()
{
    if (snimam_ || !uUnosu(bolovanje()))
        return false;
    snimam_ = true;
    bool provjereno = false;
    try {
        provjereno = !ProvjeraBolovanja() && CheckFields();
    } catch (...) {
        snimam_ = false;
        throw;
    }
    snimam_ = false;
    if (!provjereno)
        return false;
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        bolovanje()->Post();
        transakcija.Potvrdi();
        return true;
    } catch (const EOCINativeError &e) {
        PrikaziOdbijenoSnimanje(e, "Dupli ključ kod unosa bolovanja !! ", bolovanje());
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
    return false;
}

bool TBolovanjeForm::ProvjeraBolovanja()
{
    TDataSet *b = bolovanje();
    const String jmbg = Trim(DBEMaticnibroj->Text());
    if (!uUnosu(b) || jmbg.IsEmpty() || !imaCifru(DBEPrviDanDoz->Text()))
        return false;
    const TDateTime prviDan = DBEPrviDanDoz->GetDate();
    if (b->State() != dsInsert)
        return prviDan.Value == 0;
    try {
        TOCIQuery *provjera = DMBolovanja->QueryProvjera;
        const bool postoji = OtvoriZa(provjera, {jmbg, prviDan});
        provjera->Close();
        if (postoji) {
            obavijesti("Bolovanje koje ste unijeli vec postoji!");
            b->Cancel();
            b->Locate("OSIGURANICI_OSIG_ID;BOLOV_PRVIDAN", VarArrayOf({jmbg, prviDan}), {loCaseInsensitive});
            return true;
        }
    } catch (const Exception &) {
        // the database decides on the post
    }
    return prviDan.Value == 0;
}

bool TBolovanjeForm::CheckFields()
{
    if (prazno(DBEMaticnibroj->Text()))
        return Odbij(DBEMaticnibroj, moraImatiVrijednost("JMBG"));
    if (DBEPrviDanDoz->GetDate().Value == 0)
        return Odbij(DBEPrviDanDoz, moraImatiVrijednost("PRVI DAN BOLOVANJA"));
    if (DBEImePrezime->Text().IsEmpty())
        return Odbij(DBEMaticnibroj, nijeValidna("JMBG"));
    return true;
}

// The person is named only when registered with the payer. A new sick leave whose first day is
// typed already is saved once the JMBG names such a person.
void TBolovanjeForm::DBEMaticnibrojChange(TObject *Sender)
{
    TOCIQuery *osiguranik = DMBolovanja->QueryOsigD;
    try {
        OtvoriZa(osiguranik, {DBEMaticnibroj->Text(), DBEdit1->Text()});
    } catch (const Exception &) {
        return;
    }
    if (bolovanje()->State() == dsInsert && !osiguranik->IsEmpty() && DBEPrviDanDoz->GetDate().Value != 0)
        DBEPrviDanDozExit(Sender);
}

// Leaving the first day saves the sick leave, checked, and starts its next note; a save with the
// focus still in it saves the sick leave itself.
void TBolovanjeForm::DBEPrviDanDozExit(TObject *)
{
    if (DBEPrviDanDoz->ExitingInPlace())
        return;
    try {
        if (snimiBolovanje())
            DBNavigator2->BtnClick(nbInsert);
    } catch (const Exception &) {
        // what the steps had to say they have said
    }
}

// --- the notes --------------------------------------------------------------------------------

void TBolovanjeForm::DBNavigator2BeforeAction(TObject *, TNavigateBtn Button)
{
    if (uUnosu(bolovanje()))
        obavijesti("Morate prvo potvrditi promjene");
    if ((Button == nbInsert || Button == nbDelete || Button == nbEdit) && zakljuceno()) {
        obavijesti(PorukaZakljuceno);
        Abort();
    }
    if (SnimaPrvo(Button, doznaka())) {
        snimiDoznaku();
        Abort();
    }
    if (Button == nbDelete) {
        ZapisiPodatkeULog("Bolovanje", "dBnAviGATor2befOrEAcTION", "Klik na Delete. Podaci koji su brisani:");
        ZapisiSlogULog(bolovanje());
    }
    if (Button == nbInsert && DBEBrDoznake->CanFocus())
        DBEBrDoznake->SetFocus();
}

void TBolovanjeForm::DBNavigator2Click(TObject *, TNavigateBtn Button)
{
    TDataSet *d = doznaka();
    if (Button != nbInsert || d->State() != dsInsert)
        return;
    TDataSet *b = bolovanje();
    if (b->IsEmpty()) {
        MessageDlg("Ne možete unijeti pojedinačno bolovanje dok ne unesete zaglavlje!", mtError, {mbOK});
        return;
    }
    try {
        d->FieldByName("OSIGURANICI_OSIG_ID")->SetAsString(b->FieldByName("OSIGURANICI_OSIG_ID")->AsString());
        d->FieldByName("BOLOVANJA_BOLOV_PRVIDAN")->SetAsDateTime(b->FieldByName("BOLOV_PRVIDAN")->AsDateTime());
        d->FieldByName("BOLST_STATUS")->SetAsString("1");
        d->FieldByName("SYSDATUM")->SetAsDateTime(Now());
        d->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        d->FieldByName("BOLST_PRVIDAN")->SetAsDateTime(VratiDatum());
        d->FieldByName("BOLST_IMAREF")->SetAsString("N");
    } catch (const Exception &e) {
        MessageDlg("Greška - " + e.Message, mtError, {mbOK});
        ZapisiGreskuULog("Bolovanje", "QueryBolStavPostError", e.Message, "DataSet = DSBolovStavke");
    }
}

// A note that reaches more than a year past the sick leave's first day is told once saved.
bool TBolovanjeForm::snimiDoznaku()
{
    TDataSet *d = doznaka();
    if (!uUnosu(d) || !CheckFields2())
        return false;
    ZapisiSlogULog(bolovanje());
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        d->Post();
        transakcija.Potvrdi();
    } catch (const EOCINativeError &e) {
        // the notes' post-error handler has logged any refusal; a duplicate is logged with the sick leave
        const String poruka = "Dupli ključ kod unosa doznaka bolovanja !! ";
        PrikaziOdbijenoSnimanje(e, poruka);
        if (DupliKljuc(e))
            ZapisiGreskuSlogaULog(bolovanje(), poruka);
        return false;
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
        return false;
    }
    const double dana = d->FieldByName("BOLST_ZADNJIDAN")->AsDateTime().Value -
                        bolovanje()->FieldByName("BOLOV_PRVIDAN")->AsDateTime().Value;
    if (dana > 365)
        obavijesti("Bolovanje koje ste unijeli traje duže od 12 mjeseci!");
    return true;
}

bool TBolovanjeForm::CheckFields2()
{
    if (prazno(DBEBrDoznake->Text()))
        return Odbij(DBEBrDoznake, moraImatiVrijednost("BROJ DOZNAKE"));
    if (DBEDatPoc->GetDate().Value == 0)
        return Odbij(DBEDatPoc, moraImatiVrijednost("PRVI DAN PO DOZNACI"));
    if (DBEDatKraja->GetDate().Value == 0)
        return Odbij(DBEDatKraja, moraImatiVrijednost("ZADNJI DAN PO DOZNACI"));
    if (DBEImeLijec->Text().IsEmpty())
        return Odbij(DBESifLijecnika, nijeValidna("ŠIFRA LIJEČNIKA"));
    if (DBENazBol->Text().IsEmpty())
        return Odbij(DBESifBol, nijeValidna("ŠIFRA BOLESTI"));
    if (DBENazUzroka->Text().IsEmpty())
        return Odbij(DBESifUzroka, nijeValidna("ŠIFRA UZROKA PRIVREMENE NESPOSOBNOSTI"));
    if (DBEDatPoc->GetDate().Value > DBEDatKraja->GetDate().Value)
        return Odbij(DBEDatKraja, "Zadnji dan bolovanja ne smije biti manji od prvog dana bolovanja!");
    return true;
}

// Notes not yet saved do not count.
TDateTime TBolovanjeForm::VratiDatum()
{
    TDataSet *b = bolovanje();
    const TDateTime prviDan = b->FieldByName("BOLOV_PRVIDAN")->AsDateTime();
    TDateTime datum = prviDan;
    try {
        TOCIQuery *upit = DMBolovanja->QueryDat;
        if (OtvoriZa(upit, {b->FieldByName("OSIGURANICI_OSIG_ID")->AsString(), prviDan}) &&
            !upit->FieldByName("datum")->IsNull())
            datum = upit->FieldByName("datum")->AsDateTime();
        upit->Close();
    } catch (const Exception &) {
        // the sick leave's first day
    }
    return datum;
}

// --- closing, the jump to a note, the refund --------------------------------------------------

// On the last day of the stored notes; a sick leave without notes stays open.
void TBolovanjeForm::BtnZakljuciClick(TObject *)
{
    TDataSet *b = bolovanje();
    if (!doznaka()->Active() || doznaka()->IsEmpty())
        return;
    const String jmbg = b->FieldByName("OSIGURANICI_OSIG_ID")->AsString();
    const TDateTime prviDan = b->FieldByName("BOLOV_PRVIDAN")->AsDateTime();
    try {
        TDateTime kraj;
        if (OtvoriZa(QueryKrajBol, {jmbg, prviDan}))
            kraj = QueryKrajBol->FieldByName("maks")->AsDateTime();
        QueryKrajBol->Close();
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        UpdateBolovanja->ParamByName("parBolov")->SetAsDateTime(kraj);
        UpdateBolovanja->ParamByName("parOsig")->SetAsString(jmbg);
        UpdateBolovanja->ParamByName("parBolovanja")->SetAsDateTime(prviDan);
        UpdateBolovanja->ExecSQL();
        transakcija.Potvrdi();
        DBNavigator1->BtnClick(nbRefresh);
    } catch (const Exception &) {
        // the sick leave stays as it is shown
    }
}

void TBolovanjeForm::SpdBtnDoznakaClick(TObject *)
{
    if (bolovanje()->State() != dsBrowse || doznaka()->State() != dsBrowse)
        return;
    String uzrok, broj, jmbg, obveznik;
    TDateTime prviDan, datum, odDana, doDana;
    if (!isticanje_->UzIzbor(
            [&] { return BolovanjaIzbor(uzrok, broj, jmbg, obveznik, prviDan, datum, odDana, doDana); }))
        return;
    bolovanje()->Locate("OSIGURANICI_OSIG_ID;BOLOV_PRVIDAN", VarArrayOf({jmbg, prviDan}), {loCaseInsensitive});
    DBNavigator1->BtnClick(nbRefresh);
    doznaka()->Locate("OSIGURANICI_OSIG_ID;BOLOVANJA_BOLOV_PRVIDAN;BOLST_PRVIDAN", VarArrayOf({jmbg, prviDan, odDana}),
                      {loCaseInsensitive});
    DBNavigator2->BtnClick(nbRefresh);
}

// A note without a refund starts one; otherwise the refunds are shown.
void TBolovanjeForm::BtnRefClick(TObject *)
{
    TDataSet *b = bolovanje();
    TDataSet *d = doznaka();
    if (b->State() != dsBrowse || d->State() != dsBrowse)
        return;
    if (d->FieldByName("BOLST_IMAREF")->AsString() == String("N"))
        UnesiRefundaciju(
            b->FieldByName("OBVEZNICI_OBV_ID")->AsString(), d->FieldByName("OSIGURANICI_OSIG_ID")->AsString(),
            d->FieldByName("BOLST_BROJDOZNAKE")->AsString(), d->FieldByName("BOLOVANJA_BOLOV_PRVIDAN")->AsDateTime(),
            d->FieldByName("BOLST_PRVIDAN")->AsDateTime());
    else
        PrikaziFormu<TRefundacijaForm>("", true);
}

// --- picks and calendars ----------------------------------------------------------------------

bool TBolovanjeForm::izbor(TDataSet *slog, const std::function<bool()> &izbor)
{
    return uUnosu(slog) && isticanje_->UzIzbor(izbor);
}

void TBolovanjeForm::kalendar(TDataSet *slog, TDBDateEdit *polje)
{
    TDateTime datum = polje->GetDate().Value == 0 ? Date() : polje->GetDate();
    if (izbor(slog, [&] { return IzaberiDatum(datum); }))
        polje->GetField()->SetAsDateTime(datum);
}

// A note's first day before the sick leave's is taken back to the sick leave's.
void TBolovanjeForm::kalendarPocetka()
{
    TDateTime datum = DBEDatPoc->GetDate().Value == 0 ? Date() : DBEDatPoc->GetDate();
    if (!izbor(doznaka(), [&] { return IzaberiDatum(datum); }))
        return;
    const TDateTime pocetak = bolovanje()->FieldByName("BOLOV_PRVIDAN")->AsDateTime();
    if (datum.Value < pocetak.Value) {
        MessageDlg(PorukaPrijeBolovanja, mtWarning, {mbOK});
        datum = pocetak;
    }
    doznaka()->FieldByName("BOLST_PRVIDAN")->SetAsDateTime(datum);
}

// A note's last day before the sick leave's or the note's first day is refused.
void TBolovanjeForm::kalendarKraja()
{
    TDateTime datum = DBEDatKraja->GetDate().Value == 0 ? Date() : DBEDatKraja->GetDate();
    if (!izbor(doznaka(), [&] { return IzaberiDatum(datum); }))
        return;
    if (datum.Value < bolovanje()->FieldByName("BOLOV_PRVIDAN")->AsDateTime().Value ||
        datum.Value < DBEDatPoc->GetDate().Value) {
        MessageDlg(PorukaPrijeBolovanja, mtWarning, {mbOK});
        return;
    }
    doznaka()->FieldByName("BOLST_ZADNJIDAN")->SetAsDateTime(datum);
}

void TBolovanjeForm::izaberiOrgJedinicu()
{
    String sifra = DBESifOrgJed->Text(), ime, skraceno;
    if (izbor(bolovanje(), [&] { return IzaberiOrgJedinicu(sifra, ime, skraceno); }))
        bolovanje()->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(sifra);
}

void TBolovanjeForm::izaberiObveznika()
{
    String sifra, maticni, naziv, skraceno, vrsta;
    if (izbor(bolovanje(), [&] { return ObvezniciIzbor(sifra, maticni, naziv, skraceno, vrsta); }))
        bolovanje()->FieldByName("obveznici_obv_id")->SetAsString(sifra);
}

void TBolovanjeForm::izaberiOsiguranika()
{
    String jmbg, jedinica, spol, ulica, zip;
    if (izbor(bolovanje(),
              [&] { return OsiguraniciObveznikaIzbor(DBEdit1->Text(), jmbg, jedinica, spol, ulica, zip); }))
        bolovanje()->FieldByName("OSIGURANICI_OSIG_ID")->SetAsString(jmbg);
}

void TBolovanjeForm::izaberiLijecnika()
{
    String sifra, jmbg, ime, opis, zanimanje;
    int odjel = 0;
    if (izbor(doznaka(), [&] { return LijecniciIzbor(sifra, jmbg, ime, String(), opis, zanimanje, odjel); }))
        doznaka()->FieldByName("lijecnici_lijec_id")->SetAsString(sifra);
}

void TBolovanjeForm::izaberiDijagnozu()
{
    String sifra, bosanski, hrvatski;
    TDateTime promjena;
    if (izbor(doznaka(), [&] { return DijagnozeIzbor(sifra, bosanski, hrvatski, promjena); }))
        doznaka()->FieldByName("bolesti_bol_id")->SetAsString(sifra);
}

void TBolovanjeForm::izaberiUzrok()
{
    int sifra = 0;
    String bosanski, hrvatski, atribut;
    double postotak = 0;
    TDateTime promjena;
    if (izbor(doznaka(),
              [&] { return UzrociNesposobnostiIzbor(sifra, bosanski, hrvatski, postotak, atribut, promjena); }))
        doznaka()->FieldByName("UZROKNESPOSOB_UZR_ID")->SetAsInteger(sifra);
}
