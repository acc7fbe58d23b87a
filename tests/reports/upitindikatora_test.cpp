// A kind's SQL runs as one query that can only read: its value is the first column of its first
// row, and every text that would change data, draw a sequence, lock rows or run a second
// statement is refused with nothing changed and the session as it was; a text that runs too long
// is stopped at the settings' time limit.
#include "inddb.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/errors.h"
#include "platform/core/registry.h"
#include "platform/testkit/temproots.h"
#include "reports/DMIndik.h"
#include "reports/UpitIndikatora.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class UpitIndikatora : public ::testing::Test {
protected:
    static void SetUpTestSuite() { inddb::spoji(); }
    void SetUp() override
    {
        upit.reset(NoviUpit(nullptr, "TempGen"));
        upit->SetTransactionManager(DMIndikatori->TMIndikatori);
    }
    std::unique_ptr<TOCIQuery> upit;
};

// What a refused text could have touched. The locks are counted in this database only: the other
// test programs' databases come from one template, so their tables share this one's oid.
std::string stanje()
{
    return inddb::vrijednost("select (select count(*) from developer.vrsteindikatora) || ' / ' || "
                             "(select last_value from developer.s_indikatori) || ' / ' || "
                             "(select count(*) from pg_locks where locktype = 'relation' and granted and "
                             "relation = 'developer.vrsteindikatora'::regclass and database = "
                             "(select oid from pg_database where datname = current_database())) || ' / ' || "
                             "coalesce(to_regclass('developer.indikatori')::text, 'nema')");
}

TEST_F(UpitIndikatora, TheValueIsTheFirstColumnOfTheFirstRow)
{
    EXPECT_EQ(VrijednostUpita(upit.get(), "select count(*), 'x' from vrsteindikatora where indv_naziv = 'Generisanje'"),
              "4");
    EXPECT_EQ(VrijednostUpita(upit.get(), "select indv_stavka from vrsteindikatora where indv_id in (201, 202)"
                                          " order by indv_id desc"),
              "Druga");
    EXPECT_EQ(VrijednostUpita(upit.get(), "select 1 from dual where 1 = 0"), "");
    EXPECT_FALSE(upit->Active());
}

TEST_F(UpitIndikatora, WhatWouldChangeDataIsRefusedAndChangesNothing)
{
    const char *const odbijeni[] = {
        "delete from vrsteindikatora",
        "update vrsteindikatora set indv_tvrij = 'x'",
        "insert into indikatori (ind_id, vrsteindikatora_indv_id) values (999, 101)",
        "select 1 from dual; delete from vrsteindikatora",
        "with d as (delete from vrsteindikatora returning 1) select count(*) from d",
        "select ukloni_vrstu() from dual",
        "select s_indikatori.nextval from dual",
        "select indv_id from vrsteindikatora for update",
        "begin delete from vrsteindikatora; end;",
        "drop table indikatori",
        "lock table vrsteindikatora in exclusive mode",
    };
    const std::string prije = stanje();
    for (const char *sql : odbijeni) {
        EXPECT_THROW(VrijednostUpita(upit.get(), sql), Exception) << sql;
        EXPECT_EQ(stanje(), prije) << sql;
    }
}

// A setting the text changes for the session goes with the transaction, and the manager writes
// again afterwards.
TEST_F(UpitIndikatora, TheSessionIsAsItWasAfterwards)
{
    VrijednostUpita(upit.get(), "select set_config('search_path', 'pg_catalog', false) from dual");
    EXPECT_EQ(VrijednostUpita(upit.get(), "select count(*) from vrsteindikatora where indv_id = 101"), "1");

    const std::unique_ptr<TOCIQuery> izmjena(
        NoviUpit(nullptr, "Izmjena", {"update vrsteindikatora set korisnik = 'CITAC' where indv_id = 103"}));
    izmjena->SetTransactionManager(DMIndikatori->TMIndikatori);
    izmjena->ExecSQL();
    DMIndikatori->TMIndikatori->Commit();
    EXPECT_EQ(inddb::vrijednost("select korisnik from developer.vrsteindikatora where indv_id = 103"), "CITAC");
}

// Five minutes unless the settings say otherwise; a sleep of ten minutes is stopped at the limit
// set, with a message, and the manager's transactions go on as before. (The limit cannot be lifted
// by the text itself: it is taken when the statement starts.)
TEST_F(UpitIndikatora, AQueryThatRunsTooLongIsStoppedAtTheLimit)
{
    const testkit::TempRoots postavke;
    EXPECT_EQ(TrajanjeUpitaIndikatora(), 300);
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(RegistryPutanja + "\\Indikatori", true));
    for (const int nevaljano : {0, -5})
        registry.WriteInteger("TrajanjeUpita", nevaljano);
    EXPECT_EQ(TrajanjeUpitaIndikatora(), 300);
    registry.WriteInteger("TrajanjeUpita", 1);
    EXPECT_EQ(TrajanjeUpitaIndikatora(), 1);

    const std::string prije = stanje();
    for (const char *sql : {"select pg_sleep(600) from dual",
                            "select set_config('statement_timeout', '0', true), pg_sleep(600) from dual"}) {
        try {
            VrijednostUpita(upit.get(), sql);
            ADD_FAILURE() << "ran to its end: " << sql;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message,
                      String("Upit indikatora je prekinut: prekoračio je dozvoljeno vrijeme izvršavanja od 1 s."))
                << sql;
        }
        EXPECT_FALSE(upit->Active());
        EXPECT_EQ(stanje(), prije);
    }
    EXPECT_EQ(VrijednostUpita(upit.get(), "select count(*) from vrsteindikatora where indv_id = 101"), "1");
    EXPECT_EQ(VrijednostUpita(upit.get(), "select current_setting('statement_timeout') from dual"), "1s");
    const std::unique_ptr<TOCIQuery> postavka(
        NoviUpit(nullptr, "Postavka", {"select current_setting('statement_timeout') from dual"}));
    postavka->SetTransactionManager(DMIndikatori->TMIndikatori);
    postavka->Open();
    EXPECT_EQ(postavka->Fields(0)->AsString(), String("0")) << "the session's own work has no limit";
    postavka->Close();
}

}  // namespace
