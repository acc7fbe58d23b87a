/*
 * Builds the fixed list that drives the key change and deletion tool: for each table, the columns
 * that hold its key without a foreign key, the foreign keys a change leaves enabled, and the
 * journal to write to. The payers' columns are written once and reused for several kinds of
 * change, while the other tables spell theirs out. The list is built on the first call of
 * TabeleKljuceva and copies the payers' columns then, so that call must come after this unit's
 * namespace-level vector is initialised.
 */
#include "shell/PromjeneIDTabele.h"

#include <string_view>

namespace {

// The columns that hold a payer's number without a foreign key.
const std::vector<TKolonaKljuca> KoloneObveznika = {
    {"DOKUMENTI", "KOMITENTI_KOM_ID"},
    {"DOKUMENTI_TEMP", "KOMITENTI_KOM_ID"},
    {"IZVOD_STAVKE", "KOMITENTI_KOM_ID"},
    {"OPSTEPOTVRDE", "OPP_KOMITENT"},
    {"PROKDOKUMENTI", "KOMITENTI_KOM_ID"},
    {"RAS_FILE_P", "RASP_OBVEZNICI_ID"},
    {"RAS_SPORNO_STAVKE", "KOMITENTI_KOM_ID"},
    {"SVIOSIGURANICI", "OBVEZNICI_OBV_ID"},
    {"SVIOBVEZNICI", "OBVU_ID"},
    {"UPLATE_OBVEZNIKA", "OBVEZNICI_OBV_ID"},
    {"UPLATE_PO_OSIGURANICIMA", "OBVEZNICI_OBV_ID"},
};

// Takes its argument by value, so the shared payer list stays whole for the two uses that keep
// OPSTEPOTVRDE.
std::vector<TKolonaKljuca> bezOpstihPotvrda(std::vector<TKolonaKljuca> kolone)
{
    // Wrapped in string_view to compare the characters; == on two const char pointers would
    // compare addresses.
    std::erase_if(kolone, [](const TKolonaKljuca &k) { return std::string_view(k.Tabela) == "OPSTEPOTVRDE"; });
    return kolone;
}

}  // namespace

const std::vector<TTabelaKljuca> &TabeleKljuceva()
{
    // The members are filled by position, and four neighbouring lists have the same type, so two
    // swapped lists would still compile. The order is new key, existing key, old key missing,
    // deletion, constraints; an empty pair of braces means nothing is added to the foreign keys
    // for that case.
    static const std::vector<TTabelaKljuca> tabele = {
        {"OBVEZNICI PLAĆANJA DOPRINOSA-> MATIČNI BROJ",
         "OBVEZNICI",
         bezOpstihPotvrda(KoloneObveznika),
         KoloneObveznika,
         KoloneObveznika,
         {{"OPSTEPOTVRDE", "OPP_KOMITENT"},
          {"RAS_FILE_P", "RASP_OBVEZNICI_ID"},
          {"RAS_SPORNO_STAVKE", "KOMITENTI_KOM_ID"},
          {"SVIOSIGURANICI", "OBVEZNICI_OBV_ID"},
          {"SVIOBVEZNICI", "OBVU_ID"}},
         {},
         TDnevnikKljuca::Obveznika},
        {"OSIGURANICI I OSIGURANA LICA -> JMBG",
         "OSIGURANICI",
         {{"LEGITIMACIJE", "OSIGURANICI_OSIG_ID"},
          {"OPSTEPOTVRDE", "OPP_KOMITENT"},
          {"BOLESNICKILIST", "OSIGURANICI_OSIG_INOID"},
          {"UPLATE_PO_OSIGURANICIMA", "OSIGURANICI_OSIG_ID"},
          {"OBITELJSKA", "OSIGURANICI_OSIG_ID"}},
         {{"LEGITIMACIJE", "OSIGURANICI_OSIG_ID"},
          {"OPSTEPOTVRDE", "OPP_KOMITENT"},
          {"OBITELJSKA", "OSIGURANICI_OSIG_ID"},
          {"POTVRDE", "OSIGURANICI_OSIG_ID"},
          {"BOLESNICKILIST", "OSIGURANICI_OSIG_INOID"},
          {"UPLATE_PO_OSIGURANICIMA", "OSIGURANICI_OSIG_ID"}},
         {},
         {{"BOLESNICKILIST", "OSIGURANICI_OSIG_INOID"},
          {"BOLOVANJA_STAVKE", "OSIGURANICI_OSIG_ID"},
          {"REFUNDACIJEBOL", "OSIGURANICI_OSIG_ID"},
          {"OBITELJSKA", "OSIGURANICI_OSIG_ID"},
          {"POTVRDE", "OSIGURANICI_OSIG_ID"}},
         {{"REFUNDACIJEBOL", "REF_BOLST_FK"},
          {"BOLOVANJA_STAVKE", "BOLST_BOLOV_FK"},
          {"OBITELJSKA", "OBI_OSIG_FK"},
          {"POTVRDE", "POT_OSIG_FK"}},
         TDnevnikKljuca::Osobe},
        {"LIJECNICI / LJEKARI -> ŠIFRA",
         "LIJECNICI",
         {{"INOUPUTNICE", "LIJECNICI_LIJEC_ID"}, {"OBITELJSKA", "LIJECNICI_LIJEC_ID"}},
         {{"INOUPUTNICE", "LIJECNICI_LIJEC_ID"}, {"OBITELJSKA", "LIJECNICI_LIJEC_ID"}},
         {},
         {{"OBITELJSKA", "LIJECNICI_LIJEC_ID"}},
         {},
         TDnevnikKljuca::Nijedan},
        {"LJEKARSKE KOMISIJE -> ŠIFRA KOMISIJE", "LIJTIM", {}, {}, {}, {}, {}, TDnevnikKljuca::Nijedan},
        {"ZDRAVSTVENE USTANOVE -> ŠIFRA", "ZDRUSTANOVE", {}, {}, {}, {}, {}, TDnevnikKljuca::Nijedan},
    };
    // Every call returns the same vector, so a pointer kept to one of its entries stays valid
    // between calls.
    return tabele;
}
