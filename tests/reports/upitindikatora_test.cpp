// A kind's SQL runs as one query that can only read: its value is the first column of its first
// row, and every text that would change data, draw a sequence, lock rows or run a second
// statement is refused with nothing changed and the session as it was.
#include "inddb.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/errors.h"
#include "reports/DMIndik.h"
#include "reports/UpitIndikatora.h"
#include "shell/NoviUpit.h"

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

    const std::unique_ptr<TOCIQuery> izmjena(NoviUpit(nullptr, "Izmjena",
                                                      {"update vrsteindikatora set korisnik = 'CITAC' where indv_id = 103"}));
    izmjena->SetTransactionManager(DMIndikatori->TMIndikatori);
    izmjena->ExecSQL();
    DMIndikatori->TMIndikatori->Commit();
    EXPECT_EQ(inddb::vrijednost("select korisnik from developer.vrsteindikatora where indv_id = 103"), "CITAC");
}

}  // namespace
