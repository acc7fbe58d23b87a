#include "insured/PrijavaDetasiranihLica.h"

#include "codelists/BrowseObveznici.h"
#include "insured/DMPromjeneOsig_Detas.h"
#include "insured/DMZaPrijavuInoOsigLica.h"
#include "insured/DMZaPrijavuOsigLica_Detas.h"
#include "insured/GradnjaPolja.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>
#include <array>

TPrijavaDetasiranihLicaForm *PrijavaDetasiranihLicaForm = nullptr;

namespace {

// The holder's bases: the letter after "Z" or "V" names the partner country.
constexpr std::array<const char *, 21> Osnovi = {"ZH", "VH", "ZN", "VN", "ZI", "VI", "ZB", "VB", "ZS", "VS", "ZA",
                                                 "VA", "ZG", "VG", "ZJ", "VJ", "ZO", "VO", "ZT", "VT", "ZC"};

// The employer abroad and his address of the last new registration the clerk accepted (or tried
// to), for the next one: kept while the program runs, whichever window is open.
String zapamceniPoslodavac;
String zapamcenaAdresa;

// The Tag that pairs the institution's number with its pick button (F9).
constexpr int tagInoUstanova = 21;

}  // namespace

bool OsnovDetasiranih(const String &osnov)
{
    const String o = Trim(osnov);
    return std::any_of(Osnovi.begin(), Osnovi.end(), [&](const char *k) { return o == String(k); });
}

const TOpisPrijave OpisDetasiranePrijaveForme = {
    .Ime = "PrijavaDetasiranihLicaForm",
    .Naslov = "Prijava detaširanih osiguranih lica",
    .Jedinica = "PrijavaDetasiranihLica",
    .Kreirana = "Forma TPrijavaDetasiranihLicaForm je kreirana.",
    .Zatvorena = "Forma TPrijavaDetasiranihLicaForm je zatvorena.",
    .MinVisina = 546,
    .Modul = []() -> TDMZaPrijavuOsiguranja * { return DMZaPrijavuOsiguranja_Detas; },
    .Servis = []() -> TDMPromjeneOsigLica * { return DMPromjeneOsigLica_Detas; },
    .VrstaObveznika = "",
    .NatpisObveznika = "&Matični broj obveznika *",
    .NatpisNaziva = "Naziv obveznika *",
    .NatpisOsnova = "Osnov osig. *",
    .NatpisPocetka = "Datum početka osiguranja *",
    .SjedisteObveznika = true,
    .OsnovUGlavi = false,
    .OsnovDozvoljen = OsnovDozvoljen,
    .PoljeOsnova = "OSNOV OSIG.",
    .ProvjeraKraja = false,
    .BrojPrijaveUPromjeni = true,
    .KalendarSamoZaNovu = false,
    .PromjenaBezNeuspjelogClana = false,
    .RodjenClanaPromjene = EncodeDate(1899, 12, 31),
    .Poruke =
        {
            .Sati = "",
            .NoviObveznik = "Dodavanje novog obveznika osiguranja %s nije izvršeno !!",
            .NoviNosilac = "Dodavanje novog osiguranika %s nije izvršeno !!",
            .NoviClan = "Dodavanje novog osiguranika %s nije izvršeno !!",
            .NoviClanPromjene = "Dodavanje novog člana porodice %s nije izvršeno !!",
            .IzmjenaNosioca = "Ažuriranje podataka osiguranika %s nije izvršeno !!",
            .Odjava = "Odjava osiguranika i članova porodice nije izvršena !!",
            .OdjavaNijeIzvrsena = "",
            .NosiocKaoClan = "Unijeli ste JMBG nosioca osiguranja !",
        },
    .NatpisDatumaPrijave = "Datum prijave *",
    .NatpisKraja = "Datum prestanka osiguranja *",
    .JedinicaUUnosu = false,
    .PeriodObveznikaOdPrihvata = true,
    .DnevnikIzmjena = TDatumDnevnika::VrijemeServera,
};

