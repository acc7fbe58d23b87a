/*
 * Turns the text of a code box into an opened lookup row, with the query, its parameter and the
 * language option all taken from the descriptor.
 */
#include "payers/SifraINaziv.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "dataaccess/OciQuery.h"
#include "platform/dbui/db_edits.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

TOCIQuery *NadjiSifru(const TSifraINaziv &s, int modRada)
{
    TOCIQuery *upit = DMNaziviSifri->*s.Upit;
    // The query is shared between calls, so the previous row goes first.
    upit->Close();
    if (prazno(s.Sifra->Text()))
        return nullptr;
    upit->ParamByName(s.Parametar)->SetAsString(s.Sifra->Text());
    if (s.Jezik)
        upit->ParamByName("parJEZIK")->SetAsInteger(JezikKorisnika);
    upit->ParamByName("modrada")->SetAsInteger(modRada);
    upit->Open();
    if (!upit->IsEmpty())
        return upit;
    upit->Close();
    return nullptr;
}
