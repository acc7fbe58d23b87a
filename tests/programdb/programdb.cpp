/*
 * Brings up the database, the log and the shared data module, and reads back the log and source
 * files. spoji comes before anything that uses DataModule1 or the log, because it creates the one
 * and chooses the file of the other.
 */
#include "programdb.h"

#include "dataaccess/OciDB.h"
#include "platform/core/files.h"
#include "platform/core/registry.h"
#include "platform/testkit/testclient.h"
#include "platform/testkit/uiapp.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace programdb {

const std::string &spoji(const std::string &ime, const std::string &korisnik)
{
    // Runs once per process, so the arguments of later calls have no effect.
    static const std::string baza = [&] {
        testkit::uiApplication();
        const std::string name = testkit::installProgramDatabase(ime, ZEPIK_TEST_OCI_LIBRARY, ime, "ZEPIK");
        PostaviDatotekuLoga(DatotekaLogaPrograma());
        PostaviNivoLoga(3);
        KorisnickoIme = String(korisnik);
        // the shared data module without its creation handler, which would ask for a login
        DataModule1 = new TDataModule1(nullptr);
        // The operator's name serves as the password as well: "OPERATER/OPERATER@ZEPIK".
        DataModule1->DBZozizoviv->SetConnectString(String(korisnik + "/" + korisnik + "@ZEPIK"));
        DataModule1->DBZozizoviv->Connect();
        return name;
    }();
    return baza;
}

std::string tekstLoga()
{
    std::ifstream in(MapPath(DatotekaLoga).toUtf8());
    std::stringstream text;
    // A log not yet written gives an empty text, so its length can be taken before anything is
    // logged.
    text << in.rdbuf();
    return text.str();
}

void postaviJezik(int jezik)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.OpenKey(RegistryPutanja + "\\Korisnik", true);
    if (jezik < 0)
        registry.DeleteValue("Jezik");
    else
        registry.WriteInteger("Jezik", jezik);
}

std::string izvornaDatoteka(const std::string &putanja)
{
    const std::string path = std::string(std::getenv("ZEPIK_SOURCE_DIR")) + "/" + putanja;
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace programdb
