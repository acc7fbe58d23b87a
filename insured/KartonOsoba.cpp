// The person on the card: found by his personal number (typed with completion, picked, or from
// another window), loaded with his age, the names of his codes, the picks and the calendar, and
// his correction with its checks and field journal.
#include "insured/Karton.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/Drzave.h"
#include "codelists/StatOsig.h"
#include "codelists/Zanimanja.h"
#include "codelists/zipkod.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/SnimakSloga.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"
#include "shell/pergledorgjed.h"

#include <optional>
#include <vector>

// ---- finding and loading a person ---------------------------------------------------------------

void TKartonForm::dbeJMBGChange(TObject *)
{
    LabelStarost->SetCaption("");
    if (dbeJMBG->Text().Length() != 13)
        dopunaJMBG_.Promjena();
}

void TKartonForm::dbeJMBGKeyPress(TObject *, char16_t &Key)
{
    // the prefix one shorter is looked up again
    if (dopunaJMBG_.KeyPress(Key))
        dopunaJMBG_.Promjena();
}

void TKartonForm::dbeJMBGEnter(TObject *) { dbeJMBG->SelectAll(); }

void TKartonForm::dbeJMBGExit(TObject *)
{
    TOCIQuery *osoba = upiti_.OsigLicaQuery;
    // The person shown stays as he is: reading him again would fill the tab shown anew and drop
    // a record being entered on it (a card, a certificate).
    if (osoba->Active() && !osoba->IsEmpty() && osoba->FieldByName("OSIG_ID")->AsString() == dbeJMBG->Text())
        return;
    try {
        osoba->Close();
        osoba->ParamByName("osiguranik")->SetAsString(dbeJMBG->Text());
        osoba->Open();
    } catch (const Exception &e) {
        ZapisiGresku("dbeJMBGExit", e.Message, osoba->Name());
        throw;
    }
    if (opis_.Starost)
        prikaziStarost(dbeJMBG->Text());
}

// Whole years and months between the birth month and this one; the days are not counted. A
// number that tells no birth date tells no age.
void TKartonForm::prikaziStarost(const String &JMBG)
{
    TDateTime rodjen;
    if (!DatumRodjenjaIzJMBG(JMBG, rodjen)) {
        LabelStarost->SetCaption("");
        return;
    }
    int godina, mjesec, dan, godinaRodjenja, mjesecRodjenja;
    DecodeDate(Date(), godina, mjesec, dan);
    DecodeDate(rodjen, godinaRodjenja, mjesecRodjenja, dan);
    int godine = godina - godinaRodjenja, mjeseci = mjesec - mjesecRodjenja;
    if (mjeseci < 0) {
        godine -= 1;
        mjeseci += 12;
    }
    LabelStarost->SetCaption(IntToStr(godine) + " godina  " + IntToStr(mjeseci) + " mjeseci");
}

void TKartonForm::PrikaziOsobu(const String &JMBG)
{
    // the number shown is the person whose row is being corrected
    if (Osoba()->State() == dsEdit)
        return;
    if (dbeJMBG->CanFocus())
        dbeJMBG->SetFocus();
    dbeJMBG->SetText(JMBG);
    if (dbePrezimeosiglica->CanFocus())
        dbePrezimeosiglica->SetFocus();
}

void TKartonForm::spbtnJMBGClick(TObject *)
{
    String jmbg, mod = opis_.ModIzbora, ime, prezime;
    if (UzIzbor([&] { return OsiguraniciIzbor(jmbg, mod, ime, prezime); }) && !jmbg.IsEmpty())
        PrikaziOsobu(jmbg);
}

// ---- names of codes -------------------------------------------------------------------------------

void TKartonForm::prikaziNaziv(const char *procedura, TCustomEdit *sifra, TOCIQuery *upit,
                               std::initializer_list<Variant> vrijednosti,
                               std::initializer_list<std::pair<const char *, TEdit *>> nazivi)
{
    std::vector<String> tekstovi;
    try {
        if (!prazno(sifra->Text()) && OtvoriZa(upit, vrijednosti))
            for (const auto &naziv : nazivi)
                tekstovi.push_back(upit->FieldByName(naziv.first)->AsString());
        upit->Close();
    } catch (const Exception &e) {
        ZapisiGresku(procedura, e.Message, upit->Name());
        throw;
    }
    tekstovi.resize(nazivi.size());
    auto tekst = tekstovi.begin();
    for (const auto &naziv : nazivi) {
        naziv.second->SetText(*tekst++);
        naziv.second->SetSelStart(0);
    }
}

void TKartonForm::dbeSifraorgjediniceChange(TObject *)
{
    prikaziNaziv("dbeSifraorgjediniceChange", dbeSifraorgjedinice, DMNaziviSifri->OrgjedNazivQuery,
                 {dbeSifraorgjedinice->Text(), 1}, {{"ORGJED_NAZIV", editNazivOrgJedinice}});
}

