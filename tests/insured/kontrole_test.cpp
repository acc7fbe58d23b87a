// The windows of the insured persons as their descriptions give them: what the clerk may change
// in a new registration, in a change and in a deregistration (or, on a card, in the person's
// correction and in his records), what only shows, what Tab passes by, and what each key does.
// One row a control or a key (tests/kontrole/README.md).
#include "tests/kontrole/kontrole.h"
#include "tests/kontrole/redovi.h"

#include "platform/ui/form.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

using namespace kontrole;
using enum TUcinak;

// A postal code typed, for the hidden postal id of `izvor`.
TKontrola zip(const char *ime, const char *naslov, const char *izvor, unsigned mijenja = UnosIIzmjena)
{
    return {.Ime = ime, .Naslov = naslov, .Mijenja = mijenja, .Upis = "71210", .Izvor = izvor, .Polje = "ZIP_ZIP_ID"};
}

TTipka stranica(const char *tipka, const char *stranica, const char *opis)
{
    return {.Tipka = tipka, .Opis = opis, .Ucinak = Stranica, .Cilj = stranica};
}

const char *const Osobe = "TPregledosigForm";
const char *const Obveznici = "TPregledobvForm";
const char *const Drzave = "Tdrzavaform";

// --- the registration windows ---------------------------------------------------------------------

// A person no demo row names, whose number is right (born 7.7.1977), and a payer's number and a
// foreign institution's id that begin no payer's.
const char *const NoviJMBG = "0707977171233";
const char *const NoviObveznik = "9876543210123";
const char *const NovaUstanova = "ZZ9900000001";

// "&Prijava" starts a new registration, in which a new holder and a new payer are typed; a
// change ("P&romjena") and a deregistration ("&Odjava") start on the registration picked in
// "Pretraživanje podataka o prijavama osiguranja", searched by the text typed into its field.
std::vector<TUlaz> naciniPrijave(const char *obveznik, const char *poljePretrage, const char *pretraga,
                                 const char *jmbg = NoviJMBG)
{
    const TOdgovor izbor{
        .Klasa = "TfrmPregledPrijava", .Upis = {{poljePretrage, pretraga}}, .Tipke = "Alt+T", .Dugme = "btnOK"};
    return {
        {.Stanje = Unos, .Tipke = "Alt+P", .Upis = {{"dbeJMBG", jmbg}, {"dbeMBObveznika", obveznik}}},
        {.Stanje = Izmjena, .Tipke = "Alt+R", .Odgovor = izbor},
        {.Stanje = Odjava, .Tipke = "Alt+O", .Odgovor = izbor},
    };
}

// A holder and a payer the fund knows only show in a new registration: what was typed into them
// would be lost, as the registration writes nothing of them.
const char *const PoznatiURazlogu = "the description lets a new registration type into a known holder's and payer's "
                                    "data, which its accept never writes: the clerk's corrections would be lost";

std::vector<TKontrola> poznati(std::vector<TKontrola> redovi)
{
    for (TKontrola &k : redovi)
        if (k.Mijenja == UnosIIzmjena) {
            k.Mijenja = Izmjena;
            k.Razlog = PoznatiURazlogu;
        }
    return redovi;
}

// The holder's person, typed in a new registration and corrected in a change; the boxes Tab
// passes by the clerk reaches with the mouse.
std::vector<TKontrola> osoba(std::initializer_list<const char *> imena, std::initializer_list<const char *> misem = {})
{
    static const std::vector<TKontrola> sve = {
        {.Ime = "dbePrezime", .Naslov = "Prezime *"},
        {.Ime = "dbeIme", .Naslov = "Ime *"},
        {.Ime = "dbeImeRoditelja", .Naslov = "Ime roditelja"},
        {.Ime = "dbeInoID", .Naslov = "ID ino osig."},
        {.Ime = "dbeDjevPrezime", .Naslov = "Djevojačko prezime"},
        {.Ime = "dbeUlica", .Naslov = "Ulica i broj"},
        zip("editZIPkod", "Mjesto", "DSPrivOsigLice"),
        {.Ime = "dbeSifraanimanja", .Naslov = "Zanimanje"},
        {.Ime = "dbeDatumRodjenja", .Naslov = "Datum rođenja"},
        {.Ime = "rgSpol", .Naslov = "Spol"},
        {.Ime = "dbeDrzava", .Naslov = "Državljanstvo"},
        {.Ime = "dbeNapomena", .Naslov = "Napomena"},
    };
    std::vector<TKontrola> redovi;
    for (const char *ime : imena)
        for (TKontrola k : sve)
            if (std::string_view(k.Ime) == ime) {
                for (const char *m : misem)
                    if (std::string_view(m) == ime)
                        k.Klikom = Uvijek;
                redovi.push_back(k);
            }
    return redovi;
}

const std::initializer_list<const char *> DomacaOsoba = {
    "dbePrezime",       "dbeIme",           "dbeImeRoditelja", "dbeDjevPrezime", "dbeUlica",   "editZIPkod",
    "dbeSifraanimanja", "dbeDatumRodjenja", "rgSpol",          "dbeDrzava",      "dbeNapomena"};
