#include "finance/Uputnice.h"

#include "codelists/Odjeljenja.h"
#include "codelists/PregledLijecnika.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/IznosiStavki.h"
#include "finance/PoljaStavki.h"
#include "healthcare/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/std_controls.h"
#include "shell/DatumFje.h"
#include "shell/EntryPoints.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>
#include <array>

namespace {

using V = TVrstaPolja;

// --- names and picks --------------------------------------------------------------------------

// The doctors of the item's institution.
bool lijecnik(TStavkeFaktureForm &f, String &sifra, String &)
{
    String jmbg, ime, opis, zanimanje;
    int odjel = 0;
    return LijecniciIzbor(sifra, jmbg, ime, f.Stavke()->FieldByName("zdrustanove_zdru_id")->AsString(), opis,
                          zanimanje, odjel);
}

bool odjel(TStavkeFaktureForm &, String &sifra, String &)
{
    int id = 0;
    String bosanski, hrvatski;
    TDateTime promjena;
    if (!OdjeljenjaIzbor(id, bosanski, hrvatski, promjena))
        return false;
    sifra = IntToStr(id);
    return true;
}

String odjeljenje(const String &sifra, const String &, int)
{
    int id = 0;
    if (!TryStrToInt(sifra, id))
        return String();
    TOCIQuery upit(nullptr);
    upit.SetDatabaseName(BazaZozizoviv);
    upit.SQL().Add("Select odj_id, ODJ_NAZIV_H from odjeljenja");
    upit.SQL().Add("where");
    upit.SQL().Add("odj_id = :odjel");
    String n;
    ProcitajNazive(&upit, {id}, {{"ODJ_NAZIV_H", &n}});
    return n;
}

// --- the descriptions ---------------------------------------------------------------------------

std::vector<TPoljeStavke> poljaUputnice()
{
    TPoljeStavke jedinica =
        PoljeSifre("Organizaciona jedinica VOZ", "DBEdit15", "ORGANIZACIONA_JEDINICA", 96, 60, "SpeedButton2",
                   "Izbor iz šifarnika organizacionih jedinica", "Edit1", "Naziv organizacione jedinice",
                   nullptr, NazivIz<VratiNazivOrgJedinice>, nullptr);
    jedinica.SamoCitanje = true;
    jedinica.IzZaglavlja = true;
    TPoljeStavke zdrUstanova =
        PoljeSifre("Zdravstvena ustanova", "DBEZdrU", "zdrustanove_zdru_id", 1, 70, "SpeedButton3",
                   "Izbor iz šifarnika Zdravstvenih ustanova", "Edit2", "Naziv Zdravstvene ustanove",
                   "ŠIFRA ZDRAVSTVENE USTANOVE", NazivIz<VratiNazivZdrUstanove>, IzborUstanove);
    zdrUstanova.SamoCitanje = true;
    zdrUstanova.DugmeOnemoguceno = true;
    TPoljeStavke broj{.Vrsta = V::Tekst,
                      .Labela = "Broj uputnice",
                      .Ime = "DBEBrojPotvrde",
                      .Kolona = "upu_potbroj",
                      .Tag = 9,
                      .Sirina = 120,
                      .ImeDugmeta = "SpdBtnBrPot",
                      .HintDugmeta = "Izbor iz već izdatih potvrda",
                      .Izbor = IzborPotvrde};
    TPoljeStavke dijagnozaPolje = PoljeSifre("Dijagnoza", "DBEdit9", "bolesti_bol_id", 6, 60, "SpeedButton6",
                                             "Izbor iz šifarnika bolesti", "Edit5", "Naziv bolesti",
                                             "ŠIFRA DIJAGNOZE", NazivIz<VratiNazivBolesti>, IzborDijagnoze);
    dijagnozaPolje.VelikaSlova = true;
    TPoljeStavke lijekPolje = PoljeSifre("Lijek", "DBELijAtc", "lijekovi_atcid", 7, 70, "SpdBtnLijek",
                                         "Izbor iz šifarnika lijekova", "Edit6", "Naziv lijeka",
                                         "ŠIFRA LIJEKA", nullptr, IzborLijeka);
    lijekPolje.DrugoIme = "DBELijId";
    lijekPolje.DrugaKolona = "lijekovi_lij_id";
    lijekPolje.VelikaSlova = true;
    TPoljeStavke uslugaPolje =
        PoljeSifre("Usluga", "DBEUslugaId", "zdrusluge_usl_id", 8, 70, "SpdBtnUsluga",
                   "Izbor iz šifarnika zdravstvenih usluga", "Edit7", "Naziv zdravstvene usluge",
                   "ŠIFRA ZDRAVSTVENE USLUGE", nullptr, IzborUsluge);
    uslugaPolje.VelikaSlova = true;
    return {
        jedinica,
        zdrUstanova,
        PoljeDatuma("Datum ", "DBEDatum", "upu_pocdatum", 2, "SpeedButton11"),
        PoljeSifre("Liječnik (realizacija uputnice)", "DBELijecnik", "lijecnici_lijec_id", 3, 90,
                   "SpeedButton4", "Izbor iz šifarnika liječnika", "Edit3", "Ime i prezime liječnika",
                   "ŠIFRA LJEČNIKA", NazivIz<VratiImeLijecnika>, lijecnik),
        broj,
        PoljeDatuma("Datum izdavanja", "DBEDatIzda", "upu_izdavdatum", 4, "SpeedButton1"),
        PoljeSifre("JMBG", "DBESifOsig", "osiguranici_osig_id", 5, 110, "SpeedButton5",
                   "Izbor iz registra osiguranih lica", "Edit4", "Ime i prezime osiguranog lica", "JMBG",
                   NazivIz<VratiImeOsiguranika>, IzborOsiguranika),
        dijagnozaPolje,
        {.Vrsta = V::Prekidac,
         .Labela = "Usluga/lijek",
         .Ime = "CBUslLij",
         .Kolona = "upu_vrsta",
         .Sirina = 110},
        lijekPolje,
        uslugaPolje,
        PoljeIznosa("Količina", "DBEKolicina", "upu_kol", 8, nullptr),
        PoljeIznosa("Jedinična cijena", "DBEdit18", "upu_cijena", 11, "JEDINIČNA CIJENA"),
        PoljeIznosa("Cijena koju plaća VOZ po JM", "DBEUcesce", "upu_participacija", 11, "PARTICIPACIJA"),
        PoljeIznosa("Cijena koju plaća VOZ", "DBEdit16", "upu_placazavod", 11, "CIJENA KOJU PLAĆA VOZ"),
    };
}

// --- the amounts --------------------------------------------------------------------------------

// The seven services of the nomenclature whose price is carried over.
constexpr std::array<const char *, 7> UslugeSPrijenosom = {"701101", "7011", "7013", "701201",
                                                           "701202", "701203", "7180"};

// "7011" takes its price from the nomenclature again.
constexpr const char *UslugaBezPrijenosaCijene = "7011";

}  // namespace