void TKartonForm::dbeDrzavaChange(TObject *)
{
    prikaziNaziv("dbeDrzavaChange", dbeDrzava, DMNaziviSifri->DrzavaQuery, {dbeDrzava->Text(), 1},
                 {{"DRZ_NAZIV", editNazivDrzave}});
}

void TKartonForm::dbeSifraanimanjaChange(TObject *)
{
    prikaziNaziv("dbeSifraanimanjaChange", dbeSifraanimanja, DMNaziviSifri->NazivZanimanjaQuery,
                 {JezikKorisnika, dbeSifraanimanja->Text(), 1}, {{"NAZIV", editNazivZanimanja}});
}

void TKartonForm::dbeStrucnaSpremaChange(TObject *)
{
    prikaziNaziv("dbeStrucnaSpremaChange", dbeStrucnaSprema, DMNaziviSifri->SSSifraQry, {dbeStrucnaSprema->Text(), 1},
                 {{"SIFRA", editSifraSS}, {"NAZIV", editNazivSS}});
}

void TKartonForm::dbeStatusChange(TObject *)
{
    // while the person is corrected only an active status is found
    const int mod = Osoba()->State() == dsEdit ? 0 : 1;
    prikaziNaziv("dbeStatusChange", dbeStatus, DMNaziviSifri->StatusOsigQuery, {1, dbeStatus->Text(), mod},
                 {{"STA_NAZIV", editNazivStatusa}});
}

// While the person is shown, his postal id shows its postal code and place.
void TKartonForm::dbeZIPidChange(TObject *)
{
    if (Osoba()->State() == dsEdit)
        return;
    prikaziNaziv("dbeZIPidChange", dbeZIPid, DMNaziviSifri->ZIPByIDQuery, {StrToIntDef(dbeZIPid->Text(), 0), 1},
                 {{"ZIP_KOD", editZIPkod}, {"ZIP_POSTA", editMjesto}});
}

// While he is corrected, the typed postal code (an active one) gives his postal id and place.
void TKartonForm::editZIPkodChange(TObject *)
{
    TDataSet *osoba = Osoba();
    if (osoba->State() != dsEdit)
        return;
    String id, posta;
    try {
        if (!prazno(editZIPkod->Text()))
            ProcitajNazive(DMNaziviSifri->ZIPbyKODQuery, {editZIPkod->Text(), 0},
                           {{"ZIP_ID", &id}, {"ZIP_POSTA", &posta}});
    } catch (const Exception &e) {
        ZapisiGresku("editZIPkodChange", e.Message, "ZIPbyKODQuery");
        throw;
    }
    editMjesto->SetText(posta);
    if (id.IsEmpty())
        osoba->FieldByName("ZIP_ZIP_ID")->Clear();
    else
        osoba->FieldByName("ZIP_ZIP_ID")->SetAsInteger(StrToInt(id));
}

// ---- picks and the calendar -------------------------------------------------------------------------

void TKartonForm::izaberiSifru(const char *polje, const std::function<bool(String &)> &izbor)
{
    if (Osoba()->State() != dsEdit)
        return;
    String sifra;
    if (UzIzbor([&] { return izbor(sifra); }))
        Osoba()->FieldByName(polje)->SetAsString(sifra);
}

void TKartonForm::spbtnSifraorgjediniceClick(TObject *)
{
    izaberiSifru("ORGJEDINICE_ORGJED_ID", [this](String &sifra) {
        String naziv, kratki;
        sifra = dbeSifraorgjedinice->Text();
        return IzaberiOrgJedinicu(sifra, naziv, kratki) && !sifra.IsEmpty();
    });
}

void TKartonForm::spbtnDrzavaClick(TObject *)
{
    izaberiSifru("DRZAVE_DRZ_ID", [](String &sifra) {
        String naziv, a2, a3;
        TDateTime d;
        return DrzaveIzbor(sifra, naziv, a2, a3, d);
    });
}

void TKartonForm::spbtnZanimanjaClick(TObject *)
{
    izaberiSifru("ZANIMANJA_ZAN_ID", [](String &sifra) {
        String b, h;
        TDateTime d;
        return ZanimanjaIzbor(sifra, b, h, d);
    });
}

void TKartonForm::spbtnStatusClick(TObject *)
{
    // the status of a person registered now follows his registration: F9 in the read-only
    // status presses the disabled button, which picks nothing
    if (!spbtnStatus->Enabled())
        return;
    izaberiSifru("OSIG_STATUS", [](String &sifra) {
        int status = 0;
        String b, h;
        TDateTime d;
        if (!StatusOsiguranikaIzbor(status, b, h, d))
            return false;
        sifra = IntToStr(status);
        return true;
    });
}

