/*
 * Gathers the queries behind invoices and contracts: names looked up by code, lists of bank
 * accounts, document items and their sums. Constant tables describe the lookups and account lists,
 * and the constructor walks them, storing each query through a pointer to member. Items and sums
 * are built from descriptions by NapraviUpit, which is given this module; Vrijednost draws keys
 * from the module's own sequences and leaves other values to DMFinance. The free functions at the
 * end read names through the global DMFakture, which must point to a built module by then.
 * DataModule1 must exist before the constructor runs.
 */
#include "finance/DMFaktura.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "platform/db/fields.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <utility>

// The constructor does not set this pointer; the code that creates the module has to, before a
// name is looked up.
TDMFakture *DMFakture = nullptr;

namespace {

using D = TDMFakture;
using I = TIzvor;

// With 1 the condition (1 = :modrada) holds for every row, so a code is found whatever its status;
// with another value only rows of status '1' are found. A bank of status '0' is thus named for 1
// and not for 0.
constexpr TParametarUpita ModRada{"modrada", ftInteger};
// decode compares it with 1 only: 1 takes the _h column, and any other value, null included, the
// _b column.
constexpr TParametarUpita Jezik{"parJezik", ftInteger};

// The order of Parametri matters: the reading functions pass bare values without names, in this
// same order. The initializer lists do not own their strings; those live as long as the table
// because it is initialised in place at namespace scope.
struct TUpitNaziva {
    TOCIQuery *TDMFakture::*Clan;
    const char *Ime;
    std::initializer_list<const char *> Sql;
    std::initializer_list<TParametarUpita> Parametri;
    // Rows of the table that leave this out keep the transaction manager NoviUpit gave them.
    bool UTransakciji = false;
};

// #clan makes the component's name the same as the member's. The rest is variadic because the
// preprocessor splits arguments at commas inside braces too.
#define UPIT(clan, ...)                                                                                                \
    {                                                                                                                  \
        &D::clan, #clan, __VA_ARGS__                                                                                   \
    }
// The last two find a bank's name from an account number and take neither a mode nor a status, so
// they need one value only.
const TUpitNaziva UpitiNaziva[] = {
    UPIT(QueryOrgJed,
         {"select orgjed_naziv from orgjedinice where orgjed_id = :orgjedinca", "and ((orgjed_status = '1')",
          "or (1 = :modrada))"},
         {{"orgjedinca"}, ModRada}),
    UPIT(QueryKomitent,
         {"select kom_opis from komitenti where kom_id = :parkom", "and ((kom_status = '1')", "or (1 = :modrada))"},
         {{"parkom"}, ModRada}),
    UPIT(QueryBanka,
         {"select ban_naziv from banke where ban_id = :parBanka", "and ((ban_status = '1')", "or (1 = :modrada))"},
         {{"parBanka"}, ModRada}),
    UPIT(QueryZdrustanova,
         {"select zdru_naziv, ZDRU_MATICNIBROJ from zdrustanove", "where zdru_id = :sifrakom",
          "and ((zdru_status = '1')", "or (1 = :modrada))"},
         {{"sifrakom"}, ModRada}, true),
    UPIT(QueryValute,
         {"select val_naziv, val_skrn ", "from valute", "where val_id = :drzave", "and ((val_status = '1')",
          "or (1 = :modrada))"},
         {{"drzave"}, ModRada}, true),
    UPIT(QueryObveznik,
         {"select obv_naziv ", "from obveznici ", "where obv_id = :obveznik", "and ((obv_status = '1')",
          "or (1 = :modrada))"},
         {{"obveznik"}, ModRada}),
    UPIT(
        QueryOpcina,
        {"select OPC_NAZIV ", "from OPCINE", "where OPC_ID = :parOpc", "and ((opc_status = '1')", "or (1 = :modrada))"},
        {{"parOpc"}, ModRada}),
    UPIT(QueryVrstaPrihoda,
         {"select decode(:parJezik, 1, prv_opis_h, prv_opis_b) vrsta", "from vrsteprihoda", "where prv_id = :sifra",
          "and ((prv_status = '1')", "or (1 = :modrada))"},
         {Jezik, {"sifra"}, ModRada}),
    UPIT(QueryBudzOrg,
         {"select decode(:parJezik, 1, budz_vrsta_h, budz_vrsta_b) vrsta", "from budzorg", "where budz_id = :sifra",
          "and ((budz_status = '1')", "or (1 = :modrada))"},
         {Jezik, {"sifra"}, ModRada}),
    UPIT(QueryBanka1,
         {"select b.ban_naziv ", "from banke b, zavtransracuni r", "where b.ban_id = r.banke_ban_id and ",
          "r.zavtr_racun = :parRacun"},
         {{"parRacun"}}),
    UPIT(QueryBankaObv,
         {"select b.ban_naziv ", "from banke b, obvtransracuni r", "where b.ban_id = r.banke_ban_id and ",
          "r.obvtr_racun = :parRacun"},
         {{"parRacun"}}),
};
#undef UPIT

// The account lists: the statements over the client accounts and over the institution accounts.
const std::initializer_list<const char *> RacuniKomitenta = {
    "select komtr_racun, komtr_id, banke_ban_id ", "from komtransracuni", "where komitenti_kom_id = :ustanova"};
// Reads the same columns and rows as RacuniKomitenta; only the parameter's name differs.
const std::initializer_list<const char *> RacuniDobavljaca = {
    "select komtr_racun, komtr_id, banke_ban_id ", "from komtransracuni", "where komitenti_kom_id = :komitent"};
const std::initializer_list<const char *> RacuniUstanove = {
    "select zdrutr_racun, zdrutr_id, banke_ban_id ", "from zdrutransracuni", "where zdrustanove_zdru_id = :ustanova"};

// Sql is a pointer because several lists share one statement. Parametar must be the name that
// statement uses: "komitent" for RacuniDobavljaca, "ustanova" for the other two.
struct TListaRacuna {
    TOCIQuery *TDMFakture::*Clan;
    const char *Ime;
    const std::initializer_list<const char *> *Sql;
    const char *Parametar;
    bool UTransakciji;
};

// Lists over one statement are still separate queries, each with its own parameter value and
// current row, so two of them can show different owners' accounts at once.
const TListaRacuna ListeRacuna[] = {
    {&D::QueryTransRacun, "QueryTransRacun", &RacuniKomitenta, "ustanova", false},
    {&D::QueryTransRacun1, "QueryTransRacun1", &RacuniKomitenta, "ustanova", true},
    {&D::QueryTRDev, "QueryTRDev", &RacuniKomitenta, "ustanova", true},
    {&D::QueryTRPomagala, "QueryTRPomagala", &RacuniDobavljaca, "komitent", true},
    {&D::QueryTRZdru, "QueryTRZdru", &RacuniUstanove, "ustanova", true},
    {&D::QueryTRZdruDrugi, "QueryTRZdruDrugi", &RacuniUstanove, "ustanova", false},
    {&D::QueryTRApoteka, "QueryTRApoteka", &RacuniUstanove, "ustanova", true},
};

// The items of one outgoing or other incoming invoice; the header data set gives the new row's
// document key.
TOpisUpita stavkeFakture(const char *ime, const char *zaglavlje)
{
    // In Oracle the asterisk does not include rowid, so it is selected by name.
    TOpisUpita o{ime,
                 {"select IZLFAKTURE_STAVKE.*, IZLFAKTURE_STAVKE.rowid", "from IZLFAKTURE_STAVKE",
                  "where DOKUMENTI_DOK_ID = :parDok"},
                 {{"parDok", ftFloat}}};
    // "SeqStavke" is the name of a sequence component in this module, while zaglavlje, such as
    // "QueryIzlFakt.DOK_ID", is resolved by DMFinance.
    o.NoviRed = {{"IZL_ID", I::Kljuc, "SeqStavke"},
                 {"DOKUMENTI_DOK_ID", I::PoljeUpita, zaglavlje},
                 {"IZL_STATUS", 1},
                 {"KORISNIK", I::Korisnik},
                 {"SYSDATUM", I::Sada}};
    // The same two fields are set for a new row and again when an edit begins, so they tell of the
    // last change and not of the row's creation.
    o.NakonPocetkaIzmjene = {{"KORISNIK", I::Korisnik}, {"SYSDATUM", I::Sada}};
    o.Iznosi = {"izl_cijenajed", "izl_cijenaukupno"};
    return o;
}

// iznos must be the alias the statement gives its sum, "cijena" or "iznos" below. In SQL a sum
// over no rows is still one row, holding null and not 0.
TOpisUpita zbir(const char *ime, std::vector<String> sql, bool uTransakciji, const char *iznos)
{
    TOpisUpita o{ime, std::move(sql), {{"parDok", ftFloat}}, uTransakciji, true};
    o.Iznosi = {iznos};
    return o;
}

}  // namespace

