// The holder's and the payer's fields of the domestic registration window: numbers that complete
// themselves, the existence check of a holder, a new holder or payer, the names of codes, the
// postal codes and the pick buttons.
#include "insured/PrijavaOsigLica.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/BrowseOsiguranici.h"
#include "codelists/Djelatnosti.h"
#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/Drzave.h"
#include "codelists/osnov_osig.h"
#include "codelists/Zanimanja.h"
#include "codelists/zipkod.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/PregledPrijava.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"
#include "shell/pergledorgjed.h"

#include <algorithm>

namespace {

// A name box shows the beginning of a long name.
void pokazi(TEdit *polje, const String &tekst)
{
    polje->SetText(tekst);
    polje->SetSelStart(0);
}

void otvoriZa(TOCIQuery *upit, const char *parametar, const String &vrijednost)
{
    upit->Close();
    upit->ParamByName(parametar)->SetAsString(vrijednost);
    upit->Open();
}

}  // namespace

// ---- numbers that complete themselves ---------------------------------------------------------

// A number of the registration row: while browsing it shows the row's holder or payer; while a
// registration is entered the typed number completes itself, and whether it names a known record
// is kept. The number of a registration being changed does not change, and an insert's data
// events repeat the text it has. A known holder or payer only shows in a new registration, which
// writes nothing of him: what the clerk typed there would be lost.
void TPrijavaOsigLicaForm::brojPromijenjen(TDBEdit *polje, TDopunjavanje &dopuna, String &zadnji, TDataSource *izvor,
                                           const char *parametar, bool &poznat)
{
    auto *upit = static_cast<TOCIQuery *>(izvor->DataSet());
    TDataSet *red = prijava();
    if (sam_ || dopuna.Dopunjava() || !red || !red->Active())
        return;
    const String tekst = polje->Text();
    if (red->State() == dsBrowse) {
        otvoriZa(upit, parametar, tekst);
        return;
    }
    if (red->State() != dsInsert || tekst.IsEmpty() || tekst == zadnji)
        return;
    dopuna.Promjena();
    zadnji = polje->Text();
    otvoriZa(upit, parametar, zadnji);
    poznat = !upit->IsEmpty();
    if (poznat)
        OnemoguciUredjivanje(this, izvor);
    else
        OmoguciUredjivanje(this, izvor);
    kalendariPrateDatume();
}

void TPrijavaOsigLicaForm::dbeJMBGChange(TObject *)
{
    brojPromijenjen(dbeJMBG, dopunaJMBG_, zadnjiJMBG_, DSPrivOsigLice, "parOSIG", nosiocPoznat_);
}

void TPrijavaOsigLicaForm::dbeMBObveznikaChange(TObject *)
{
    brojPromijenjen(dbeMBObveznika, dopunaObveznika_, zadnjiObveznik_, DSPrivObveznik, "parOBVID", obveznikPoznat_);
}

void TPrijavaOsigLicaForm::dbeJMBGKeyPress(TObject *, char16_t &Key)
{
    if (prijava()->State() == dsInsert)
        dopunaJMBG_.KeyPress(Key);
}

void TPrijavaOsigLicaForm::dbeMBObveznikaKeyPress(TObject *, char16_t &Key)
{
    if (prijava()->State() == dsInsert)
        dopunaObveznika_.KeyPress(Key);
}

