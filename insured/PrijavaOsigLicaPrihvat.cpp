// What the domestic registration window writes when the clerk accepts: a new registration, a
// change or a deregistration. All the checks come first; then everything the accept writes, the
// window's rows and the registration service's, goes into one transaction, confirmed at its end.
// A failure rolls all of it back, puts back the rows the window had posted and only then tells
// the clerk, the window still holding the entry.
#include "insured/PrijavaOsigLica.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/SnimakSloga.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

#include <cmath>
#include <utility>

namespace {

const char *const Sati = "BROJ RADNIH SATI SEDMIČNO";

TDateTime datumIli(TField *polje, TDateTime inace = TDateTime())
{
    return polje->IsNull() ? inace : polje->AsDateTime();
}

// Hours are kept to three decimals: compared there, so that 40 - 39,7 leaves room for 0,3.
long hiljaditi(double sati) { return std::lround(sati * 1000); }

}  // namespace

// The rows a failed accept may have posted, put back as the clerk left them.
class TPrijavaOsigLicaForm::TSnimakProzora {
public:
    explicit TSnimakProzora(TPrijavaOsigLicaForm *forma)
        : forma_(forma), prijava_(forma->prijava()), nosilac_(forma->dm()->NosiocOsiguranjaQuery),
          obveznik_(forma->dm()->ObveznikOsiguranjaQuery)
    {
    }
    void Vrati()
    {
        forma_->sam_ = true;
        try {
            prijava_.Vrati();
            const bool nosilac = nosilac_.Vrati();
            const bool obveznik = obveznik_.Vrati();
            forma_->sam_ = false;
            for (const TZip &z : forma_->zipovi_)
                if ((nosilac && z.Izvor == forma_->DSPrivOsigLice) || (obveznik && z.Izvor == forma_->DSPrivObveznik))
                    forma_->zipPoId(z.Izvor, z.Kod, z.Mjesto, true);
        } catch (...) {
            forma_->sam_ = false;
            throw;
        }
    }

private:
    TPrijavaOsigLicaForm *forma_;
    TSnimakSloga prijava_, nosilac_, obveznik_;
};

void TPrijavaOsigLicaForm::neuspjeh(TSnimakProzora &snimak, const Exception &e, const char *procedura)
{
    try {
        snimak.Vrati();
    } catch (const Exception &vracanje) {
        ZapisiGreskuULog(opis_.Jedinica, procedura, vracanje.Message, "vraćanje unosa");
    }
    PrikaziGreskuPrijave(e);
    ZapisiGreskuULog(opis_.Jedinica, procedura, e.Message, "");
}

// ---- the navigator ------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *red = prijava();
    if (Button == nbCancel) {
        prekiniUnos();
        Abort();
    }
    if (!uUnosu(red))
        return;
    // Leaving the field being typed runs its checks; a refusal keeps the focus there.
    if (DBNavigator1->CanFocus()) {
        DBNavigator1->SetFocus();
        if (ActiveControl() != DBNavigator1)
            Abort();
    }
    switch (mod_) {
    case mrOdjava: PrihvatiUnosOdjave(); break;
    case mrPromjena:
        posaljiClanove();
        PrihvatiUnosPromjene();
        break;
    default:
        posaljiClanove();
        PrihvatiUnosPrijave();
        break;
    }
    Abort();
}

// "Poništi": the entry ends and the window is idle.
void TPrijavaOsigLicaForm::prekiniUnos()
{
    // emptied numbers ask nothing when the focus leaves them
    if (prijava()->State() == dsInsert) {
        dbeJMBG->SetText("");
        dbeMBObveznika->SetText("");
    }
    if (DBNavigator1->CanFocus())
        DBNavigator1->SetFocus();
    PonistiUnos();
    mod_ = mrMiruje;
    PokaziModRada(mrMiruje);
}

// ---- the steps both a registration and a change take ---------------------------------------------

bool TPrijavaOsigLicaForm::SatiOgranicena(bool) const { return true; }