const std::initializer_list<const char *> InoOsoba = {
    "dbePrezime",       "dbeIme",           "dbeInoID", "dbeDjevPrezime", "dbeUlica",   "editZIPkod",
    "dbeSifraanimanja", "dbeDatumRodjenja", "rgSpol",   "dbeDrzava",      "dbeNapomena"};

// A domestic payer: typed with a new registration, corrected in a change.
const std::vector<TKontrola> DomaciObveznik = {
    {.Ime = "dbeMBObveznika", .Naslov = "&Matični broj obveznika *", .Mijenja = Unos},
    {.Ime = "dbeRegBrObveznika", .Naslov = "Registarski broj"},
    {.Ime = "dbeNazivObveznika", .Naslov = "Naziv obveznika *"},
    {.Ime = "dbeUlicaSjedista", .Naslov = "Ulica i broj"},
    zip("editZIPkodSjedista", "Mjesto (sjedište)", "DSPrivObveznik"),
    {.Ime = "dbeSifraDjelatnosti", .Naslov = "Djelatnost *"},
};

// A foreign institution, its city and its country (with its name) under the names the kind
// gives them.
std::vector<TKontrola> krankKasa(const char *id, const char *naziv, const char *ulica, const char *grad,
                                 const char *gradNatpis, const char *drzava, const char *nazivDrzave)
{
    return {
        {.Ime = "dbeMBObveznika", .Naslov = id, .Mijenja = Unos},
        {.Ime = "dbeNazivObveznika", .Naslov = naziv},
        {.Ime = "dbeUlicaSjedista", .Naslov = ulica},
        {.Ime = grad, .Naslov = gradNatpis},
        {.Ime = drzava, .Naslov = "Država"},
        prikaz(nazivDrzave, "Država: its name", "DSPrivObveznik"),
    };
}

// The head of a registration: its unit, its number and its deregistration's number.
std::vector<TKontrola> glava(unsigned jedinica, unsigned broj, unsigned brojOdjave,
                             const char *natpisBroja = "Broj prijave")
{
    return {
        {.Ime = "dbeSifraorgjedinice", .Naslov = "Org. jedinica *", .Mijenja = jedinica},
        prikaz("editNazivOrgJedinice", "Org. jedinica: its name", "DSUnosPrijave"),
        {.Ime = "dbeBrojPrijave", .Naslov = natpisBroja, .Mijenja = broj},
        {.Ime = "dbeBrojOdjave", .Naslov = "Broj odjave", .Mijenja = brojOdjave},
    };
}

// The family abroad's description keeps the date received editable (and its calendar) in a
// change, as the domestic window's date of the change is.
const char *const DatumPrijemaURazlogu =
    "the description lets a change correct the date received, which the registration's members' rows share with the "
    "holder's as the registration's identity: the holder's row would leave its members";

// The registration's dates and who entered it, at the bottom.
std::vector<TKontrola> dno(const char *datumPrijave, unsigned mijenjaDatum, unsigned datumOdjave,
                           const char *razlog = "")
{
    return {
        {.Ime = "dbeDatumPrijave", .Naslov = datumPrijave, .Mijenja = mijenjaDatum, .Razlog = razlog},
        {.Ime = "dbePotpis", .Naslov = "Operator", .Mijenja = Nikad},
        {.Ime = "dbeDatumOdjave", .Naslov = "Datum prijema odjave *", .Mijenja = datumOdjave},
    };
}

// The picks of the registration's own fields, a holder's and a payer's, in each mode; those of
// the holder's data tried where his data may be typed (`osoba`).
std::vector<TTipka> izboriPrijave(TStanja kalendarPocetka, TStanja osoba = Unos)
{
    return {
        f9("dbeJMBG", Osobe, "OsiguraniciIzbor, while a registration is new", Unos),
        f9Nista("dbeJMBG", "the holder's pick only in a new registration", Izmjena),
        f9("dbeMBObveznika", Obveznici, "ObvezniciIzbor, while a registration is new", Unos),
        f9Nista("dbeMBObveznika", "the payer's pick only in a new registration", Izmjena),
        f9("editZIPkod", "TZipForm", "ZipKodoviIzbor", Izmjena),
        f9("dbeSifraanimanja", "TZanimanjaForm", "ZanimanjaIzbor", osoba),
        f9("dbeDrzava", Drzave, "DrzaveIzbor", Izmjena),
        f9Nista("dbeDrzava", "the citizenship's pick only while the holder is entered", Pregled),
        f9("dbeOsnov", "TFRMOsnovOsig", "OsnovOsiguranjaIzbor", Unos),
        f9Nista("dbeOsnov", "a deregistration leaves the basis as it is", Odjava),
        f9("dbeDatumRodjenja", Kalendar, "Kalendar: IzaberiDatum", osoba),
        f9("dbeDatumStupanjaNaRad", Kalendar, "Kalendar: IzaberiDatum", kalendarPocetka),
        f9Nista("dbeDatumStupanjaNaRad", "a deregistration leaves the start as it is", Odjava),
        f9("dbeDatumPrijave", Kalendar, "Kalendar: IzaberiDatum", Unos),
        f9("dbeDatumPrestankaRada", Kalendar, "Kalendar: IzaberiDatum, the end deregistered", Odjava),
    };
}

