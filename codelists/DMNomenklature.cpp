/*
 * Sets up the queries behind the code list windows from two static tables: one pairs a list's
 * editable select with its record count, the other holds the level queries and the lookups of a
 * single row. The constructor turns the rows of both into queries and stores them in the members.
 * An edited row of a list then passes through three handlers in a fixed order: it is stamped when
 * editing starts, handed to the log before the post and committed after it. The lists share one
 * transaction manager, so a commit for one list closes the work pending there for the others too.
 */
#include "codelists/DMNomenklature.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <initializer_list>

// Not set by the constructor; the creator of the module has to assign it before a window uses the
// queries.
TDMNomenkl *DMNomenkl = nullptr;

namespace {

// One code list: the two members to fill, the names of their components and the table that both
// selects read.
struct Lista {
    TOCIQuery *TDMNomenkl::*query;
    const char *queryName;
    TOCIQuery *TDMNomenkl::*counter;
    const char *counterName;
    // Goes into the SQL text as it stands, both in the count and in the default select, so it must
    // be a plain table name.
    const char *table;
    const char *sql;  // null: "select <table>.* ,<table>.rowid from <table>"
};

// The # operator makes the component names from the member names. Commas inside the SQL strings do
// not split the macro's arguments, so the statement can be passed as one argument.
#define LISTA(table, query, counter, sql)                                                                              \
    {                                                                                                                  \
        &TDMNomenkl::query, #query, &TDMNomenkl::counter, #counter, table, sql                                         \
    }
// Rows with their own sql differ from the default in spacing, except lijekovi, which adds a
// computed id: code, two spaces, lij_id. A new list needs a sysdatum column, because the edit
// handler writes it, unless the constructor exempts the list as it does QueryStrucne_Spreme.
const Lista liste[] = {
    LISTA("statusosig", QueryStatOsig, QueryStatusOsigBrojac, nullptr),
    LISTA("srodstva", QuerySrodstva, QuerySrodstvaBrojac, nullptr),
    LISTA("osnovezdro", QueryOsnovOsig, QueryOsnoveZdrOBrojac, nullptr),
    LISTA("vrsteobv", QueryVrstaObv, QueryVrstaObvBrojac, nullptr),
    LISTA("vrstaust", QueryVrstaUst, QueryVrstaUstBrojac, nullptr),
    LISTA("vrstedok", QueryVrstaDok, QueryVrstaDokBrojac, nullptr),
    LISTA("bodovi", QueryBodovi, QueryBodoviBrojac, nullptr),
    LISTA("banke", QueryBanke, QueryBankeBrojac, nullptr),
    LISTA("esencijalnost", QueryEsencijalnost, QueryEsencijalnostBrojac, nullptr),
    LISTA("nacinprimjene", QueryNacinPrimjene, QueryNacinPrimjeneBrojac, nullptr),
    LISTA("vrsteprihoda", QueryVrstePrihoda, QueryVrstePrihodaBrojac, nullptr),
    LISTA("vrstepot", QueryVrstePot, QueryVrstePotBrojac, nullptr),
    LISTA("budzorg", QueryBudzOrg, QueryBudzOrgBrojac, nullptr),
    LISTA("vrstetroskova", QueryVrsteTroskova, QueryVrsteTroskovaBrojac, nullptr),
    LISTA("odjeljenja", QueryOdjeljenja, QueryOdjeljenjaBrojac, nullptr),
    LISTA("Strucne_Spreme", QueryStrucne_Spreme, QueryStrucne_SpremeBrojac,
          "select Strucne_Spreme.* ,Strucne_Spreme.rowid from Strucne_Spreme"),
    LISTA("drzave", QueryDrzave, QueryDrzaveBrojac, nullptr),
    LISTA("kantoni", QueryKantoni, QueryKantoniBrojac, nullptr),
    LISTA("opcine", QueryOpcine, QueryOpcineBrojac, "select opcine.* ,opcine.rowid  from opcine "),
    LISTA("zip", QueryZip, QueryZipBrojac, "select  zip.* ,zip.rowid  from zip "),
    LISTA("valute", QueryValute, QueryValuteBrojac, nullptr),
    LISTA("proizlijekova", QueryProizLijekova, QueryProizLijekovaBrojac, nullptr),
    LISTA("obliklijeka", QueryOblikLijeka, QueryOblikLijekaBrojac, nullptr),
    LISTA("grupebol", QueryGrupeBol, QueryGrupeBolBrojac, nullptr),
    LISTA("bolesti", QueryBolesti, QueryBolestiBrojac, "select bolesti.*, bolesti.rowid from bolesti"),
    LISTA("specijalnosti", QuerySpecijalnosti, QuerySpecijalnostiBrojac, nullptr),
    LISTA("ortpomagala", QueryPomagala, QueryPomagalaBrojac, nullptr),
    LISTA("uzroknesposob", QueryUzrNesposob, QueryUzrNesposobBrojac, nullptr),
    LISTA("djelatnosti", QueryDjelatnosti, QueryDjelatnostiBrojac,
          "select djelatnosti.*, djelatnosti.rowid from djelatnosti"),
    LISTA("zanimanja", QueryZanimanja, QueryZanimanjaBrojac, "select zanimanja.*, zanimanja.rowid from zanimanja"),
    LISTA("zdrusluge", QueryUsluge, QueryUslugeBrojac, "select zdrusluge.*, zdrusluge.rowid from zdrusluge"),
    LISTA("lijekovi", QueryLijekovi, QueryLijekoviBrojac,
          "select lij_atcid || '  ' ||  lij_id as id, lijekovi.*, lijekovi.rowid from lijekovi "),
};
#undef LISTA

// A query without handlers: the constructor attaches none to these, so a row posted through one of
// them is neither stamped nor committed here.
struct Upit {
    TOCIQuery *TDMNomenkl::*query;
    const char *name;
    std::initializer_list<const char *> lines;
    std::initializer_list<TParametarUpita> params;
};

// The two brace lists travel in the variable part, because the preprocessor splits arguments at
// commas inside braces; __VA_ARGS__ puts them back together with their commas.
#define UPIT(query, ...)                                                                                               \
    {                                                                                                                  \
        &TDMNomenkl::query, #query, __VA_ARGS__                                                                        \
    }
// The level queries find the tree in the codes themselves: the length of a code gives its level
// and its first characters name the parent. For djelatnosti the lengths are 2, 3 and 5, so '12345'
// is listed under :ParNivo2 '123', and '123' under :ParNivo1 '12'. The lengths are 1, 2, 3, 4 and
// 7 or 8 for zanimanja, 1, 3, 4 and 6 for zdrusluge, and 1, 3, 5 and 7 for lijekovi, whose last
// level is testQuery. A code of another length appears in no level. The parent's code has to be
// bound in full, since substr is compared for equality.
const Upit upiti[] = {
    UPIT(QueryImeKantona, {"select kan_naziv  from kantoni where ((kan_status = '1') and (kan_id = :ParKantonId))"},
         {"ParKantonId"}),
    UPIT(QueryImeOpcine, {"select opc_naziv  from opcine where ((opc_status = '1') and (opc_id = :ParOpcinaId)) "},
         {"ParOpcinaId"}),
    UPIT(QueryGrupeBolesti, {"select grupebol.*, grupebol.rowid from grupebol where gbol_status = '1'"}, {}),
    UPIT(QueryGRBolIzbor,
         {"select grupebol.*, grupebol.rowid from grupebol ", "where ", "gbol_status = '1' and ",
          "gbol_id =   :IzborGrupe"},
         {"IzborGrupe"}),
    UPIT(QueryDjelatnostiNivo1,
         {"select djelatnosti.* , djelatnosti.rowid from djelatnosti ", "where length(dje_id) = 2 ", "order by dje_id"},
         {}),
    UPIT(QueryDjelatnostiNivo2,
         {"select djelatnosti.*, djelatnosti.rowid  ", "from djelatnosti  where ", "length(dje_id) = 3 ",
          "and substr(dje_id, 1,2 ) = :ParNivo1 ", "order by dje_id"},
         {"ParNivo1"}),
    UPIT(QueryDjelatnostiNivo3,
         {"select djelatnosti.* , djelatnosti.rowid  ", "from djelatnosti  where length(dje_id) = 5 and ",
          "substr(dje_id, 1, 3) =:ParNivo2", "order by dje_id"},
         {"ParNivo2"}),
    UPIT(QueryZanimanjaNivo1,
         {"select zanimanja.* , zanimanja.rowid from zanimanja ", "where length(zan_id) = 1", "order by zan_id"}, {}),
    UPIT(QueryZanimanjaNivo2,
         {"select zanimanja.*, zanimanja.rowid  ", "from zanimanja  where ", "length(zan_id) = 2 ",
          "and substr(zan_id, 1,1) = :ParNivo1 ", "order by zan_id"},
         {"ParNivo1"}),
    UPIT(QueryZanimanjaNivo3,
         {"select zanimanja.* , zanimanja.rowid  ", "from zanimanja  where length(zan_id) = 3 and ",
          "substr(zan_id, 1, 2) =:ParNivo2", "order by zan_id"},
         {"ParNivo2"}),
    UPIT(QueryZanimanjaNivo4,
         {"select zanimanja.* , zanimanja.rowid  ", "from zanimanja  where length(zan_id) = 4 and ",
          "substr(zan_id, 1, 3) =:ParNivo3", "order by zan_id"},
         {"ParNivo3"}),
    UPIT(QueryZanimanjaNivo5,
         {"select zanimanja.* , zanimanja.rowid  ",
          "from zanimanja  where ((length(zan_id) = 7) or (length(zan_id) = 8)) and ",
          "substr(zan_id, 1, 4) =:ParNivo4 ", "order by zan_id"},
         {"ParNivo4"}),
    UPIT(QueryUslugeNivo1,
         {"select zdrusluge.* , zdrusluge.rowid from zdrusluge", "where length(zdrusl_id) = 1", "order by zdrusl_id"},
         {}),
    UPIT(QueryUslugeNivo2,
         {"select zdrusluge.*, zdrusluge.rowid  ", "from zdrusluge  where ", "length(zdrusl_id) = 3 ",
          "and substr(zdrusl_id, 1,1) = :ParamNivo1 ", "order by zdrusl_id"},
         {"ParamNivo1"}),
    UPIT(QueryUslugeNivo3,
         {"select zdrusluge.* , zdrusluge.rowid  ", "from zdrusluge  where length(zdrusl_id) = 4 and ",
          "substr(zdrusl_id, 1, 3) =:ParamNivo2", "order by zdrusl_id"},
         {"ParamNivo2"}),
    UPIT(QueryUslugeNivo4,
         {"select zdrusluge.* , zdrusluge.rowid  ", "from zdrusluge  where length(zdrusl_id) = 6 and ",
          "substr(zdrusl_id, 1, 4) =    :ParamNivo3", "order by zdrusl_id"},
         {"ParamNivo3"}),
    UPIT(
        QueryUslugeBod,
        {"select bod_id, bod_opis_h, bod_opis_b, bod_vri  from bodovi where ((bod_status = '1') and ( bod_id = :ParBodId)) "},
        {"ParBodId"}),
    UPIT(QueryLijekoviNivo1,
         {"select lijekovi.* , lijekovi.rowid from lijekovi", "where length(lij_atcid) = 1", "order by lij_atcid"}, {}),
    UPIT(QueryLijekoviNivo2,
         {"select lijekovi.*, lijekovi.rowid  ", "from lijekovi  where ", "length(lij_atcid) = 3 ",
          "and substr(lij_atcid, 1,1) = :ParamNivo1 ", "order by lij_atcid"},
         {"ParamNivo1"}),
    UPIT(QueryLijekoviNivo3,
         {"select lijekovi.*, lijekovi.rowid  ", "from lijekovi  where ", "length(lij_atcid) = 5 ",
          "and substr(lij_atcid, 1,3) = :ParamNivo2 ", "order by lij_atcid"},
         {"ParamNivo2"}),
    UPIT(testQuery,
         {"select lij_atcid || '  ' || lij_id as id, lijekovi.*  , lijekovi.rowid  ", "from lijekovi  where ",
          "length(lij_atcid) = 7 ", "and substr(lij_atcid, 1,5) = :ParamNivo3", "order by lij_atcid, lij_id"},
         {"ParamNivo3"}),
    UPIT(QueryLijekoviProizv,
         {"select pro_id, pro_naziv, pro_status from proizlijekova",
          " where ((pro_status = '1') and (pro_id = :ParProId)) "},
         {"ParProId"}),
    UPIT(QueryLijekoviOblik,
         {"select obl_id, obl_opis_h, obl_opis_b  from obliklijeka",
          " where ((obl_status = '1') and (obl_id = :ParOblId)) "},
         {"ParOblId"}),
    UPIT(QueryLijekoviPrimjena,
         {"select nacp_id, nacp_opis_h, nacp_opis_b  from nacinprimjene",
          " where ((nacp_status = '1') and (nacp_id = :ParNacinId)) "},
         {"ParNacinId"}),
    UPIT(QueryLijekoviEsencijalni,
         {"select ese_id, ese_opis_h, ese_opis_b, ese_skrn  from esencijalnost",
          " where ((ese_status = 1) and (ese_id = :ParEseId)) "},
         {"ParEseId"}),
    UPIT(QueryLijekoviVrstaBoda,
         {"select bod_id, bod_opis_h,bod_opis_b, bod_vri  from bodovi",
          " where ((bod_status = 1) and (bod_id = :ParBodId)) "},
         {"ParBodId"}),
    UPIT(QueryLijekoviUsluge,
         {"select zdrusl_id, zdrusl_nazivh, zdrusl_nazivb, zdrusl_brbodova,bodovi_bod_id  from zdrusluge",
          " where ((zdrusl_status = 1) and (zdrusl_id = :ParZdruslugeId)) "},
         {"ParZdruslugeId"}),
};
#undef UPIT

}  // namespace

