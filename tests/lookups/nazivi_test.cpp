// The code-to-name lookups as the forms use them: close, bind the code, the language and
// :modrada, open, read the name. Every lookup once, then the two language rules, the working
// mode against inactive rows and persons, and the lookups that return whole rows.
#include "lookupdb.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Marks a lookup for which nazivIz binds no parJEZIK. It lies outside the languages used in the
// cases, 0 to 3.
constexpr int BezJezika = -1;

// One lookup with its inputs and expected result. The tables below fill it by position, so a
// change in the order of the fields must be carried into every row.
struct Slucaj {
    // A pointer to a member of the module class, not to a query object; nazivIz applies it to
    // DMNaziviSifri when the case runs.
    TOCIQuery *TDMNaziviSifri::*upit;
    const char *kljuc;
    const char *sifra;
    bool cijeliBroj;  // the key is bound as an integer
    int jezik;
    int modrada;
    const char *kolona;
    // An empty string is a different result from none: the row was found, but its name is empty.
    std::optional<std::string> naziv;  // none: no row
};

// Binds and opens the lookup as the forms do; the name, or none when no row came.
std::optional<std::string> nazivIz(const Slucaj &c)
{
    TOCIQuery *query = DMNaziviSifri->*c.upit;
    // One query serves many cases, so it is closed before binding; the new values count from the
    // next Open.
    query->Close();
    if (c.cijeliBroj)
        query->ParamByName(c.kljuc)->SetAsInteger(std::stoi(c.sifra));
    else
        query->ParamByName(c.kljuc)->SetAsString(c.sifra);
    if (c.jezik != BezJezika)
        query->ParamByName("parJEZIK")->SetAsInteger(c.jezik);
    query->ParamByName("modrada")->SetAsInteger(c.modrada);
    query->Open();
    // Stays none unless a row came, which keeps "not found" apart from an empty name. The text is
    // copied out before the query is closed.
    std::optional<std::string> name;
    if (!query->IsEmpty())
        name = query->FieldByName(c.kolona)->AsString().toUtf8();
    query->Close();
    return name;
}

// The array is taken by reference so that its length is deduced and a table can grow without
// passing a count.
template <size_t N>
void provjeri(const Slucaj (&cases)[N])
{
    for (const Slucaj &c : cases) {
        // All cases fail at the same line, so the trace names the key, code, language and mode
        // that tell them apart.
        SCOPED_TRACE(std::string(c.kljuc) + " = " + c.sifra + ", jezik " + std::to_string(c.jezik) + ", modrada " +
                     std::to_string(c.modrada));
        EXPECT_EQ(nazivIz(c), c.naziv);
    }
}

// spoji must have run before DMNaziviSifri is used. No TearDown is needed for the table cases,
// because nazivIz closes each query it opens.
class Nazivi : public ::testing::Test {
protected:
    void SetUp() override { lookupdb::spoji(); }
};

using M = TDMNaziviSifri;