// A foreign institution's country picked (in that state), and the calendars of the start and of
// the birth date, which serve a new registration only.
std::vector<TTipka> izboriInoPrijave(const char *drzava, TStanja u)
{
    return {
        f9(drzava, Drzave, "DrzaveIzbor, the institution's country", u),
        f9Nista("dbeDatumStupanjaNaRad", "the start's calendar only for a new registration", Izmjena),
        f9Nista("dbeDatumRodjenja", "the birth date's calendar only for a new holder", Izmjena),
    };
}

// The members: Shift+F6 inserts one, on their tab; the tabs by their keys (last, so that the
// rows before find their fields on the first tab).
std::vector<TTipka> stranicePrijave(const char *uz)
{
    const bool alt = std::string_view(uz) == "Alt";
    return {
        {.Tipka = "Shift+F6",
         .Opis = "Novi član: the members' tab, the focus in the grid",
         .Ucinak = Fokus,
         .Cilj = "DBGrid1",
         .U = Unos},
        stranica(alt ? "Alt+1" : "Ctrl+1", "TabSheet1", "the holder's tab"),
        stranica(alt ? "Alt+2" : "Ctrl+2", "TabSheet2", "the members' tab"),
    };
}

const char *const SatiISati = "Broj radnih sati sedmično";

// --- the cards ------------------------------------------------------------------------------------

// The person shown is corrected after Shift+Ctrl+I; nothing else starts it.
const std::vector<TUlaz> IspravkaOsobe = {{.Stanje = Izmjena, .Tipke = "Ctrl+Shift+I", .Izvor = "DSOsigLica"}};

// Rows that only show, on the page the keys `put` show.
std::vector<TKontrola> samoPrikaz(const char *put, std::initializer_list<const char *> imena)
{
    std::vector<TKontrola> redovi;
    for (const char *ime : imena)
        redovi.push_back({.Ime = ime, .Naslov = ime, .Mijenja = Nikad, .Put = put});
    return redovi;
}

