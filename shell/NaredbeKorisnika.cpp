/*
 * Builds the Oracle statements that create, alter, lock and drop users, create and drop roles, and
 * grant or revoke rights, then runs them. Each builder sends its names through NazivZaNaredbu,
 * which asks IspravanNaziv and raises before any statement text exists. IzvrsiNaredbu is the only
 * part that touches a query.
 */
#include "shell/NaredbeKorisnika.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace {

// Plain ASCII letters only, so a name with Č or Š is refused.
bool slovo(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

String racun(bool zakljucan) { return zakljucan ? "Lock" : "UnLock"; }

}  // namespace

bool IspravanNaziv(const String &naziv)
{
    // "ANA_1" passes; "1ANA", an empty name and one of 31 characters fail.
    const std::u16string &text = naziv.utf16();
    if (text.empty() || text.size() > 30 || !slovo(text[0]))
        return false;
    for (char16_t c : text)
        if (!(slovo(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' || c == u'#'))
            return false;
    return true;
}

String NazivZaNaredbu(const String &naziv)
{
    if (!IspravanNaziv(naziv))
        throw Exception("Naziv \"" + naziv + "\" nije ispravan: dozvoljena su slova, cifre i znakovi _ $ #.");
    return AnsiUpperCase(naziv);
}

String NaredbaNovogKorisnika(const String &korisnik, const String &lozinka, bool zakljucan)
{
    return "Create user " + NazivZaNaredbu(korisnik) + " identified by " + lozinka +
           " DEFAULT TABLESPACE USERS ACCOUNT " + racun(zakljucan);
}

// The lock state is always part of the statement: whoever changes only the password must pass the
// present state, or the account is locked or unlocked along with it.
String NaredbaLozinke(const String &korisnik, const String &lozinka, bool zakljucan)
{
    return "Alter user " + NazivZaNaredbu(korisnik) + " identified by " + lozinka + " ACCOUNT " + racun(zakljucan);
}

String NaredbaZakljucavanja(const String &korisnik, bool zakljucan)
{
    return "Alter user " + NazivZaNaredbu(korisnik) + (zakljucan ? " ACCOUNT LOCK" : " ACCOUNT UNLOCK");
}

String NaredbaBrisanjaKorisnika(const String &korisnik) { return "Drop user " + NazivZaNaredbu(korisnik); }

String NaredbaDodjeleRole(const String &rola, const String &korisnik)
{
    return "GRANT " + NazivZaNaredbu(rola) + " TO " + NazivZaNaredbu(korisnik);
}

String NaredbaOduzimanjaRole(const String &rola, const String &korisnik)
{
    return "REVOKE " + NazivZaNaredbu(rola) + " FROM " + NazivZaNaredbu(korisnik);
}

String NaredbaNoveRole(const String &rola) { return "CREATE ROLE " + NazivZaNaredbu(rola) + " NOT IDENTIFIED"; }

String NaredbaRoleVlasniku(const String &rola)
{
    return "GRANT " + NazivZaNaredbu(rola) + " TO " + "DEVELOPER" + " WITH ADMIN OPTION";
}

String NaredbaBrisanjaRole(const String &rola) { return "DROP ROLE " + NazivZaNaredbu(rola); }

// The privilege is checked as a name too, so it must be a single word: "SELECT" passes, "SELECT,
// INSERT" raises. Several privileges take several statements.
String NaredbaDodjelePrivilegije(const String &privilegija, const String &tabela, const String &rola)
{
    return "GRANT " + NazivZaNaredbu(privilegija) + " ON DEVELOPER." + NazivZaNaredbu(tabela) + " TO " +
           NazivZaNaredbu(rola);
}

String NaredbaOduzimanjaPrivilegije(const String &privilegija, const String &tabela, const String &rola)
{
    return "REVOKE " + NazivZaNaredbu(privilegija) + " ON  DEVELOPER." + NazivZaNaredbu(tabela) + " FROM " +
           NazivZaNaredbu(rola);
}

void IzvrsiNaredbu(TOCIQuery *query, const String &naredba)
{
    // Both checks stay off afterwards, so a query used here no longer suits statements with
    // parameters.
    query->ParamCheck = false;
    query->MacroCheck = false;
    query->SQL().SetText(naredba);
    try {
        query->ExecSQL();
    } catch (...) {
        // The text may hold a password, so it is cleared on failure too before the error goes on.
        query->SQL().Clear();
        throw;
    }
    query->SQL().Clear();
}
