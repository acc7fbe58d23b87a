#include "reportengine/repLangLatin.h"

#include <iterator>

namespace {

// By offset from 1; placeholders in the order of the English texts, which Format follows.
constexpr const char *Latin[] = {
    "100 %",
    "Pristup podacima...",
    "Sve",
    "Računanje strane <page> izvještaja <documentname>",
    "Odustani",
    "Zatvori",
    "Kopije",
    "Na računar nije priključen nijedan štampač.",
    "Tekuća strana",
    "Crtanje strane <page> od <pagecount> izvještaja <documentname>",
    "Brojevi strana i/ili rasponi strana, odvojeni zarezima.  Na primjer, 1,3,5-12.",
    "Datoteka",
    "Prva strana",
    "Zadnja strana",
    "Naredna strana",
    "od",
    "U redu",
    "Strana",
    "Raspon strana",
    "Strane",
    "Pregled: strana <page> od <pagecount>",
    "Štampa",
    "Pregled prije štampe",
    "Štampanje",
    "Štampač",
    "Štampa u datoteku",
    "Štampanje strane <page> izvještaja <documentname> na štampaču <printername>",
    "Štampanje strane <page> od <pagecount> izvještaja <documentname> na štampaču <printername>",
    "Prethodna strana",
    "Cijela strana",
    "Širina strane",
    "Nije unesena nijedna strana.",
    "Prije nastavka unesite naziv datoteke.",
    "Arhivska datoteka",
    "Štampa u arhivu",
    "Postavke",
    "Tekstualna datoteka",
    "Kao",
};

// The warning of a printer that cannot print, shown by the print dialog and the print flow.
constexpr int PrinterSetupFault = 459;

}  // namespace

const char *LatinLanguageText(int Offset)
{
    if (Offset == PrinterSetupFault)
        return "Štampanje nije moguće zbog problema u podešavanju štampača.";
    return Offset >= 1 && Offset <= int(std::size(Latin)) ? Latin[Offset - 1] : nullptr;
}
