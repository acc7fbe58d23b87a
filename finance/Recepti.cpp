#include "finance/Recepti.h"

#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/IznosiStavki.h"
#include "finance/PoljaStavki.h"
#include "healthcare/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/StringFje.h"

namespace {

std::vector<TPoljeStavke> poljaRecepta()
{
    TPoljeStavke jedinica =
        PoljeSifre("Organizaciona jedinica VOZ", "DBESifOrgJed", "organizaciona_jedinica", 96, 60, "SpeedButton2",
                   nullptr, "Edit1", nullptr, nullptr, NazivIz<VratiNazivOrgJedinice>, nullptr);
    jedinica.SamoCitanje = true;
    jedinica.IzZaglavlja = true;
    TPoljeStavke apoteka = PoljeSifre("Apoteka", "DBESifApot", "zdrustanove_zdru_id", 2, 70, "SpeedButton3",
                                      "Izbor iz šifarnika apoteka", "Edit2", "Naziv apoteke", "SIFRA APOTEKE",
                                      NazivIz<VratiNazivZdrUstanove>, IzborUstanove);
    apoteka.SamoCitanje = true;
    apoteka.DugmeOnemoguceno = true;
    const TPoljeStavke recept{.Vrsta = TVrstaPolja::Tekst, .Labela = "Broj recepta i serija", .Ime = "DBEdit4",
                              .Kolona = "rec_broj", .Sirina = 120, .DrugoIme = "DBEdit2", .DrugaKolona = "REC_SERIJA",
                              .MaxDuzina = 16};
    TPoljeStavke dijagnoza = PoljeSifre("Dijagnoza", "DBESifDija", "bolesti_bol_id", 7, 60, "SpeedButton6",
                                        "Izbor iz šifarnika bolesti", "Edit5", nullptr, "SIFRA DIJAGNOZE",
                                        NazivIz<VratiNazivBolesti>, IzborDijagnoze);
    dijagnoza.VelikaSlova = true;
    TPoljeStavke lijek = PoljeSifre("Lijek", "DBEdit11", "lijekovi_atcid", 8, 70, "SpeedButton7",
                                    "Izbor iz šifarnika lijekova", "Edit6", "Zaštičeni naziv lijeka", "SIFRA LIJEKA",
                                    nullptr, IzborLijeka);
    lijek.DrugoIme = "DBEdit21";
    lijek.DrugaKolona = "lijekovi_lij_id";
    lijek.VelikaSlova = true;
    // The amounts take no "-"; the fund's amount over the limit is corrected at the price.
    const auto iznos = [](const char *labela, const char *ime, const char *kolona, int duzina, const char *rijec) {
        TPoljeStavke p = PoljeIznosa(labela, ime, kolona, duzina, rijec);
        p.Tipke = TTipke::IznosBezMinusa;
        return p;
    };
    TPoljeStavke cijena = iznos("Cijena koju plaća VOZ", "DBEdit16", "REC_CIJENA", 15, "CIJENA KOJU PLAĆA VOZ");
    cijena.FokusGranice = "DBEdit18";
    return {
        jedinica,
        apoteka,
        PoljeDatuma("Datum realizacije recepta", "DBDateEdit1", "rec_izdavlijekdatum", 3, "SpeedButton11"),
        PoljeSifre("Liječnik", "DBESifLij", "lijecnici_lijec_id", 4, 90, "SpeedButton4", "Izbor iz šifarnika liječnika",
                   "Edit3", nullptr, "SIFRA LIJEČNIKA", NazivIz<VratiImeLijecnika>, IzborLijecnika),
        recept,
        PoljeDatuma("Datum izdavanja", "DBDateEdit2", "rec_izdavdatum", 5, "SpeedButton1"),
        PoljeSifre("JMBG", "DBESifOsig", "osiguranici_osig_id", 6, 110, "SpeedButton5",
                   "Izbor iz registra osiguranih lica", "EImeOsig", nullptr, "JMBG", NazivIz<VratiImeOsiguranika>,
                   IzborOsiguranika),
        dijagnoza,
        lijek,
        iznos("Količina", "DBEdit17", "rec_kol", 5, nullptr),
        iznos("Nabavna cijena", "DBEdit18", "rec_cijenalij", 15, "NABAVNA CIJENA"),
        iznos("Učešće zavoda (%)", "DBEdit19", "REC_PLACAZAVOD", 6, nullptr),
        // as long as the other amounts: three characters cut "2,00 KM" to "2,0"
        iznos("Participacija", "DBEdit1", "REC_PARTICIPACIJA", 15, nullptr),
        iznos("Marža (%)", "DBEdit6", "REC_MARZA", 6, nullptr),
        iznos("Porez (%)", "DBEdit9", "REC_POREZ", 6, nullptr),
        cijena,
    };
}

// The warnings of an amount's own range, by its column; the fund's share has none but that of
// every amount.
struct TRasponIznosa {
    const char *Kolona;
    const char *IspodNule;
    const char *IznadSto;
};

constexpr TRasponIznosa Rasponi[] = {
    {"rec_kol", "Količina ne smije biti manja od 0!", nullptr},
    {"rec_cijenalij", "Nabavna cijena ne smije biti manja od 0!", nullptr},
    {"REC_PLACAZAVOD", nullptr, nullptr},
    {"REC_PARTICIPACIJA", "Participacija ne smije biti manja od 0!", nullptr},
    {"REC_MARZA", "Vrijednost procenta marže ne smije biti manje od 0",
     "Vrijednost procenta marže ne smije biti veća od 100!"},
    {"REC_POREZ", "Vrijednost poreza ne smije biti manja od 0!", "Vrijednost poreza ne smije biti veća od 100!"},
};

constexpr TRasponIznosa RasponUdjela = {"REC_PLACAZAVOD", "Učešće zavoda ne smije biti manje od 0!",
                                        "Učešće zavoda ne smije biti veće od 100!"};

// A warning that keeps the value typed.
void upozori(const String &tekst, const TRasponIznosa &raspon)
{
    const double broj = TekstUBroj(tekst);
    if (broj < 0 && raspon.IspodNule)
        MessageDlg(raspon.IspodNule, mtWarning, {mbOK});
    else if (broj > 100 && raspon.IznadSto)
        MessageDlg(raspon.IznadSto, mtWarning, {mbOK});
}

}  // namespace

