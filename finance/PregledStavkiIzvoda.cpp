/*
 * Builds the select statements for browsing bank statement items, one per kind of client. The
 * statements differ in the client's table, its key, its name expression and the document kinds,
 * which the Strane table holds; select() puts them into one common text. The result is SQL in
 * lines, and running it is left to the caller.
 */
#include "finance/PregledStavkiIzvoda.h"

namespace {

struct TStrana {
    // LIKE patterns for the document kind: "EA%" takes each kind that begins with EA.
    const char *vrste[2];  // typed in, made from a RAS file
    const char *tabela;
    const char *kljuc;
    const char *naziv;
};

// An unknown person's name is empty rather than the blank between the two names.
const TStrana Strane[] = {
    {{"EA%", "AA%"}, "obveznici", "obv_id", "K.obv_naziv"},
    {{"EB%", "AB%"}, "zdrustanove", "zdru_id", "K.zdru_naziv"},
    {{"EC%", "AC%"}, "orgjedinice", "orgjed_id", "K.orgjed_naziv"},
    {{"ED%", "AD%"}, "osiguranici", "osig_id", "trim(K.osig_prezime || ' ' || K.osig_ime)"},
    {{"EE%", "AE%"}, "komitenti", "kom_id", "K.kom_opis"},
};

// `poslijeDugovnog` is spliced between two columns, so it must be empty or end with a comma.
// `vrste` follows an "and", so a condition with "or" must bring its own brackets.
std::vector<String> select(const TStrana &s, const String &vrste, const char *poslijeDugovnog)
{
    return {"select head.izv_id, head.izv_broj, head.izv_transracunzzo Racun_Org_jed,",
            "stavke.vrstedok_dokv_id Vrsta_dokumenta, vrstedok.dokv_naziv_b nazivDok,",
            String("stavke.komitenti_kom_id Komitent, ") + s.naziv + " Zdr_ustanova,",
            "stavke.stav_transracunkom Racun_komitenta, stavke.stav_opis Opis,",
            String("stavke.stav_iznosdug Dugovno, ") + poslijeDugovnog + "stavke.stav_iznospot Potrazno,",
            "stavke.dokumenti_dok_id broj_dokumenta, head.izv_izvoddatum Datum_uplate",
            String("from izvod_stavke stavke, izvod_head head, vrstedok, ") + s.tabela + " K",
            "where stavke.izvod_head_izv_id = head.izv_id and stavke.vrstedok_dokv_id = vrstedok.dokv_id",
            String("and stavke.komitenti_kom_id = K.") + s.kljuc + " (+)",
            "and " + vrste};
}

}  // namespace

std::vector<String> PregledStavkiIzvoda(TVrstaKomitenta vrsta)
{
    // The enum's value is the row number: ZdrUstanova is 1 and gets "EB%", "AB%" and zdrustanove.
    // A new kind needs its row at the same position.
    const TStrana &s = Strane[int(vrsta)];
    return select(s,
                  String("(stavke.vrstedok_dokv_id like '") + s.vrste[0] + "' or stavke.vrstedok_dokv_id like '" +
                      s.vrste[1] + "')",
                  "");
}

std::vector<String> PregledUplataDoprinosa()
{
    // Equality, not LIKE: a kind such as "AA1" is left out here, though the payers' browse lists
    // it.
    return select(Strane[int(TVrstaKomitenta::Obveznik)], "stavke.vrstedok_dokv_id = 'AA'",
                  "stavke.opcine_opc_id, stavke.vrsteprihoda_prv_id, ");
}