void TKartonForm::spbtnMjestoClick(TObject *)
{
    if (Osoba()->State() != dsEdit)
        return;
    int id = 0;
    String kod, posta, opcina, nazivOpcine;
    TDateTime d;
    if (UzIzbor([&] { return ZipKodoviIzbor(id, kod, posta, opcina, nazivOpcine, d); }))
        editZIPkod->SetText(kod);
}

bool TKartonForm::spbtnDatumClick(TDBDateEdit *Edit)
{
    TField *polje = Edit->GetField();
    if (!polje || !uUnosu(polje->DataSet()))
        return false;
    TDateTime datum = Edit->GetDate().Value == 0 ? DatumServera() : Edit->GetDate();
    if (!UzIzbor([&] { return IzaberiDatum(datum); }))
        return false;
    polje->SetAsDateTime(datum);
    return true;
}

bool TKartonForm::DatumDoDanasClick(TDBDateEdit *Edit)
{
    if (!spbtnDatumClick(Edit))
        return false;
    TField *polje = Edit->GetField();
    const TDateTime danas = DatumServera();
    if (polje->AsDateTime() > danas)
        polje->SetAsDateTime(danas);
    return true;
}

void TKartonForm::dbeDatumizdavanjaEnter(TObject *Sender)
{
    auto *edit = dynamic_cast<TDBDateEdit *>(Sender);
    TField *polje = edit ? edit->GetField() : nullptr;
    if (polje && uUnosu(polje->DataSet()) && polje->IsNull())
        polje->SetAsDateTime(DatumServera());
}

// nobody is born after today
void TKartonForm::spbtnDatRodjenjaClick(TObject *) { DatumDoDanasClick(dbeDatumRodjenja); }

// ---- the person's correction ----------------------------------------------------------------------

bool TKartonForm::pogresno(TWinControl *kontrola, const String &poruka)
{
    PageControl1->SetActivePage(StranicaOsobe());
    return Odbij(kontrola, poruka, mtWarning);
}

bool TKartonForm::CheckFieldsOsiguranika()
{
    if (prazno(dbeSifraorgjedinice->Text()))
        return pogresno(dbeSifraorgjedinice, obavezno("ORGANIZACIONA JEDINICA"));
    if (prazno(dbeImeosiglica->Text()))
        return pogresno(dbeImeosiglica, obavezno("IME"));
    if (prazno(dbePrezimeosiglica->Text()))
        return pogresno(dbePrezimeosiglica, obavezno("PREZIME"));
    if (const auto s = BezNaziva({{dbeDrzava, editNazivDrzave, "DRŽAVLJANSTVO"},
                                  {editZIPkod, editMjesto, "MJESTO"},
                                  {dbeSifraanimanja, editNazivZanimanja, "ZANIMANJE"}}))
        return pogresno(s->Sifra, neispravno(s->Polje));
    if (rgSpol->ItemIndex() < 0)
        return pogresno(rgSpol, obavezno("SPOL"));
    if (prazno(dbeStatus->Text()))
        return pogresno(dbeStatus, obavezno("STATUS"));
    return true;
}

void TKartonForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    if (Button == nbPost) {
        prihvatiOsobu();
        Abort();
    }
    // the correction is given up first: the navigator's refresh would post it
    if (Button == nbRefresh)
        Osoba()->Cancel();
}

// The row and its field journal commit together, the journal read while the row is still
// edited and written once it is posted: a refused row leaves no journal row behind.
void TKartonForm::prihvatiOsobu()
{
    TDataSet *osoba = Osoba();
    if (osoba->State() != dsEdit || !CheckFieldsOsiguranika())
        return;
    std::optional<TSnimakSloga> snimak;
    try {
        osoba->UpdateRecord();
        std::vector<String> izmjene;
        TDateTime vrijeme;
        if (osoba->Modified()) {
            vrijeme = DatumIVrijemeServera();
            izmjene = TDMPromjeneOsigLica::IzmjenePolja(osoba);
            osoba->FieldByName("SYSDATUM")->SetAsDateTime(DatumIVrijemeServera());
            osoba->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        }
        const String jmbg = osoba->FieldByName("OSIG_ID")->AsString();
        snimak.emplace(osoba);
        TTransakcijaPrijave promjena(upiti_.TMOsigLica, DMPromjeneOsigLica);
        osoba->Post();
        DMPromjeneOsigLica->ZapamtiIzmjenePoljaOsobe(jmbg, izmjene, vrijeme);
        promjena.Potvrdi();
    } catch (const Exception &e) {
        try {
            if (snimak)
                snimak->Vrati();
        } catch (const Exception &vracanje) {
            ZapisiGresku("DBNavigator1BeforeAction", vracanje.Message, "vraćanje unosa");
        }
        MessageDlg("Promjena podataka nije izvršena !!", mtError, {mbOK});
        ZapisiGresku("DBNavigator1BeforeAction", e.Message, osoba->Name());
    }
}
