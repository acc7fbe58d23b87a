// The archetype of the print queries (the Croatian ones) and how a country's differences are
// applied to it. The text stays Oracle SQL as the forms were designed; the client library
// translates it.

#include "reports/UpitiZaPrint.h"

#include "dataaccess/OciQuery.h"
#include "reports/UpitiZaPrintOpis.h"
#include "shell/NoviUpit.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A result column while the query is being put together. Ime is its alias in the SELECT and also
// the key by which a country's differences find it.
struct TKolona {
    std::string Ime;
    std::string Izraz;
};

// Queries 5 and 6 take the registration roles in reverse order: 7 - 5 = 2 and 7 - 6 = 1.
int ulogaUpita(int broj) { return broj <= 4 ? broj : 7 - broj; }

bool jePrijava(int uloga) { return uloga == 1 || uloga == 2; }
bool jePojedinacna(int uloga) { return uloga == 1 || uloga == 3; }

// The archetype's select list for one role, before a country's changes. Column order matters,
// because a difference can insert before a named column.
std::vector<TKolona> kolone(int uloga)
{
    const std::vector<TKolona> nosilacObveznikClan = {
        {"NOSIOC_PREZIME", "O.OSIG_PREZIME"},
        {"NOSIOC_IME", "O.OSIG_IME"},
        {"NOSIOC_RODJENJE", "O.OSIG_DATRODJENJA"},
        {"NOSIOC_ULICA", "O.OSIG_ULICAIBR"},
        {"MJESTO_NOSIOCA", "Z.ZIP_POSTA"},
        {"OBVEZNICI_Ulica", "OBVEZNICI.OBV_ULICAIBR"},
        {"OBV_NAZIV", "OBVEZNICI.OBV_NAZIV"},
        {"MJESTO_OBVEZNIKA", "Z1.ZIP_POSTA"},
        {"CLAN", ClanovaVrijednost("T.OSIGURANICI_OSIG_LICE")},
        {"CLAN_PREZIME", ClanovaVrijednost("O1.OSIG_PREZIME")},
        {"CLAN_IME", ClanovaVrijednost("O1.OSIG_IME")},
        {"CLAN_RODJENJE", ClanovaVrijednost("O1.OSIG_DATRODJENJA")},
    };
    const std::vector<TKolona> poslodavac = {{"HRV_POSLODAVAC", "T1.ATRIBUT4"}, {"HRV_ADRESA", "T1.ATRIBUT5"}};
    const std::vector<TKolona> prevoznik = {{"HRV_OBVEZNIK", "NVL(OBV1.OBV_NAZIV,'')"},
                                            {"HRV_ULICA", "NVL(OBV1.OBV_ULICAIBR,'')"},
                                            {"HRV_GRAD", "NVL(OBV1.ATRIBUT1,'')"}};

    std::vector<TKolona> k = {{"NOSIOC", "T.OSIGURANICI_NOSIOCOSIG"}};
    // A deregistration has the employer and the carrier right after NOSIOC; a registration gets
    // the employer at the very end and no carrier.
    if (!jePrijava(uloga)) {
        k.insert(k.end(), poslodavac.begin(), poslodavac.end());
        k.insert(k.end(), prevoznik.begin(), prevoznik.end());
    }
    k.insert(k.end(), nosilacObveznikClan.begin(), nosilacObveznikClan.end());
    k.push_back(jePrijava(uloga) ? TKolona{"PRIJAVA", "T1.TRA_OSIG_PRIJAVADATUM"}
                                 : TKolona{"ODJAVA", "T1.TRA_OSIG_ODJAVADATUM"});
    k.push_back({"POCETAK", "T1.TRA_OSIG_POCOSIGDATUM"});
    k.push_back({"KRAJ", "T1.TRA_OSIG_KRAJOSIGDATUM"});
    // The queries over all holders sort by T1.SYSDATUM, and Oracle lets SELECT DISTINCT sort only
    // by selected expressions, so this column must stay as long as that ordering does.
    if (!jePojedinacna(uloga))
        k.push_back({"uneseno", "T1.SYSDATUM"});
    if (jePrijava(uloga))
        k.insert(k.end(), poslodavac.begin(), poslodavac.end());
    return k;
}

