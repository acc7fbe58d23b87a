// The statements of the operators' and roles' windows: their texts, and names that could carry
// SQL of their own refused before any text is built.
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "shell/NaredbeKorisnika.h"

#include <gtest/gtest.h>

namespace {

// Holds the two functions to one rule: a name IspravanNaziv accepts comes back from NazivZaNaredbu
// changed only in letter case, and one it turns down makes NazivZaNaredbu throw.
TEST(Naredbe, PlainNamesOnlyUpperCased)
{
    // The digit strings sit on both sides of the length limit: 30 characters pass and 31 fail. $,
    // # and _ are allowed inside a name, but _ or a digit may not start it.
    const struct {
        const char *naziv;
        bool ispravan;
    } slucajevi[] = {
        {"marko", true},
        {"OPT_X$1#", true},
        {"A23456789012345678901234567890", true},
        {"", false},
        {"1ABC", false},
        {"_ABC", false},
        {"A\"B", false},
        {"X; DROP TABLE korisnici", false},
        {"A'B", false},
        {"čazim", false},
        {"A234567890123456789012345678901", false},
        {"A B", false},
        {"A-B", false},
    };
    for (const auto &s : slucajevi) {
        EXPECT_EQ(IspravanNaziv(s.naziv), s.ispravan) << s.naziv;
        if (s.ispravan)
            EXPECT_EQ(NazivZaNaredbu(s.naziv), AnsiUpperCase(s.naziv));
        else
            EXPECT_THROW(NazivZaNaredbu(s.naziv), Exception) << s.naziv;
    }
}

TEST(Naredbe, TextsAsTheServerExpectsThem)
{
    // The user name is upper-cased while the password keeps its letters, so Tajna must not become
    // TAJNA.
    EXPECT_EQ(NaredbaNovogKorisnika("marko", "Tajna", false),
              String("Create user MARKO identified by Tajna DEFAULT TABLESPACE USERS ACCOUNT UnLock"));
    EXPECT_EQ(NaredbaLozinke("MARKO", "Nova", true), String("Alter user MARKO identified by Nova ACCOUNT Lock"));
    EXPECT_EQ(NaredbaZakljucavanja("marko", true), String("Alter user MARKO ACCOUNT LOCK"));
    EXPECT_EQ(NaredbaZakljucavanja("marko", false), String("Alter user MARKO ACCOUNT UNLOCK"));
    EXPECT_EQ(NaredbaBrisanjaKorisnika("marko"), String("Drop user MARKO"));
    EXPECT_EQ(NaredbaDodjeleRole("osnovna", "marko"), String("GRANT OSNOVNA TO MARKO"));
    EXPECT_EQ(NaredbaOduzimanjaRole("OSNOVNA", "MARKO"), String("REVOKE OSNOVNA FROM MARKO"));
    EXPECT_EQ(NaredbaNoveRole("unos"), String("CREATE ROLE UNOS NOT IDENTIFIED"));
    EXPECT_EQ(NaredbaRoleVlasniku("unos"), String("GRANT UNOS TO DEVELOPER WITH ADMIN OPTION"));
    EXPECT_EQ(NaredbaBrisanjaRole("UNOS"), String("DROP ROLE UNOS"));
    EXPECT_EQ(NaredbaDodjelePrivilegije("INSERT", "BANKE", "UNOS"), String("GRANT INSERT ON DEVELOPER.BANKE TO UNOS"));
    // The two spaces after ON belong to the expected text, since the comparison is exact.
    EXPECT_EQ(NaredbaOduzimanjaPrivilegije("INSERT", "BANKE", "UNOS"),
              String("REVOKE INSERT ON  DEVELOPER.BANKE FROM UNOS"));
    // Each argument is checked by itself. Unchecked, the table name two lines down would give
    // GRANT INSERT ON DEVELOPER.KORISNICI TO PUBLIC, X TO UNOS.
    EXPECT_THROW(NaredbaDodjeleRole("OSNOVNA", "X TO DEVELOPER"), Exception);
    EXPECT_THROW(NaredbaDodjelePrivilegije("ALL PRIVILEGES", "BANKE", "UNOS"), Exception);
    EXPECT_THROW(NaredbaDodjelePrivilegije("INSERT", "korisnici to public, x", "UNOS"), Exception);
}

}  // namespace