const TOpisStavki &ReceptiApoteke()
{
    static const TOpisStavki opis{
        .Ime = "ReceptiForm",
        .Naslov = "Recepti",
        .MinSirina = 565,
        .MinVisina = 419,
        .Stavke = [] { return DMFinance->QueryRecepti; },
        .IzvorStavki = "DSRecepti",
        .PoljeKljuca = "rec_id",
        .Sekvenca = [] { return DMFinance->SeqRecepti; },
        .Tabela = "RECEPTI",
        .VrstaZaglavlja = "BA",
        .PoljeStranke = "zdrustanove_zdru_id",
        .NoviRed = {},
        .Polja = poljaRecepta(),
        .Prekidac = {},
        .BrojPotvrde = nullptr,
        .Potvrda = {},
        .Kolone = {{"rec_broj", "Broj recepta", 90},
                   {"rec_izdavdatum", "Datum recepta", 70},
                   {"rec_izdavlijekdatum", "Datum izdavanja lijeka", 70},
                   {"lijecnici_lijec_id", "Liječnik", 70},
                   {"osiguranici_osig_id", "JMBG", 100},
                   {"bolesti_bol_id", "Dijagnoza", 60},
                   {"lijekovi_atcid", "Lijek", 60},
                   {"lijekovi_lij_id", "Dopunska Sifra", 60},
                   {"rec_kol", "Količina", 60},
                   {"rec_cijenalij", "Jedinična cijena", 90},
                   {"rec_marza", "Marža", 50},
                   {"rec_porez", "Porez", 50},
                   {"rec_placazavod", "Učešće zavoda", 60},
                   {"rec_participacija", "Participacija", 90},
                   {"rec_cijena", "Cijena koju plaća Zavod", 120}},
        .FokusNakonUnosa = "DBDateEdit1",
        .BrzoSnimanje = "DBEdit16",
        .Granica = 1e12,
        .ZadnjaGreska = false,
        .PorukaDuplikat = "Dupli ključ kod unosa recepta !! ",
        .PorukaNeispravno = "Pogrešno unesena vrijednost u polju %s!",
        .PorukaGranica = "Vrijednost u polju %s je veća od dozvoljene",
        .PorukaUkupno = "Iznos stavki na fakturi je veći od iznosa fakture",
        .ImeUkupno = "DBEdit22",
        .ZavrsiUnos = true,
        .NaslovBroja = "Broj realizovanih recepata",
    };
    return opis;
}

TReceptiForm::TReceptiForm(TComponent *AOwner) : TReceptiForm(AOwner, ReceptiApoteke()) {}

TReceptiForm::TReceptiForm(TComponent *AOwner, const TOpisStavki &opis) : TStavkeFaktureForm(AOwner, opis) {}

void TReceptiForm::SifraPromijenjena(const TPoljeStavke &polje)
{
    if (!Je(polje, "lijekovi_atcid")) {
        TStavkeFaktureForm::SifraPromijenjena(polje);
        return;
    }
    const TLijek lijek = Lijek(polje.Ime, polje.DrugoIme);
    Naziv(polje.ImeNaziva)->SetText(lijek.Naziv);
    maxKolicina_ = lijek.MaxKolicina;
    if (!NovaSifra(polje) || !uUnosu())
        return;
    // each in turn recomputes the fund's amount
    Kolona("rec_cijenalij")->SetAsCurrency(Currency(lijek.Cijena));
    Kolona("rec_participacija")->SetAsCurrency(Currency(lijek.Participacija));
    Kolona("REC_MARZA")->SetAsFloat(lijek.Marza);
    Kolona("REC_POREZ")->SetAsFloat(lijek.Porez);
    Kolona("REC_PLACAZAVOD")->SetAsFloat(lijek.Udio);
}

void TReceptiForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    const TRasponIznosa *raspon = nullptr;
    for (const TRasponIznosa &r : Rasponi)
        if (Je(polje, r.Kolona))
            raspon = &r;
    if (!raspon)
        return;  // the fund's amount itself
    upozori(Polje(polje.Ime)->Text(), *raspon);
    upozori(Polje("DBEdit19")->Text(), RasponUdjela);
    if (!uUnosu())
        return;
    UpisiPolja();
    try {
        const auto broj = [this](const char *kolona) { return Kolona(kolona)->AsFloat(); };
        Kolona("REC_CIJENA")->SetAsCurrency(CijenaRecepta(broj("REC_KOL"), broj("rec_cijenalij"), broj("REC_MARZA"),
                                                          broj("REC_POREZ"), broj("REC_PLACAZAVOD"),
                                                          broj("rec_participacija")));
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}