// ---- the holder ---------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::dbeJMBGExit(TObject *)
{
    TDataSet *red = prijava();
    const String jmbg = dbeJMBG->Text();
    if (sam_ || red->State() != dsInsert || jmbg.IsEmpty())
        return;
    TOCIQuery *nosilac = dm()->NosiocOsiguranjaQuery;
    try {
        // the holder's own row names him as its person too; a sick list has no such column
        if (TField *lice = red->FindField("OSIGURANICI_OSIG_LICE"))
            lice->SetAsString(jmbg);
        if (!ProvjeraPostojanjaPrijava(jmbg, true)) {
            // once the focus is back in the number, not in the middle of moving it
            odbijeniNosilac_ = {jmbg, dbePrezime->Text(), dbeIme->Text()};
            if (dm()->SveAktivnePrijave)
                prikazPrijava_->SetEnabled(true);
            Abort();
        }
        // a new holder is entered once, whatever the times the number is left
        if (!nosiocPoznat_ && nosilac->State() != dsInsert && !noviNosilac(jmbg))
            Abort();
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        nosilac->Cancel();
        ZapisiGreskuULog(opis_.Jedinica, "dbeJMBGExit", e.Message, "NosiocOsiguranjaQuery");
        throw;
    }
}

// A person not yet known, from his number, as far as the kind takes it.
bool TPrijavaOsigLicaForm::noviNosilac(const String &jmbg)
{
    TDateTime rodjen;
    String spol;
    return JMBGNovogNosioca(jmbg, rodjen, spol) && upisiNovogNosioca(jmbg, rodjen, spol);
}

bool TPrijavaOsigLicaForm::upisiNovogNosioca(const String &jmbg, TDateTime rodjen, const String &spol)
{
    TOCIQuery *nosilac = dm()->NosiocOsiguranjaQuery;
    if (!nosilac->Active())
        otvoriZa(nosilac, "parOSIG", jmbg);
    nosilac->Insert();
    nosilac->FieldByName("OSIG_ID")->SetAsString(jmbg);
    if (rodjen != TDateTime())
        nosilac->FieldByName("OSIG_DATRODJENJA")->SetAsDateTime(rodjen);
    nosilac->FieldByName("OSIG_SPOL")->SetAsString(spol);
    OmoguciUredjivanje(this, DSPrivOsigLice);
    kalendariPrateDatume();
    return true;
}

// Born on a date the number tells, not in the future, of the sex it tells; a wrong check digit
// only when the clerk insists.
bool TPrijavaOsigLicaForm::JMBGNovogNosioca(const String &jmbg, TDateTime &rodjen, String &spol)
{
    if (!DatumRodjenjaIzJMBG(jmbg, rodjen) || !SpolIzJMBG(jmbg, spol) || rodjen > DatumServera()) {
        MessageDlg("\"" + jmbg + "\" nije ispravna vrijednost za JMBG.", mtError, {mbOK});
        return false;
    }
    return JMBGIspravan(jmbg) || MessageDlg("JMBG koji ste unijeli nije ispravan (provjera po modulu 11).\r\n"
                                            "Želite li uprkos tome nastaviti sa unosom ?",
                                            mtWarning, {mbYes, mbNo}) == mrYes;
}

bool TPrijavaOsigLicaForm::ProvjeraPostojanjaPrijava(const String &JMBG, bool zaNosioca)
{
    brojKaoNosioca_ = servis_->BrojAktivnihPrijavaNosioca(JMBG);
    brojKaoClana_ = servis_->BrojAktivnihPrijavaClana(JMBG);
    double sati = 0;
    // a kind without weekly hours (a sick list) knows no limit of them
    if (brojKaoNosioca_ > 0 && opis_.RadniSati && prijava()->FindField("TRA_OSIG_BROJRADSATI")) {
        try {
            sati = dm()->UkupnoRadnihSati(JMBG);
        } catch (const Exception &e) {
            ZapisiGreskuULog(opis_.Jedinica, "ProvjeraPostojanjaPrijava", e.Message, "UkupnoRadnihSatiQuery");
            throw;
        }
    }
    const bool rezultat = sati >= 40.0 ? PunaSatnicaDozvoljena(JMBG) : PostojecaPrijavaDozvoljena(JMBG, sati);
    if (zaNosioca)
        preostaloSati_ = std::max(0.0, 40.0 - sati);
    return rezultat;
}

