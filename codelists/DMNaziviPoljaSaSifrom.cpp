/*
 * Builds one parameterised select per code list from a static table, so that a form can turn a
 * stored code into its name. The constructor walks the table once, creates the queries and puts
 * each into the module member that its row points to. From then on the table is no longer needed:
 * a form reaches a query through the member, binds its parameters, opens it and reads the row.
 * Parameters and result stay in the query between uses, so it has to be closed before new values
 * are bound.
 */
#include "codelists/DMNaziviPoljaSaSifrom.h"

#include "dataaccess/OciQuery.h"
#include "shell/NoviUpit.h"

#include <initializer_list>

// The constructor does not set this pointer: whoever creates the module assigns it, and a lookup
// must not be used before that.
TDMNaziviSifri *DMNaziviSifri = nullptr;

namespace {

// Integer, to match the numbers 1 and 2 that the decode calls compare it with.
constexpr TParametarUpita Jezik{"parJEZIK", ftInteger};
// Left null it works like 0: 1 = null is not true in SQL, so a row has to pass the status test.
constexpr TParametarUpita ModRada{"modrada", ftInteger};

// One row of the table below. The two lists merely refer to arrays that live as long as the
// namespace-scope table; copying a Lookup copies the references, not the elements, so a copy must
// not outlive the table.
struct Lookup {
    // A pointer to member, because the table exists before the module does; the constructor
    // applies it to its own object.
    TOCIQuery *TDMNaziviSifri::*query;
    // The macro makes it from the member's own identifier, so component name and member cannot
    // drift apart.
    const char *name;
    std::initializer_list<const char *> lines;
    // Has to name each placeholder of the lines; an entry without a type takes the default of
    // TParametarUpita.
    std::initializer_list<TParametarUpita> params;
    // Rows that leave out this last value get false.
    bool readOnly = false;
};

// The bilingual lookups take the name by one of two rules: decode(:parJEZIK, 2, Croatian,
// Bosnian) gives the Bosnian name for every language but Croatian, decode(:parJEZIK, 1,
// Bosnian, 2, Croatian) no name for a third language.
#define LOOKUP(query, ...)                                                                                             \
    {                                                                                                                  \
        &TDMNaziviSifri::query, #query, __VA_ARGS__                                                                    \
    }
// In the usual filter a row with status '0' fails both tests at :modrada 0 and passes the second
// at :modrada 1. ImeiPrezimeQuery turns the status test round and hides '3' and '6'; a person
// without a status is hidden too, since null not in (...) is not true. SSSifraQry and SSSifraQry1,
// like NazivZanimanjaQuery and NazivZanimanjaQuery1, run the same select with separate parameters,
// so that two results can be open at once.
const Lookup lookups[] = {
    LOOKUP(SrodstvaQuery,
           {"select decode(:parJEZIK, 2, srodstva.sro_naziv_h, srodstva.sro_naziv_b) as sro_naziv", "from srodstva",
            "where sro_id = :parSROID", "and ((sro_status = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parSROID"}, ModRada}, true),
    LOOKUP(OrgjedNazivQuery,
           {"select orgjed_naziv", "from orgjedinice", "where orgjed_id = :parORGID", "and ((orgjed_status = '1')",
            "      or (1 = :modrada))"},
           {{"parORGID"}, ModRada}),
    LOOKUP(ZIPbyKODQuery,
           {"select *", "from zip", "where zip_kod = :parZIPKOD", "and ((zip_status = '1')", "    or (1 = :modrada))"},
           {{"parZIPKOD"}, ModRada}),
    LOOKUP(OsnovOsigQuery,
           {"select decode(:parJEZIK, 1, osn_naziv_b, 2, osn_naziv_h) naziv", "from osnovezdro",
            "where osn_id = :parOSNID", "and ((osn_status = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parOSNID"}, ModRada}, true),
    LOOKUP(DrzavaQuery,
           {"select *", "from drzave", "where drz_id = :parDRZID", "and ((drz_status = '1')", "    or (1 = :modrada))"},
           {{"parDRZID"}, ModRada}),
    LOOKUP(NazivZanimanjaQuery,
           {"select decode(:parJEZIK, 1, zan_naziv_b, 2, zan_naziv_h) naziv", "from zanimanja",
            "where zan_id = :parZANID", "and ((zan_status = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parZANID"}, ModRada}),
    LOOKUP(StatusOsigQuery,
           {"select decode(:parJEZIK, 2, statusosig.sta_naziv_h, statusosig.sta_naziv_b) as sta_naziv",
            "from statusosig", "where sta_id = :parSTAID", "and ((sta_status = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parSTAID"}, ModRada}, true),
    LOOKUP(DjelatnostQuery,
           {"select DECODE(:parJEZIK, 2, DJE_NAZIV_H, DJE_NAZIV_B) as DJE_NAZIV", "from djelatnosti",
            "where dje_id = :parDJEID", "and ((dje_status = '1')", "      or (1 = :modrada))"},
           {Jezik, {"parDJEID"}, ModRada}),
    LOOKUP(
        ZIPByIDQuery,
        {"select ZIP.*", "from ZIP", "where ZIP_ID = :parZIPID", "and ((ZIP_STATUS = '1')", "    or (1 = :modrada))"},
        {{"parZIPID", ftInteger}, ModRada}),
    LOOKUP(VrstaUstanoveQuery,
           {"select DECODE(:parJEZIK, 1, VUST_NAZIV_B, 2, VUST_NAZIV_H) NAZIV", "from VRSTAUST",
            "where VUST_ID = :parVUSTID", "and  ((VUST_STATUS = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parVUSTID", ftInteger}, ModRada}),
    LOOKUP(NazivBankeQuery,
           {"select BAN_NAZIV", "from banke", "where BAN_ID = :parBID", "and  ((BAN_STATUS = '1')",
            "    or (1 = :modrada))"},
           {{"parBID"}, ModRada}),
    LOOKUP(NazivZdrUstQuery,
           {"select ZDRU_NAZIV ", "from ZDRUSTANOVE", "where ZDRU_ID = :parZDRUID", "and  ((ZDRU_STATUS = '1')",
            "    or (1 = :modrada))"},
           {{"parZDRUID"}, ModRada}),
    LOOKUP(ImeObveznikaQuery,
           {"select obv_naziv, obv_rb, djelatnosti_dje_id", "from obveznici", "where obv_id = :parOBVID",
            "and ((obv_status = '1')", "    or (1 = :modrada))"},
           {{"parOBVID"}, ModRada}),
    LOOKUP(NazivVrsteKomisijeQuery,
           {"select DECODE(:parJEZIK, 2, SPE_NAZIV_H, SPE_NAZIV_B) as SPE_NAZIV", "from SPECIJALNOSTI",
            "where SPE_ID  = :parSPECID", "and ((SPE_STATUS = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parSPECID", ftInteger}, ModRada}),
    LOOKUP(OpisKomisijeQuery,
           {"select LTIM_OPIS", "from LIJTIM", "where LTIM_ID = :parLTIMID", "and  ((LTIM_STATUS = '1')",
            "    or (1 = :modrada))"},
           {{"parLTIMID"}, ModRada}),
    LOOKUP(NazivOdjelaQuery,
           {"select decode(:parJEZIK, 2, ODJ_NAZIV_H, ODJ_NAZIV_B) as ODJ_NAZIV", "from ODJELJENJA",
            "where ODJ_ID = :parODJID", "and ((ODJ_STATUS = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parODJID", ftInteger}, ModRada}),
    LOOKUP(NazivSpecijalnostiQuery,
           {"select decode(:parJEZIK, 2, ZANIMANJA.ZAN_NAZIV_H, ZANIMANJA.ZAN_NAZIV_B) ZAN_NAZIV", "from ZANIMANJA",
            "where ZANIMANJA.ZAN_ID = :parZANID", "and ((ZAN_STATUS = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parZANID"}, ModRada}),
    LOOKUP(ImeiPrezimeQuery,
           {"select O.OSIG_PREZIME||' '||O.OSIG_IME as OSIG_PREZIMEIIME, O.*", "from osiguranici O",
            "where O.OSIG_ID = :parOSIGID", "and ((O.OSIG_STATUS not in ('3', '6')) or (1 = :modrada))"},
           {{"parOSIGID"}, ModRada}),
    LOOKUP(OpcinaQuery,
           {"select *", "from opcine", "where opc_id = :parOPCID", "and ((opc_status = '1')", "    or (1 = :modrada))"},
           {{"parOPCID"}, ModRada}),
    LOOKUP(VrstaObvQuery,
           {"select DECODE(:parJEZIK, 2, VOB_NAZIV_H, VOB_NAZIV_B) as VOB_NAZIV", "from vrsteobv",
            "where vob_id = :parVOBID", "and ((vob_status = '1')", "     or (:modrada = 1))"},
           {Jezik, {"parVOBID"}, ModRada}),
    // The qualifications have no active flag: they are found only with :modrada 1. Their key
    // parameter takes the type of the value bound to it.
    LOOKUP(SSSifraQry, {"select STRUCNE_SPREME.*", "from strucne_spreme", "where ID = :parSSID", "AND 1 = :modrada"},
           {{"parSSID", ftUnknown}, ModRada}),
    LOOKUP(SSSifraQry1, {"select STRUCNE_SPREME.*", "from strucne_spreme", "where ID = :parSSID1", "AND 1 = :modrada"},
           {{"parSSID1", ftUnknown}, ModRada}),
    LOOKUP(NazivZanimanjaQuery1,
           {"select decode(:parJEZIK, 1, zan_naziv_b, 2, zan_naziv_h) naziv", "from zanimanja",
            "where zan_id = :parZANID1", "and ((zan_status = '1')", "    or (1 = :modrada))"},
           {Jezik, {"parZANID1"}, ModRada}),
};
#undef LOOKUP

}  // namespace

// The rows do not depend on each other, so their order is free. A query member added to the class
// needs a row in the table, because this loop is the one place where the constructor gives the
// members a value.
TDMNaziviSifri::TDMNaziviSifri(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMNaziviSifri");
    for (const Lookup &l : lookups) {
        TOCIQuery *query = this->*l.query = NoviUpit(this, l.name, l.lines, l.params);
        // Called for false as well, so the table decides the setting whatever NoviUpit chose.
        query->SetReadOnly(l.readOnly);
    }
}
