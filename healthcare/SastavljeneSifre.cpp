/*
 * Helpers for composed codes: one pads a part, one asks a query for the next ordinal under a
 * prefix, one turns a typed code into an integer to bind.
 */
#include "healthcare/SastavljeneSifre.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/StringFje.h"

String DioSifre(const String &tekst, int duzina)
{
    String dio;
    DopuniTekst(tekst, u'0', duzina, dio, false);
    return dio;
}

String SljedeciRedniBroj(TOCIQuery *upit, const String &prefiks, const String &prvi)
{
    String sljedeci;
    try {
        OtvoriZa(upit, {prefiks});
        sljedeci = Trim(upit->FieldByName("sljedeci")->AsString());
        upit->Close();
    } catch (const Exception &) {
        // an ordinal under the prefix that is no number: the first one is offered
        upit->Close();
    }
    // A blank column also lands here: Trim makes it empty, so `prvi` is returned.
    return sljedeci.IsEmpty() ? prvi : sljedeci;
}

int CijeliBrojSifre(const String &tekst)
{
    const String sifra = Trim(tekst);
    return sifra.IsEmpty() ? -1 : StrToInt(sifra);
}