// A holder with all his hours taken gets no further registration.
bool TPrijavaOsigLicaForm::PunaSatnicaDozvoljena(const String &)
{
    MessageDlg("Nosioc osiguranja ima maksimalan broj radnih sati (40)\r\n"
               "i za njega ne možete unijeti novu prijavu.",
               mtError, {mbOK});
    return false;
}

// A holder elsewhere is asked whether to stop; a member elsewhere is refused.
bool TPrijavaOsigLicaForm::PostojecaPrijavaDozvoljena(const String &JMBG, double sati)
{
    if (brojKaoNosioca_ > 0) {
        const String pitanje = "Osoba " + JMBG + " je već prijavljena kao nosioc osiguranja,\r\n   sa ukupno " +
                               Format("%.3f", {sati}) + " radnih sati.\r\n\r\n\tŽelite li prekinuti unos?";
        return MessageDlg(pitanje, mtWarning, {mbYes, mbNo}) != mrYes;
    }
    if (brojKaoClana_ > 0) {
        MessageDlg("Osoba " + JMBG + " je već prijavljena kao član porodice.\r\n", mtError, {mbOK});
        return false;
    }
    return true;
}

// A refused holder ends the entry ("Želite li prekinuti unos?": Yes), and his registrations in
// force are shown over the idle window, which follows the one chosen.
void TPrijavaOsigLicaForm::prikaziOdbijenogNosioca()
{
    prikazPrijava_->SetEnabled(false);
    prekiniUnos();
    const auto [jmbg, prezime, ime] = odbijeniNosilac_;
    PrikazPostojecihPrijava(jmbg, prezime, ime);
}

void TPrijavaOsigLicaForm::PrikazPostojecihPrijava(const String &JMBG, const String &Prezime, const String &Ime)
{
    dm()->NosiocOsiguranjaQuery->Cancel();
    isticanje_->Ukloni();
    if (brojKaoNosioca_ + brojKaoClana_ > 0)
        PrikaziPrijaveOsobe(JMBG, "Pregled prijava za osiguranika " + JMBG + " - " + Prezime + " " + Ime,
                            dm()->SveAktivnePrijave, 1,
                            [this](const String &obveznik, const String &nosilac, TDateTime datum, bool kaoNosilac) {
                                prikaziPrijavuOsobe(obveznik, nosilac, datum, kaoNosilac);
                            });
    isticanje_->Instaliraj();
}

// A registration of the person's list, shown while the window browses: the holder's data for his
// own registration, the family for one where he is a member.
void TPrijavaOsigLicaForm::prikaziPrijavuOsobe(const String &Obveznik, const String &Nosioc, TDateTime DatumPrijave,
                                               bool Nosilac)
{
    TDataSet *red = prijava();
    if (red->State() != dsBrowse)
        return;
    red->Locate("OBVEZNICI_OBV_ID;OSIGURANICI_NOSIOCOSIG;TRA_OSIG_PRIJAVADATUM",
                VarArrayOf({Obveznik, Nosioc, DatumPrijave}), {loCaseInsensitive});
    PageControl1->SetActivePage(Nosilac ? TabSheet1 : TabSheet2);
}

// ---- the payer ----------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::dbeMBObveznikaExit(TObject *)
{
    TOCIQuery *obveznik = dm()->ObveznikOsiguranjaQuery;
    const String broj = dbeMBObveznika->Text();
    if (sam_ || !uUnosu(prijava()) || broj.IsEmpty() || obveznik->State() == dsInsert)
        return;
    if (obveznik->Active() && !obveznik->IsEmpty())
        return;
    if (!obveznik->Active())
        otvoriZa(obveznik, "parOBVID", broj);
    obveznik->Insert();
    obveznik->FieldByName("OBV_ID")->SetAsString(broj);
    OmoguciUredjivanje(this, DSPrivObveznik);
}