TDMFakture::TDMFakture(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMFakture");
    for (const TUpitNaziva &u : UpitiNaziva) {
        TOCIQuery *upit = this->*u.Clan = NoviUpit(this, u.Ime, u.Sql, u.Parametri);
        if (u.UTransakciji)
            upit->SetTransactionManager(DataModule1->TMZozizoviv);
    }
    for (const TListaRacuna &l : ListeRacuna) {
        TOCIQuery *upit = this->*l.Clan = NoviUpit(this, l.Ime, *l.Sql, {{l.Parametar}});
        if (l.UTransakciji)
            upit->SetTransactionManager(DataModule1->TMZozizoviv);
    }
    // Created without a statement, so its text has to be set before it is opened.
    QueryStorno = NoviUpit(this, "QueryStorno");
    QueryStorno->SetTransactionManager(DataModule1->TMZozizoviv);

    // The component name set here is what Vrijednost searches by. Renaming "SeqStavke" means
    // changing the entry for IZL_ID in stavkeFakture as well.
    for (auto [clan, ime, sekvenca] : {std::tuple{&D::SeqStavke, "SeqStavke", "s_izlfakture_stavke"},
                                       std::tuple{&D::SeqUgovori, "SeqUgovori", "S_UGOVORSTAVKE"}}) {
        auto *s = new TOCISequence(this);
        s->SetName(ime);
        s->DatabaseName = BazaZozizoviv;
        s->SequenceName = sekvenca;
        this->*clan = s;
    }

    QueryStavke = NapraviUpit(this, *this, stavkeFakture("QueryStavke", "QueryIzlFakt.DOK_ID"));
    QueryStavke1 = NapraviUpit(this, *this, stavkeFakture("QueryStavke1", "QueryFaktOstalo.DOK_ID"));
    for (TOCIQuery *stavke : {QueryStavke, QueryStavke1}) {
        // The handler is taken over only after NapraviUpit has built the query, and copied into
        // the lambda, because the assignment below replaces it. Without calling the copy, new rows
        // would lose their key, document and other starting values.
        auto noviRed = stavke->OnNewRecord;
        stavke->OnNewRecord = [this, noviRed](TDataSet *DataSet) {
            FNoviRed = true;
            noviRed(DataSet);
        };
        // Cancelling a new row leaves its key to the next one; only a posted row uses it up.
        stavke->AfterPost = [this](TDataSet *) {
            // Reading and clearing the flag in one step ties the refresh to a new row: insert and
            // post refreshes the sequence, and editing that row and posting again does not.
            if (std::exchange(FNoviRed, false))
                SeqStavke->Refresh();
        };
    }
    // The statement writes :pardok and the parameter is parDok; Oracle does not distinguish case
    // in bind names.
    QueryStavukup = NapraviUpit(
        this, *this,
        zbir("QueryStavukup",
             {"select sum(IZL_CIJENAUKUPNO)  cijena", "from izlfakture_stavke ", "where dokumenti_dok_id = :pardok"},
             true, "cijena"));

    TOpisUpita ugovor{
        "QuerySpecUgovora",
        {"select ugovorstavke.*, ugovorstavke.rowid", "from ugovorstavke", "where dokumenti_dok_id = :parDok"},
        {{"parDok", ftFloat}}};
    // Unlike the invoice items, a new contract row gets neither a key nor its DOKUMENTI_DOK_ID
    // from this description.
    ugovor.NoviRed = {{"korisnik", I::Korisnik}, {"ugo_status", "1"}, {"sysdatum", I::Sada}};
    ugovor.NakonPocetkaIzmjene = {{"korisnik", I::Korisnik}, {"sysdatum", I::Sada}};
    ugovor.Iznosi = {"ugo_cijena"};
    QuerySpecUgovora = NapraviUpit(this, *this, ugovor);
    QuerySpecUgoUkupno =
        NapraviUpit(this, *this,
                    zbir("QuerySpecUgoUkupno",
                         {"select sum(ugo_cijena) iznos", "from ugovorstavke", "where dokumenti_dok_id = :parDok"},
                         false, "iznos"));
}