TPrijavaDetasiranihLicaForm::TPrijavaDetasiranihLicaForm(TComponent *AOwner)
    : TPrijavaOsigLicaForm(AOwner, OpisDetasiranePrijaveForme),
      dopunaUstanove_([](const String &p) { return DMZaPrijavuInoOsiguranja->PrviObveznik(p); })
{
    // the menu shows the window and then calls its FormShow itself
    using TFormShow = void (TPrijavaDetasiranihLicaForm::*)(TObject *);
    static const bool objavljeno =
        (PublishMethod("FormShow", static_cast<TFormShow>(&TPrijavaOsigLicaForm::FormShow)), true);
    (void)objavljeno;
    PrijavaDetasiranihLicaForm = this;
    using polja::dbPolje;
    using polja::natpis;

    bitbtnPrijava->SetHint("Nova prijava - ZIN-1");
    bitbtnPromjena->SetHint("Promjena  ZIN-1 prijave");
    bitbtnOdjava->SetHint("Odjava sa osiguranja - ZIN-2");

    // below the holder's data: the institution, the employer abroad and where the worker lives
    TWinControl *p = TabSheet1;
    dbeMBObveznika1 = dbPolje(this, p, "dbeMBObveznika1", DSUnosPrijave, "ATRIBUT3", 130, 176, 110, tagInoUstanova);
    dbeMBObveznika1->SetHint("Šifra ino-osiguravajuće institucije");
    dbeMBObveznika1->SetShowHint(true);
    natpis(this, p, "Ino-osig. institucija", 8, 176, 118, dbeMBObveznika1);
    spbtnInoUstanove = dugmeIzbora(p, "spbtnInoUstanove", 242, 176, tagInoUstanova);
    spbtnInoUstanove->SetHint("Izbor iz šifarnika ino-osig. institucija");
    spbtnInoUstanove->SetShowHint(true);
    dbeInoUstanova = polja::naziv(this, p, "dbeInoUstanova", 266, 176, 478);
    dbeInoUstanova->SetHint("Naziv ino-osiguravajuće institucije");
    dbeInoUstanova->SetShowHint(true);
    INO_POSLODAVAC = dbPolje(this, p, "INO_POSLODAVAC", DSUnosPrijave, "ATRIBUT4", 232, 200, 512);
    natpis(this, p, "Ino poslodavac (kod Italije sa adresom)", 8, 200, 220, INO_POSLODAVAC);
    INO_ADRESA = dbPolje(this, p, "INO_ADRESA", DSUnosPrijave, "ATRIBUT5", 232, 224, 512);
    natpis(this, p, "Adresa ino-posl.(kod Italije adresa stana)", 8, 224, 220, INO_ADRESA);
    Ulica_ino = dbPolje(this, p, "Ulica_ino", DSUnosPrijave, "ATRIBUT6", 190, 248, 160);
    natpis(this, p, "Ulica i broj u  inoz. (Holandija)", 8, 248, 178, Ulica_ino);
    Grad_Ino = dbPolje(this, p, "Grad_Ino", DSUnosPrijave, "ATRIBUT7", 560, 248, 184);
    natpis(this, p, "Grad boravka u  inoz. (Holandija)", 372, 248, 184, Grad_Ino);

    // what a detached worker's forms seldom carry is reached with the mouse only
    for (TWinControl *c : {static_cast<TWinControl *>(dbeImeRoditelja), static_cast<TWinControl *>(dbeDjevPrezime),
                           static_cast<TWinControl *>(dbeSifraanimanja), static_cast<TWinControl *>(dbeDrzava),
                           static_cast<TWinControl *>(dbeBrsati), static_cast<TWinControl *>(dbeDatumRodjenja),
                           static_cast<TWinControl *>(PageControl1)})
        c->SetTabStop(false);

    dopunaUstanove_.PostaviPolje(dbeMBObveznika1);
    dbeMBObveznika1->OnChange = [this](TObject *s) { dbeMBObveznika1Change(s); };
    dbeMBObveznika1->OnKeyPress = [this](TObject *s, char16_t &k) { dbeMBObveznika1KeyPress(s, k); };
    naKlik(spbtnInoUstanove, [this] { spbtnInoUstanoveClick(spbtnInoUstanove); });
}

TPrijavaDetasiranihLicaForm::~TPrijavaDetasiranihLicaForm()
{
    if (PrijavaDetasiranihLicaForm == this)
        PrijavaDetasiranihLicaForm = nullptr;
}

