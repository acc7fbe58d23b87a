/*
 * Installs the program's database for the client and writes or removes its registry settings; both
 * settings functions work on the same key under HKEY_CURRENT_USER, so clearing removes what
 * writing put there.
 */
#include "tests/programdb/programclient.h"

#include "platform/core/registry.h"
#include "platform/testkit/testclient.h"
#include "shell/ZajednickeFje.h"

namespace programclient {

const std::string &client()
{
    // The initializer runs on the first call; later calls return the same name without installing
    // again.
    static const std::string name = testkit::installProgramDatabase("program", ZEPIK_TEST_OCI_LIBRARY, "zepik");
    return name;
}

void writeCompleteSettings()
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.OpenKey(RegistryPutanja + "\\OrgJedinica", true);
    // Pairs of value name and text; codes such as 12345 are stored as strings too.
    const char *values[][2] = {{"Server", "localhost"},     {"BazniDir", "C:\\"},    {"Naziv", "Općina Centar"},
                               {"Sifra", "12345"},          {"Naziv_kan", "Kanton"}, {"Sifra_kan", "12300"},
                               {"Naziv_fed", "Federacija"}, {"Sifra_fed", "10000"},  {"Nivo", "OPC"}};
    for (const auto &v : values)
        registry.WriteString(v[0], v[1]);
    registry.CloseKey();
    registry.OpenKey(RegistryPutanja + "\\Izvjestaji", true);
    registry.WriteString("Home", "Izvjestaji");
}

void clearSettings()
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.DeleteKey(RegistryPutanja);
}

}  // namespace programclient