// Searches by the current alias, so a difference that follows a rename must use the new name, as
// Serbia's entries do with POSLODAVAC_SRBIJA after HRV_POSLODAVAC is replaced. A missing name
// throws instead of silently losing the change. The iterator holds until the next insert or erase.
std::vector<TKolona>::iterator nadji(std::vector<TKolona> &k, const std::string &ime)
{
    auto it = std::find_if(k.begin(), k.end(), [&](const TKolona &c) { return c.Ime == ime; });
    if (it == k.end())
        throw std::logic_error("print query: no column " + ime);
    return it;
}

// Codes for an IN list: ZH and VH become 'ZH','VH'. An empty vector gives an empty string and so
// an invalid IN (), which is why a description needs at least one code on each side.
std::string lista(const std::vector<std::string> &osnove)
{
    std::string s;
    for (const std::string &o : osnove)
        s += (s.empty() ? "'" : ",'") + o + "'";
    return s;
}

// Chosen by query number, not by role: Montenegro's query 5 has role 2 but takes the bases listed
// under "56". The first entry containing the digit wins, and the number must have one digit.
const TOsnoveUpita &osnove(const TOpisClanice &opis, int broj)
{
    const char znak = char('0' + broj);
    for (const TOsnoveUpita &o : opis.Osnove)
        if (o.Upiti.find(znak) != std::string::npos)
            return o;
    throw std::logic_error("print query: no insurance bases for query " + std::to_string(broj));
}

}  // namespace

// DECODE yields NULL when the holder's ID equals the insured person's, otherwise izraz. The text
// relies on T being the alias of the printed row.
std::string ClanovaVrijednost(const std::string &izraz)
{
    return "DECODE(T.OSIGURANICI_NOSIOCOSIG, T.OSIGURANICI_OSIG_LICE,NULL," + izraz + ")";
}

int BrojUpitaZaPrint(TClanica clanica) { return clanica == TClanica::CrnaGora ? 6 : 4; }