TEST_F(Nazivi, EveryLookupFindsItsCode)
{
    // The first row binds parSROID to the text 4, the language to 2 and modrada to 0, and expects
    // SRO_NAZIV to be "Posvojeno dijete". The column read is not always a name, as DRZ_KOD_A3 and
    // SIFRA show. Postal number 71001 and the two qualification lookups run with modrada 1, since
    // with 0 they find no row.
    const Slucaj cases[] = {
        {&M::SrodstvaQuery, "parSROID", "4", false, 2, 0, "SRO_NAZIV", "Posvojeno dijete"},
        {&M::OrgjedNazivQuery, "parORGID", "10902", false, BezJezika, 0, "ORGJED_NAZIV", "Područni ured Novi Grad"},
        {&M::ZIPbyKODQuery, "parZIPKOD", "71001", false, BezJezika, 1, "ZIP_POSTA", "Sarajevo - stari poštanski broj"},
        {&M::OsnovOsigQuery, "parOSNID", "AO", false, 2, 0, "NAZIV", "Članovi obitelji zaposlenika"},
        {&M::DrzavaQuery, "parDRZID", "191", false, BezJezika, 0, "DRZ_KOD_A3", "HRV"},
        {&M::NazivZanimanjaQuery, "parZANID", "2221", false, 2, 0, "NAZIV", "Liječnici"},
        {&M::StatusOsigQuery, "parSTAID", "5", false, 2, 0, "STA_NAZIV", "Umirovljenik"},
        {&M::DjelatnostQuery, "parDJEID", "851", false, 1, 0, "DJE_NAZIV", "Djelatnosti zdravstvene zaštite"},
        {&M::ZIPByIDQuery, "parZIPID", "2", true, BezJezika, 0, "ZIP_POSTA", "Sarajevo - Novo Sarajevo"},
        {&M::VrstaUstanoveQuery, "parVUSTID", "3", true, 2, 0, "NAZIV", "Županijska bolnica"},
        {&M::NazivBankeQuery, "parBID", "102", false, BezJezika, 0, "BAN_NAZIV", "Union banka d.d. Sarajevo"},
        {&M::NazivZdrUstQuery, "parZDRUID", "0690502", false, BezJezika, 0, "ZDRU_NAZIV", "Apoteka D'Oro"},
        {&M::ImeObveznikaQuery, "parOBVID", "4200000000001", false, BezJezika, 0, "OBV_RB", "4200000000"},
        {&M::NazivVrsteKomisijeQuery, "parSPECID", "2", true, 2, 0, "SPE_NAZIV",
         "Drugostupanjsko liječničko povjerenstvo"},
        {&M::OpisKomisijeQuery, "parLTIMID", "1090201", false, BezJezika, 0, "LTIM_OPIS",
         "Prvostepena komisija Novi Grad"},
        {&M::NazivOdjelaQuery, "parODJID", "2", true, 2, 0, "ODJ_NAZIV", "Kirurgija"},
        {&M::NazivSpecijalnostiQuery, "parZANID", "2221", false, 1, 0, "ZAN_NAZIV", "Doktori medicine"},
        {&M::ImeiPrezimeQuery, "parOSIGID", "1505980170011", false, BezJezika, 0, "OSIG_PREZIMEIIME", "Hadžić Emir"},
        {&M::OpcinaQuery, "parOPCID", "069", false, BezJezika, 0, "OPC_NAZIV", "Novi Grad Sarajevo"},
        {&M::VrstaObvQuery, "parVOBID", "PRL", false, 2, 0, "VOB_NAZIV", "Pravna osoba"},
        {&M::SSSifraQry, "parSSID", "3", false, BezJezika, 1, "NAZIV", "Kvalifikovani radnik"},
        {&M::SSSifraQry1, "parSSID1", "4", true, BezJezika, 1, "SIFRA", "VKV"},
        {&M::NazivZanimanjaQuery1, "parZANID1", "2221", false, 1, 0, "NAZIV", "Doktori medicine"},
    };
    // Ties the table to the 23 lookups, one row for each. It checks only the length, so a new
    // lookup needs both a row here and a higher count.
    static_assert(std::size(cases) == 23);
    provjeri(cases);
}

// Languages 0, 1 and 3 all give the Bosnian name under rule A, as for SrodstvaQuery and
// StatusOsigQuery. Under rule B, as for OsnovOsigQuery, language 3 still returns the row but with
// an empty name, so the expected value is an empty string and not none.
TEST_F(Nazivi, LanguageRules)
{
    // Rule A: the Croatian name for 2, the Bosnian one for any other language. Rule B: no name
    // for a language that is neither.
    const Slucaj cases[] = {
        {&M::SrodstvaQuery, "parSROID", "4", false, 1, 0, "SRO_NAZIV", "Usvojeno dijete"},
        {&M::SrodstvaQuery, "parSROID", "4", false, 3, 0, "SRO_NAZIV", "Usvojeno dijete"},
        {&M::StatusOsigQuery, "parSTAID", "5", false, 0, 0, "STA_NAZIV", "Korisnik penzije"},
        {&M::NazivOdjelaQuery, "parODJID", "2", true, 3, 0, "ODJ_NAZIV", "Hirurgija"},
        {&M::VrstaObvQuery, "parVOBID", "PRL", false, 3, 0, "VOB_NAZIV", "Pravno lice"},
        {&M::OsnovOsigQuery, "parOSNID", "AO", false, 1, 0, "NAZIV", "Članovi porodice zaposlenog"},
        {&M::OsnovOsigQuery, "parOSNID", "AO", false, 3, 0, "NAZIV", ""},
        {&M::NazivZanimanjaQuery, "parZANID", "2221", false, 3, 0, "NAZIV", ""},
        {&M::NazivZanimanjaQuery1, "parZANID1", "2221", false, 2, 0, "NAZIV", "Liječnici"},
        {&M::NazivZanimanjaQuery1, "parZANID1", "2221", false, 3, 0, "NAZIV", ""},
        {&M::VrstaUstanoveQuery, "parVUSTID", "3", true, 1, 0, "NAZIV", "Kantonalna bolnica"},
        {&M::VrstaUstanoveQuery, "parVUSTID", "3", true, 3, 0, "NAZIV", ""},
    };
    provjeri(cases);
}