bool TPrijavaOsigLicaForm::satiUGranicama(const char *poruka)
{
    // a kind without weekly hours has no rule of them
    TField *brojSati = opis_.RadniSati ? prijava()->FindField("TRA_OSIG_BROJRADSATI") : nullptr;
    if (!brojSati)
        return true;
    const double sati = brojSati->AsFloat();
    if (hiljaditi(sati) <= hiljaditi(preostaloSati_))
        return true;
    MessageDlg(Format(poruka, {Sati, preostaloSati_}), mtError, {mbOK});
    PageControl1->SetActivePage(TabSheet1);
    if (dbeBrsati->CanFocus())
        dbeBrsati->SetFocus();
    return false;
}

// Each pending member: his person created or brought up to date, and his registration row added
// or, for a member of the registration being changed, updated.
void TPrijavaOsigLicaForm::clanoviUPrijavu(TDateTime t, const String &osnov, bool promjena)
{
    TDataSet *red = prijava();
    TDataSet *nosilac = dm()->NosiocOsiguranjaQuery;
    TDMPromjeneOsigLica *servis = servis_;
    const TKolonePrijave &k = dm()->Kolone();
    const String jmbgNosioca = red->FieldByName(k.Nosilac)->AsString();
    const String obveznik = red->FieldByName(k.Obveznik)->AsString();
    const TDateTime datumPrijave = dm()->DatumPrijave(red);
    const String broj = red->FieldByName(k.Broj)->AsString();
    const String statusClana = opis_.StatusClana;
    // new members live where the holder lives, with his citizenship
    const String drzava = nosilac->FieldByName("DRZAVE_DRZ_ID")->AsString();
    const int zip = nosilac->FieldByName("ZIP_ZIP_ID")->IsNull() ? 0 : nosilac->FieldByName("ZIP_ZIP_ID")->AsInteger();
    const String ulica = nosilac->FieldByName("OSIG_ULICAIBR")->AsString();
    const auto novaOsoba = [&](const String &jmbg, const String &ime, const String &prezime) {
        String spol;
        if (!SpolIzJMBG(jmbg, spol))
            spol = "M";
        TDateTime rodjen;
        if (!DatumRodjenjaIzJMBG(jmbg, rodjen))
            rodjen = promjena ? opis_.RodjenClanaPromjene : EncodeDate(1899, 12, 31);
        servis->NovoOsiguranoLice(jmbg, ime, prezime, spol, rodjen, drzava, zip, ulica, KorisnickoIme, statusClana, t);
        servis->ZapamtiPromjenu(jmbg, "KREIRANJE I UNOS SLOGA", 1, t);
    };
    // a change of a kind that goes on without a member keeps what it wrote before him
    const bool bezClana = promjena && opis_.PromjenaBezNeuspjelogClana;
    TOCITransactionManager *tm = dm()->TMZaPrijavuOsiguranja;

    // in the list's order, by kinship
    dm()->OtvoriClanove();
    TDataSet *c = clanovi();
    for (c->First(); !c->Eof(); c->Next()) {
        const String jmbg = c->FieldByName("CLA_JMBG")->AsString();
        const String ime = c->FieldByName("CLA_IME")->AsString();
        const String prezime = c->FieldByName("CLA_PREZIME")->AsString();
        const String status = c->FieldByName("CLA_STATUS")->AsString();
        const int srodstvo = c->FieldByName("SRODSTVA_SRO_ID")->AsInteger();
        const TDateTime od = datumIli(c->FieldByName("CLA_OD"));
        const TDateTime doDatuma = datumIli(c->FieldByName("CLA_DO"));
        const String potvrda = c->FieldByName("POTVRDA")->AsString();
        if (status == String("0")) {
            if (bezClana)
                tm->StartTransaction();
            try {
                novaOsoba(jmbg, ime, prezime);
                if (bezClana)
                    tm->Commit();
            } catch (const Exception &e) {
                ZapisiGreskuULog(opis_.Jedinica, promjena ? "PrihvatiUnosPromjene" : "PrihvatiUnosPrijave", e.Message,
                                 "NovoOsiguranoLice");
                const String poruka = Format(promjena ? opis_.Poruke.NoviClanPromjene : opis_.Poruke.NoviClan, {jmbg});
                if (!bezClana)
                    PonoviGreskuPrijave(poruka);
                tm->Rollback();
                porukePoslije_.push_back(poruka);
                continue;
            }
        } else if (status == String("1")) {
            servis->AzurirajSlogZaOsobu(jmbg, ime, prezime, drzava, zip, ulica, KorisnickoIme, t);
            if (promjena) {
                azurirajRedClana(c, t, osnov);
                continue;
            }
        }
        servis->DodajNovuPrijavu(obveznik, jmbg, datumPrijave, od, doDatuma, SifraOrgJedinice, broj, jmbgNosioca,
                                 srodstvo, statusClana, 0, osnov, t, KorisnickoIme, "", dm()->Opis().Vrsta, potvrda);
    }
}

