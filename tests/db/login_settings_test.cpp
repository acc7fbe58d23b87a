// Whatever a login stores for its own role (ALTER ROLE ... SET), any setting the server lets it
// set, its sessions through the client library answer as any other's and go on after an error:
// the shared quick-registration login's at every desk too.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using dbtest::Rows;

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

std::string quoted(const std::string &text, char quote)
{
    std::string out(1, quote);
    for (char c : text)
        out += c == quote ? std::string(2, quote) : std::string(1, c);
    return out + quote;
}

// Values other than the setting's own (name, type, setting, least, greatest, choices), the most
// disruptive first: the least a number may be (or the one above, a time limit of a millisecond,
// when it is the least), the other truth, another choice, texts of the forms the settings take.
std::vector<std::string> otherValues(const std::vector<std::string> &s)
{
    const std::string &type = s[1], &setting = s[2], &least = s[3], &greatest = s[4];
    std::vector<std::string> values;
    if (type == "bool")
        values = {setting == "on" ? "off" : "on"};
    else if (type == "integer")
        values = {setting == least ? std::to_string(std::stoll(least) + 1) : least};
    else if (type == "real")
        values = {setting == least ? greatest : least};
    else if (type == "enum")
        values = split(s[5], '|');
    else
        values = {"x", "SQL, MDY", "C", "POSIX", "XXX-167", "Australia", "all", "view", "LATIN2"};
    std::erase(values, setting);
    return values;
}

// Through the server's own list of its settings, each an extension defines among them: every
// one the login may set is stored for its role in this database, with a value of its own (a
// setting of a transaction the server stores for no one). Returns those the test has no value
// for that the server takes.
std::vector<std::string> storeOtherValues(dbtest::Session &login, const std::string &database)
{
    login.rows("select oracle.sysdate(); do $$ begin end $$");  // the extensions' settings defined
    std::vector<std::string> unset;
    for (const auto &s : login.rows("select name, vartype, setting, min_val, max_val, "
                                    "array_to_string(enumvals, '|') from pg_settings "
                                    "where context = 'user' or (context = 'superuser' and "
                                    "has_parameter_privilege(name, 'SET')) order by name")) {
        std::string refused = "22023";  // invalid_parameter_value
        for (const auto &value : otherValues(s))
            if (refused == "22023")
                refused = login.errorState("alter role current_user in database " + quoted(database, '"') + " set " +
                                           quoted(s[0], '"') + " = " + quoted(value, '\''));
        if (refused == "22023")
            unset.push_back(s[0]);
    }
    return unset;
}

// Every setting the login may set as its session through the client library has it, once the
// program's extensions have defined theirs.
Rows settingsThroughLogon(const std::string &login, const std::string &database)
{
    auto client = dbtest::logon(login, database);
    EXPECT_TRUE(client->ok()) << login << ": " << client->error();
    if (!client->ok())
        return {};
    client->rows("select db_t_plpgsql(), sysdate from dual");
    return client->rows("select name, setting from pg_settings where context = 'user' or "
                        "(context = 'superuser' and has_parameter_privilege(name, 'SET')) order by name");
}

std::string valueOf(const Rows &settings, const std::string &name)
{
    for (const auto &s : settings)
        if (s[0] == name)
            return s[1];
    return {};
}

// The settings whose values differ (name, value, the other's value), and those only one has.
Rows differences(const Rows &settings, const Rows &others)
{
    Rows out;
    for (const auto &s : settings)
        if (const std::string other = valueOf(others, s[0]); other != s[1])
            out.push_back({s[0], s[1], other});
    for (const auto &o : others)
        if (valueOf(settings, o[0]).empty() && !o[1].empty())
            out.push_back({o[0], "", o[1]});
    return out;
}

