#include "insured/PrijavaInoOsiguranika.h"

#include "insured/DMPromjeneOsig.h"
#include "insured/DMZaPrijavuInoOsigLica.h"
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
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

TPrijavaInoOsiguranikaForm *PrijavaInoOsiguranikaForm = nullptr;

bool OsnovKonvencijeDozvoljen(const String &osnov)
{
    const String o = Trim(osnov);
    return o.IsEmpty() || (o[1] == u'P' && Pos("O", o) == 0);
}

const TOpisPrijave OpisInoPrijaveForme = {
    .Ime = "PrijavaInoOsiguranikaForm",
    .Naslov = "Prijava ino osiguranika i članova porodice",
    .Jedinica = "PrijavaInoOsiguranika",
    .Kreirana = "Forma TPrijavaInoOsiguranika je kreirana.",
    .Zatvorena = "Forma je TPrijavaInoOsiguranikaForm zatvorena",
    .MinVisina = 522,
    .Modul = []() -> TDMZaPrijavuOsiguranja * { return DMZaPrijavuInoOsiguranja; },
    .Servis = [] { return DMPromjeneOsigLica; },
    .VrstaObveznika = "IOS",
    .NatpisObveznika = "&ID bol.blagajne *",
    .NatpisNaziva = "Naziv bol.blagajne *",
    .NatpisOsnova = "Osnov/konvencija *",
    .NatpisPocetka = "Datum početka osiguranja *",
    .SjedisteObveznika = false,
    .OsnovUGlavi = true,
    .OsnovDozvoljen = OsnovKonvencijeDozvoljen,
    .PoljeOsnova = "OSNOV/KONVENCIJA",
    .ProvjeraKraja = true,
    .BrojPrijaveUPromjeni = true,
    .KalendarSamoZaNovu = true,
    .PromjenaBezNeuspjelogClana = true,
    .RodjenClanaPromjene = EncodeDate(1899, 1, 1),
    .Poruke =
        {
            .Sati = "Polje %s sadrži vrijednost veću od dozvoljene (maks. %.3f) !!",
            .NoviObveznik = "Dodavanje nove osiguravajuće institucije iz inostranstva %s nije izvršeno !!",
            .NoviNosilac = "Dodavanje novog ino osiguranika %s nije izvršeno !!",
            .NoviClan = "Dodavanje člana porodice %s ino osiguranika nije izvršeno !!",
            .NoviClanPromjene = "Dodavanje clana porodice %s ino osiguranika nije izvršeno !!",
            .IzmjenaNosioca = "Ažuriranje podataka osobe %s nije izvršeno !!",
            .Odjava = "Odjava članova porodice nije izvršena !!",
            .OdjavaNijeIzvrsena = "",
            .NosiocKaoClan = "",
        },
    .NatpisUnio = "Prijavu unio",
    .NatpisPromijenio = "Promjenu unio",
    .DnevnikNovogObveznika = TDatumDnevnika::DatumPrijave,
    .DnevnikIzmjena = TDatumDnevnika::VrijemeServera,
    .KalendarPrijemaSamoZaNovu = true,
};

namespace {

const char *const NijeJMBG = "\" nije ispravna vrijednost za JMBG. Želite li nastaviti unos?";

}  // namespace