void TPrijavaOsigLicaForm::DSPrivObveznikUpdateData(TObject *)
{
    TDataSet *obveznik = DSPrivObveznik->DataSet();
    if (uUnosu(obveznik))
        obveznik->FieldByName("OBV_MZZO")->SetAsString("0");
}

// ---- weekly hours -------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::dbeBrsatiKeyPress(TObject *, char16_t &Key)
{
    // Backspace, and the keys that move on (Enter, Tab), are no characters of the hours
    if (Key < 32)
        return;
    const char16_t zarez = FormatSettings().DecimalSeparator;
    const String tekst = dbeBrsati->Text();
    const bool cifra = Key >= u'0' && Key <= u'9';
    const bool drugiZarez = Key == zarez && Pos(String(std::u16string(1, zarez)), tekst) > 0;
    if ((!cifra && Key != zarez) || drugiZarez || tekst.Length() >= 6)
        Key = 0;
}

// ---- names of codes -----------------------------------------------------------------------------

int TPrijavaOsigLicaForm::modRadaNaziva(TDataSource *izvor) const
{
    // an inactive code keeps its name while it is only shown, and is refused when chosen
    return uUnosu(izvor->DataSet()) ? 0 : 1;
}

void TPrijavaOsigLicaForm::prikaziNaziv(const TSifraINaziv &s)
{
    const String sifra = s.Sifra->Text();
    String naziv;
    if (!prazno(sifra)) {
        const int mod = modRadaNaziva(s.Sifra->DataSource());
        try {
            if (s.Jezik)
                ProcitajNazive(s.Upit(), {JezikKorisnika, sifra, mod}, {{s.Kolona, &naziv}});
            else
                ProcitajNazive(s.Upit(), {sifra, mod}, {{s.Kolona, &naziv}});
        } catch (const Exception &e) {
            ZapisiGreskuULog(opis_.Jedinica, String(s.Sifra->Name()) + "Change", e.Message, s.Upit()->Name());
            throw;
        }
    }
    pokazi(s.Naziv, naziv);
}

void TPrijavaOsigLicaForm::prikaziNaziveIzvora(TDataSource *izvor)
{
    for (const TSifraINaziv &s : sifre_)
        if (s.Sifra->DataSource() == izvor)
            prikaziNaziv(s);
}

// ---- postal codes -------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::isprazniZip(TEdit *kod, TEdit *mjesto)
{
    zip_ = true;
    kod->SetText("");
    zip_ = false;
    mjesto->SetText("");
}

// While browsing, the hidden postal id shows its postal code and place.
void TPrijavaOsigLicaForm::zipPoId(TDataSource *izvor, TEdit *kod, TEdit *mjesto, bool iUUnosu)
{
    TDataSet *d = izvor->DataSet();
    if (zip_ || !d->Active() || (uUnosu(d) && !iUUnosu))
        return;
    String zipKod, posta;
    TField *id = d->IsEmpty() ? nullptr : d->FieldByName("ZIP_ZIP_ID");
    try {
        if (id && !id->IsNull())
            ProcitajNazive(DMNaziviSifri->ZIPByIDQuery, {id->AsInteger(), 1},
                           {{"ZIP_KOD", &zipKod}, {"ZIP_POSTA", &posta}});
    } catch (const Exception &e) {
        ZapisiGreskuULog(opis_.Jedinica, "dbeZIPidChange", e.Message, "ZIPByIDQuery");
        throw;
    }
    zip_ = true;
    kod->SetText(zipKod);
    zip_ = false;
    pokazi(mjesto, posta);
}