// For a key, Tekst names the sequence component: "SeqStavke" leads to s_izlfakture_stavke. A value
// such as "QueryIzlFakt.DOK_ID" has another source and goes on to DMFinance, which must exist by
// then.
Variant TDMFakture::Vrijednost(const TUpis &upis)
{
    // The keys are this module's; the header fields and everything else the finance module gives.
    if (upis.Izvor == TIzvor::Kljuc)
        return Komponenta<TOCISequence>(this, upis.Tekst)->GetNextValue();
    return DMFinance->Vrijednost(upis);
}

String TDMFakture::ZnakoviIznosa() const { return DMFinance->ZnakoviIznosa(); }

// The values follow the order of the query's Parametri, the code first and then the mode; mod 1
// also finds units whose status is not '1'. The name comes back through naziv.
void VratiNazivOrgJedinice(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMFakture->QueryOrgJed, {sifra, mod}, {{"orgjed_naziv", &naziv}});
}

void VratiNazivKomitenta(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMFakture->QueryKomitent, {sifra, mod}, {{"kom_opis", &naziv}});
}

void VratiNazivBanke(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMFakture->QueryBanka, {sifra, mod}, {{"ban_naziv", &naziv}});
}

void VratiNazivZdrUstanove(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMFakture->QueryZdrustanova, {sifra, mod}, {{"zdru_naziv", &naziv}});
}