TEST(LoginSettings, NoneALoginStoresForItselfChangesAnAnswerOrEndsItsSession)
{
    struct Case {
        std::string database, login;
    } const cases[] = {{testkit::freshDatabase("db_login_settings"), "DB_T_SETTINGS"},
                       {testkit::freshJsDatabase("db_login_settings_js"), "PRIJAVEJS"}};
    testkit::execSql(cases[0].database, "set client_min_messages = warning; drop role if exists \"DB_T_SETTINGS\"; "
                                        "create role \"DB_T_SETTINGS\" login password 'DB_T_SETTINGS'");
    for (const auto &c : cases) {
        auto db = dbtest::superuser(c.database);
        EXPECT_EQ(db.rows("select extname from pg_extension order by 1"), (Rows{{"orafce"}, {"plpgsql"}}))
            << "each extension defines its settings once loaded: load a new one here and at logon (oci/logon.cpp)";
        db.rows("create function public.db_t_plpgsql() returns integer language plpgsql as $$ begin return 1; end $$");
        const Rows unstored = settingsThroughLogon(c.login, c.database);
        ASSERT_FALSE(unstored.empty());
        {
            auto login = dbtest::demoLogin(c.login, c.database);
            ASSERT_TRUE(login.ok()) << login.connectError();
            EXPECT_EQ(storeOtherValues(login, c.database), std::vector<std::string>{})
                << c.login << ": give the test a value each of these takes";
        }
        ASSERT_EQ(
            db.value("select exists (select from pg_db_role_setting s, unnest(s.setconfig) v where s.setrole = '\"" +
                     c.login + "\"'::regrole and v = 'exit_on_error=on')"),
            "t");

        auto client = dbtest::logon(c.login, c.database);
        ASSERT_TRUE(client->ok()) << c.login << ": " << client->error();
        const std::string at = c.database + ": " + c.login;
        EXPECT_EQ(client->rows("select 7 from dual"), (Rows{{"7"}})) << at << ": " << client->error();
        EXPECT_EQ(client->run("select nepostojeca from dual"), OCI_ERROR) << at;
        EXPECT_EQ(client->errorCode(), 904) << at << ": " << client->error();
        EXPECT_EQ(client->rows("select 'a''b\\c', 8 from dual"), (Rows{{"a'b\\c", "8"}}))
            << at << ": " << client->error();
        EXPECT_EQ(client->rows("select to_char(cast('01.03.2024' as date), 'YYYY-MM-DD'), "
                               "to_char(sysdate, 'YYYY-MM-DD HH24'), 1/3, 7/2 from dual"),
                  (Rows{{"2024-03-01",
                         db.value("select to_char(pg_catalog.timezone('Europe/Sarajevo', now()), 'YYYY-MM-DD HH24')"),
                         ".3333333333333333333333333333333333333333", "3.5"}}))
            << at << ": " << client->error();
        EXPECT_EQ(client->rows("select db_t_plpgsql() from dual"), (Rows{{"1"}})) << at << ": " << client->error();
        // and nothing else the login stored is in force, an extension's setting neither: each is what
        // the session had before the login stored anything, what the server's command line or
        // configuration file gives included
        EXPECT_EQ(client->rows("select name from pg_settings where source in ('user', 'database user') order by 1"),
                  Rows{})
            << at;
        EXPECT_EQ(differences(settingsThroughLogon(c.login, c.database), unstored), Rows{}) << at;
        // the server's own value stored is the server's own value: the words' stems are found
        const std::string searchConfig = valueOf(unstored, "default_text_search_config");
        ASSERT_FALSE(searchConfig.empty());
        db.rows("alter role \"" + c.login + "\" in database \"" + c.database +
                "\" set default_text_search_config = " + quoted(searchConfig, '\''));
        EXPECT_EQ(dbtest::logon(c.login, c.database)->rows("select to_tsvector('running dogs') from dual"),
                  (Rows{{"'dog':2 'run':1"}}))
            << at << " storing " << searchConfig;

        db.rows("alter role \"" + c.login + "\" in database \"" + c.database + "\" reset all");
    }
    testkit::execSql(cases[0].database, "drop role \"DB_T_SETTINGS\"");
}

}  // namespace