// The typed postal code shows its place and, while its record is entered, sets the hidden id.
void TPrijavaOsigLicaForm::zipPoKodu(TDataSource *izvor, TEdit *kod, TEdit *mjesto)
{
    TDataSet *d = izvor->DataSet();
    if (zip_ || !d->Active())
        return;
    String posta, id;
    try {
        if (!prazno(kod->Text()))
            ProcitajNazive(DMNaziviSifri->ZIPbyKODQuery, {kod->Text(), modRadaNaziva(izvor)},
                           {{"ZIP_ID", &id}, {"ZIP_POSTA", &posta}});
    } catch (const Exception &e) {
        ZapisiGreskuULog(opis_.Jedinica, "editZIPkodChange", e.Message, "ZIPbyKODQuery");
        throw;
    }
    pokazi(mjesto, posta);
    if (!uUnosu(d))
        return;
    zip_ = true;
    if (id.IsEmpty())
        d->FieldByName("ZIP_ZIP_ID")->Clear();
    else
        d->FieldByName("ZIP_ZIP_ID")->SetAsInteger(StrToInt(id));
    zip_ = false;
}

void TPrijavaOsigLicaForm::dbeZIPidChange(TObject *) { zipPoId(DSPrivOsigLice, editZIPkod, editMjesto); }

void TPrijavaOsigLicaForm::dbeZIPIDSjedistaChange(TObject *)
{
    zipPoId(DSPrivObveznik, editZIPkodSjedista, editMjestoSjedista);
}

void TPrijavaOsigLicaForm::editZIPkodChange(TObject *) { zipPoKodu(DSPrivOsigLice, editZIPkod, editMjesto); }

void TPrijavaOsigLicaForm::editZIPkodSjedistaChange(TObject *)
{
    zipPoKodu(DSPrivObveznik, editZIPkodSjedista, editMjestoSjedista);
}

// The person or the payer shown: postal boxes and names follow; the postal box takes typing only
// while its record is entered.
void TPrijavaOsigLicaForm::pratiStanje(TDataSource *izvor, TEdit *kod, TEdit *mjesto)
{
    TDataSet *d = izvor->DataSet();
    if (!d->Active() || d->IsEmpty() || d->State() == dsInsert)
        isprazniZip(kod, mjesto);
    else if (d->State() == dsBrowse)
        zipPoId(izvor, kod, mjesto);
    kod->SetReadOnly(!uUnosu(d));
    prikaziNaziveIzvora(izvor);
}

void TPrijavaOsigLicaForm::DSPrivOsigLiceStateChange(TObject *) { pratiStanje(DSPrivOsigLice, editZIPkod, editMjesto); }

void TPrijavaOsigLicaForm::DSPrivObveznikStateChange(TObject *)
{
    if (editZIPkodSjedista)
        pratiStanje(DSPrivObveznik, editZIPkodSjedista, editMjestoSjedista);
    else
        prikaziNaziveIzvora(DSPrivObveznik);
}

// ---- picks --------------------------------------------------------------------------------------

// A code picked into a field of `izvor` while that data set is entered.
void TPrijavaOsigLicaForm::izaberiSifru(TDataSource *izvor, const char *polje,
                                        const std::function<bool(String &)> &izbor)
{
    TDataSet *d = izvor->DataSet();
    if (!uUnosu(d))
        return;
    String sifra;
    if (uzIzbor([&] { return izbor(sifra); }))
        d->FieldByName(polje)->SetAsString(sifra);
}

void TPrijavaOsigLicaForm::izaberiDatum(TDataSource *izvor, const char *polje, bool samoNovi)
{
    TDataSet *d = izvor->DataSet();
    if (samoNovi ? d->State() != dsInsert : !uUnosu(d))
        return;
    TField *field = d->FieldByName(polje);
    TDateTime datum = field->IsNull() ? DatumServera() : field->AsDateTime();
    if (uzIzbor([&] { return IzaberiDatum(datum); }))
        field->SetAsDateTime(datum);
}

void TPrijavaOsigLicaForm::spbtnJMBGClick(TObject *)
{
    if (prijava()->State() != dsInsert)
        return;
    String jmbg, mod = "11", ime, prezime;
    if (!uzIzbor([&] { return OsiguraniciIzbor(jmbg, mod, ime, prezime); }))
        return;
    if (dbeJMBG->CanFocus())
        dbeJMBG->SetFocus();
    dbeJMBG->SetText(jmbg);
}