// A member's row of the registration being changed, found by its person, holder, payer and date
// received (and its row id, where the kind keeps it).
void TPrijavaOsigLicaForm::azurirajRedClana(TDataSet *c, TDateTime t, const String &osnov)
{
    const String jmbg = c->FieldByName("CLA_JMBG")->AsString();
    TOCIQuery *q = dm()->UpdateTrajOsigLica;
    try {
        TDataSet *red = prijava();
        const auto datum = [q, c](const char *parametar, const char *polje) {
            TField *f = c->FieldByName(polje);
            if (f->IsNull())
                q->ParamByName(parametar)->Clear();
            else
                q->ParamByName(parametar)->SetAsDateTime(f->AsDateTime());
        };
        if (dm()->Opis().JedinicaClanova)
            q->ParamByName("orgjed")->SetAsString(dbeSifraorgjedinice->Text());
        q->ParamByName("datum")->SetAsDateTime(t);
        datum("pocetak", "CLA_OD");
        datum("kraj", "CLA_DO");
        q->ParamByName("srodstvo")->SetAsInteger(c->FieldByName("SRODSTVA_SRO_ID")->AsInteger());
        q->ParamByName("potvrda")->SetAsString(c->FieldByName("POTVRDA")->AsString());
        q->ParamByName("osnov")->SetAsString(osnov);
        q->ParamByName("korisnik")->SetAsString(KorisnickoIme);
        q->ParamByName("parOSIGID")->SetAsString(jmbg);
        q->ParamByName("parNOSIOC")->SetAsString(red->FieldByName(dm()->Kolone().Nosilac)->AsString());
        q->ParamByName("parOBVEZNIK")->SetAsString(red->FieldByName(dm()->Kolone().Obveznik)->AsString());
        q->ParamByName("parPRIJAVA")->SetAsDateTime(dm()->DatumPrijave(red));
        if (dm()->Opis().RedClana)
            q->ParamByName("parROWID")->SetAsString(c->FieldByName("ROWID_TRAJANJA")->AsString());
        q->ExecSQL();
    } catch (const Exception &e) {
        ZapisiGreskuULog(opis_.Jedinica, "PrihvatiUnosPromjene", e.Message, "UpdateTrajOsigLica");
        PonoviGreskuPrijave(Format(opis_.Poruke.IzmjenaClana, {jmbg}));
    }
}

// Posts the window's payer or person being entered, `popuni` filling what follows from the rest;
// a change journals each field it changed. A record left as it was is not posted.
void TPrijavaOsigLicaForm::posaljiSlog(TDataSet *d, TDateTime t, const std::function<void(bool nov)> &popuni,
                                       const std::function<void(const std::vector<String> &)> &izmjene)
{
    if (!uUnosu(d))
        return;
    d->UpdateRecord();
    const bool nov = d->State() == dsInsert;
    if (!nov && TDMPromjeneOsigLica::IzmjenePolja(d).empty()) {
        d->Cancel();
        return;
    }
    d->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    d->FieldByName("SYSDATUM")->SetAsDateTime(t);
    if (popuni)
        popuni(nov);
    // what the window set from the clerk's changes is journaled with them
    const std::vector<String> promjene = TDMPromjeneOsigLica::IzmjenePolja(d);
    d->Post();
    if (!nov)
        izmjene(promjene);
}

// A new payer's short name is the beginning of its name.
void TPrijavaOsigLicaForm::PopuniObveznika(TDataSet *obveznik, bool nov)
{
    if (nov)
        obveznik->FieldByName("OBV_SKRN")->SetAsString(Copy(obveznik->FieldByName("OBV_NAZIV")->AsString(), 1, 16));
}

