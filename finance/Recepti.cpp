/*
 * Describes the prescription window as data and adds the drug and price handling that its base
 * class does not have. poljaRecepta lists the entry fields; ReceptiApoteke joins them to the
 * query, sequence, grid and messages, and the constructor passes the whole to TStavkeFaktureForm.
 * Entering a drug writes its price, participation and percentages into the row, and a changed
 * amount leads to IznosPromijenjen, which warns of values out of range and recomputes REC_CIJENA.
 * Controls and columns are found by name, so the strings must agree throughout.
 */
#include "finance/Recepti.h"

#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/IznosiStavki.h"
#include "finance/PoljaStavki.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/StringFje.h"

namespace {

// Gives the entry fields of one prescription, each bound to its column. Coded fields may carry a
// function for the name and another for the pick; amounts carry a length and the keys they accept.
std::vector<TPoljeStavke> poljaRecepta()
{
    TPoljeStavke jedinica = PoljeSifre({.Labela = "Organizaciona jedinica VOZ",
                                        .Ime = "DBESifOrgJed",
                                        .Kolona = "organizaciona_jedinica",
                                        .Tag = 96,
                                        .Sirina = 60,
                                        .ImeNaziva = "Edit1",
                                        .ImeDugmeta = "SpeedButton2",
                                        .Naziv = NazivIz<VratiNazivOrgJedinice>,
                                        .SamoCitanje = true,
                                        .IzZaglavlja = true});
    // The field is read-only and its pick button starts disabled, although a pick is supplied.
    TPoljeStavke apoteka = PoljeSifre({.Labela = "Apoteka",
                                       .Ime = "DBESifApot",
                                       .Kolona = "zdrustanove_zdru_id",
                                       .Tag = 2,
                                       .Sirina = 70,
                                       .ImeNaziva = "Edit2",
                                       .HintNaziva = "Naziv apoteke",
                                       .ImeDugmeta = "SpeedButton3",
                                       .HintDugmeta = "Izbor iz šifarnika apoteka",
                                       .Rijec = "SIFRA APOTEKE",
                                       .Naziv = NazivIz<VratiNazivZdrUstanove>,
                                       .Izbor = IzborUstanove,
                                       .SamoCitanje = true,
                                       .DugmeOnemoguceno = true});
    // One entry with two controls: DBEdit4 holds rec_broj and DBEdit2 holds REC_SERIJA.
    const TPoljeStavke recept{.Vrsta = TVrstaPolja::Tekst,
                              .Labela = "Broj recepta i serija",
                              .Ime = "DBEdit4",
                              .Kolona = "rec_broj",
                              .Sirina = 120,
                              .DrugoIme = "DBEdit2",
                              .DrugaKolona = "REC_SERIJA",
                              .MaxDuzina = 16};
    TPoljeStavke dijagnoza = PoljeSifre({.Labela = "Dijagnoza",
                                         .Ime = "DBESifDija",
                                         .Kolona = "bolesti_bol_id",
                                         .Tag = 7,
                                         .Sirina = 60,
                                         .ImeNaziva = "Edit5",
                                         .ImeDugmeta = "SpeedButton6",
                                         .HintDugmeta = "Izbor iz šifarnika bolesti",
                                         .Rijec = "SIFRA DIJAGNOZE",
                                         .Naziv = NazivIz<VratiNazivBolesti>,
                                         .Izbor = IzborDijagnoze,
                                         .VelikaSlova = true});
    // A drug is identified by two columns together, lijekovi_atcid and lijekovi_lij_id. No Naziv
    // function is given, unlike for the other coded fields; SifraPromijenjena looks the drug up by
    // both codes and writes Edit6 itself.
    TPoljeStavke lijek = PoljeSifre({.Labela = "Lijek",
                                     .Ime = "DBEdit11",
                                     .Kolona = "lijekovi_atcid",
                                     .Tag = 8,
                                     .Sirina = 70,
                                     .DrugoIme = "DBEdit21",
                                     .DrugaKolona = "lijekovi_lij_id",
                                     .ImeNaziva = "Edit6",
                                     .HintNaziva = "Zaštićeni naziv lijeka",
                                     .ImeDugmeta = "SpeedButton7",
                                     .HintDugmeta = "Izbor iz šifarnika lijekova",
                                     .Rijec = "SIFRA LIJEKA",
                                     .Izbor = IzborLijeka,
                                     .VelikaSlova = true});
    // The amounts take no "-"; the fund's amount over the limit is corrected at the price.
    TPoljeStavke cijena = PoljeIznosa({.Labela = "Cijena koju plaća VOZ",
                                       .Ime = "DBEdit16",
                                       .Kolona = "REC_CIJENA",
                                       .Rijec = "CIJENA KOJU PLAĆA VOZ",
                                       .MaxDuzina = 15,
                                       .Tipke = TTipke::IznosBezMinusa,
                                       .FokusGranice = "DBEdit18"});
    // Several control names are used again elsewhere: IznosPromijenjen reads DBEdit19, the price
    // field points at DBEdit18, and the description below names DBDateEdit1 and DBEdit16. Renaming
    // a control here means changing those as well.
    return {
        jedinica,
        apoteka,
        PoljeDatuma({.Labela = "Datum realizacije recepta",
                     .Ime = "DBDateEdit1",
                     .Kolona = "rec_izdavlijekdatum",
                     .Tag = 3,
                     .ImeDugmeta = "SpeedButton11"}),
        PoljeSifre({.Labela = "Liječnik",
                    .Ime = "DBESifLij",
                    .Kolona = "lijecnici_lijec_id",
                    .Tag = 4,
                    .Sirina = 90,
                    .ImeNaziva = "Edit3",
                    .ImeDugmeta = "SpeedButton4",
                    .HintDugmeta = "Izbor iz šifarnika liječnika",
                    .Rijec = "SIFRA LIJEČNIKA",
                    .Naziv = NazivIz<VratiImeLijecnika>,
                    .Izbor = IzborLijecnika}),
        recept,
        PoljeDatuma({.Labela = "Datum izdavanja",
                     .Ime = "DBDateEdit2",
                     .Kolona = "rec_izdavdatum",
                     .Tag = 5,
                     .ImeDugmeta = "SpeedButton1"}),
        PoljeSifre({.Labela = "JMBG",
                    .Ime = "DBESifOsig",
                    .Kolona = "osiguranici_osig_id",
                    .Tag = 6,
                    .Sirina = 110,
                    .ImeNaziva = "EImeOsig",
                    .ImeDugmeta = "SpeedButton5",
                    .HintDugmeta = "Izbor iz registra osiguranih lica",
                    .Rijec = "JMBG",
                    .Naziv = NazivIz<VratiImeOsiguranika>,
                    .Izbor = IzborOsiguranika}),
        dijagnoza,
        lijek,
        PoljeIznosa({.Labela = "Količina",
                     .Ime = "DBEdit17",
                     .Kolona = "rec_kol",
                     .MaxDuzina = 5,
                     .Tipke = TTipke::IznosBezMinusa}),
        PoljeIznosa({.Labela = "Nabavna cijena",
                     .Ime = "DBEdit18",
                     .Kolona = "rec_cijenalij",
                     .Rijec = "NABAVNA CIJENA",
                     .MaxDuzina = 15,
                     .Tipke = TTipke::IznosBezMinusa}),
        PoljeIznosa({.Labela = "Učešće zavoda (%)",
                     .Ime = "DBEdit19",
                     .Kolona = "REC_PLACAZAVOD",
                     .MaxDuzina = 6,
                     .Tipke = TTipke::IznosBezMinusa}),
        // as long as the other amounts: three characters cut "2,00 KM" to "2,0"
        PoljeIznosa({.Labela = "Participacija",
                     .Ime = "DBEdit1",
                     .Kolona = "REC_PARTICIPACIJA",
                     .MaxDuzina = 15,
                     .Tipke = TTipke::IznosBezMinusa}),
        PoljeIznosa({.Labela = "Marža (%)",
                     .Ime = "DBEdit6",
                     .Kolona = "REC_MARZA",
                     .MaxDuzina = 6,
                     .Tipke = TTipke::IznosBezMinusa}),
        PoljeIznosa({.Labela = "Porez (%)",
                     .Ime = "DBEdit9",
                     .Kolona = "REC_POREZ",
                     .MaxDuzina = 6,
                     .Tipke = TTipke::IznosBezMinusa}),
        cijena,
    };
}

// The warnings of an amount's own range, by its column; the fund's share has none but that of
// every amount.
struct TRasponIznosa {
    // The key by which IznosPromijenjen finds the row for a changed field.
    const char *Kolona;
    // Null in this or the next member means that the limit gives no warning.
    const char *IspodNule;
    const char *IznadSto;
};

// Also decides which fields lead to a recomputation. The fund's share has a row without texts so
// that its change still recomputes the price, while its warnings come from RasponUdjela; texts
// here would show them twice. REC_CIJENA must stay out: it is the result, and a row for it would
// make writing the result start the calculation again.
constexpr TRasponIznosa Rasponi[] = {
    {"rec_kol", "Količina ne smije biti manja od 0!", nullptr},
    {"rec_cijenalij", "Nabavna cijena ne smije biti manja od 0!", nullptr},
    {"REC_PLACAZAVOD", nullptr, nullptr},
    {"REC_PARTICIPACIJA", "Participacija ne smije biti manja od 0!", nullptr},
    {"REC_MARZA", "Vrijednost procenta marže ne smije biti manje od 0",
     "Vrijednost procenta marže ne smije biti veća od 100!"},
    {"REC_POREZ", "Vrijednost poreza ne smije biti manja od 0!", "Vrijednost poreza ne smije biti veća od 100!"},
};

// Kept apart from the table because it is checked on a change of each amount listed there, not
// just of the share itself.
constexpr TRasponIznosa RasponUdjela = {"REC_PLACAZAVOD", "Učešće zavoda ne smije biti manje od 0!",
                                        "Učešće zavoda ne smije biti veće od 100!"};

// A warning that keeps the value typed.
void upozori(const String &tekst, const TRasponIznosa &raspon)
{
    // Both limits are themselves allowed: 0 and 100 pass, -1 and 101 do not. A quantity of 150
    // gives no warning, since its upper text is null, but a margin of 150 does.
    const double broj = TekstUBroj(tekst);
    if (broj < 0 && raspon.IspodNule)
        MessageDlg(raspon.IspodNule, mtWarning, {mbOK});
    else if (broj > 100 && raspon.IznadSto)
        MessageDlg(raspon.IznadSto, mtWarning, {mbOK});
}

}  // namespace