void TPrijavaOsigLicaForm::spbbtnRegbrobveznikaClick(TObject *)
{
    if (prijava()->State() != dsInsert)
        return;
    String broj, rb, naziv, skrn, vrsta = opis_.VrstaObveznika;
    if (!uzIzbor([&] { return ObvezniciIzbor(broj, rb, naziv, skrn, vrsta); }))
        return;
    if (dbeMBObveznika->CanFocus())
        dbeMBObveznika->SetFocus();
    dbeMBObveznika->SetText(broj);
}

void TPrijavaOsigLicaForm::izaberiZip(TDataSource *izvor, TEdit *kod, bool samoNovi)
{
    TDataSet *d = izvor->DataSet();
    if (samoNovi ? d->State() != dsInsert : !uUnosu(d))
        return;
    int id = 0;
    String zipKod, posta, opcina, nazivOpcine;
    TDateTime sysdatum;
    if (uzIzbor([&] { return ZipKodoviIzbor(id, zipKod, posta, opcina, nazivOpcine, sysdatum); }))
        kod->SetText(zipKod);
}

void TPrijavaOsigLicaForm::spbtnMjestoSjedistaClick(TObject *) { izaberiZip(DSPrivObveznik, editZIPkodSjedista, true); }

void TPrijavaOsigLicaForm::spbtnMjestoClick(TObject *) { izaberiZip(DSPrivOsigLice, editZIPkod, false); }

void TPrijavaOsigLicaForm::SpeedButton6Click(TObject *)
{
    if (DSPrivObveznik->DataSet()->State() != dsInsert)
        return;
    izaberiSifru(DSPrivObveznik, "DJELATNOSTI_DJE_ID", [](String &sifra) {
        String b, h;
        TDateTime d;
        return DjelatnostiIzbor(sifra, b, h, d);
    });
}

void TPrijavaOsigLicaForm::spbtnZanimanjaClick(TObject *)
{
    izaberiSifru(DSPrivOsigLice, "ZANIMANJA_ZAN_ID", [](String &sifra) {
        String b, h;
        TDateTime d;
        return ZanimanjaIzbor(sifra, b, h, d);
    });
}

void TPrijavaOsigLicaForm::spbtnDrzavaClick(TObject *) { izaberiDrzavu(DSPrivOsigLice); }

void TPrijavaOsigLicaForm::izaberiDrzavu(TDataSource *izvor)
{
    izaberiSifru(izvor, "DRZAVE_DRZ_ID", [](String &sifra) {
        String naziv, a2, a3;
        TDateTime d;
        return DrzaveIzbor(sifra, naziv, a2, a3, d);
    });
}

void TPrijavaOsigLicaForm::spbtnOsnovosiguranjaClick(TObject *)
{
    izaberiSifru(DSUnosPrijave, "OSNOVEZDRO_OSN_ID", [this](String &sifra) {
        String b, h;
        TDateTime d;
        if (!OsnovOsiguranjaIzbor(sifra, b, h, d))
            return false;
        if (opis_.OsnovDozvoljen(sifra))
            return true;
        MessageBeep();
        MessageDlg("Osnov koji ste odabrali nije dozvoljen !", mtWarning, {mbOK});
        return false;
    });
}

void TPrijavaOsigLicaForm::spbtnSifraorgjediniceClick(TObject *)
{
    // the unit of the row the field shows
    izaberiSifru(dbeSifraorgjedinice->DataSource(), "ORGJEDINICE_ORGJED_ID", [this](String &sifra) {
        String naziv, kratki;
        sifra = dbeSifraorgjedinice->Text();
        return IzaberiOrgJedinicu(sifra, naziv, kratki);
    });
}
