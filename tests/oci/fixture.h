#pragma once
// The test database of the client library's tests and a logged-on session for each test.

#include "tests/oci/oci_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ocitest {

extern const char *const kDatabase;
extern const char *const kUser;      // a clerk: owns what it creates in schema developer
extern const char *const kPassword;  // of the clerk and of kAdmin
extern const char *const kAdmin;     // may create users and roles and grant on developer's tables

// The test database's connect descriptor.
std::string server();

using Rows = std::vector<std::vector<std::string>>;

class OciTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<Session>(kUser, kPassword, server());
        ASSERT_TRUE(db->ok()) << db->error();
    }
    void exec(const std::string &sql, std::vector<Bind> *binds = nullptr)
    {
        ASSERT_EQ(db->run(sql, binds), OCI_SUCCESS) << sql << ": " << db->error();
    }
    // What another session sees: only committed work.
    std::vector<std::vector<std::string>> committed(const std::string &sql)
    {
        Session other(kUser, kPassword, server());
        return other.rows(sql);
    }
    // Runs "select <value>" in `rows` rows, reads all but the last into a character buffer and
    // the last into the given buffer of `type`; returns the status of that last fetch. Rows
    // after the first hundred come in binary form, where the value's type allows it.
    sword fetchLast(const std::string &value, int rows, void *buffer, sb4 size, ub2 type, sb2 *indicator,
                    ub2 *code = nullptr);
    // Each value test reads its value in the first row and in a row after the first hundred.
    static constexpr int kBatchRows[] = {1, 101};

    std::unique_ptr<Session> db;
};

}  // namespace ocitest
