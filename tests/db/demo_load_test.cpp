// The demo's load (scripts/db start): a start cut short in the middle of it, here by a fault at
// the point a kill would meet, leaves what the next start completes: the RAS file waiting in the
// import folder, the second database's persons with their insurance periods.
#include "pq.h"

#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string contents(const std::string &path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The import folder cannot be made (a file stands in its place), so the load stops after the
// demo's data, before its RAS file. The next start writes the file that is missing or empty,
// unless the program has imported it and so taken it from the folder.
TEST(DemoLoad, TheNextStartWritesTheRasFileAStartCutShortLeft)
{
    const std::string database = testkit::freshDatabase("db_demo_ras"), folder = testkit::scratchFolder("db_demo_ras"),
                      imports = folder + "/ras";
    std::ofstream{imports};
    EXPECT_THROW(testkit::runLoader({"demo_bootstrap", database, imports + "/BAN33926.ras"}), std::runtime_error);
    ASSERT_EQ(dbtest::superuser(database).value("select count(*) > 0 from developer.osiguranici"), "t")
        << "the demo's data went in";
    fs::remove(imports);
    fs::create_directory(imports);
    testkit::runLoader({"demo_ras_file", database, folder + "/whole.ras"});
    ASSERT_GT(fs::file_size(folder + "/whole.ras"), 0u);

    struct Case {
        const char *what, *file;
        bool empty, written;
    } const cases[] = {
        {"missing", "BAN33926.ras", false, true},
        {"left empty", "BAN33926.ras", true, true},
        {"imported by the program (as the demo's earlier file)", "BAN31426.ras", false, false},
    };
    for (const auto &c : cases) {
        const std::string path = imports + "/" + c.file;
        fs::remove(path);
        if (c.empty)
            std::ofstream{path};
        testkit::runLoader({"demo_bootstrap", database, path});
        const std::string whole = contents(folder + "/whole.ras");
        EXPECT_EQ(fs::exists(path) ? fs::file_size(path) : 0, c.written ? whole.size() : 0) << c.what;
        EXPECT_TRUE(!c.written || contents(path) == whole) << c.what;
    }
    std::vector<std::string> left;
    for (const auto &entry : fs::directory_iterator(imports))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"BAN33926.ras"}) << "nothing else is left there";
}

// Written again over a file that is there, the RAS file is whole or not touched: a write that
// fails (here on a database without payers) leaves the earlier file as it was.
TEST(DemoLoad, ARasFileIsNeverLeftCutShort)
{
    const std::string folder = testkit::scratchFolder("db_demo_ras_kept"), path = folder + "/BAN33926.ras";
    std::ofstream(path, std::ios::binary) << "earlier\r\n";
    EXPECT_THROW(testkit::runLoader({"demo_ras_file", testkit::freshJsDatabase("db_demo_ras_kept"), path}),
                 std::runtime_error);
    EXPECT_EQ(contents(path), "earlier\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "nothing is left beside it";
}

// The second database's demo persons and their insurance periods go in together or not at all;
// here the periods' insert fails, as a start killed after the persons' would have left them.
TEST(DemoLoad, TheJsDemoPersonsComeWithTheirPeriodsOrNotAtAll)
{
    const std::string js = testkit::freshJsDatabase("db_demo_js");
    auto db = dbtest::superuser(js);
    db.rows("delete from developer.trajanje_osiguranja; delete from developer.osiguranici; "
            "alter table developer.trajanje_osiguranja add constraint db_t_fault check (false) not valid");
    EXPECT_THROW(testkit::runLoader({"js_bootstrap", js}), std::runtime_error);
    EXPECT_EQ(db.value("select count(*) from developer.osiguranici"), "0");

    db.rows("alter table developer.trajanje_osiguranja drop constraint db_t_fault");
    testkit::runLoader({"js_bootstrap", js});
    EXPECT_EQ(db.value("select count(*) || ' persons, ' || (select count(*) from developer.trajanje_osiguranja) || "
                       "' periods' from developer.osiguranici"),
              "13 persons, 14 periods");
}

}  // namespace
