#pragma once
// A small libpq session for the schema tests: run SQL and read the answer as text.

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

namespace dbtest {

using Rows = std::vector<std::vector<std::string>>;

// What a statement gave: the SQLSTATE of its error ("" when it succeeded) and the first value of its
// first row ("<null>" for NULL, "" for none).
struct Answer {
    std::string state;
    std::string value;
};

class Session {
public:
    // Connects with a libpq connection string; ok() tells whether it worked.
    explicit Session(const std::string &conninfo);

    bool ok() const;
    std::string connectError() const;

    // Runs SQL (one or more statements); throws std::runtime_error with the server's text.
    Rows rows(const std::string &sql);
    // The first column of the first row; throws when there is none.
    std::string value(const std::string &sql);
    // Runs SQL and returns the SQLSTATE of its error, or "" when it succeeded.
    std::string errorState(const std::string &sql);
    // Runs SQL; where the session was lost on the way, the state is "?????".
    Answer answer(const std::string &sql);

private:
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn_;
};

// A session as the cluster's superuser on `database`.
Session superuser(const std::string &database);
// A session as a demo login, whose password is its name; ok() tells whether it logged on.
Session demoLogin(const std::string &user, const std::string &database);

}  // namespace dbtest