// ---- the foreign institution ----------------------------------------------------------------------

// While the registration is entered the number completes itself from the active foreign
// institutions; in every state the name follows the number. The name is read by a query of this
// window's module: the foreign-insured window's own institution may be in the middle of an entry.
void TPrijavaDetasiranihLicaForm::dbeMBObveznika1Change(TObject *)
{
    const String tekst = dbeMBObveznika1->Text();
    if (!dopunaUstanove_.Dopunjava() && prijavaSeUnosi() && !tekst.IsEmpty() && tekst != zadnjaUstanova_) {
        dopunaUstanove_.Promjena();
        zadnjaUstanova_ = dbeMBObveznika1->Text();
        // a completed number was named while it was written
        if (zadnjaUstanova_ != tekst)
            return;
    }
    String naziv;
    try {
        naziv = DMZaPrijavuOsiguranja_Detas->NazivInoUstanove(dbeMBObveznika1->Text());
    } catch (const Exception &e) {
        ZapisiGreskuULog(Opis().Jedinica, "dbeMBObveznika1Change", e.Message, "InoUstanovaQuery");
        throw;
    }
    dbeInoUstanova->SetText(naziv);
    dbeInoUstanova->SetSelStart(0);
}

void TPrijavaDetasiranihLicaForm::dbeMBObveznika1KeyPress(TObject *, char16_t &Key)
{
    if (prijavaSeUnosi())
        dopunaUstanove_.KeyPress(Key);
}

void TPrijavaDetasiranihLicaForm::spbtnInoUstanoveClick(TObject *)
{
    if (!prijavaSeUnosi())
        return;
    String broj, rb, naziv, skrn, vrsta = "IOS";
    if (!uzIzbor([&] { return ObvezniciIzbor(broj, rb, naziv, skrn, vrsta); }) || broj.IsEmpty())
        return;
    if (dbeMBObveznika1->CanFocus())
        dbeMBObveznika1->SetFocus();
    prijava()->FieldByName("ATRIBUT3")->SetAsString(broj);
}

// ---- a new registration ---------------------------------------------------------------------------

// A full week's hours, no basis yet, and the employer abroad of the registration before.
void TPrijavaDetasiranihLicaForm::PopuniNovuPrijavu(TDataSet *red)
{
    dopunaUstanove_.Zaboravi();
    zadnjaUstanova_ = String();
    dbeInoUstanova->SetText("");
    red->FieldByName("TRA_OSIG_BROJRADSATI")->SetAsFloat(40);
    red->FieldByName("OSNOVEZDRO_OSN_ID")->Clear();
    red->FieldByName("ATRIBUT4")->SetAsString(zapamceniPoslodavac);
    red->FieldByName("ATRIBUT5")->SetAsString(zapamcenaAdresa);
}

// Accepting a new registration remembers its employer abroad first, whether the accept then
// succeeds or not.
void TPrijavaDetasiranihLicaForm::DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button)
{
    if (Button != nbCancel && ModRada() == mrNovaPrijava && prijava()->State() == dsInsert) {
        zapamceniPoslodavac = INO_POSLODAVAC->Text();
        zapamcenaAdresa = INO_ADRESA->Text();
    }
    TPrijavaOsigLicaForm::DBNavigator1BeforeAction(Sender, Button);
}

// ---- the holder and the members ---------------------------------------------------------------------

// Registered elsewhere, as holder or as member, the person may be registered here too unless the
// clerk stops.
bool TPrijavaDetasiranihLicaForm::PostojecaPrijavaDozvoljena(const String &JMBG, double sati)
{
    if (BrojKaoNosioca() > 0)
        return TPrijavaOsigLicaForm::PostojecaPrijavaDozvoljena(JMBG, sati);
    if (BrojKaoClana() > 0)
        return MessageDlg("Osoba " + JMBG + " je već prijavljena kao član porodice.\r\n\r\nŽelite li prekinuti unos?",
                          mtWarning, {mbYes, mbNo}) != mrYes;
    return true;
}

