// The assessment run on the demo data: what the bakery of the demo owes, as computed by hand from
// its registrations and the minimum bases, and the run repeated gives the same assessments.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dbtest::Rows;

class Zaduzenje : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database_ = testkit::freshDatabase("db_zaduzenje");
        dbtest::runSqlFile(database_, dbtest::sourceFile("db/demo/data.sql"));
    }
    dbtest::Session db_ = dbtest::superuser(database_);
    static std::string database_;
};
std::string Zaduzenje::database_;

// The bakery "Pekara Lipa" (4200000000999) and the minimum bases of the demo: basis A owes 52,50
// a month in 2025 and 55,00 in 2026, basis B 47,50 in 2026; its member's basis AO has none.
//   Kemal Lipović, A, from 15.11.2025, open           2025-11 .. 2026-12
//   Mersiha Lipović, his wife, AO                      nothing
//   Edo Bajrić, A, 01.12.2025 .. 10.01.2026            2025-12, 2026-01
//   Dina Kapetanović, B, from 01.02.2026, open         2026-02 .. 2026-12
TEST_F(Zaduzenje, TheBakeryOwesWhatItsRegistrationsAndTheBasesGive)
{
    auto developer = dbtest::logon("DEVELOPER", database_);
    ASSERT_TRUE(developer->ok()) << developer->error();
    ASSERT_EQ(developer->run("begin DEVELOPER.ZADUZENJE; end;"), OCI_SUCCESS) << developer->error();
    ASSERT_EQ(developer->commit(), OCI_SUCCESS);

    const std::string bakery = "from developer.dug where dug_obveznik = '4200000000999'";
    EXPECT_EQ(db_.rows("select dug_godina, dug_mjesec, dug_osnov, dug_iznos " + bakery +
                       " and dug_godina || dug_mjesec <= '202602' order by 1, 2, 3"),
              (Rows{{"2025", "11", "A", "52.50"},
                    {"2025", "12", "A", "105.00"},
                    {"2026", "01", "A", "110.00"},
                    {"2026", "02", "A", "55.00"},
                    {"2026", "02", "B", "47.50"}}));
    // March to December: 10 months of A and B each.
    EXPECT_EQ(db_.rows("select count(*), sum(dug_iznos) " + bakery), (Rows{{"25", "1395.00"}}));

    // A second run computes the same assessments afresh.
    const std::string all = "select count(*), sum(dug_iznos) from developer.dug";
    const auto first = db_.rows(all);
    EXPECT_GT(std::stoi(first[0][0]), 500);
    ASSERT_EQ(developer->run("begin DEVELOPER.ZADUZENJE; end;"), OCI_SUCCESS) << developer->error();
    ASSERT_EQ(developer->commit(), OCI_SUCCESS);
    EXPECT_EQ(db_.rows(all), first);
}

// A month is owed when the insurance covers any day of it: a row from the last day of a month to
// the first of another owes both of them and every month between.
TEST_F(Zaduzenje, AMonthIsOwedForAnyDayOfItsInsurance)
{
    db_.rows("set search_path = developer, oracle, pg_catalog, public;"
             "insert into obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, orgjedinice_orgjed_id) values"
             " ('4200000000998', '4200000000', 'Kiosk Rub d.o.o.', 'PRL', '10900');"
             "insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status) values"
             " ('3011980170001', 'Amar', 'Rubić', '1');"
             "insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
             " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum, osnovezdro_osn_id) values"
             " ('4200000000998', '3011980170001', '3011980170001', '2025-11-30', '2025-11-30', '2026-01-01', 'A')");
    auto developer = dbtest::logon("DEVELOPER", database_);
    ASSERT_TRUE(developer->ok()) << developer->error();
    ASSERT_EQ(developer->run("begin DEVELOPER.ZADUZENJE; end;"), OCI_SUCCESS) << developer->error();
    ASSERT_EQ(developer->commit(), OCI_SUCCESS);
    EXPECT_EQ(db_.rows("select dug_godina, dug_mjesec, dug_iznos from developer.dug "
                       "where dug_obveznik = '4200000000998' order by 1, 2"),
              (Rows{{"2025", "11", "52.50"}, {"2025", "12", "52.50"}, {"2026", "01", "55.00"}}));
}

// The program runs the assessment through a stored-procedure data set, which has the client
// library describe the schema DEVELOPER as a package and finds the procedure without arguments.
TEST_F(Zaduzenje, TheRunIsDescribedAsAProcedureOfTheSchema)
{
    auto developer = dbtest::logon("DEVELOPER", database_);
    ASSERT_TRUE(developer->ok()) << developer->error();
    const auto &lib = ocitest::lib();
    OCIDescribe *d = nullptr;
    lib.OCIHandleAlloc(developer->env, reinterpret_cast<void **>(&d), OCI_HTYPE_DESCRIBE, 0, nullptr);
    std::string name = "DEVELOPER";
    ASSERT_EQ(lib.OCIDescribeAny(developer->svc, developer->err, name.data(), static_cast<ub4>(name.size()),
                                 OCI_OTYPE_NAME, 0, OCI_PTYPE_UNK, d),
              OCI_SUCCESS)
        << developer->error();
    void *package = nullptr, *subprograms = nullptr;
    lib.OCIAttrGet(d, OCI_HTYPE_DESCRIBE, &package, nullptr, OCI_ATTR_PARAM, developer->err);
    lib.OCIAttrGet(package, OCI_DTYPE_PARAM, &subprograms, nullptr, OCI_ATTR_LIST_SUBPROGRAMS, developer->err);
    ub2 count = 0;
    lib.OCIAttrGet(subprograms, OCI_DTYPE_PARAM, &count, nullptr, OCI_ATTR_NUM_PARAMS, developer->err);
    ub2 arguments = 99;
    for (ub2 i = 0; i < count; ++i) {
        void *p = nullptr, *list = nullptr;
        OraText *text = nullptr;
        ub4 length = 0;
        lib.OCIParamGet(subprograms, OCI_DTYPE_PARAM, developer->err, &p, i);
        lib.OCIAttrGet(p, OCI_DTYPE_PARAM, &text, &length, OCI_ATTR_NAME, developer->err);
        if (std::string(reinterpret_cast<char *>(text), length) != "ZADUZENJE")
            continue;
        lib.OCIAttrGet(p, OCI_DTYPE_PARAM, &list, nullptr, OCI_ATTR_LIST_ARGUMENTS, developer->err);
        lib.OCIAttrGet(list, OCI_DTYPE_PARAM, &arguments, nullptr, OCI_ATTR_NUM_PARAMS, developer->err);
    }
    EXPECT_EQ(arguments, 0) << "ZADUZENJE among " << count << " subprograms";
    lib.OCIHandleFree(d, OCI_HTYPE_DESCRIBE);
}

}  // namespace