TDateTime TPrijavaOsigLicaForm::datumDnevnika(TDatumDnevnika datum, TDateTime t) const
{
    switch (datum) {
    case TDatumDnevnika::DatumPrijave: return dm()->DatumPrijave(prijava());
    case TDatumDnevnika::VrijemeServera: return DatumIVrijemeServera();
    case TDatumDnevnika::Prihvat: break;
    }
    return t;
}

// ---- one accept -----------------------------------------------------------------------------------

namespace {

// A step of an accept: its failure is logged with what it wrote and told as `poruka`.
void korak(const char *jedinica, const char *procedura, const char *podaci, const String &poruka,
           const std::function<void()> &radnja)
{
    try {
        radnja();
    } catch (const Exception &e) {
        ZapisiGreskuULog(jedinica, procedura, e.Message, podaci);
        PonoviGreskuPrijave(poruka);
    }
}

}  // namespace

// The checks, then every write in one transaction at the server's time t; confirmed, the window
// goes idle, failed, it stands as the clerk left it and tells why (`poruka` last, when given).
void TPrijavaOsigLicaForm::prihvatiJednom(const char *procedura, const std::function<bool()> &provjere,
                                          const std::function<void(TDateTime t)> &upisi, const String &poruka)
{
    TSnimakProzora snimak(this);
    porukePoslije_.clear();
    try {
        if (!prijavaSeUnosi())
            throw Exception("Prijava se ne unosi.");
        prijava()->UpdateRecord();
        if (!provjere())
            return;
        {
            TTransakcijaPrijave prihvat(dm()->TMZaPrijavuOsiguranja, servis_);
            upisi(DatumIVrijemeServera());
            prihvat.Potvrdi();
        }
        vratiNaPocetak();
        for (const String &p : std::exchange(porukePoslije_, {}))
            MessageDlg(p, mtError, {mbOK});
    } catch (const Exception &e) {
        if (poruka.IsEmpty()) {
            neuspjeh(snimak, e, procedura);
            return;
        }
        try {
            PonoviGreskuPrijave(poruka);
        } catch (const Exception &greska) {
            neuspjeh(snimak, greska, procedura);
        }
    }
}

// ---- a new registration --------------------------------------------------------------------------

void TPrijavaOsigLicaForm::PrihvatiUnosPrijave()
{
    TDataSet *red = prijava();
    const String jmbg = dbeJMBG->Text();
    const String broj = dbeMBObveznika->Text();
    TDMPromjeneOsigLica *servis = servis_;
    const char *const procedura = "PrihvatiUnosPrijave";
    String osnovClanova;
    const auto provjere = [&] {
        if (!CheckFieldsPrijave() || (SatiOgranicena(false) && !satiUGranicama(opis_.Poruke.Sati)) ||
            (!obveznikPoznat_ && !CheckFieldsObveznika()) || (!nosiocPoznat_ && !CheckFieldsOsiguranika()))
            return false;
        if (clanovi()->IsEmpty())
            return true;
        if (!CheckFieldsClanovi())
            return false;
        NadjiOsnovZaClana(red->FieldByName("OSNOVEZDRO_OSN_ID")->AsString(), osnovClanova);
        return true;
    };
    prihvatiJednom(procedura, provjere, [&](TDateTime t) {
        if (!obveznikPoznat_)
            korak(opis_.Jedinica, procedura, "ObveznikOsiguranjaQuery", Format(opis_.Poruke.NoviObveznik, {broj}), [&] {
                TDataSet *obveznik = dm()->ObveznikOsiguranjaQuery;
                posaljiSlog(obveznik, t, [&](bool nov) { PopuniObveznika(obveznik, nov); }, {});
                servis->ZapamtiPromjenuObveznika(broj, broj, "", 1, "", datumDnevnika(opis_.DnevnikNovogObveznika, t));
            });
        if (!nosiocPoznat_)
            korak(opis_.Jedinica, procedura, "NosiocOsiguranjaQuery", Format(opis_.Poruke.NoviNosilac, {jmbg}), [&] {
                posaljiSlog(dm()->NosiocOsiguranjaQuery, t, {}, {});
                servis->ZapamtiPromjenu(jmbg, "KREIRANJE I UNOS NOVOG SLOGA", 1,
                                        datumDnevnika(opis_.DnevnikNovogNosioca, t));
            });
        const TDateTime pocetak =
            opis_.PeriodObveznikaOdPrihvata ? t : red->FieldByName(dm()->Kolone().Pocetak)->AsDateTime();
        servis->ProvjeriTrajanjeObveznika(broj, broj, KorisnickoIme, pocetak, dm()->DatumPrijave(red), t);
        clanoviUPrijavu(t, osnovClanova, false);
        ZapisiNovuPrijavu(red, t);
        servis->ObrisiClanovePorodice();
    });
}