const TOpisStavki &ReceptiApoteke()
{
    // Built at the first call and then shared by later windows. The query and the sequence are
    // given as functions, so DMFinance is read when they are called and not when the description
    // is made.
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

// The plain window is the general one with the pharmacy's description; the constructor below
// accepts another, so a different item window can reuse the drug and price handling.
TReceptiForm::TReceptiForm(TComponent *AOwner) : TReceptiForm(AOwner, ReceptiApoteke()) {}

TReceptiForm::TReceptiForm(TComponent *AOwner, const TOpisStavki &opis) : TStavkeFaktureForm(AOwner, opis) {}

// Refreshes what is shown beside a code and writes no column itself for a drug; filling the row is
// the work of SifraUnesena.
void TReceptiForm::SifraPromijenjena(const TPoljeStavke &polje)
{
    // Other codes go to the base class. The drug does not, because its name depends on two
    // controls.
    if (!Je(polje, "lijekovi_atcid")) {
        TStavkeFaktureForm::SifraPromijenjena(polje);
        return;
    }
    // Both controls are read on each change, so altering either code looks the pair up afresh.
    const TLijek lijek = Lijek(polje.Ime, polje.DrugoIme);
    Naziv(polje.ImeNaziva)->SetText(lijek.Naziv);
    // Set together with the name and without a condition, so a limit from the previous drug is
    // never kept beside the new name.
    maxKolicina_ = lijek.MaxKolicina;
}

// Copies the drug's defaults into the row, replacing amounts already typed there. The quantity is
// left alone.
void TReceptiForm::SifraUnesena(const TPoljeStavke &polje)
{
    if (!Je(polje, "lijekovi_atcid"))
        return;
    // Looked up again here, so the values do not depend on an earlier call of SifraPromijenjena.
    const TLijek lijek = Lijek(polje.Ime, polje.DrugoIme);
    // each in turn recomputes the fund's amount
    Kolona("rec_cijenalij")->SetAsCurrency(Currency(lijek.Cijena));
    Kolona("rec_participacija")->SetAsCurrency(Currency(lijek.Participacija));
    Kolona("REC_MARZA")->SetAsFloat(lijek.Marza);
    Kolona("REC_POREZ")->SetAsFloat(lijek.Porez);
    // With this last write the fund's amount rests wholly on the new drug. The results before it
    // are passing ones: after the price is set, for example, the margin, tax and share still
    // belong to the former values.
    Kolona("REC_PLACAZAVOD")->SetAsFloat(lijek.Udio);
}

// Warns first and calculates afterwards. A warning does not stop the calculation, so a margin of
// 120 is reported and still goes into the price.
void TReceptiForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    const TRasponIznosa *raspon = nullptr;
    // Runs to the end without a break; the columns in the table are distinct, so at most one row
    // fits.
    for (const TRasponIznosa &r : Rasponi)
        if (Je(polje, r.Kolona))
            raspon = &r;
    // Ends the handler when REC_CIJENA itself changes, which keeps the assignment below from
    // setting off a further round.
    if (!raspon)
        return;  // the fund's amount itself
    upozori(Polje(polje.Ime)->Text(), *raspon);
    // The share is checked whichever amount was changed: with 120 in DBEdit19, a new quantity
    // brings up the share's warning too.
    upozori(Polje("DBEdit19")->Text(), RasponUdjela);
    // Past this point the row is written to, so the warnings above are given even when no entry is
    // under way.
    if (!uUnosu(Stavke()))
        return;
    // The warnings read the controls' text, but the calculation reads the row's columns, so this
    // has to come first; otherwise the price could be worked out from the values before the
    // change.
    UpisiPolja();
    // If a column cannot be read or CijenaRecepta throws, the assignment is not reached: the
    // message is shown and the fund's amount stays as it was.
    try {
        const auto broj = [this](const char *kolona) { return Kolona(kolona)->AsFloat(); };
        // Six plain numbers, so a swapped pair would compile unnoticed. The order is quantity,
        // purchase price, margin, tax, fund's share, participation.
        Kolona("REC_CIJENA")
            ->SetAsCurrency(CijenaRecepta(broj("REC_KOL"), broj("rec_cijenalij"), broj("REC_MARZA"), broj("REC_POREZ"),
                                          broj("REC_PLACAZAVOD"), broj("rec_participacija")));
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}