// Work abroad comes on top of a full week at home: the clerk decides.
bool TPrijavaDetasiranihLicaForm::PunaSatnicaDozvoljena(const String &)
{
    return MessageDlg("Nosioc osiguranja je već prijavljen i ima maksimalan broj radnih sati (40)\r\n\r\n"
                      "\tŽelite li prekinuti unos?.",
                      mtWarning, {mbYes, mbNo}) != mrYes;
}

// A new registration takes any hours; a change is held to the hours left unless its basis is an
// agreement's other than Italy's.
bool TPrijavaDetasiranihLicaForm::SatiOgranicena(bool promjena) const
{
    const String osnov = Trim(dbeOsnov->Text());
    return promjena && (!OsnovDetasiranih(osnov) || osnov == String("ZI") || osnov == String("VI"));
}

// A number that is too short or tells no birth date in the past is refused; a wrong check digit
// only when the clerk insists.
bool TPrijavaDetasiranihLicaForm::JMBGNovogClana(const String &JMBG, TDateTime &rodjen)
{
    String spol;
    if (!(JMBG.Length() >= 13 && DatumRodjenjaIzJMBG(JMBG, rodjen) && SpolIzJMBG(JMBG, spol) &&
          rodjen < DatumServera())) {
        MessageDlg("\"" + JMBG + "\" nije ispravna vrijednost za JMBG.", mtError, {mbOK});
        return false;
    }
    return JMBGIspravan(JMBG) || MessageDlg("JMBG koji ste unijeli nije ispravan (provjera po modulu 11).\r\n"
                                            "Želite li uprkos tome sačuvati unesene podatke?",
                                            mtWarning, {mbYes, mbNo}) == mrYes;
}

// The payer's short name follows its name, in a change too.
void TPrijavaDetasiranihLicaForm::PopuniObveznika(TDataSet *obveznik, bool)
{
    obveznik->FieldByName("OBV_SKRN")->SetAsString(Copy(obveznik->FieldByName("OBV_NAZIV")->AsString(), 1, 16));
}

// ---- a change -------------------------------------------------------------------------------------

// A registration that has an end keeps it typed; one without gets it from the calendar.
void TPrijavaDetasiranihLicaForm::PromjenaPodataka(TObject *Sender)
{
    TPrijavaOsigLicaForm::PromjenaPodataka(Sender);
    if (ModRada() == mrPromjena && prijavaSeUnosi())
        spbtnDatumPrestankaRada->SetEnabled(prijava()->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->IsNull());
}

// ---- checks ---------------------------------------------------------------------------------------

// A start of insurance and a date received may lie ahead. A registration names a foreign
// institution the fund knows, and its holder has a basis of the agreements.
bool TPrijavaDetasiranihLicaForm::CheckFieldsPrijave()
{
    if (prazno(dbeJMBG->Text()))
        return pogresno(dbeJMBG, obavezno("JMBG"));
    if (prazno(dbeMBObveznika->Text()))
        return pogresno(dbeMBObveznika, obavezno("MATIČNI BROJ OBVEZNIKA"));
    if (dbeDatumStupanjaNaRad->GetField()->IsNull())
        return pogresno(dbeDatumStupanjaNaRad, obavezno("DATUM STUPANJA U RADNI ODNOS"));
    if (prazno(dbeBrojPrijave->Text()))
        return pogresno(dbeBrojPrijave, obavezno("BROJ PRIJAVE/ODJAVE"));
    if (prazno(dbeMBObveznika1->Text()))
        return pogresno(dbeMBObveznika1, obavezno("BROJ INO-OSIG INSTITUCIJE"));
    // checked here, not only with a new holder: a known holder must not carry an unknown number
    if (prazno(dbeInoUstanova->Text()))
        return pogresno(dbeMBObveznika1, neispravno("INO-OSIGURAV.INSTITUCIJA"));
    if (dbeDatumPrijave->GetField()->IsNull())
        return pogresno(dbeDatumPrijave, obavezno("DATUM PRIJEMA PRIJAVE"));
    if (prazno(dbeOsnov->Text()))
        return pogresno(dbeOsnov, obavezno("OSNOV OSIG."));
    if (prazno(editNazivOsnova->Text()) || !OsnovDetasiranih(dbeOsnov->Text()))
        return pogresno(dbeOsnov, neispravno("OSNOV OSIG."));
    return true;
}