// Runs the same query as VratiNazivZdrUstanove, which selects both columns, and reads the second
// one too.
void VratiPodatkeZdrUstanove(const String &sifra, int mod, String &naziv, String &maticniBroj)
{
    ProcitajNazive(DMFakture->QueryZdrustanova, {sifra, mod},
                   {{"zdru_naziv", &naziv}, {"ZDRU_MATICNIBROJ", &maticniBroj}});
}

void VratiPodatkeValute(const String &sifra, int mod, String &naziv, String &skraceniNaziv)
{
    ProcitajNazive(DMFakture->QueryValute, {sifra, mod}, {{"val_naziv", &naziv}, {"val_skrn", &skraceniNaziv}});
}

void VratiNazivObveznika(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMFakture->QueryObveznik, {sifra, mod}, {{"obv_naziv", &naziv}});
}

void VratiNazivOpcine(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMFakture->QueryOpcina, {sifra, mod}, {{"OPC_NAZIV", &naziv}});
}

// Language comes first because :parJezik is the first parameter in the table; in another order the
// code would be bound as the language. The field is read by its alias vrsta, the same for either
// language.
void VratiNazivVrstePrihoda(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMFakture->QueryVrstaPrihoda, {UcitajJezik(), sifra, mod}, {{"vrsta", &naziv}});
}

// UcitajJezik is asked at each call, so the language is not remembered here: 1 gives budz_vrsta_h,
// 2 gives budz_vrsta_b.
void VratiNazivBudzetskeOrg(const String &sifra, int mod, String &naziv)
{
    ProcitajNazive(DMFakture->QueryBudzOrg, {UcitajJezik(), sifra, mod}, {{"vrsta", &naziv}});
}