// The person's data, corrected on his tab (`put` shows it): those the card keeps. His status
// follows a registration in force, so it is corrected only for a person without one.
std::vector<TKontrola> osobaKartona(const char *put, std::initializer_list<const char *> imena)
{
    const std::vector<TKontrola> sve = {
        {.Ime = "dbePrezimeosiglica", .Naslov = "Prezime *", .Mijenja = Izmjena},
        {.Ime = "dbeImeosiglica", .Naslov = "Ime *", .Mijenja = Izmjena},
        {.Ime = "dbeBroj", .Naslov = "OIB/LIB, ID ino osig.", .Mijenja = Izmjena},
        {.Ime = "dbeSifraorgjedinice", .Naslov = "Organizaciona jedinica *", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeImeroditelja", .Naslov = "Ime roditelja", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeDatumRodjenja", .Naslov = "Datum rođenja", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeDjevPrezime", .Naslov = "Djev. prezime", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeUlica", .Naslov = "Ulica i broj", .Mijenja = Izmjena, .Put = put},
        {.Ime = "editZIPkod",
         .Naslov = "Mjesto",
         .Mijenja = Izmjena,
         .Upis = "71210",
         .Put = put,
         .Izvor = "DSOsigLica",
         .Polje = "ZIP_ZIP_ID"},
        {.Ime = "dbeDrzava", .Naslov = "Državljanstvo", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeSifraanimanja", .Naslov = "Zanimanje", .Mijenja = Izmjena, .Put = put},
        {.Ime = "rgSpol", .Naslov = " Spol * ", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeStatus", .Naslov = "Status * (a person registered now)", .Mijenja = Nikad, .Put = put},
        {.Ime = "dbeNapomena", .Naslov = "Napomena", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeNapomena2", .Naslov = "Napomena 2", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeKontaktUlica", .Naslov = "Adresa (ulica i br.)", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeKontaktBroj", .Naslov = "Broj pošte", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeKontaktMjesto", .Naslov = "Mjesto", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeEmail", .Naslov = "Telefon , e-mail", .Mijenja = Izmjena, .Put = put},
        {.Ime = "dbeOperater", .Naslov = "Operater", .Mijenja = Nikad, .Put = put},
    };
    std::vector<TKontrola> redovi;
    for (const char *ime : imena)
        for (const TKontrola &k : sve)
            if (std::string_view(k.Ime) == ime)
                redovi.push_back(k);
    return redovi;
}

const std::initializer_list<const char *> OsobaSKontaktom = {
    "dbePrezimeosiglica", "dbeImeosiglica",   "dbeBroj",          "dbeSifraorgjedinice",
    "dbeImeroditelja",    "dbeDatumRodjenja", "dbeDjevPrezime",   "dbeUlica",
    "editZIPkod",         "dbeDrzava",        "dbeSifraanimanja", "rgSpol",
    "dbeStatus",          "dbeNapomena",      "dbeNapomena2",     "dbeKontaktUlica",
    "dbeKontaktBroj",     "dbeKontaktMjesto", "dbeEmail",         "dbeOperater"};

// The picks of the person's correction, on his tab (`put` shows it), and of his number while
// he is shown.
std::vector<TTipka> izboriOsobe(const char *modIzbora, const char *put)
{
    std::vector<TTipka> redovi = {
        f9("dbeSifraorgjedinice", "Tpregledorgjedform", "IzaberiOrgJedinicu", Izmjena),
        f9("dbeDrzava", Drzave, "DrzaveIzbor", Izmjena),
        f9("dbeSifraanimanja", "TZanimanjaForm", "ZanimanjaIzbor", Izmjena),
        f9("editZIPkod", "TZipForm", "ZipKodoviIzbor", Izmjena),
        f9("dbeDatumRodjenja", Kalendar, "Kalendar: the birth date", Izmjena),
        f9Nista("dbeStatus", "no status is picked for a person a registration in force gives his", Izmjena),
        f9Nista("dbeDrzava", "the picks only while the person is corrected", Pregled),
    };
    for (TTipka &t : redovi)
        t.Put = put;
    redovi.push_back(f9("dbeJMBG", Osobe, modIzbora, Pregled));
    return redovi;
}

// A card's health insurance cards (Shift with the navigator's keys), certificates (Ctrl) and
// chosen doctor (Alt), each on its page.
// chosen doctor (Alt), each on its page. A record is corrected where the person has one
// (`mijenja`).
std::vector<TKontrola> zapisi(const char *put, unsigned mijenja, std::initializer_list<TKontrola> polja)
{
    std::vector<TKontrola> redovi;
    for (TKontrola k : polja) {
        k.Put = put;
        if (k.Mijenja == UnosIIzmjena)
            k.Mijenja = mijenja;
        redovi.push_back(k);
    }
    return redovi;
}

std::vector<TKontrola> legitimacije(const char *put, unsigned mijenja = UnosIIzmjena)
{
    return zapisi(put, mijenja,
                  {{.Ime = "dbeBrojLegitimacije", .Naslov = "Broj legitimacije *"},
                   {.Ime = "dbeDatumizdavanja", .Naslov = "Datum izdavanja *"},
                   {.Ime = "dbePrestanakLegitimacije", .Naslov = "Prestanak važenja"},
                   {.Ime = "dbeOperaterLeg", .Naslov = "Operater", .Mijenja = Nikad}});
}

std::vector<TKontrola> potvrde(const char *put, unsigned mijenja = UnosIIzmjena)
{
    return zapisi(put, mijenja,
                  {{.Ime = "dbeBrojPotvrde", .Naslov = "Broj potvrde *"},
                   {.Ime = "dblcbVrstaPotvrde", .Naslov = "Vrsta potvrde *"},
                   {.Ime = "dbePocpotvrde", .Naslov = "Početak važenja potvrde *"},
                   {.Ime = "dbeKrajpotvrde", .Naslov = "Kraj važenja potvrde"},
                   {.Ime = "dbeOperaterPot", .Naslov = "Operater", .Mijenja = Nikad}});
}

std::vector<TKontrola> lijecnik(const char *put, unsigned mijenja = UnosIIzmjena)
{
    return zapisi(put, mijenja,
                  {{.Ime = "dbeBrojDokumenta", .Naslov = "Broj dokumenta *"},
                   {.Ime = "dbeVaziOd", .Naslov = "Važi od *"},
                   {.Ime = "dbeVaziDo", .Naslov = "Važi do"},
                   {.Ime = "DBEditLijecnik", .Naslov = "Izabrani liječnik"},
                   {.Ime = "dbeOperaterObi", .Naslov = "Operater", .Mijenja = Nikad}});
}

// The keys that show the card's pages: `uz` with each page's key, in the order of the pages.
std::vector<TTipka> straniceKartona(const char *uz, const char *tipke)
{
    std::vector<TTipka> redovi;
    static std::deque<std::string> tekstovi;  // the rows keep pointers into them
    for (int i = 0; tipke[i]; ++i) {
        if (tipke[i] == ' ')
            continue;
        tekstovi.push_back(std::string(uz) + "+" + tipke[i]);
        const char *tipka = tekstovi.back().c_str();
        tekstovi.push_back("TabSheet" + std::to_string(i + 1));
        redovi.push_back(stranica(tipka, tekstovi.back().c_str(), "the page of that key"));
    }
    return redovi;
}

// A search's keys: Ctrl+Up folds its search panel and Ctrl+Down shows it; Tab in the list of rows
// found moves on to the next control.
std::vector<TTipka> izboriPretrage(const char *prvoPolje)
{
    return {
        {.Tipka = "Ctrl+Up",
         .Opis = "the search panel folded",
         .Ucinak = Vidljivo,
         .Cilj = "spbtnPrikaziSearch",
         .Fokus = prvoPolje},
        {.Tipka = "Ctrl+Down",
         .Opis = "the search panel shown again",
         .Ucinak = Vidljivo,
         .Cilj = "spbtnSakrijSearch",
         .Fokus = prvoPolje},
        {.Tipka = "Tab",
         .Opis = "Tab in the rows found moves on",
         .Ucinak = Fokus,
         .Cilj = "btnOK",
         .Fokus = "DBGrid1"},
    };
}

const std::vector<TProzor> Prozori = {
    {.Klasa = "TPrijavaOsigLicaForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica",
              "&Prijava domaćih osiguranih lica na obavezno osiguranje (ZO-1,2,3)"},
     // the bakery's registration: a holder with a member, open-ended
     .Ulazi = naciniPrijave(NoviObveznik, "Edit6", "L-001"),
     .Kontrole = spoji<TKontrola>({
         glava(UnosIIzmjena, Unos, Odjava),
         DomaciObveznik,
         {{.Ime = "dbeJMBG", .Naslov = "&JMBG *", .Mijenja = Unos}},
         osoba(DomacaOsoba),
         {
             {.Ime = "dbeBrsati", .Naslov = SatiISati},
             {.Ime = "dbeOsnov", .Naslov = "Osnov osig. *"},
             {.Ime = "dbeDatumStupanjaNaRad", .Naslov = "Datum stupanja u radni odnos *"},
             // a change corrects an end only a registration has; the bakery's has none
             {.Ime = "dbeDatumPrestankaRada", .Naslov = "Datum prestanka radnog odnosa", .Mijenja = Unos | Odjava},
         },
         // in a change the date of the change
         dno("Datum prijema prijave *", UnosIIzmjena, Odjava),
     }),
     .Tipke = spoji<TTipka>({
         izboriPrijave(Izmjena),
         {
             f9("editZIPkodSjedista", "TZipForm", "ZipKodoviIzbor, a new payer's seat", Unos),
             f9Nista("editZIPkodSjedista", "the seat's pick only for a new payer", Izmjena),
             f9("dbeSifraDjelatnosti", "TDjelatnostiForm", "DjelatnostiIzbor, a new payer's activity", Unos),
             f9Nista("dbeSifraDjelatnosti", "the activity's pick only for a new payer", Izmjena),
             f9("dbeSifraorgjedinice", "Tpregledorgjedform", "IzaberiOrgJedinicu", Izmjena),
             f9("dbeDatumOdjave", Kalendar, "Kalendar: IzaberiDatum, the deregistration's date", Odjava),
             f9Nista("dbeDatumPrestankaRada", "an open registration's end is not typed in a change", Izmjena),
         },
         stranicePrijave("Alt"),
     })},

    {.Klasa = "TPrijavaDetasiranihLicaForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "Prijava detaširanih osiguranih lica (ZIN-1,2)"},
     // a new registration of a person and with a payer the fund knows: the bakery's worker who left
     .Ulazi = naciniPrijave("4200000000999", "Edit6", "L-001", "0303979170009"),
     // a detached worker's registration, which names its foreign institution: a domestic one
     // cannot be accepted here
     .Sacuvan = {.Ulazi = naciniPrijave("4200000000999", "Edit6", "Z0001")},
     .Kontrole = spoji<TKontrola>({
         // the unit is the operator's in a new registration and the registration's in a change
         glava(Nikad, UnosIIzmjena, Odjava),
         poznati(DomaciObveznik),
         {{.Ime = "dbeJMBG", .Naslov = "&JMBG *", .Mijenja = Unos}},
         poznati(osoba(DomacaOsoba,
                       {"dbeImeRoditelja", "dbeDjevPrezime", "dbeSifraanimanja", "dbeDatumRodjenja", "dbeDrzava"})),
         {
             {.Ime = "dbeBrsati", .Naslov = SatiISati, .Klikom = Uvijek},
             {.Ime = "dbeOsnov", .Naslov = "Osnov osig. *"},
             {.Ime = "dbeDatumStupanjaNaRad", .Naslov = "Datum početka osiguranja *"},
             {.Ime = "dbeDatumPrestankaRada", .Naslov = "Datum prestanka osiguranja *", .Mijenja = Unos | Odjava},
             {.Ime = "dbeMBObveznika1", .Naslov = "Ino-osig. institucija"},
             prikaz("dbeInoUstanova", "Ino-osig. institucija: its name", "DSUnosPrijave"),
             {.Ime = "INO_POSLODAVAC", .Naslov = "Ino poslodavac (kod Italije sa adresom)"},
             {.Ime = "INO_ADRESA", .Naslov = "Adresa ino-posl.(kod Italije adresa stana)"},
             {.Ime = "Ulica_ino", .Naslov = "Ulica i broj u  inoz. (Holandija)"},
             {.Ime = "Grad_Ino", .Naslov = "Grad boravka u  inoz. (Holandija)"},
         },
         dno("Datum prijave *", UnosIIzmjena, Odjava),
     }),
     .Tipke = spoji<TTipka>({
         izboriPrijave(Izmjena, Izmjena),
         {
             f9Nista("dbeSifraanimanja", "a known holder's data only show", Unos, PoznatiURazlogu),
             f9("dbeMBObveznika1", Obveznici, "ObvezniciIzbor of the foreign institutions", Izmjena),
             f9Nista("dbeMBObveznika1", "the institution's pick only while a registration is entered", Pregled),
             f9Nista("dbeSifraorgjedinice", "the unit is not chosen here", Unos),
             // the description's own rule: an open registration gets its end from the calendar
             f9("dbeDatumPrestankaRada", Kalendar, "Kalendar: an open registration's end in a change", Izmjena),
         },
         stranicePrijave("Alt"),
     })},

    {.Klasa = "TPrijavaInoOsiguranikaForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "P&rijava ino osiguranika"},
     // Greta Schmidt's, insured in Germany, with her husband
     .Ulazi = naciniPrijave(NovaUstanova, "Edit6", "INO-5"),
     .Kontrole = spoji<TKontrola>({
         glava(UnosIIzmjena, UnosIIzmjena, Odjava),
         krankKasa("&ID bol.blagajne *", "Naziv bol.blagajne *", "Ulica i broj", "dbeGrad", "Grad",
                   "dbeDrzavaKrankKase", "dbeNazivDrzaveKrankKase"),
         {
             {.Ime = "dbeSifraDjelatnosti", .Naslov = "Djelatnost *"},
             {.Ime = "dbeJMBG", .Naslov = "&JMBG *", .Mijenja = Unos},
         },
         osoba(InoOsoba),
         {
             {.Ime = "dbeBrsati", .Naslov = SatiISati},
             {.Ime = "dbeOsnov", .Naslov = "Osnov/konvencija *"},
             {.Ime = "dbeDatumStupanjaNaRad", .Naslov = "Datum stupanja u radni odnos *"},
             {.Ime = "dbeDatumPrestankaRada", .Naslov = "Datum prestanka radnog odnosa", .Mijenja = Unos | Odjava},
         },
         dno("Datum prijema prijave *", UnosIIzmjena, Odjava),
     }),
     .Tipke = spoji<TTipka>({
         izboriPrijave(Unos),
         izboriInoPrijave("dbeDrzavaKrankKase", Izmjena),
         {
             f9Nista("dbeDatumPrijave", "the date's calendar only for a new registration", Izmjena),
         },
         stranicePrijave("Alt"),
     })},

    {.Klasa = "TPrijavaInoOsigForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "Č&lanovi porodice lica zaposlenih u inostranstvu"},
     .Ulazi = naciniPrijave(NovaUstanova, "Edit6", "CP-1"),
     .Kontrole = spoji<TKontrola>({
         // the deregistration's number shown as stored
         glava(UnosIIzmjena, Unos, Nikad),
         krankKasa("&ID bol.blagajne *", "Naziv bol.blagajne *", "Ulica i broj", "dbeMjesto", "Grad", "dbeSifraDrzave",
                   "dbeNazivDrzave"),
         {
             {.Ime = "dbeJMBG", .Naslov = "JMBG zaposl. u inostr. *", .Mijenja = Unos},
         },
         osoba({"dbePrezime", "dbeIme", "dbeInoID", "dbeDjevPrezime", "dbeUlica", "editZIPkod", "dbeSifraanimanja",
                "dbeDatumRodjenja", "rgSpol", "dbeDrzava", "dbeNapomena"}),
         {
             {.Ime = "dbeOsnov", .Naslov = "Osnov/konvencija *"},
             {.Ime = "dbeDatumStupanjaNaRad", .Naslov = "Početak osiguranja *"},
             {.Ime = "dbeDatumPrestankaRada", .Naslov = "Prestanak osiguranja", .Mijenja = Unos | Odjava},
         },
         dno("Datum prijema prijave *", Unos, Odjava, DatumPrijemaURazlogu),
     }),
     .Tipke = spoji<TTipka>({
         izboriPrijave(Unos),
         izboriInoPrijave("dbeSifraDrzave", Unos),
         {
             f9Nista("dbeDatumPrijave", "the date received stays in a change", Izmjena, DatumPrijemaURazlogu),
             f9("dbeDatumOdjave", Kalendar, "Kalendar: IzaberiDatum, the deregistration's date", Odjava),
         },
         stranicePrijave("Alt"),
     })},

    {.Klasa = "TPrijavaLicaSBolListomForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "&Prijava lica sa bolesničkim listom"},
     // Hans Müller's sick list, with its end
     .Ulazi = naciniPrijave(NovaUstanova, "Edit1", "DE7700112233"),
     .Kontrole = spoji<TKontrola>({
         // a sick list has no deregistration's number
         glava(UnosIIzmjena, Unos, Nikad, "Broj bolesničkog lista *"),
         krankKasa("&ID bol. blagajne *", "Naziv bol. blagajne *", "Ulica i broj sjedišta", "dbeMjesto", "Mjesto",
                   "dbeSifraDrzave", "dbeNazivDrzave"),
         {
             {.Ime = "dbeJMBG", .Naslov = "JMBG / ID *", .Mijenja = Unos},
         },
         osoba(DomacaOsoba),
         {
             {.Ime = "dbeOsnov", .Naslov = "Osnov/konvencija *"},
             {.Ime = "dbeBrojPotvrde", .Naslov = "Broj potvrde"},
             {.Ime = "dbeDatumPotvrde", .Naslov = "Datum potvrde"},
             {.Ime = "dbeDatumStupanjaNaRad", .Naslov = "Početak osiguranja *"},
             // a sick list that has an end keeps it corrected; a deregistration ends it
             {.Ime = "dbeDatumPrestankaRada", .Naslov = "Prestanak osiguranja", .Mijenja = UnosIIzmjena | Odjava},
             {.Ime = "dbeDatumPrijave", .Naslov = "Datum prijave *"},
             {.Ime = "dbePotpis", .Naslov = "Prijavu unio", .Mijenja = Nikad},
         },
     }),
     .Tipke = spoji<TTipka>({
         izboriPrijave(Unos),
         izboriInoPrijave("dbeSifraDrzave", Unos),
         {
             f9("dbeDatumPotvrde", Kalendar, "Kalendar: the certificate's date", Izmjena),
             f9("dbeDatumPrijave", Kalendar, "Kalendar: the date in a change too", Izmjena),
             f9("dbeDatumPrestankaRada", Kalendar, "Kalendar: a sick list's end corrected", Izmjena),
             f9Nista("dbeDatumPrijave", "the deregistration's date is not changed here", Odjava),
         },
         stranicePrijave("Ctrl"),
     })},

    {.Klasa = "Tlickart",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "&Karton domaćih osiguranih lica"},
     // a pupil on her parent's registration, with her card and her certificate, no doctor chosen
     .Pocetak = {{"dbeJMBG", "2602004172415"}},
     .Ulazi = IspravkaOsobe,
     .Sacuvan = {.Izracuni = {{"stu_id", "every accept gives a certificate a new key, a changed one too"},
                              {"stu_poslovnica", "every accept writes the operator's unit into a certificate"}}},
     .Kontrole = spoji<TKontrola>({
         osobaKartona("Alt+1", OsobaSKontaktom),
         {prikaz("editSifraSS", "Struč.sprema: shown only", "DSOsigLica")},
         samoPrikaz("Alt+2",
                    {"dbeBrojPrijave", "dbeDatumPrijave", "dbePocOsiguranja", "dbeKrajOsiguranja", "dbeMatbrobveznika",
                     "dbeOPCID", "dbeDatumRjesenja", "dbeBrojRjesenja", "dbeNosioc", "dbeSrodstvo", "dbeBrsati",
                     "dbeBrutoPlaca", "dbeOsnov", "dbeSifraanimanja1", "dbeKorisnikPrijava"}),
         legitimacije("Alt+4"),
         potvrde("Alt+6"),
         // a choice is chosen anew (none in force), none corrected (none made)
         lijecnik("Alt+I", Unos),
     }),
     .Tipke = spoji<TTipka>({
         izboriOsobe("OsiguraniciIzbor of the persons registered at home", "Alt+1"),
         {{.Tipka = "F9",
           .Opis = "Kalendar: the card's issue date",
           .Ucinak = Dijalog,
           .Cilj = Kalendar,
           .Fokus = "dbeDatumizdavanja",
           .U = Unos,
           .Put = "Alt+4"}},
         straniceKartona("Alt", "123456789 ABCDEFGHI"),
     })},

    {.Klasa = "TKartonInoOsiguranikaForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "Kar&ton ino osiguranika"},
     // the husband on Greta Schmidt's registration with the German institution
     .Pocetak = {{"dbeJMBG", "1505959175000"}},
     .Ulazi = IspravkaOsobe,
     .Bez = {"editSifraSS"},
     .Kontrole = spoji<TKontrola>({
         osobaKartona("Alt+1", OsobaSKontaktom),
         samoPrikaz("Alt+2",
                    {"dbeBrojPrijave", "dbeDatumPrijave", "dbePocOsiguranja", "dbeKrajOsiguranja", "dbeMatbrobveznika",
                     "dbeNosioc", "dbeSrodstvo", "dbeBrsati", "dbeOsnov", "dbeKorisnikPrijava"}),
         legitimacije("Alt+4"),
         // he has no certificate to correct
         potvrde("Alt+6", Unos),
     }),
     .Tipke = spoji<TTipka>({
         izboriOsobe("OsiguraniciIzbor of the persons insured abroad", "Alt+1"),
         {{.Tipka = "Ctrl+Shift+I",
           .Opis = "the correction starts from the personal number too",
           .Ucinak = Vidljivo,
           .Cilj = "DBNavigator1",
           .Fokus = "dbeJMBG"}},
         straniceKartona("Alt", "123456789ABCDEF"),
     })},

    {.Klasa = "TInoOsigForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "K&arton za članove porodice lica u inostranstvu"},
     // a person abroad, the holder of his family's registration
     .Pocetak = {{"dbeJMBG", "0107980175218"}},
     .Ulazi = IspravkaOsobe,
     .Bez = {"editSifraSS"},
     .Kontrole = spoji<TKontrola>({
         osobaKartona("Alt+1", OsobaSKontaktom),
         samoPrikaz("Alt+2", {"dbeBrojPrijave", "dbeDatumPrijave", "dbePocOsiguranja", "dbeKrajOsiguranja",
                              "dbeMatbrobveznika", "dbeNosioc", "dbeSrodstvo", "dbeOsnov", "dbeKorisnikPrijava"}),
     }),
     .Tipke = spoji<TTipka>({
         izboriOsobe("OsiguraniciIzbor of the families of persons working abroad", "Alt+1"),
         straniceKartona("Alt", "123456789ABCD"),
     })},

    {.Klasa = "TKartonLicaSaBolListomForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "&Karton lica sa bolesničkim listom"},
     // Amra Gruber, a member on Hans Müller's sick list
     .Pocetak = {{"dbeJMBG", "0107964175004"}},
     .Ulazi = IspravkaOsobe,
     .Bez = {"editSifraSS", "dbeNapomena2", "dbeKontaktUlica"},
     .Kontrole = spoji<TKontrola>({
         osobaKartona("Ctrl+1", {"dbePrezimeosiglica", "dbeImeosiglica", "dbeSifraorgjedinice", "dbeImeroditelja",
                                 "dbeDatumRodjenja", "dbeDjevPrezime", "dbeUlica", "editZIPkod", "dbeDrzava",
                                 "dbeSifraanimanja", "rgSpol", "dbeStatus", "dbeNapomena", "dbeOperater"}),
         samoPrikaz("Ctrl+2",
                    {"dbeMatbrobveznika", "dbeNosioc", "dbeSrodstvo", "dbeOsnov", "dbeBrojBolListe", "dbeBrojPotvrde",
                     "dbeDatumPotvrde", "dbePocBolListe", "dbeKrajBolListe", "dbeKorisnikPrijava", "dbeKorisnik"}),
     }),
     .Tipke = spoji<TTipka>({
         izboriOsobe("OsiguraniciIzbor of the members on sick lists", "Ctrl+1"),
         straniceKartona("Ctrl", "123456789A"),
     })},

    // The date a card's validation holds to, from "Ovjera" on the card's tab 4: a date typed in
    // full moves on by itself.
    {.Klasa = "TPrekidOsiguranjaForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "&Karton domaćih osiguranih lica"},
     .Tipka = "Alt+4",
     .Dugme = "btnOvjeralegitimacije",
     .Stanja = Pregled,
     .Pocetak = {{"dbeJMBG", "2602004172415"}},
     .Tipke = {{.Tipka = "7",
                .Opis = "the date edit exits by itself when full",
                .Ucinak = Fokus,
                .Cilj = "btnPrihvati",
                .Fokus = "editDatum",
                .Prije = "0 1 0 2 2 0 2"}}},

    // A person's registrations in force, which the detached workers' window lists when the clerk
    // stops at a holder registered already: its rows move the window to the registration chosen.
    {.Klasa = "TPregledPrijavaForm",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica", "Prijava detaširanih osiguranih lica (ZIN-1,2)"},
     // the bakery's holder, who has all his hours: "Želite li prekinuti unos?" Yes
     .Tipka = "Alt+P Alt+J 0 1 0 1 9 8 5 1 7 0 0 0 9 Tab",
     .Odgovori = {mrYes},
     .Stanja = Pregled,
     .Kontrole = {{.Ime = "DBGrid1", .Naslov = "the registrations", .Mijenja = Nikad}},
     .Tipke =
         {{.Tipka = "Tab", .Opis = "Tab in the list moves on", .Ucinak = Fokus, .Cilj = "btnOK", .Fokus = "DBGrid1"}}},

    // The quick registration, which the medical approvals open on a new approval by a double
    // click of the person's name: a person new to the fund typed, with his registration's
    // institution.
    {.Klasa = "TFormPrijava",
     .Meni = {"Med. e&videncije", "&Medicinska odobrenja"},
     .Tipka = "F6",
     .Dugme = "EImeOsig",
     .Dvoklik = true,
     // a person new to the fund, whose number is typed first: the box keeps the focus until it
     // holds thirteen digits (a person of the main database is corrected where an approval names
     // him)
     .Ulazi = {{.Stanje = Unos, .Tipke = "", .Upis = {{"JMBG", NoviJMBG}}}},
     .Kontrole =
         {
             {.Ime = "JMBG", .Naslov = "JMBG"},
             {.Ime = "Prezime", .Naslov = "Prezime"},
             {.Ime = "Ime", .Naslov = "Ime"},
             {.Ime = "Adresa", .Naslov = "Adresa"},
             {.Ime = "DBLookupComboBox1", .Naslov = "Mjesto"},
             {.Ime = "DBLookupComboBox2", .Naslov = "Institucija"},
             {.Ime = "DBEdit1", .Naslov = "Napomena"},
         }},

    // --- the searches ---

    // Registrations searched by any combination of the person's, the payer's and the
    // registration's data, picked for a change: the registration windows open it.
    {.Klasa = "TfrmPregledPrijava",
     .Meni = {"Matične evidencije", "Prijave osiguranih lica",
              "&Prijava domaćih osiguranih lica na obavezno osiguranje (ZO-1,2,3)"},
     .Tipka = "Alt+R",
     .Stanja = Pregled,
     .Kontrole = {{.Ime = "DBGrid1", .Naslov = "the registrations found", .Mijenja = Nikad, .Izvor = "DSPrijave"}},
     .Tipke = izboriPretrage("Edit1")},

    {.Klasa = "Tsviosig",
     .Meni = {"Matične evidencije", "S&vi osiguranici"},
     .Stanja = Pregled,
     .Kontrole = {{.Ime = "DBGrid1", .Naslov = "the persons found", .Mijenja = Nikad, .Izvor = "DSSviOsig"}},
     .Tipke = spoji<TTipka>({
         izboriPretrage("editJMBG"),
         {
             f9("editObveznik", Obveznici, "ObvezniciIzbor", Pregled),
             f9("editNosioc", Osobe, "OsiguraniciIzbor", Pregled),
             f9("editOrgjed", "Tpregledorgjedform", "IzaberiOrgJedinicu", Pregled),
             f9("editSrodstvo", "TSrodstvoForm", "SrodstvoIzbor", Pregled),
             f9("editStatus", "TStatusosigForm", "StatusOsiguranikaIzbor", Pregled),
             f9("editOsnov", "TFRMOsnovOsig", "OsnovOsiguranjaIzbor", Pregled),
         },
     })},
};

}  // namespace

KONTROLE_PROZORA(Osigurani, Prozori);
