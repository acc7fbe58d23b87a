#include "platform/testkit/testdb.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace testkit {

std::map<std::string, std::string> readKeyValueFile(const std::string &path)
{
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

std::string scratchFolder(const std::string &prefix)
{
    struct Folders {
        std::vector<std::string> paths;
        ~Folders()
        {
            std::error_code ignored;
            for (const auto &path : paths)
                std::filesystem::remove_all(path, ignored);
        }
    };
    static Folders folders;
    std::string pattern = (std::filesystem::temp_directory_path() / ("zepik-" + prefix + ".XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a folder like " + pattern);
    folders.paths.push_back(pattern);
    return pattern;
}

std::string TestCluster::conninfo(const std::string &database) const
{
    return "host='" + host + "' port='" + port + "' user='" + user + "' password='" + password + "' dbname='" +
           database + "'";
}

const TestCluster &cluster()
{
    static const TestCluster instance = [] {
        const char *path = std::getenv("ZEPIK_TEST_DB_ENV");
        if (!path || !*path)
            throw std::runtime_error("ZEPIK_TEST_DB_ENV is not set: run the test through ctest");
        auto v = readKeyValueFile(path);
        if (v["PGHOST"].empty())
            throw std::runtime_error(std::string("no test cluster described in ") + path);
        return TestCluster{v["PGHOST"], v["PGPORT"], v["PGUSER"], v["PGPASSWORD"], v["PGDATABASE"]};
    }();
    return instance;
}

namespace {

// Runs one statement as the superuser and hands back its result.
std::unique_ptr<PGresult, decltype(&PQclear)> run(const std::string &database, const std::string &sql)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(cluster().conninfo(database).c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(conn.get()));
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn.get(), sql.c_str()), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(res.get()));
    return res;
}

}  // namespace

void execSql(const std::string &database, const std::string &sql) { run(database, sql); }

std::string scalarSql(const std::string &database, const std::string &sql)
{
    const auto res = run(database, sql);
    return PQntuples(res.get()) > 0 && PQnfields(res.get()) > 0 ? PQgetvalue(res.get(), 0, 0) : "";
}

namespace {

// The databases a test program made, dropped when it ends unless a test failed: forty test
// programs' copies would otherwise fill the cluster's disk until the whole run ends. Other
// programs (the benchmarks' kept data sets) keep theirs.
struct MadeDatabases {
    // Opened with the first database: at the end libpq could no longer connect, its crypto
    // library being cleaned up before this.
    PGconn *server = nullptr;
    std::vector<std::string> names;
    bool drop = false;

    ~MadeDatabases()
    {
        // connections the program never closed (objects it leaves to the end) are ended
        if (drop && PQstatus(server) == CONNECTION_OK)
            for (const auto &name : names)
                PQclear(PQexec(server, ("drop database if exists \"" + name + "\" with (force)").c_str()));
        PQfinish(server);
    }
};

MadeDatabases &madeDatabases()
{
    static MadeDatabases made;
    return made;
}

std::string copyOf(const std::string &templateDatabase, const std::string &requested)
{
    // A program run in shares side by side (zepik_test's SHARDS) makes the same copies in each:
    // under one name a share's fresh copy would drop the database another share is working in.
    const char *share = std::getenv("GTEST_SHARD_INDEX");
    const std::string name = share && *share ? requested + "_" + share : requested;
    MadeDatabases &made = madeDatabases();
    if (!made.server)
        made.server = PQconnectdb(cluster().conninfo("postgres").c_str());
    if (std::find(made.names.begin(), made.names.end(), name) == made.names.end())
        made.names.push_back(name);
    execSql("postgres", "drop database if exists \"" + name + "\" with (force)");
    execSql("postgres", "create database \"" + name + "\" template \"" + templateDatabase + "\"");
    // A template copy does not carry the database's own settings (search_path and the like).
    execSql("postgres", "do $$ declare s text; begin "
                        "for s in select unnest(setconfig) from pg_db_role_setting r join pg_database d "
                        "on d.oid = r.setdatabase where d.datname = '" +
                            templateDatabase +
                            "' and r.setrole = 0 loop "
                            "perform set_config(split_part(s, '=', 1), substr(s, strpos(s, '=') + 1), false); "
                            "execute format('alter database %I set %s from current', '" +
                            name +
                            "', split_part(s, '=', 1)); "
                            "end loop; end $$");
    // Nor its rights (who may connect, who may make temporary objects).
    execSql("postgres", "do $$ declare a record; begin "
                        "execute format('revoke all on database %I from public', '" +
                            name +
                            "'); "
                            "for a in select x.grantee, x.privilege_type from pg_database d, "
                            "aclexplode(coalesce(d.datacl, acldefault('d', d.datdba))) x where d.datname = '" +
                            templateDatabase +
                            "' loop "
                            "execute format('grant %s on database %I to %s', a.privilege_type, '" +
                            name +
                            "', case when a.grantee = 0 then 'public' else a.grantee::regrole::text end); "
                            "end loop; end $$");
    return name;
}

}  // namespace

void dropMadeDatabasesAtExit() { madeDatabases().drop = true; }

void keepMadeDatabases() { madeDatabases().drop = false; }

std::string freshDatabase(const std::string &name) { return copyOf(cluster().templateDatabase, name); }

std::string freshJsDatabase(const std::string &name) { return copyOf("js_template", name); }

}  // namespace testkit
