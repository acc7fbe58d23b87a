/*
 * Builds the queries of the bank statement windows in one constructor, which gives each its SQL
 * and parameters but opens none: a caller fills the parameters, opens the query and reads the
 * fields by their column names or aliases. Most texts are written in place through NoviUpit; the
 * browses take theirs from PregledStavkiIzvoda and PregledUplataDoprinosa and go through
 * upitPregleda. The two queries that sum a statement's items share one AfterOpen handler, which
 * hands both amount columns to PrikaziIznose on each opening.
 */
#include "payers/DMZiroRacun.h"

#include "dataaccess/OciQuery.h"
#include "finance/OpisUpita.h"
#include "finance/PregledStavkiIzvoda.h"
#include "shell/NoviUpit.h"

// Null until the module has been created. The constructor does not set it, so the creating code
// has to assign it before anything goes through this pointer.
TDMZrRacun *DMZrRacun = nullptr;

namespace {

// Makes a query without text and appends the given lines in their order, because the browses' SQL
// arrives as a vector built at run time.
TOCIQuery *upitPregleda(TComponent *owner, const char *name, const std::vector<String> &sql)
{
    TOCIQuery *query = NoviUpit(owner, name);
    for (const String &line : sql)
        query->SQL().Add(line);
    query->SetReadOnly(true);
    return query;
}

}  // namespace