bool UslugaSPrijenosomCijene(const String &sifra)
{
    return std::any_of(UslugeSPrijenosom.begin(), UslugeSPrijenosom.end(),
                       [&](const char *s) { return sifra == String(s); });
}

const TOpisStavki &UputniceUnutarKantona()
{
    static const TOpisStavki opis{
        .Ime = "UputniceForm",
        .Naslov = "Realizovane uputnice Zdravstvene ustanove unutar kantona",
        .MinSirina = 549,
        .MinVisina = 435,
        .Stavke = [] { return DMFinance->QueryUputnice; },
        .IzvorStavki = "DSUputnice",
        .PoljeKljuca = "upu_id",
        .Sekvenca = [] { return DMFinance->Sequputnice; },
        .Tabela = "UPUTNICE",
        .VrstaZaglavlja = "BB",
        .PoljeStranke = "zdrustanove_zdru_id",
        .NoviRed = {{"Atribut1", "BB"}},
        .Polja = poljaUputnice(),
        .Prekidac = {"upu_vrsta", "DBEUslugaId", "DBELijAtc"},
        .BrojPotvrde = "DBEBrojPotvrde",
        .Potvrda = {},
        .Kolone = KoloneUputnica(true),
        .FokusNakonUnosa = "DBEDatum",
        .BrzoSnimanje = "DBEdit16",
        .Granica = 1e8,
        .ZadnjaGreska = false,
        .PorukaDuplikat = "Dupli ključ kod unosa uputnice !! ",
        .PorukaNeispravno = "Pogrešno unesena vrijednost u polju %s",
        .PorukaGranica = "Vrijednost u polju %s je veća od dozvoljene",
        .PorukaUkupno = "Iznos stavki na fakturi je veći od iznosa fakture",
    };
    return opis;
}

