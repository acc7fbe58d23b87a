/*
 * Reduces the pick dialogs of various lists to one common shape: a function that takes a code as
 * text and tells whether one was chosen. Most of them let the dialog write into local variables
 * and copy the code out only after success, so a cancelled pick leaves the caller's code as it
 * was. Names, dates and other values the dialogs return are dropped.
 */
#include "codelists/IzborSifre.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/BrowseOsiguranici.h"
#include "codelists/Djelatnosti.h"
#include "codelists/Drzave.h"
#include "codelists/SrodOsig.h"
#include "codelists/StatOsig.h"
#include "codelists/VrstaObv.h"
#include "codelists/opcine.h"
#include "codelists/osnov_osig.h"
#include "codelists/zipkod.h"
#include "codelists/Zanimanja.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "shell/pergledorgjed.h"

bool IzborOrgJedinice(String &sifra)
{
    String code, name, shortName;
    // A confirmed pick without a code counts as no pick, so an empty text never replaces the code
    // already in the search box.
    if (!IzaberiOrgJedinicu(code, name, shortName) || code.IsEmpty())
        return false;
    sifra = code;
    return true;
}

bool IzborZipKoda(String &sifra)
{
    int id = 0;
    String kod, posta, opcina, nazivOpcine;
    TDateTime changed;
    if (!ZipKodoviIzbor(id, kod, posta, opcina, nazivOpcine, changed))
        return false;
    // The postal code itself is handed back, not the row's numeric id, which the dialog also
    // returns.
    sifra = kod;
    return true;
}

bool IzborOpcine(String &sifra)
{
    String id, naziv, kanton, nazivKantona;
    TDateTime changed;
    if (!OpcineIzbor(id, naziv, kanton, nazivKantona, changed))
        return false;
    sifra = id;
    return true;
}

bool IzborDrzave(String &sifra)
{
    String id, naziv, a2, a3;
    TDateTime changed;
    if (!DrzaveIzbor(id, naziv, a2, a3, changed))
        return false;
    sifra = id;
    return true;
}

bool IzborZanimanja(String &sifra)
{
    String id, bosanski, hrvatski;
    TDateTime changed;
    if (!ZanimanjaIzbor(id, bosanski, hrvatski, changed))
        return false;
    sifra = id;
    return true;
}

bool IzborStatusaOsiguranika(String &sifra)
{
    int id = 0;
    String bosanski, hrvatski;
    TDateTime changed;
    if (!StatusOsiguranikaIzbor(id, bosanski, hrvatski, changed))
        return false;
    // The list keys its rows by number, while search boxes hold text, so an id of 7 goes out as
    // "7".
    sifra = IntToStr(id);
    return true;
}

bool IzborVrsteObveznika(String &sifra)
{
    String bosanski, hrvatski;
    TDateTime changed;
    // The caller's text goes straight into the dialog function, which reads it as the starting
    // code and overwrites it with the choice; a local here would lose the starting point.
    return VrstaObveznikaIzbor(sifra, bosanski, hrvatski, changed);
}

bool IzborDjelatnosti(String &sifra)
{
    String bosanski, hrvatski;
    TDateTime changed;
    // Passed through like the payer kind, with no local in between: DjelatnostiIzbor assigns the
    // code only from a chosen row.
    return DjelatnostiIzbor(sifra, bosanski, hrvatski, changed);
}

bool IzborSrodstva(String &sifra)
{
    int id = 0;
    String bosanski, hrvatski;
    TDateTime changed;
    if (!SrodstvoIzbor(id, bosanski, hrvatski, changed))
        return false;
    // Converted for the same reason as the insured person's status: the id is an int in this list.
    sifra = IntToStr(id);
    return true;
}

bool IzborOsnovaOsiguranja(String &sifra)
{
    String id, bosanski, hrvatski;
    TDateTime changed;
    if (!OsnovOsiguranjaIzbor(id, bosanski, hrvatski, changed))
        return false;
    sifra = id;
    return true;
}

bool IzborOsiguranika(String &sifra)
{
    String id, mod = "11", ime, prezime;
    if (!OsiguraniciIzbor(id, mod, ime, prezime))
        return false;
    sifra = id;
    return true;
}

bool IzborObveznika(String &sifra)
{
    String id, rb, naziv, skraceni, vrsta;
    if (!ObvezniciIzbor(id, rb, naziv, skraceni, vrsta))
        return false;
    // Only the payer's id is kept; rb, returned beside it, is not passed on.
    sifra = id;
    return true;
}