TDMZrRacun::TDMZrRacun(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMZrRacun");

    // decode tests for 1 alone: 1 gives dokv_naziv_h, while 0, 2 or null gives dokv_naziv_b. Both
    // come back under the alias jezik, so a control bound to that field needs no change with the
    // language.
    QueryVrstaProm = NoviUpit(this, "QueryVrstaProm",
                              {"select dokv_id, decode(:parJezik, 1, dokv_naziv_h, dokv_naziv_b) jezik",
                               "from vrstedok", "where dokv_id like 'E%'", "order by dokv_id"},
                              {{"parJezik", ftInteger}});

    QueryObvIzvod = NoviUpit(this, "QueryObvIzvod", {"select obv_naziv from obveznici", "where obv_id = :parobvid"},
                             {{"parobvid"}});
    QueryUstanove = NoviUpit(this, "QueryUstanove",
                             {"select zdru_naziv from zdrustanove", "where zdru_id = :parUstanova"}, {{"parUstanova"}});
    QueryOrgJedinice =
        NoviUpit(this, "QueryOrgJedinice", {"select orgjed_naziv from orgjedinice", "where orgjed_id = :parOrgJed"},
                 {{"parOrgJed"}});
    // Oracle joins a null as an empty text, so a person without a first name still gets the
    // surname, followed by one blank. The result is read as osiguranik.
    QueryOsiguranici = NoviUpit(
        this, "QueryOsiguranici",
        {"select osig_prezime || ' ' || osig_ime osiguranik from osiguranici", "where osig_id = :parOsiguranik"},
        {{"parOsiguranik"}});
    QueryKomitenti = NoviUpit(this, "QueryKomitenti", {"select kom_opis from komitenti", "where kom_id = :parkomid"},
                              {{"parkomid"}});
    QueryOpcinaIzvod = NoviUpit(this, "QueryOpcinaIzvod", {"select opc_naziv from opcine", "where opc_id = :parOPCINA"},
                                {{"parOPCINA"}});

    // The pairs hold the addresses of the member pointers, so the assignment through query fills
    // the members themselves. Both get the same text but stay separate data sets: one can be open
    // for one payer while the other shows another.
    for (auto [query, name] : {std::pair{&QueryTrRacObv, "QueryTrRacObv"}, std::pair{&QueryTrobv, "QueryTrobv"}})
        *query = NoviUpit(
            this, name,
            {"select obvtr_id, obvtr_racun, banke_ban_id from obvtransracuni", "where obveznici_obv_id = :obveznik"},
            {{"obveznik"}});
    QueryTrRacUstanove = NoviUpit(
        this, "QueryTrRacUstanove",
        {"select zdrutr_id, zdrutr_racun, banke_ban_id from zdrutransracuni", "where zdrustanove_zdru_id = :ustanova"},
        {{"ustanova"}});
    QueryTrRacOrgjed = NoviUpit(this, "QueryTrRacOrgjed",
                                {"select zavtr_id, zavtr_racun, banke_ban_id from zavtransracuni",
                                 "where orgjedinice_orgjed_id = :OrgJedinica"},
                                {{"OrgJedinica"}});
    QueryTrRacKomit = NoviUpit(
        this, "QueryTrRacKomit",
        {"select komtr_id, komtr_racun, banke_ban_id from komtransracuni", "where komitenti_kom_id = :komitent"},
        {{"komitent"}});
    // These read the same table by the same condition as QueryTrRacOrgjed, but with the account
    // first and the id second. Code that takes fields by position cannot swap one for the other.
    for (auto [query, name] :
         {std::pair{&QueryUplatRacun, "QueryUplatRacun"}, std::pair{&QueryUplatRacun1, "QueryUplatRacun1"}})
        *query = NoviUpit(this, name,
                          {"select zavtr_racun, zavtr_id, banke_ban_id from zavtransracuni",
                           "where orgjedinice_orgjed_id = :orgjedinica"},
                          {{"orgjedinica"}});
    QueryBankaS =
        NoviUpit(this, "QueryBankaS", {"select ban_naziv from banke", "where ban_id = :banStav"}, {{"banStav"}});

    // A sum without group by returns one row even when no item matches, and then both amounts are
    // null. IsEmpty is therefore false for a statement without items; test the fields for null
    // instead.
    for (auto [query, name, type] :
         {std::tuple{&QueryUkupno, "QueryUkupno", ftInteger}, std::tuple{&QueryUkupno1, "QueryUkupno1", ftFloat}}) {
        *query = NoviUpit(this, name,
                          {"select sum(stav_iznospot) POTRAZNO, sum(stav_iznosdug) DUGOVNO", "from izvod_stavke",
                           "where izvod_head_izv_id = :brIzvoda"},
                          {{"brIzvoda", type}});
        (*query)->AfterOpen = [this](TDataSet *d) { QueryUkupnoAfterOpen(d); };
    }
    // Adds up the amounts kept in the statement heads, not those of the items, over the whole
    // table and without a parameter. No AfterOpen handler is attached here.
    QuerySaldoZR = NoviUpit(this, "QuerySaldoZR",
                            {"select sum(izv_iznospot) POTRAZNO, sum(izv_iznosdug) DUGOVNO", "from izvod_head"});

    // The kind passed must fit the member that takes the query, since the SQL depends on that
    // argument alone.
    QueryPZRObveznici = upitPregleda(this, "QueryPZRObveznici", PregledStavkiIzvoda(TVrstaKomitenta::Obveznik));
    QueryPZRZdrustanova = upitPregleda(this, "QueryPZRZdrustanova", PregledStavkiIzvoda(TVrstaKomitenta::ZdrUstanova));
    QueryPZROrgJedinice = upitPregleda(this, "QueryPZROrgJedinice", PregledStavkiIzvoda(TVrstaKomitenta::OrgJedinica));
    QueryPZROsiguranici = upitPregleda(this, "QueryPZROsiguranici", PregledStavkiIzvoda(TVrstaKomitenta::Osiguranik));
    QueryPZRKomitent = upitPregleda(this, "QueryPZRKomitent", PregledStavkiIzvoda(TVrstaKomitenta::Komitent));
    QueryPregUplDopr = upitPregleda(this, "QueryPregUplDopr", PregledUplataDoprinosa());
}

// QueryUkupno1's too.
void TDMZrRacun::QueryUkupnoAfterOpen(TDataSet *DataSet) { PrikaziIznose(DataSet, {"dugovno", "potrazno"}); }
