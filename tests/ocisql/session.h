#pragma once
// A libpq session that runs Oracle statements through the translator, as the client library
// will: binds by name, every statement of a translation in order.

#include "oci/sql/translate.h"

#include <libpq-fe.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ocisqltest {

struct Result {
    std::vector<std::string> columns;
    std::vector<std::vector<std::optional<std::string>>> rows;
    std::string sqlstate;  // empty on success
    std::string message;
    ocisql::Translation translation;

    bool ok() const { return sqlstate.empty() && !translation.refusal; }
    // The values of one column (by its PostgreSQL name), "<null>" for NULL.
    std::vector<std::string> column(const std::string &name) const;
};

class Session {
public:
    // Connects; `user` and `password` empty mean the cluster's superuser.
    explicit Session(const std::string &database, const std::string &user = {}, const std::string &password = {});
    bool connected() const;
    std::string connectError() const;

    // Plain PostgreSQL (fixtures); fails the test on an error.
    void exec(const std::string &sql);
    Result run(const std::string &oracleSql, const std::map<std::string, std::optional<std::string>> &binds = {});

private:
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn_;
};

}  // namespace ocisqltest