// Most codes appear in pairs that differ only in modrada, so a changed result can come only from
// the mode. Code 16 of SrodstvaQuery, for example, gives no row with 0 and "Baka" with 1.
TEST_F(Nazivi, WorkingModeAndInactiveRows)
{
    const Slucaj cases[] = {
        // an inactive entry only while a stored row is shown (1)
        {&M::SrodstvaQuery, "parSROID", "16", false, 2, 0, "SRO_NAZIV", std::nullopt},
        {&M::SrodstvaQuery, "parSROID", "16", false, 2, 1, "SRO_NAZIV", "Baka"},
        {&M::VrstaUstanoveQuery, "parVUSTID", "12", true, 1, 0, "NAZIV", std::nullopt},
        {&M::VrstaUstanoveQuery, "parVUSTID", "12", true, 1, 1, "NAZIV", "Poliklinika"},
        {&M::NazivZdrUstQuery, "parZDRUID", "0690201", false, BezJezika, 0, "ZDRU_NAZIV", std::nullopt},
        {&M::NazivZdrUstQuery, "parZDRUID", "0690201", false, BezJezika, 1, "ZDRU_NAZIV",
         "Bolnica Novi Grad (zatvorena)"},
        {&M::DrzavaQuery, "parDRZID", "891", false, BezJezika, 0, "DRZ_NAZIV", std::nullopt},
        {&M::DrzavaQuery, "parDRZID", "891", false, BezJezika, 1, "DRZ_NAZIV", "Srbija i Crna Gora"},
        {&M::OpisKomisijeQuery, "parLTIMID", "1090202", false, BezJezika, 0, "LTIM_OPIS", std::nullopt},
        {&M::ZIPbyKODQuery, "parZIPKOD", "71001", false, BezJezika, 0, "ZIP_POSTA", std::nullopt},
        // persons: statuses 3 and 6 are hidden unless 1; the name is the surname, a blank, the name
        {&M::ImeiPrezimeQuery, "parOSIGID", "0203010175003", false, BezJezika, 0, "OSIG_PREZIMEIIME", std::nullopt},
        {&M::ImeiPrezimeQuery, "parOSIGID", "0203010175003", false, BezJezika, 1, "OSIG_PREZIMEIIME", "Hadžić Lejla"},
        {&M::ImeiPrezimeQuery, "parOSIGID", "1505980170011", false, BezJezika, 1, "OSIG_IME", "Emir"},
        // the qualifications have no active flag: 0 never finds one
        {&M::SSSifraQry, "parSSID", "3", false, BezJezika, 0, "NAZIV", std::nullopt},
        {&M::SSSifraQry1, "parSSID1", "3", true, BezJezika, 0, "NAZIV", std::nullopt},
        // an unknown code
        {&M::OrgjedNazivQuery, "parORGID", "99999", false, BezJezika, 1, "ORGJED_NAZIV", std::nullopt},
        {&M::ZIPByIDQuery, "parZIPID", "999", true, BezJezika, 1, "ZIP_POSTA", std::nullopt},
    };
    provjeri(cases);
}

// Reads the queries directly instead of through nazivIz, which looks at one column of the first
// row only.
TEST_F(Nazivi, RowLookupsReturnEveryColumn)
{
    // Every place with one postal number, and a postal code's row by its row code.
    TOCIQuery *byCode = DMNaziviSifri->ZIPbyKODQuery;
    byCode->Close();
    byCode->ParamByName("parZIPKOD")->SetAsString("71000");
    // Mode 0 hides inactive places, which matches the zip_status = '1' in the comparing query
    // below.
    byCode->ParamByName("modrada")->SetAsInteger(0);
    byCode->Open();
    std::vector<std::string> places;
    for (byCode->First(); !byCode->Eof(); byCode->Next())
        places.push_back(byCode->FieldByName("ZIP_ID")->AsString().toUtf8());
    // The expected list is read from the table through the superuser session, not written out
    // here. The comparison depends on order, so the lookup must also return its places by zip_id.
    EXPECT_EQ(places, lookupdb::stupac("select zip_id from developer.zip where zip_kod = '71000' and zip_status = '1' "
                                       "order by zip_id"));
    // Two empty lists would also be equal, so this demands that several places share the number.
    EXPECT_GE(places.size(), 4u);
    // FindField returns null for an unknown field where FieldByName would raise an error, so the
    // column's presence can be tested by itself.
    EXPECT_NE(byCode->FindField("OPCINE_OPC_ID"), nullptr);
    byCode->Close();

    TOCIQuery *byId = DMNaziviSifri->ZIPByIDQuery;
    byId->Close();
    // The row code is bound as an integer, while the postal number above is bound as text.
    byId->ParamByName("parZIPID")->SetAsInteger(2);
    byId->ParamByName("modrada")->SetAsInteger(1);
    byId->Open();
    EXPECT_EQ(byId->FieldByName("ZIP_KOD")->AsString(), String("71000"));
    // Municipality codes are text, and the leading zero must survive.
    EXPECT_EQ(byId->FieldByName("OPCINE_OPC_ID")->AsString(), String("070"));
    byId->Close();
}

}  // namespace