std::vector<std::string> TekstUpitaZaPrint(TClanica clanica, int broj)
{
    // Checked before the role is computed, since that arithmetic takes any number: 7 would become
    // role 0.
    if (broj < 1 || broj > BrojUpitaZaPrint(clanica))
        throw std::out_of_range("print query " + std::to_string(broj) + " does not exist");
    const TOpisClanice &opis = OpisClanice(clanica);
    const int uloga = ulogaUpita(broj);
    const bool prijava = jePrijava(uloga);

    std::vector<TKolona> k = kolone(uloga);
    // T is the printed person's insurance row and T1 the holder's own row; O is the holder, O1 the
    // printed person, Z and Z1 the places of the holder and the payer. The countries' expressions
    // depend on these aliases.
    std::vector<std::string> tablice = {"TRAJANJE_OSIGURANJA T",
                                        "TRAJANJE_OSIGURANJA T1",
                                        "OSIGURANICI O",
                                        "OSIGURANICI O1",
                                        "OBVEZNICI OBVEZNICI",
                                        "ZIP Z",
                                        "ZIP Z1"};
    // The (+) joins keep a holder or payer whose place is not found, while the plain equalities
    // drop rows without a match.
    std::vector<std::string> spojevi = {"O.OSIG_ID = T.OSIGURANICI_NOSIOCOSIG", "O1.OSIG_ID = T.OSIGURANICI_OSIG_LICE",
                                        "OBVEZNICI.OBV_ID = T.OBVEZNICI_OBV_ID", "O.ZIP_ZIP_ID = Z.ZIP_ID(+)",
                                        "OBVEZNICI.ZIP_ZIP_ID = Z1.ZIP_ID(+)"};
    if (!prijava) {
        // the partner country's carrier: a deregistration that names none is not printed
        tablice.push_back("OBVEZNICI OBV1");
        spojevi.push_back("T1.ATRIBUT3 = OBV1.OBV_ID");
    }
    // Changes apply in list order, each to the result of those before it, so reordering a
    // country's list can make a lookup by name fail.
    for (const TRazlika &r : opis.Razlike) {
        if (r.Uloge.find(char('0' + uloga)) == std::string::npos)
            continue;
        switch (r.Vrsta) {
        // An empty Ime or Izraz keeps the current one: the employer entries give just a name,
        // while Italy's entry turns CLAN into RAZLIKA with its own expression.
        case TVrstaRazlike::Zamijeni: {
            auto it = nadji(k, r.Kolona);
            if (!r.Ime.empty())
                it->Ime = r.Ime;
            if (!r.Izraz.empty())
                it->Izraz = r.Izraz;
            break;
        }
        case TVrstaRazlike::Dodaj: k.insert(r.Kolona.empty() ? k.end() : nadji(k, r.Kolona), {r.Ime, r.Izraz}); break;
        case TVrstaRazlike::Izostavi: k.erase(nadji(k, r.Kolona)); break;
        case TVrstaRazlike::Prazno: {
            auto it = nadji(k, r.Kolona);
            it->Izraz = "NVL(" + it->Izraz + ",'')";
            break;
        }
        // Table and condition go in together, as a table without its condition would multiply the
        // rows. A column may use the alias before this entry, as Turkey's SRODSTVO does with S,
        // because the text is assembled afterwards.
        case TVrstaRazlike::Spoji:
            tablice.push_back(r.Ime);
            spojevi.push_back(r.Izraz);
            break;
        }
    }

    std::vector<std::string> sql = {"SELECT DISTINCT"};
    for (size_t i = 0; i < k.size(); ++i)
        sql.push_back("  " + k[i].Izraz + " " + k[i].Ime + (i + 1 < k.size() ? "," : ""));
    std::string from = "FROM ";
    for (size_t i = 0; i < tablice.size(); ++i)
        from += (i ? ", " : "") + tablice[i];
    sql.push_back(from);
    // A registration prints one row per family member, or the holder's own row when he has none.
    sql.insert(sql.end(), {"WHERE (T.OSIGURANICI_NOSIOCOSIG <> T.OSIGURANICI_OSIG_LICE",
                           "       OR (T.OSIGURANICI_NOSIOCOSIG = T.OSIGURANICI_OSIG_LICE",
                           "           AND (SELECT COUNT(*) FROM TRAJANJE_OSIGURANJA T7",
                           "                WHERE T7.OSIGURANICI_NOSIOCOSIG = T.OSIGURANICI_NOSIOCOSIG",
                           "                AND T7.OSIGURANICI_NOSIOCOSIG <> T7.OSIGURANICI_OSIG_LICE",
                           "                AND T7.TRA_OSIG_PRIJAVADATUM = T.TRA_OSIG_PRIJAVADATUM) = 0))",
                           "AND T1.OSIGURANICI_NOSIOCOSIG = T.OSIGURANICI_NOSIOCOSIG",
                           "AND T1.OSIGURANICI_NOSIOCOSIG = T1.OSIGURANICI_OSIG_LICE",
                           "AND T1.TRA_OSIG_PRIJAVADATUM = T.TRA_OSIG_PRIJAVADATUM",
                           "AND T1.OBVEZNICI_OBV_ID = T.OBVEZNICI_OBV_ID"});
    for (const std::string &s : spojevi)
        sql.push_back("AND " + s);
    const TOsnoveUpita &o = osnove(opis, broj);
    sql.push_back("AND T.ATRIBUT1 = 'BH OSIGURANO LICE'");
    // One match is enough: for Croatia, ZH or VH on the holder's row, or ZHO, VHO or ZC on the
    // printed row.
    sql.push_back("AND (T1.OSNOVEZDRO_OSN_ID IN (" + lista(o.Nosilac) + ") OR T.OSNOVEZDRO_OSN_ID IN (" +
                  lista(o.Clan) + "))");
    sql.push_back("AND OBVEZNICI.OBV_ID = :paramOBVEZNIK");
    // Plain equality on dates: a bound value with a time of day matches just the rows with that
    // same time.
    sql.push_back(prijava ? "AND T.TRA_OSIG_PRIJAVADATUM  = :paramPRIJAVA"
                          : "AND T.TRA_OSIG_ODJAVADATUM  = :paramODJAVA");
    // The ordering must be the last line, so further conditions belong above this point.
    if (jePojedinacna(uloga))
        sql.push_back("AND T.OSIGURANICI_NOSIOCOSIG = :paramNOSIOC");
    else
        sql.push_back("order by  t1.SYSDATUM");
    return sql;
}

TOCIQuery *NoviUpitZaPrint(TComponent *owner, TClanica clanica, int broj)
{
    // The text comes first, so an invalid number throws before a query is created. The query is
    // returned with its SQL set but not opened.
    const std::vector<std::string> sql = TekstUpitaZaPrint(clanica, broj);
    TOCIQuery *query = NoviUpit(owner, ("OCIQuery" + std::to_string(broj)).c_str());
    for (const std::string &line : sql)
        query->SQL().Add(String(line));
    return query;
}