// The transaction manager is created first; both loops then fill the query members from the
// tables. A member that has a row in neither table is given no query here.
TDMNomenkl::TDMNomenkl(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMNomenkl");
    TransManag1 = new TOCITransactionManager(this);
    TransManag1->SetName("TransManag1");
    TransManag1->SetDatabaseName(BazaZozizoviv);

    for (const Lista &l : liste) {
        // A String and not the char pointer, so that the + signs below join text.
        const String table = l.table;
        TOCIQuery *query = this->*l.query = NoviUpit(this, l.queryName);
        // With a null sql the row for banke gives "select banke.* ,banke.rowid from banke". The
        // row id is named apart because * does not include it.
        query->SQL().Add(l.sql ? String(l.sql) : "select " + table + ".* ," + table + ".rowid from " + table);
        TOCIQuery *counter = this->*l.counter = NoviUpit(this, l.counterName);
        // Counts all rows of the table whatever their status, as the list's select also has no
        // condition. The number is read from the field brojac.
        counter->SQL().Add("select count (*) as brojac from " + table);
        // Compared by member pointer, so the spelling of the table name does not matter. The test
        // stands after the counter is made: moved higher up, it would leave the qualification list
        // without one.
        if (l.query == &TDMNomenkl::QueryStrucne_Spreme)
            continue;  // the qualification list relies on the session's automatic commit
        // The handlers capture this, so the queries must not outlive the module, which is passed
        // to NoviUpit as their owner.
        query->AfterEdit = [this](TDataSet *d) { TableQueryAfterEdit(d); };
        query->BeforePost = [this](TDataSet *d) { TableQueryBeforePost(d); };
        query->AfterPost = [this](TDataSet *d) { TableQueryAfterPost(d); };
    }
    for (const Upit &u : upiti) {
        this->*u.query = NoviUpit(this, u.name, u.lines, u.params);
    }
}

// The stamp is the moment when editing began, not the moment of saving. It is set here because a
// field can be written only while its row is being edited or inserted.
void TDMNomenkl::TableQueryAfterEdit(TDataSet *DataSet) { DataSet->FieldByName("sysdatum")->SetAsDateTime(Now()); }

// Runs before the row reaches the database, so a row that the database then refuses may already be
// in the log.
void TDMNomenkl::TableQueryBeforePost(TDataSet *DataSet)
{
    ZapisiSlogULog(DataSet);  // writes at log level 3 only
}

// A failed post does not get here, so nothing is committed for it. The commit covers all that is
// pending on TransManag1, not just this row. No delete handler is attached in the constructor, so
// deletes do not pass through this commit.
void TDMNomenkl::TableQueryAfterPost(TDataSet *) { TransManag1->Commit(); }