// The holder's own row, of status 1; the members' persons get status 2.
void TPrijavaOsigLicaForm::ZapisiNovuPrijavu(TDataSet *red, TDateTime t)
{
    const String jmbg = dbeJMBG->Text();
    try {
        red->FieldByName("ATRIBUT1")->SetAsString(dm()->Opis().Vrsta);
        red->FieldByName("STATUSOSIG_STA_ID")->SetAsInteger(1);
        red->FieldByName("SYSDATUM")->SetAsDateTime(t);
        red->Post();
        servis_->PostaviStatusOsobe(jmbg, "1");
        servis_->PostaviStatusClanovima(jmbg, dbeMBObveznika->Text(), "2");
    } catch (const Exception &e) {
        ZapisiGreskuULog(opis_.Jedinica, "PrihvatiUnosPrijave", e.Message, "AktivnePrijaveQuery");
        if (OracleGreska(e, "ORA-00001"))
            PrijaviGreskuPrijave(Format(
                "Nosioc osiguranja %s ima duplu prijavu (prijavljen istog dana i kod istog obveznika) !! ", {jmbg}));
        PonoviGreskuPrijave(Format("Dodavanje prijave za osiguranika %s nije izvršeno !!", {jmbg}), String());
    }
}

// ---- a change ------------------------------------------------------------------------------------

void TPrijavaOsigLicaForm::PrihvatiUnosPromjene()
{
    TDataSet *red = prijava();
    const String jmbg = dbeJMBG->Text();
    const String broj = dbeMBObveznika->Text();
    TDMPromjeneOsigLica *servis = servis_;
    const char *const procedura = "PrihvatiUnosPromjene";
    String osnovClanova;
    const auto provjere = [&] {
        if (!CheckFieldsPrijave() ||
            (SatiOgranicena(true) &&
             !satiUGranicama("Polje %s sadrži vrijednost veću od dozvoljene (maks. %.3f) !!")) ||
            !CheckFieldsObveznika() || !CheckFieldsOsiguranika())
            return false;
        if (clanovi()->IsEmpty())
            return true;
        NadjiOsnovZaClana(red->FieldByName("OSNOVEZDRO_OSN_ID")->AsString(), osnovClanova);
        return CheckFieldsClanovi();
    };
    prihvatiJednom(procedura, provjere, [&](TDateTime t) {
        korak(opis_.Jedinica, procedura, "ObveznikOsiguranjaQuery", Format(opis_.Poruke.IzmjenaObveznika, {broj}), [&] {
            TDataSet *obveznik = dm()->ObveznikOsiguranjaQuery;
            posaljiSlog(
                obveznik, t, [&](bool nov) { PopuniObveznika(obveznik, nov); },
                [&](const std::vector<String> &izmjene) {
                    servis->ZapamtiIzmjenePoljaObveznika(broj, broj, izmjene, datumDnevnika(opis_.DnevnikIzmjena, t));
                });
        });
        korak(opis_.Jedinica, procedura, "NosiocOsiguranjaQuery", Format(opis_.Poruke.IzmjenaNosioca, {jmbg}), [&] {
            posaljiSlog(dm()->NosiocOsiguranjaQuery, t, {}, [&](const std::vector<String> &izmjene) {
                servis->ZapamtiIzmjenePoljaOsobe(jmbg, izmjene, datumDnevnika(opis_.DnevnikIzmjena, t));
            });
        });
        clanoviUPrijavu(t, osnovClanova, true);
        korak(opis_.Jedinica, procedura, "PrijavaQuery", Format(opis_.Poruke.IzmjenaPrijave, {jmbg}), [&] {
            if (TDMPromjeneOsigLica::IzmjenePolja(red).empty())
                return;
            red->FieldByName("SYSDATUM")->SetAsDateTime(t);
            red->FieldByName(dm()->Kolone().Promijenio)->SetAsString(KorisnickoIme);
            // a sick list changed is in force again
            if (TField *status = red->FindField("LIS_STATUS"))
                status->SetAsString("1");
            red->Post();
        });
        // Members taken out of the list end with the day of the change.
        servis->OdjaviOdjavljeneClanove(KorisnickoIme, ucitanNosioc_, ucitanObveznik_, TDateTime(std::floor(t.Value)),
                                        t, ucitanDatum_);
        servis->ObrisiClanovePorodice();
    });
}