// The other canton's items: as the canton's own, each naming an approval of kind AB, AJ or AA,
// with the department and a note.
const TOpisStavki &UputniceDrugogKantona()
{
    static const TOpisStavki opis = [] {
        TOpisStavki o = UputniceUnutarKantona();
        o.Ime = "UputDrKantForm";
        o.Naslov = "Uputnice";
        o.MinVisina = 434;
        o.Stavke = [] { return DMFinance->QueryUput1; };
        o.VrstaZaglavlja = "BD";
        o.NoviRed = {{"Atribut1", "BD"}};
        PoljeOpisa(o, "DBEBrojPotvrde").Labela = "Broj potvrde";
        PoljeOpisa(o, "DBEBrojPotvrde").HintDugmeta = "Izbor iz već unesenih potvrda";
        PoljeOpisa(o, "DBEDatIzda").BezTabulatora = true;
        PoljeOpisa(o, "DBELijAtc").BezTabulatora = true;
        PoljeOpisa(o, "DBELijAtc").HintNaziva = "Zaštičeni naziv lijeka";
        PoljeOpisa(o, "DBEKolicina").Ime = "DBEkolicina";
        PoljeOpisa(o, "DBEdit18").Ime = "DBEJedCijena";
        PoljeOpisa(o, "DBEdit16").Ime = "DBEUkupno";
        o.BrzoSnimanje = "DBEUkupno";
        TPoljeStavke odjelPolje = PoljeSifre("Odjel", "DBEOdjel", "atribut2", 10, 60, "SpeedButton7",
                                        "Izbor iz šifarnika odjela", "EdOdjel", nullptr, nullptr, odjeljenje, odjel);
        const TPoljeStavke napomena{.Vrsta = V::Tekst, .Labela = "Napomena", .Ime = "DBENapomena",
                                    .Kolona = "ATRIBUT4", .Tag = 11, .Sirina = 390};
        const auto iza = std::find_if(o.Polja.begin(), o.Polja.end(),
                                      [](const TPoljeStavke &p) { return String(p.Ime) == String("DBEUslugaId"); });
        o.Polja.insert(o.Polja.insert(iza + 1, odjelPolje) + 1, napomena);
        o.Potvrda = {
            .Polje = "DBEBrojPotvrde",
            .Sql = {"select  pot_broj,", "        pot_izdavdatum,", "        lijtim_ltim_id,",
                    "        osiguranici_osig_id,", "        bolesti_bol_id,", "        zdrustanove_zdru_id,",
                    "        drzave_drz_id", "from potvrde p",
                    "where ((vrstepot_potv_id = :vrstaPotvrde) or  (vrstepot_potv_id = 'AJ') or  "
                    "(vrstepot_potv_id = 'AA') ) and",
                    "      pot_broj = :brojpotvrde"},
            .Vrsta = "AB",
            .Kopija = {{"upu_izdavdatum", "pot_izdavdatum"},
                       {"osiguranici_osig_id", "osiguranici_osig_id"},
                       {"bolesti_bol_id", "bolesti_bol_id"}},
            .Poruka = "Uputnica sa brojem %s ne postoji!",
            .ImeUnosa = "SpeedButton10",
            .HintUnosa = "Unos nove potvrde",
        };
        return o;
    }();
    return opis;
}

// --- the canton's items -------------------------------------------------------------------------

TUputniceForm::TUputniceForm(TComponent *AOwner) : TUputniceForm(AOwner, UputniceUnutarKantona())
{
    Naziv("Edit4")->OnDblClick = [this](TObject *s) { Edit4DblClick(s); };
}

TUputniceForm::TUputniceForm(TComponent *AOwner, const TOpisStavki &opis) : TStavkeFaktureForm(AOwner, opis) {}

void TUputniceForm::postaviIznos(const char *kolona, Currency iznos) { Kolona(kolona)->SetAsCurrency(iznos); }

void TUputniceForm::SifraPromijenjena(const TPoljeStavke &polje)
{
    if (Je(polje, "zdrusluge_usl_id")) {
        String ime;
        double vrijednost = 0;
        VratiUsluguIVrijednost(Polje(polje.Ime)->Text(), ModRada(Stavke()), ime, vrijednost);
        Naziv(polje.ImeNaziva)->SetText(ime);
        if (NovaSifra(polje) && uUnosu()) {
            postaviIznos("upu_cijena", Currency(vrijednost));
            postaviIznos("upu_participacija", Currency(vrijednost));
        }
    } else if (Je(polje, "lijekovi_atcid")) {
        const TLijek lijek = Lijek(polje.Ime, polje.DrugoIme);
        Naziv(polje.ImeNaziva)->SetText(lijek.Naziv);
        if (NovaSifra(polje) && uUnosu()) {
            const Currency x = CijenaLijeka(lijek.Cijena, lijek.Marza, lijek.Porez);
            postaviIznos("upu_cijena", x);
            postaviIznos("upu_participacija", UdioZavoda(lijek.Udio, x - Currency(lijek.Participacija)));
        }
    } else {
        TStavkeFaktureForm::SifraPromijenjena(polje);
    }
}

void TUputniceForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    if (!uUnosu())
        return;
    UpisiPolja();
    if (Je(polje, "upu_cijena")) {
        const Currency cijena = Kolona("upu_cijena")->AsCurrency();
        if (Polje("DBELijId")->Text().IsEmpty()) {
            postaviIznos("upu_participacija", cijena);
            return;
        }
        postaviIznos("upu_participacija", UdioZavoda(Lijek("DBELijAtc", "DBELijId").Udio, cijena));
    } else if (Je(polje, "upu_kol") || Je(polje, "upu_participacija")) {
        postaviIznos("upu_placazavod",
                     PlacaZavod(Kolona("upu_kol")->AsFloat(), Kolona("upu_participacija")->AsFloat()));
    }
}

// The date of a service or medicine item (today for neither); the person and diagnosis when
// the person is named; the service, and its price, when it is one of the seven.
void TUputniceForm::ZapamtiPrijenos(bool provjerena)
{
    if (provjerena)
        return;
    const bool stavka = !Polje("DBELijId")->Text().IsEmpty() || !Polje("DBEUslugaId")->Text().IsEmpty();
    prijenos_.Datum = PretvoriUDatum(stavka ? Polje("DBEDatum")->Text() : String());
    const bool osoba = !Naziv("Edit4")->Text().IsEmpty();
    prijenos_.JMBG = osoba ? Polje("DBESifOsig")->Text() : String();
    prijenos_.Dijagnoza = osoba ? Polje("DBEdit9")->Text() : String();
    prijenos_.Usluga = Kolona("zdrusluge_usl_id")->AsString();
    if (UslugaSPrijenosomCijene(prijenos_.Usluga) && prijenos_.Usluga != String(UslugaBezPrijenosaCijene))
        prijenos_.Cijena = Kolona("upu_cijena")->AsCurrency();
}

void TUputniceForm::Prenesi()
{
    const bool usluga = !prijenos_.Usluga.IsEmpty();
    Kolona("upu_vrsta")->SetAsInteger(usluga ? 0 : 1);
    if (prijenos_.Datum.Value != 0)
        Kolona("UPU_POCDATUM")->SetAsDateTime(prijenos_.Datum);
    Kolona("OSIGURANICI_OSIG_ID")->SetAsString(prijenos_.JMBG);
    Kolona("BOLESTI_BOL_ID")->SetAsString(prijenos_.Dijagnoza);
    PostaviVrstu(usluga ? 0 : 1);
    if (!UslugaSPrijenosomCijene(prijenos_.Usluga))
        return;
    Kolona("ZDRUSLUGE_USL_ID")->SetAsString(prijenos_.Usluga);
    if (prijenos_.Usluga != String(UslugaBezPrijenosaCijene))
        Kolona("UPU_CIJENA")->SetAsCurrency(prijenos_.Cijena);
}

void TUputniceForm::Edit4DblClick(TObject *)
{
    if (!uUnosu())
        return;
    String jmbg = Polje("DBESifOsig")->Text();
    // the registration opens for the person typed here
    JMBGPrijave = jmbg;
    ModPrijave = Naziv("Edit4")->Text().IsEmpty() ? "NOVI" : "PROMIJENI";
    if (!uzIzbor([&] { return EntryPoints::BrzaPrijavaOsiguranika(jmbg); }))
        return;
    TField *osiguranik = Kolona("osiguranici_osig_id");
    osiguranik->SetAsString(jmbg);
    osiguranik->Clear();
    osiguranik->SetAsString(jmbg);
    if (Polje("DBEdit9")->CanFocus())
        Polje("DBEdit9")->SetFocus();
}

// --- the other canton's items -----------------------------------------------------------------

TUputDrKantForm::TUputDrKantForm(TComponent *AOwner) : TUputniceForm(AOwner, UputniceDrugogKantona()) {}

// The approval's number and the date for a service or medicine item (none and today
// otherwise); the service once the item passed its check.
void TUputDrKantForm::ZapamtiPrijenos(bool provjerena)
{
    if (provjerena) {
        prijenos_.Usluga = Kolona("zdrusluge_usl_id")->AsString();
        return;
    }
    const bool stavka = !Polje("DBELijId")->Text().IsEmpty() || !Polje("DBEUslugaId")->Text().IsEmpty();
    brojPotvrde_ = stavka ? Polje("DBEBrojPotvrde")->Text() : String();
    prijenos_.Datum = PretvoriUDatum(stavka ? Polje("DBEDatum")->Text() : String());
}

void TUputDrKantForm::Prenesi()
{
    Kolona("upu_vrsta")->SetAsInteger(prijenos_.Usluga.IsEmpty() ? 1 : 0);
    Kolona("UPU_POTBROJ")->SetAsString(brojPotvrde_);
    if (prijenos_.Datum.Value != 0)
        Kolona("UPU_POCDATUM")->SetAsDateTime(prijenos_.Datum);
    PostaviVrstu(prijenos_.Usluga.IsEmpty() ? 1 : 0);
}
