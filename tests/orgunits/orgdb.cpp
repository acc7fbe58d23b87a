#include "orgdb.h"

#include "dataaccess/OciDB.h"
#include "platform/core/files.h"
#include "platform/testkit/testclient.h"
#include "platform/testkit/uiapp.h"
#include "shell/DMOrgJedinice.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <fstream>
#include <sstream>

namespace orgdb {

namespace {

const std::string &imeBaze()
{
    static const std::string name =
        testkit::installProgramDatabase("orgunits", ZEPIK_TEST_OCI_LIBRARY, "orgunits", "ZEPIK");
    return name;
}

}  // namespace

void spoji()
{
    static const bool spojeno = [] {
        testkit::uiApplication();
        imeBaze();
        PostaviDatotekuLoga(DatotekaLogaPrograma());
        PostaviNivoLoga(3);
        KorisnickoIme = "OPERATER";
        // the shared data module without its creation handler, which would ask for a login
        DataModule1 = new TDataModule1(nullptr);
        DataModule1->DBZozizoviv->SetConnectString("OPERATER/OPERATER@ZEPIK");
        DataModule1->DBZozizoviv->Connect();
        DMOrgJed = new TDMOrgJed(nullptr);
        return true;
    }();
    (void)spojeno;
}

dbtest::Session &baza()
{
    static dbtest::Session session = dbtest::superuser(imeBaze());
    return session;
}

std::vector<std::string> stupac(const std::string &sql)
{
    std::vector<std::string> values;
    for (const auto &row : baza().rows(sql))
        values.push_back(row.at(0));
    return values;
}

std::string tekstLoga()
{
    std::ifstream in(MapPath(DatotekaLoga).toUtf8());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace orgdb