// ---- a deregistration ----------------------------------------------------------------------------

void TPrijavaOsigLicaForm::PrihvatiUnosOdjave()
{
    TDataSet *red = prijava();
    TDMPromjeneOsigLica *servis = servis_;
    const char *const procedura = "PrihvatiUnosOdjave";
    TDateTime kraj;
    const auto provjere = [&] {
        if (!CheckFieldsPrijave())
            return false;
        kraj = red->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->AsDateTime();
        if (!pocetakNijePoslijeKraja())
            return false;
        if (red->FieldByName("TRA_OSIG_ODJAVADATUM")->IsNull())
            return pogresno(dbeDatumOdjave, "Polje DATUM PRIJEMA ODJAVE morate unijeti !!");
        return true;
    };
    prihvatiJednom(
        procedura, provjere,
        [&](TDateTime t) {
            const String nosilac = red->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString();
            const String obveznik = red->FieldByName("OBVEZNICI_OBV_ID")->AsString();
            const TDateTime datumPrijave = red->FieldByName("TRA_OSIG_PRIJAVADATUM")->AsDateTime();
            const String brojOdjave = red->FieldByName("TRA_OSIG_BROJODJAVE")->AsString();
            const TDateTime datumOdjave = red->FieldByName("TRA_OSIG_ODJAVADATUM")->AsDateTime();
            // "7" for whoever has no other registration in force, chosen while these rows are
            const TPripremljeniStatusi statusi = servis->PripremiStatusSvimOsobamaPrijave(nosilac, obveznik, "7");
            // the row's edit is dropped: the statement writes the deregistration
            sam_ = true;
            red->Cancel();
            sam_ = false;
            korak(opis_.Jedinica, procedura, "OdjaviClanoveQuery", opis_.Poruke.Odjava, [&] {
                TOCIQuery *q = dm()->OdjaviClanoveQuery;
                q->ParamByName("kraj")->SetAsDateTime(kraj);
                q->ParamByName("broj")->SetAsString(brojOdjave);
                q->ParamByName("datum")->SetAsDateTime(datumOdjave);
                q->ParamByName("korisnik")->SetAsString(KorisnickoIme);
                q->ParamByName("datumpromjene")->SetAsDateTime(t);
                q->ParamByName("parPRIJAVA")->SetAsDateTime(datumPrijave);
                q->ParamByName("nosioc")->SetAsString(nosilac);
                q->ParamByName("obveznik")->SetAsString(obveznik);
                q->ExecSQL();
            });
            servis->PostaviPripremljeneStatuse(statusi);
        },
        opis_.Poruke.OdjavaNijeIzvrsena);
}

bool TPrijavaOsigLicaForm::pocetakNijePoslijeKraja()
{
    TDataSet *red = prijava();
    const TDateTime kraj = datumIli(red->FieldByName(dm()->Kolone().Kraj), TDateTime(-1e9));
    if (red->FieldByName(dm()->Kolone().Pocetak)->AsDateTime() <= kraj)
        return true;
    MessageDlg("Datum prestanka radnog odnosa ne može biti manji od datuma stupanja u radni odnos.", mtWarning, {mbOK});
    return false;
}

// After an accept: the holder rows written today, idle.
void TPrijavaOsigLicaForm::vratiNaPocetak()
{
    pokaziPanelOdjave(false);
    dm()->ObveznikOsiguranjaQuery->Close();
    dm()->NosiocOsiguranjaQuery->Close();
    mod_ = mrMiruje;
    otvoriAktivnePrijave();
    PokaziModRada(mrMiruje);
}
