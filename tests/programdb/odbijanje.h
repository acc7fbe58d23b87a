#pragma once
// The server refusing a save for another reason than a duplicate key: while the guard lives, a
// trigger raises an error on every row written to one table. The guard records what reaches the
// application's exception handler and what the program's log gains meanwhile, so that a test
// checks the refusal was shown and logged once, not swallowed.

#include "programdb.h"
#include "tests/dataaccess/expect.h"
#include "tests/db/pq.h"

#include <gtest/gtest.h>

#include <string>

namespace programdb {

class OdbijanjeServera {
public:
    static constexpr const char *Razlog = "red odbijen na serveru";

    // `tabela` with its schema: "developer.ostalitroskovi".
    OdbijanjeServera(dbtest::Session &baza, std::string tabela)
        : baza_(baza), tabela_(std::move(tabela)), log_(tekstLoga().size())
    {
        baza_.rows(std::string("create function developer.odbij_red() returns trigger language plpgsql as $$ "
                               "begin raise exception '") +
                   Razlog + "'; end $$;" + "create trigger odbij_red before insert or update on " + tabela_ +
                   " for each row execute function developer.odbij_red();");
    }
    ~OdbijanjeServera()
    {
        baza_.rows("drop trigger odbij_red on " + tabela_ + "; drop function developer.odbij_red();");
    }
    OdbijanjeServera(const OdbijanjeServera &) = delete;
    OdbijanjeServera &operator=(const OdbijanjeServera &) = delete;

    // The server's refusal reached the Oracle error dialog once, and the log once.
    void ocekujPrikazanoIZapisano() const
    {
        ASSERT_EQ(prikazano_.messages.size(), 1u) << "shown once";
        EXPECT_NE(prikazano_.messages[0].find("ORA-"), std::string::npos) << prikazano_.messages[0];
        EXPECT_NE(prikazano_.messages[0].find(Razlog), std::string::npos) << prikazano_.messages[0];
        const std::string zapisano = tekstLoga().substr(log_);
        int puta = 0;
        for (size_t i = zapisano.find(Razlog); i != std::string::npos; i = zapisano.find(Razlog, i + 1))
            ++puta;
        EXPECT_EQ(puta, 1) << "logged once:\n" << zapisano;
    }

private:
    dbtest::Session &baza_;
    std::string tabela_;
    size_t log_;
    ShownErrors prikazano_;
};

}  // namespace programdb