TPrijavaInoOsiguranikaForm::TPrijavaInoOsiguranikaForm(TComponent *AOwner)
    : TPrijavaOsigLicaForm(AOwner, OpisInoPrijaveForme)
{
    // the menu shows the window and then calls its FormShow itself
    using TFormShow = void (TPrijavaInoOsiguranikaForm::*)(TObject *);
    static const bool objavljeno =
        (PublishMethod("FormShow", static_cast<TFormShow>(&TPrijavaOsigLicaForm::FormShow)), true);
    (void)objavljeno;
    PrijavaInoOsiguranikaForm = this;
    using polja::dbPolje;
    using polja::natpis;

    // the institution's city and country, below its street
    const TSjedisteKrankKase sjediste =
        dodajSjedisteKrankKase("dbeGrad", "dbeDrzavaKrankKase", "dbeNazivDrzaveKrankKase", "SpeedButton1");
    dbeGrad = sjediste.Grad;
    dbeDrzavaKrankKase = sjediste.Drzava;
    dbeNazivDrzaveKrankKase = sjediste.NazivDrzave;
    SpeedButton1 = sjediste.Dugme;

    // the person's identifier abroad, where the domestic window has the basis
    dbeInoID = dbPolje(this, TabSheet1, "dbeInoID", DSPrivOsigLice, "OSIG_INOID", 560, 56, 110);
    natpis(this, TabSheet1, "ID ino osig.", 372, 56, 184, dbeInoID);
    dbeInoID->SetTabOrder(dbeBrsati->TabOrder() + 1);
}

TPrijavaInoOsiguranikaForm::~TPrijavaInoOsiguranikaForm()
{
    if (PrijavaInoOsiguranikaForm == this)
        PrijavaInoOsiguranikaForm = nullptr;
}

// Registered elsewhere, as holder or as member, the person may be registered here too once the
// clerk says so.
bool TPrijavaInoOsiguranikaForm::PostojecaPrijavaDozvoljena(const String &JMBG, double sati)
{
    String pitanje;
    if (BrojKaoNosioca() > 0)
        pitanje = "Osoba " + JMBG + " je već prijavljena kao nosioc osiguranja,\r\n   sa ukupno " +
                  Format("%.3f", {sati}) + " radnih sati.\r\n\r\n\tŽelite li nastaviti unos?";
    else if (BrojKaoClana() > 0)
        pitanje = "Osoba " + JMBG + " je već prijavljena kao član porodice.\r\n\r\nŽelite li nastaviti unos?";
    else
        return true;
    return MessageDlg(pitanje, mtWarning, {mbYes, mbNo}) == mrYes;
}

// A number that tells a birth date not in the future and a sex is taken; another only when the
// clerk insists, with what it tells: a birth date without the sex gives the sex "?", no birth
// date gives neither (the clerk types them).
bool TPrijavaInoOsiguranikaForm::JMBGNovogNosioca(const String &JMBG, TDateTime &rodjen, String &spol)
{
    const bool datum = DatumRodjenjaIzJMBG(JMBG, rodjen);
    const bool ispravan = SpolIzJMBG(JMBG, spol) && datum && rodjen <= DatumServera();
    if (!ispravan && MessageDlg("\"" + JMBG + NijeJMBG, mtError, {mbYes, mbNo}) != mrYes)
        return false;
    if (!datum) {
        rodjen = TDateTime();
        spol = String();
    }
    return true;
}

// A member's number of thirteen characters that tells a sex and a birth date in the past is
// taken; another only when the clerk insists.
bool TPrijavaInoOsiguranikaForm::JMBGNovogClana(const String &JMBG, TDateTime &rodjen)
{
    return clanSaInoJMBG(JMBG, rodjen, false);
}

// A member taken out of the list leaves it; accepting a change ends his row.
void TPrijavaInoOsiguranikaForm::OdjaviClana(TDataSet *clan)
{
    if (MessageDlg("Jeste li sigurni da želite odjaviti člana?", mtConfirmation, {mbYes, mbNo}) == mrYes)
        clan->Delete();
}

// The institution's short name follows its name; a new one's registration number is the
// beginning of its id.
void TPrijavaInoOsiguranikaForm::PopuniObveznika(TDataSet *obveznik, bool nov)
{
    obveznik->FieldByName("OBV_SKRN")->SetAsString(Copy(obveznik->FieldByName("OBV_NAZIV")->AsString(), 1, 16));
    if (nov)
        obveznik->FieldByName("OBV_RB")->SetAsString(Copy(obveznik->FieldByName("OBV_ID")->AsString(), 1, 10));
}
