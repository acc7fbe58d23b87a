// The code lists and the picks as their descriptions give them: what the clerk may change in a
// new row and in an edited one, what only shows, and what each key does. One row a control or a
// key (tests/kontrole/README.md).
#include "tests/kontrole/kontrole.h"
#include "tests/kontrole/redovi.h"

#include <optional>

namespace {

using namespace kontrole;
using enum TUcinak;

// --- the code lists ---------------------------------------------------------------------------

// The code is typed into a new row only: a stored row's code never changes.
TKontrola sifra(const char *ime, const char *naslov) { return {.Ime = ime, .Naslov = naslov, .Mijenja = Unos}; }

// "Slog aktivan": a new row is active and stays so; an edited one is deactivated here.
const TKontrola Aktivan{.Ime = "DBCheckSlogAktivan", .Naslov = "Slog aktivan", .Mijenja = Izmjena, .Novi = "1"};
// ... or, in the lists that leave it editable on insert, ticked to begin with.
const TKontrola AktivanPriUnosu{.Ime = "DBCheckSlogAktivan", .Naslov = "Slog aktivan", .Novi = "1"};

// F9 in the code of another list opens that list's pick while the row is inserted or edited;
// while it is only browsed the pick button (sharing the code's Tag) does nothing.
std::vector<TTipka> f9Liste(const char *fokus, const char *dijalog, const char *opis)
{
    return {{.Tipka = "F9", .Opis = opis, .Ucinak = Dijalog, .Cilj = dijalog, .Fokus = fokus, .U = Unos},
            {.Tipka = "F9", .Opis = opis, .Ucinak = Dijalog, .Cilj = dijalog, .Fokus = fokus, .U = Izmjena},
            {.Tipka = "F9",
             .Opis = "the pick acts only while the row is inserted or edited",
             .Ucinak = Nista,
             .Cilj = "",
             .Fokus = fokus,
             .U = Pregled}};
}

// F2 presses the field filter's switch (its Tag 999).
const TTipka F2{.Tipka = "F2", .Opis = "the field filter's switch", .Ucinak = Pritisnuto, .Cilj = "spbtnFilter"};

// F6 with the field filter on (F2 first): the countries' insert switches it off, the other
// lists' leave it on. The window's last key: the filter stays as the key left it.
TTipka filterPriUnosu(TUcinak ucinak, const char *opis)
{
    return {.Tipka = "F6", .Opis = opis, .Ucinak = ucinak, .Cilj = "spbtnFilter", .Prije = "F2"};
}

// Tab in the grid leaves it for the next control, Shift+Tab for the one before, instead of
// moving through its cells.
std::vector<TTipka> tabIzTabele(const char *dalje, const char *nazad)
{
    return {{.Tipka = "Tab", .Opis = "Tab leaves the grid", .Ucinak = Fokus, .Cilj = dalje, .Fokus = "DBGrid1"},
            {.Tipka = "Shift+Tab",
             .Opis = "Shift+Tab leaves the grid backwards",
             .Ucinak = Fokus,
             .Cilj = nazad,
             .Fokus = "DBGrid1"}};
}

const char *const Kalendar = "TKalendarForm";

// A list under "Šifarnici" > "&Evidencijske": its entry controls, "Slog aktivan" (if any) and
// the grid; F6 puts the focus on the code, F5 on the control the list edits first.
struct TLista {
    const char *Klasa;
    std::vector<const char *> Stavka;  // the items below "&Evidencijske"
    std::vector<TKontrola> Polja;      // the code first
    const char *PrviPriIzmjeni;
    std::vector<TTipka> Tipke = {};
    std::optional<TKontrola> Status = Aktivan;
    TSacuvan Sacuvan = {};
};

TProzor lista(TLista l)
{
    TProzor p{.Klasa = l.Klasa};
    p.Meni = {"Šifarnici", "&Evidencijske"};
    p.Meni.insert(p.Meni.end(), l.Stavka.begin(), l.Stavka.end());
    p.Kontrole = std::move(l.Polja);
    p.Sacuvan = std::move(l.Sacuvan);
    if (l.Status)
        p.Kontrole.push_back(*l.Status);
    p.Kontrole.push_back(Tabela);
    p.Tipke = {fokus("F6", p.Kontrole.front().Ime, "Insert: the focus on the code"),
               fokus("F5", l.PrviPriIzmjeni, "Edit: the focus on the field edited first")};
    p.Tipke.insert(p.Tipke.end(), l.Tipke.begin(), l.Tipke.end());
    return p;
}

// A plain bilingual list: code, Bosnian and Croatian name, then its own fields.
TProzor dvojezicna(const char *klasa, std::vector<const char *> stavka, TKontrola sifraListe, const char *bosanski,
                   const char *hrvatski, std::vector<TKontrola> dodatna = {}, std::optional<TKontrola> status = Aktivan)
{
    std::vector<TKontrola> polja{sifraListe,
                                 {.Ime = "NazivBosanskiEdBox", .Naslov = bosanski},
                                 {.Ime = "NAzivHrvatskiEdBox", .Naslov = hrvatski}};
    polja.insert(polja.end(), dodatna.begin(), dodatna.end());
    return lista({.Klasa = klasa,
                  .Stavka = std::move(stavka),
                  .Polja = std::move(polja),
                  .PrviPriIzmjeni = "NazivBosanskiEdBox",
                  .Status = status});
}

template <typename... T>
std::vector<TTipka> tipke(T... skupovi)
{
    std::vector<TTipka> sve;
    (sve.insert(sve.end(), skupovi.begin(), skupovi.end()), ...);
    return sve;
}

// --- the picks --------------------------------------------------------------------------------

// The person and payer picks' boxes that leave a code: F9 there opens its list's pick.
TTipka f9Pretrage(const char *fokus, const char *dijalog, const char *opis, const char *razlog = "")
{
    return {.Tipka = "F9", .Opis = opis, .Ucinak = Dijalog, .Cilj = dijalog, .Fokus = fokus, .Razlog = razlog};
}

// The institution, commission and doctor picks: after a click of the field filter's switch the
// focus is on the field list (the window's last key: the filter stays on).
const TTipka F2NaPolje{
    .Tipka = "F2", .Opis = "the switch leaves the focus on the field list", .Ucinak = Fokus, .Cilj = "cmboPolje"};

// Ctrl+Up hides the search boxes, Ctrl+Down brings them back; "&Obriši polja" empties them,
// "&Traži" searches (every row for boxes left empty).
const std::vector<TTipka> SkrivanjePretrage = {
    {.Tipka = "Ctrl+Up", .Opis = "hides the search part", .Ucinak = Vidljivo, .Cilj = "spbtnPrikaziSearch"},
    {.Tipka = "Ctrl+Down", .Opis = "shows the search part", .Ucinak = Vidljivo, .Cilj = "spbtnSakrijSearch"},
    {.Tipka = "Alt+O", .Opis = "&Obriši polja empties the search boxes", .Ucinak = Prazno, .Cilj = "Edit2"},
    {.Tipka = "Alt+T", .Opis = "&Traži searches", .Ucinak = Redovi, .Cilj = "DBGrid1"},
};

// The description gives two boxes one Tag, so F9 in the second would click the first one's pick.
const char *const IstiTag = "the description gives this box the Tag of another box, so F9 here would open the other "
                            "box's pick and fill that box";

std::vector<TProzor> prozori()
{
    return {
        dvojezicna("TStatusosigForm", {"Statusi osiguranika"}, sifra("SifraStatusaEdBox", "Šifra statusa: *"),
                   "Status (bosanski) *", "Status (hrvatski) *"),
        dvojezicna("TSrodstvoForm", {"Srodstva"}, sifra("SifraSrodstvaEdBox", "Šifra: *"), "Naziv (bosanski) *",
                   "Naziv (hrvatski) *"),
        dvojezicna("TFRMOsnovOsig", {"Osnovi osiguranja"}, sifra("SifraEdBox", "Šifra: *"), "Naziv (bosanski) *",
                   "Naziv (hrvatski) *"),
        dvojezicna("TVrstaObvForm", {"&Vrste obveznika"}, sifra("SifraEdBox", "Šifra: *"), "Naziv (bosanski) *",
                   "Naziv (hrvatski) *"),
        dvojezicna("TVrstUstanForm", {"Vrste u&stanova"}, sifra("SifraEdBox", "Šifra: *"), "Naziv (bosanski) *",
                   "Naziv (hrvatski) *"),
        dvojezicna("TVrstadokForm", {"Vrste dokumenata"}, sifra("SifraEdBox", "Šifra: *"), "Naziv (bosanski) *",
                   "Naziv (hrvatski) *"),
        // A new point type's and a new bank's "Slog aktivan" stays editable.
        dvojezicna("TBodoviForm", {"Bodovi"}, sifra("SifraEdBox", "Šifra: *"), "Opis (bosanski) *", "Opis (hrvatski) *",
                   {{.Ime = "VrijednostEdBox", .Naslov = "Vrijednost boda *"}}, AktivanPriUnosu),
        lista(
            {.Klasa = "TBankeForm",
             .Stavka = {"Bank&e"},
             .Polja = {sifra("SifraEdBox", "Šifra banke: *"), {.Ime = "NazivBosanskiEdBox", .Naslov = "Naziv banke *"}},
             .PrviPriIzmjeni = "NazivBosanskiEdBox",
             .Status = AktivanPriUnosu}),
        dvojezicna("TEsencijalnostForm", {"&Lijekovi", "Esencijalnost"}, sifra("SifraEdBox", "Šifra: *"),
                   "Opis (bosanski) *", "Opis (hrvatski) *", {{.Ime = "SkrnEdBox", .Naslov = "Kratka oznaka * "}}),
        dvojezicna("TNacinPrimjeneForm", {"&Lijekovi", "Način primjene"}, sifra("SifraEdBox", "Šifra: *"),
                   "Opis (bosanski) *", "Opis (hrvatski) *"),
        dvojezicna("TVrstePrihodaForm", {"Vrste prihoda"}, sifra("SifraEdBox", "Šifra: *"), "Opis (bosanski) *",
                   "Opis (hrvatski) *", {{.Ime = "DBCheckJavni", .Naslov = "Javni prihod"}}),
        dvojezicna("TVrstePotForm", {"Vrste potvrda i odobrenja"}, sifra("SifraEdBox", "Šifra: *"),
                   "Naziv (bosanski) *", "Naziv (hrvatski) *"),
        // Browsing keeps the budget organisations' controls editable, and typing starts an edit;
        // the code of the stored row stays as it is all the same.
        lista({.Klasa = "TBudzOrgForm",
               .Stavka = {"Budžetske organizacije"},
               .Polja = {sifra("SifraEdBox", "Šifra: *"),
                         {.Ime = "NazivBosanskiEdBox", .Naslov = "Naziv (bosanski) *", .Mijenja = Uvijek},
                         {.Ime = "NAzivHrvatskiEdBox", .Naslov = "Naziv (hrvatski) *", .Mijenja = Uvijek}},
               .PrviPriIzmjeni = "NazivBosanskiEdBox",
               .Status = TKontrola{.Ime = "DBCheckSlogAktivan",
                                   .Naslov = "Slog aktivan",
                                   .Mijenja = Pregled | Izmjena,
                                   .Novi = "1"}}),
        dvojezicna("TVrsteTroskovaForm", {"Vrste troškova"}, sifra("SifraEdBox", "Šifra: *"), "Opis (bosanski) *",
                   "Opis (hrvatski) *"),
        lista({.Klasa = "TOdjeljenjaForm",
               .Stavka = {"Odjeljenja"},
               .Polja = {sifra("SifraEdBox", "Šifra: *"),
                         {.Ime = "NazivBosanskiEdBox", .Naslov = "Naziv (bosanski) *"},
                         {.Ime = "NazivHrvatskiEdBox", .Naslov = "Naziv (hrvatski) *"}},
               .PrviPriIzmjeni = "NazivBosanskiEdBox"}),
        // No status: every qualification is active.
        lista({.Klasa = "TStrucne_SpremeForm",
               .Stavka = {"Stručne spreme"},
               .Polja = {sifra("SifraEdBox", "ID stručne spreme *"),
                         {.Ime = "SifraSSEdBox", .Naslov = "Šifra stručne spreme *"},
                         {.Ime = "NazivBosanskiEdBox", .Naslov = "Naziv stručne spreme *"}},
               .PrviPriIzmjeni = "NazivBosanskiEdBox",
               .Status = std::nullopt}),

        lista({.Klasa = "Tdrzavaform",
               .Stavka = {"&Države"},
               .Polja = {sifra("SifraEdBox", "Šifra *"),
                         {.Ime = "NazivEdBox", .Naslov = "Naziv države *"},
                         {.Ime = "KodA3EdBox", .Naslov = "Troslovna oznaka*"},
                         {.Ime = "KodA2EdBox", .Naslov = "Dvoslovna oznaka*"}},
               .PrviPriIzmjeni = "NazivEdBox",
               .Tipke = {F2, filterPriUnosu(Pritisnuto, "inserting releases the field filter's switch")}}),
        lista({.Klasa = "TKantoniForm",
               .Stavka = {"&Kantoni/županije"},
               .Polja = {sifra("SifraEdBox", "Šifra *"),
                         {.Ime = "NazivBosanskiEdBox", .Naslov = "Naziv kantona/županije *"},
                         {.Ime = "PozBrojEdBox", .Naslov = "Pozivni telefonski broj *"}},
               .PrviPriIzmjeni = "NazivBosanskiEdBox"}),
        lista({.Klasa = "TopcineForm",
               .Stavka = {"&Općine"},
               .Polja = {sifra("SifraEdBox", "Šifra općine *"),
                         {.Ime = "NazivEdBox", .Naslov = "Naziv *"},
                         {.Ime = "Kanton_SifraEdBox", .Naslov = "Kanton/županija *"},
                         prikaz("NazivKantonaEdBox", "Kanton/županija: its name", "DataSource1")},
               .PrviPriIzmjeni = "NazivEdBox",
               .Tipke = tipke(f9Liste("Kanton_SifraEdBox", "TKantoniForm", "KantoniIzbor"), std::vector{F2})}),
        lista({.Klasa = "TZipForm",
               .Stavka = {"ZIP/&PTT kodovi"},
               .Polja = {sifra("IDEdBox", "Šifra *"),
                         {.Ime = "SifraEdBox", .Naslov = "Pošt. broj*"},
                         {.Ime = "NazivEdBox", .Naslov = "Mjesto *"},
                         {.Ime = "Opcina_SifraEdBox", .Naslov = "Općina *"},
                         prikaz("NazivOpcineEdBox", "Općina: its name", "DataSource1"),
                         {.Ime = "DBCheckDolmark", .Naslov = "Dolmark", .Novi = "1"}},
               .PrviPriIzmjeni = "SifraEdBox",
               .Tipke = tipke(f9Liste("Opcina_SifraEdBox", "TopcineForm", "OpcineIzbor"), std::vector{F2},
                              tabIzTabele("RadioButton1", "ButtonIzlaz"))}),
        lista({.Klasa = "TValuteForm",
               .Stavka = {"Valute"},
               .Polja = {sifra("SifraEdBox", "Šifra *"),
                         {.Ime = "NazivBosanskiEdBox", .Naslov = "Naziv valute *"},
                         {.Ime = "NAzivSkraceniEdBox", .Naslov = "Skraćeni naziv *"}},
               .PrviPriIzmjeni = "NazivBosanskiEdBox",
               .Tipke = {F2, filterPriUnosu(Nepritisnuto, "inserting leaves the field filter on")}}),
        // Browsing keeps the producers' controls editable, but typing starts no edit there.
        lista({.Klasa = "TProizlijekovaForm",
               .Stavka = {"&Lijekovi", "Proizvođači lijekova"},
               .Polja = {sifra("SifraEdBox", "Šifra proizv. *"), {.Ime = "NazivBosanskiEdBox", .Naslov = "Naziv *"}},
               .PrviPriIzmjeni = "NazivBosanskiEdBox",
               .Tipke = {F2}}),
        lista({.Klasa = "TOblikLijekaForm",
               .Stavka = {"&Lijekovi", "Oblik lijeka"},
               .Polja = {sifra("SifraEdBox", "Šifra *"),
                         {.Ime = "NazivBosanskiEdBox", .Naslov = "Oblik lijeka: (bosanski) *"},
                         {.Ime = "NAzivHrvatskiEdBox", .Naslov = "Oblik lijeka: (hrvatski) *"}},
               .PrviPriIzmjeni = "NazivBosanskiEdBox",
               .Tipke = {F2}}),

        dvojezicna("TGrupeBolForm", {"Dija&gnoze", "Grupe bolesti"}, sifra("SifraEdBox", "Šifra *"),
                   "Opis (bosanski) *", "Opis (hrvatski) *", {{.Ime = "OpsegEdBox", .Naslov = "Opseg *"}}),
        lista({.Klasa = "TDijagnozeForm",
               .Stavka = {"Dija&gnoze", "Dijagnoze (bolesti)"},
               .Polja = {sifra("SifraEdBox", "Šifra bolesti *"),
                         {.Ime = "GrupaEdBox", .Naslov = "Grupa *"},
                         prikaz("GrupaEdit", "the group's description", "DataSource1"),
                         prikaz("OpsegEdit", "the group's range", "DataSource1"),
                         {.Ime = "NazivEdBoxBos", .Naslov = "Naziv bolesti (bosanski) *"},
                         {.Ime = "NazivEdBoxHrv", .Naslov = "Naziv bolesti (hrvatski) *"},
                         {.Ime = "DomenEdBox", .Naslov = "Domen:"},
                         {.Ime = "UkljucujeEdBox", .Naslov = "Uključuje: "},
                         {.Ime = "IskljucujeEdBox", .Naslov = "Isključuje: "},
                         {.Ime = "NapomenaEdBox", .Naslov = "Napomena:"},
                         prikaz("GrupaSearchEdBox", "the chosen group's code", "DataSource1"),
                         prikaz("OpsegBosEdBox", "the chosen group's range", "DataSource1")},
               .PrviPriIzmjeni = "GrupaEdBox",
               .Tipke = tipke(f9Liste("GrupaEdBox", "TGrupeBolForm", "GrupeBolestiIzbor"), std::vector{F2})}),

        dvojezicna("TSpecijalnostiForm", {"Komisija zdravstva"}, sifra("SifraEdBox", "Šifra *"),
                   "Naziv komisije:(bosanski) *", "Naziv komisije (hrvatski) *"),
        // Browsing keeps the aids' controls editable, but typing starts no edit there.
        lista({.Klasa = "TPomagalaForm",
               .Stavka = {"O&rtop.pomagala"},
               .Polja = {sifra("SifraEdBox", "Šifra pomagala *"),
                         {.Ime = "NazivBosanskiEdBox", .Naslov = "Naziv (bosanski)*"},
                         {.Ime = "NAzivHrvatskiEdBox", .Naslov = "Naziv (hrvatski) *"},
                         {.Ime = "TrajanjeEdBox", .Naslov = "Trajanje (mjeseci):"},
                         {.Ime = "KolicinaEdBox", .Naslov = "Količina"},
                         {.Ime = "ParticipacijaEdBox", .Naslov = "Participira zavod (KM):"}},
               .PrviPriIzmjeni = "NazivBosanskiEdBox",
               // F9 first: the field filter switched off (after F2 twice) disables the value.
               .Tipke = {{.Tipka = "F9",
                          .Opis = "the calendar of the value (Tag 77)",
                          .Ucinak = Dijalog,
                          .Cilj = Kalendar,
                          .Fokus = "editVrijednost"},
                         F2}}),
        dvojezicna("TUzrokNesposobForm", {"&Uzroci nesposobnosti"}, sifra("SifraEdBox", "Šifra *"),
                   "Uzrok nesp. (bos.)*", "Uzrok nesp. (hrv.) *",
                   {{.Ime = "VrijednostEdBox", .Naslov = "Postotak nadoknade(%):"},
                    {.Ime = "DanaEdBox", .Naslov = "Refundira se od dana:"}}),

        lista({.Klasa = "TDjelatnostiForm",
               .Stavka = {"D&jelatnosti"},
               .Polja = {sifra("SifraEdBox", "Šifra *"),
                         {.Ime = "NazivEdBoxBos", .Naslov = "Naziv djelatnosti (bosanski) *"},
                         {.Ime = "NazivEdBoxHrv", .Naslov = "Naziv djelatnosti (hrvatski) *"}},
               .PrviPriIzmjeni = "NazivEdBoxBos",
               .Tipke = tipke(std::vector{F2}, tabIzTabele("RadioButton1", "DBLookupComboBox3"))}),
        lista({.Klasa = "TZanimanjaForm",
               .Stavka = {"&Zanimanja"},
               .Polja = {sifra("SifraEdBox", "Šifra zanimanja *"),
                         {.Ime = "NazivEdBoxBos", .Naslov = "Naziv zanimanja (bosanski)*"},
                         {.Ime = "NazivEdBoxHrv", .Naslov = "Naziv zanimanja (hrvatski) *"}},
               .PrviPriIzmjeni = "NazivEdBoxBos",
               .Tipke = tipke(std::vector{F2}, tabIzTabele("RadioButton1", "DBLookupComboBox5"))}),

        // The services' list starts no edit when typed into.
        lista({.Klasa = "TUslugeForm",
               .Stavka = {"&Usluge"},
               .Polja = {sifra("SifraEdBox", "Šifra *"),
                         {.Ime = "NazivEdBoxBos", .Naslov = "Usluga (bosanski) *"},
                         {.Ime = "NazivEdBoxHrv", .Naslov = "Usluga (hrvatski) *"},
                         {.Ime = "GrupaEdBox", .Naslov = "Grupa"},
                         {.Ime = "NapomenaEdBox", .Naslov = "Nap."},
                         {.Ime = "BrojBodovaEdBox", .Naslov = "Broj bodova"},
                         {.Ime = "VrstaBodaEdBox", .Naslov = "Vrsta boda*"},
                         prikaz("OpisVrBodaEdBox", "Opis vrste boda", "DataSource1"),
                         prikaz("IznosEdBox", "Iznos (KM):", "DataSource1")},
               .PrviPriIzmjeni = "NazivEdBoxBos",
               .Tipke = tipke(f9Liste("VrstaBodaEdBox", "TBodoviForm", "BodoviIzbor"), std::vector{F2},
                              tabIzTabele("RadioButton1", "DBLookupComboBox4")),
               // a service, not a group of them: a group has no points, and every save wants a point type
               .Sacuvan = {.Red = "zdrusl_id=101101"}}),

        lista({.Klasa = "TLijekoviForm",
               .Stavka = {"&Lijekovi", "Lijekovi"},
               .Polja =
                   {
                       // The ATC code and the supplementary code stay editable in an edited row.
                       {.Ime = "SifraEdBox", .Naslov = "ATC šifra *"},
                       // The supplementary code is typed for a medicine (seven characters); a
                       // group row's is "000".
                       {.Ime = "DopSifraDBEdit", .Naslov = "Dop.šifra *", .Uvjet = "lij_atcid=A01AA01", .Upis = "123"},
                       {.Ime = "DopSifraDBEdit",
                        .Naslov = "Dop.šifra *",
                        .Mijenja = Nikad,
                        .Uvjet = "lij_atcid=A,A01,A01AA",
                        .Upis = "123"},
                       {.Ime = "GenericDBEdit", .Naslov = "Generički naziv lijeka *"},
                       {.Ime = "ZasticDBEdit", .Naslov = "Zaštićeni naziv:"},
                       {.Ime = "ProizvDBEdit", .Naslov = "Proizvođač:"},
                       prikaz("ProizvNazivDBEdit", "Proizvođač: its name", "DataSource1"),
                       {.Ime = "OblikDBEdit", .Naslov = "Oblik:"},
                       prikaz("OblikOpisDBEdit", "Oblik: its description", "DataSource1"),
                       {.Ime = "JacinaDBEdit", .Naslov = "Jačina:"},
                       {.Ime = "PakovDBEdit", .Naslov = "Pakovanje:"},
                       {.Ime = "NacprimDBEdit", .Naslov = "Primjena:"},
                       prikaz("NacprimOpisDBEdit", "Primjena: its description", "DataSource1"),
                       {.Ime = "BrojOdobDBEdit", .Naslov = "Broj odobrenja lijeka:"},
                       {.Ime = "DatumRjDBEdit", .Naslov = "Datum rješenja o odobrenju:", .Upis = "01.02.2003"},
                       {.Ime = "NaReceptChBox", .Naslov = "Izdaje se na recept"},
                       {.Ime = "MakskolDBEdit", .Naslov = "Maks.količina:"},
                       {.Ime = "EsencDBEdit", .Naslov = "Esenc.:"},
                       prikaz("EsencOpisDBEdit", "Esenc.: its description", "DataSource1"),
                       prikaz("EsencKrOznDBEdit", "Esenc.: its short mark", "DataSource1"),
                       {.Ime = "BrojBodDBEdit", .Naslov = "Broj bodova:"},
                       prikaz("Opis_bodaEdit", "the service whose points were taken over", "DataSource1"),
                       {.Ime = "VrstaBodDBEdit", .Naslov = "Vrsta boda:"},
                       prikaz("VrstaBodOpisDBEdit", "Vrsta boda: its description", "DataSource1"),
                       prikaz("VrijBodaDBEdit", "Vrsta boda: the point's value", "DataSource1"),
                       {.Ime = "CijenalijDBEdit", .Naslov = "Nab. cij.:"},
                       {.Ime = "MarzaDBEdit", .Naslov = "Marža(%):"},
                       {.Ime = "PorezDBEdit", .Naslov = "Porez(%):"},
                       {.Ime = "ParticDBEdit", .Naslov = "Partic.(KM):"},
                       {.Ime = "UcesceDBEdit", .Naslov = "Učešće zavoda(%):"},
                       {.Ime = "NapomenaDBEdit", .Naslov = "Napomena:"},
                   },
               .PrviPriIzmjeni = "GenericDBEdit",
               .Tipke = tipke(f9Liste("ProizvDBEdit", "TProizlijekovaForm", "ProizvodjaciLijekovaIzbor"),
                              f9Liste("OblikDBEdit", "TOblikLijekaForm", "OblikLijekaIzbor"),
                              f9Liste("NacprimDBEdit", "TNacinPrimjeneForm", "NaciniPrimjeneIzbor"),
                              f9Liste("EsencDBEdit", "TEsencijalnostForm", "EsencijalnostIzbor"),
                              f9Liste("VrstaBodDBEdit", "TBodoviForm", "BodoviIzbor"),
                              f9Liste("BrojBodDBEdit", "TUslugeForm", "UslugeIzbor: points taken over from a service"),
                              f9Liste("DatumRjDBEdit", Kalendar, "the approval date's calendar"), std::vector{F2},
                              tabIzTabele("RadioButton1", "DBLookupComboBox10"))}),

        // The picks: browses of a data module's list, opened from a window that needs a row.
        {.Klasa = "TPregledosigForm",
         .Meni = {"Matične evidencije", "Prijave osiguranih lica", "&Karton domaćih osiguranih lica"},
         .Dugme = "spbtnJMBG",
         .Stanja = Pregled,
         .Kontrole = {Tabela},
         .Tipke = tipke(
             std::vector{
                 f9Pretrage("Edit4", "Tpregledorgjedform", "IzaberiOrgJedinicu"),
                 f9Pretrage("Edit5", Kalendar, "IzaberiDatum"),
                 f9Pretrage("Edit8", "TZipForm", "ZipKodoviIzbor"),
                 f9Pretrage("Edit11", "TopcineForm", "OpcineIzbor", IstiTag),
                 f9Pretrage("Edit9", "Tdrzavaform", "DrzaveIzbor"),
                 f9Pretrage("Edit10", "TZanimanjaForm", "ZanimanjaIzbor"),
                 f9Pretrage("Edit12", "TStatusosigForm", "StatusOsiguranikaIzbor", IstiTag),
             },
             tabIzTabele("btnOK", "bitbtnObrisi"), SkrivanjePretrage)},
        {.Klasa = "TPregledobvForm",
         .Meni = {"Matične evidencije", "O&bveznici (poslodavci)", "&Karton obveznika plaćanja doprinosa"},
         .Dugme = "SpeedButton4",
         .Stanja = Pregled,
         .Kontrole = {Tabela},
         .Tipke = tipke(
             std::vector{
                 f9Pretrage("Edit4", "Tpregledorgjedform", "IzaberiOrgJedinicu"),
                 f9Pretrage("Edit5", "TVrstaObvForm", "VrstaObveznikaIzbor"),
                 f9Pretrage("Edit7", "TZipForm", "ZipKodoviIzbor"),
                 f9Pretrage("Edit8", "TopcineForm", "OpcineIzbor"),
                 f9Pretrage("Edit9", "Tdrzavaform", "DrzaveIzbor"),
                 f9Pretrage("Edit10", "TDjelatnostiForm", "DjelatnostiIzbor"),
             },
             tabIzTabele("btnOK", "bitbtnObrisi"), SkrivanjePretrage)},
        {.Klasa = "TPregZdrUstForm",
         .Meni = {"Matične evidencije", "&Zdravstvene ustanove"},
         .Tipka = "F9",
         .Fokus = "dbeSifra",
         .Stanja = Pregled,
         .Kontrole = {Tabela},
         .Tipke = tipke(std::vector{F2}, tabIzTabele("CheckBox1", "editVrijednost"), std::vector{F2NaPolje})},
        {.Klasa = "TLijeTimForm",
         .Meni = {"Matične evidencije", "Lj&ekarske komisije"},
         .Tipka = "F9",
         .Fokus = "dbeSifra",
         .Stanja = Pregled,
         .Kontrole = {Tabela},
         .Tipke = {F2, F2NaPolje}},
        {.Klasa = "TPregLijecnikaForm",
         .Meni = {"Matične evidencije", "L&jekari"},
         .Tipka = "F9",
         .Fokus = "dbeSifra",
         .Stanja = Pregled,
         .Kontrole = {Tabela},
         .Tipke = tipke(std::vector{F2}, tabIzTabele("CheckBox1", "editVrijednost"), std::vector{F2NaPolje})},
    };
}

const std::vector<TProzor> Prozori = prozori();

}  // namespace

KONTROLE_PROZORA(Sifarnici, Prozori);
