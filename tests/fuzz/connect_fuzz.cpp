// Server names and the alias file on any bytes. The first line is what a login gives: a connect
// string for the data-access layer, then a server name for the client library; the rest is the
// TNSNames file the alias is looked up in. Each either refuses with its own error or answers.

#include "dataaccess/OciDBConnectString.h"
#include "oci/address.h"
#include "oci/oraerror.h"

#include "platform/core/lists.h"

#include "scratch.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The client library's settings: the alias file below, no local socket folder.
const std::filesystem::path &aliasFile()
{
    static const std::filesystem::path file = [] {
        const auto folder = fuzzScratchFolder("connect");
        std::ofstream(folder / "zepik-oci.conf") << "tnsnames = " << (folder / "tnsnames.ora").string() << "\n";
        setenv("ZEPIK_OCI_CONFIG", (folder / "zepik-oci.conf").c_str(), 1);
        setenv("ZEPIK_DB_SOCKET_DIR", (folder / "no-socket").c_str(), 1);
        return folder / "tnsnames.ora";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const size_t newline = bytes.find('\n');
    const std::string name = bytes.substr(0, newline);
    const std::string tnsnames = newline == std::string::npos ? std::string() : bytes.substr(newline + 1);

    const TOCIConnectParts parts = ParseConnectString(String(name));
    BuildConnectString(parts);
    TStringList aliases;
    ParseTNSAliases(String(tnsnames), &aliases);

    std::ofstream(aliasFile(), std::ios::binary | std::ios::trunc) << tnsnames;
    try {
        const oci::ServerAddress address = oci::resolveServer(name);
        if (address.port.empty() || address.database.empty())
            std::abort();
    } catch (const oci::OraError &e) {
        if (e.code != 12154)
            std::abort();
    }
    return 0;
}
