/*
 * Turns the wizard's choices into SQL lines and reads such lines back into the same structure.
 * KreirajSQLUpit writes each clause word alone on its line with one entry on each line below it,
 * and ProcitajSQLUpit finds the clauses by those lines, so the layout is a contract: a change to
 * one needs the matching change in the other. Small text functions make the joins, conditions,
 * labels and sort entries in the shapes both expect. KoloneUpita takes just the column labels from
 * a finished query. No state is kept between calls.
 */
#include "reports/ReportwizardUpit.h"

#include "platform/core/object.h"
#include "platform/core/text.h"

#include <algorithm>

// Order and opening characters both carry meaning. TekstVeze recognises the outer joins by
// positions 6 and 7 and takes the comparison of the others from their first three characters, so
// the sign must come first and be padded to at least three.
const char *const VrsteVeze[BrojVrstaVeze] = {"=   (Jednako - INNER JOIN)",
                                              "<>  (Nije jednako)",
                                              "<   (Manje)",
                                              "<=  (Manje ili jednako)",
                                              ">   (Veće)",
                                              ">=  (Veće ili jednako)",
                                              "(+) =  (Left Outer Join)",
                                              "= (+)  (Right Outer Join)"};

namespace {

// The conditions follow the joins as one group, so that an OR among them cannot undo a join.
const String OtvaranjeGrupe = "(";
const String ZatvaranjeGrupe = ")";

// Puts each entry on its own indented line and the separator after all but the last: A and B with
// a comma give "A," and "B". An empty list adds nothing.
void dodajRedove(std::vector<String> &sql, const std::vector<String> &stavke, const String &razdvajac)
{
    for (size_t i = 0; i < stavke.size(); ++i)
        sql.push_back(Uvlaka + stavke[i] + (i + 1 < stavke.size() ? razdvajac : String()));
}

// Ignores case. The length test comes first so that Copy, which counts from 1, is not given a
// start below 1.
bool zavrsavaSa(const String &s, const String &kraj)
{
    return s.Length() >= kraj.Length() && SameText(Copy(s, s.Length() - kraj.Length() + 1, kraj.Length()), kraj);
}

// Takes one ending off at most; text without it comes back unchanged.
String bezKraja(const String &s, const String &kraj)
{
    return zavrsavaSa(s, kraj) ? Copy(s, 1, s.Length() - kraj.Length()) : s;
}

// A join as the wizard writes it: alias.column, the comparison, alias.column, in brackets.
bool izgledaKaoVeza(const String &linija)
{
    if (linija.Length() < 2 || linija[1] != u'(' || linija[linija.Length()] != u')')
        return false;
    std::vector<String> dijelovi;
    String dio;
    const String unutra = Copy(linija, 2, linija.Length() - 2);
    // Every blank splits, so two blanks in a row leave an empty part. That is how a right outer
    // join is known: "(A.X  = B.Y (+))" gives A.X, an empty part, =, B.Y and (+), five in all. A
    // left outer join gives four and a plain comparison three.
    for (char16_t c : unutra.utf16()) {
        if (c == u' ') {
            dijelovi.push_back(dio);
            dio = String();
        } else {
            dio += c;
        }
    }
    dijelovi.push_back(dio);
    // The first dot needs text on both sides: A.X passes, while .X and A. fail.
    const auto kolona = [](const String &k) { return Pos(".", k) > 1 && Pos(".", k) < k.Length(); };
    const auto poredjenje = [](const String &p) {
        for (const char *znak : {"=", "<>", "<", "<=", ">", ">="})
            if (p == znak)
                return true;
        return false;
    };
    const size_t n = dijelovi.size();
    if (n < 3 || !kolona(dijelovi.front()))
        return false;
    if (n == 3)
        return poredjenje(dijelovi[1]) && kolona(dijelovi[2]);
    if (n == 4)
        return dijelovi[1] == "(+)" && dijelovi[2] == "=" && kolona(dijelovi[3]);
    return n == 5 && dijelovi[1].IsEmpty() && dijelovi[2] == "=" && kolona(dijelovi[3]) && dijelovi[4] == "(+)";
}

// The clause lines, found in their order; each search starts after the clause before.
struct TKlauze {
    explicit TKlauze(const std::vector<String> &linije) : l(linije) {}
    // Compares whole lines without case, from od up to but not including doIsk, and returns -1
    // when nothing matches. "FROM KUPCI" on one line is therefore not a clause line. A negative od
    // starts at 0.
    int nadji(const char *rijec, int od, int doIsk) const
    {
        for (int i = std::max(od, 0); i < doIsk; ++i)
            if (SameText(l[size_t(i)], rijec))
                return i;
        return -1;
    }
    const std::vector<String> &l;
};

}  // namespace

// Without a table there is no query and the result is empty; without fields the query selects "*".
std::vector<String> KreirajSQLUpit(const TUpitCarobnjaka &upit)
{
    std::vector<String> sql;
    if (upit.Tabele.empty())
        return sql;
    sql.push_back(upit.BezDuplikata ? "SELECT DISTINCT" : "SELECT");
    if (upit.Izrazi.empty())
        sql.push_back(Uvlaka + "*");
    std::vector<String> polja;
    // Labele runs beside Izrazi by index; an expression past its end gets an empty label, still in
    // quotes.
    for (size_t i = 0; i < upit.Izrazi.size(); ++i)
        polja.push_back(upit.Izrazi[i] + " AS \"" + (i < upit.Labele.size() ? upit.Labele[i] : String()) + "\"");
    dodajRedove(sql, polja, ",");

    sql.push_back("FROM");
    std::vector<String> tabele;
    for (size_t i = 0; i < upit.Tabele.size(); ++i) {
        const String alias = i < upit.Aliasi.size() ? upit.Aliasi[i] : String();
        tabele.push_back(alias.IsEmpty() ? upit.Tabele[i] : upit.Tabele[i] + " " + alias);
    }
    dodajRedove(sql, tabele, ",");

    if (!upit.Veze.empty() || !upit.Uslovi.empty())
        sql.push_back("WHERE");
    dodajRedove(sql, upit.Veze, " AND");
    // With both kinds present, a lone "AND" line divides them and the conditions get brackets. One
    // join J with conditions (a=1) and OR (b=2) gives the lines WHERE, J, AND, (, (a=1), OR (b=2),
    // ). ProcitajSQLUpit splits at that lone line.
    if (!upit.Veze.empty() && !upit.Uslovi.empty()) {
        sql.push_back("AND");
        sql.push_back(Uvlaka + OtvaranjeGrupe);
        // No separator here: from the second on, a condition made by TekstUslova begins with its
        // own AND or OR.
        dodajRedove(sql, upit.Uslovi, "");
        sql.push_back(Uvlaka + ZatvaranjeGrupe);
    } else {
        dodajRedove(sql, upit.Uslovi, "");
    }

    if (!upit.Grupe.empty()) {
        sql.push_back("GROUP BY");
        dodajRedove(sql, upit.Grupe, ",");
    }
    if (!upit.Sortiranje.empty()) {
        sql.push_back("ORDER BY");
        std::vector<String> redovi;
        // Sorting names the column by its quoted label, not by its expression. "S - Grad" becomes
        // "Grad" DESC with the label in quotes, and an entry that starts with anything but S sorts
        // ascending.
        for (const String &s : upit.Sortiranje)
            redovi.push_back("\"" + LabelaSortiranja(s) + "\" " + (Copy(s, 1, 1) == "S" ? "DESC" : "ASC"));
        dodajRedove(sql, redovi, ",");
    }
    return sql;
}

// Works on trimmed lines, so indentation does not matter. Without a FROM line the result holds no
// entries and only BezDuplikata may be set.
TUpitCarobnjaka ProcitajSQLUpit(const std::vector<String> &sql)
{
    TUpitCarobnjaka upit;
    std::vector<String> l;
    for (const String &s : sql)
        l.push_back(Trim(s));
    const int kraj = int(l.size());
    const TKlauze k(l);

    // The first of "SELECT" and "SELECT DISTINCT": a later one is a condition's text.
    const int obicni = k.nadji("SELECT", 0, kraj);
    const int distinct = k.nadji("SELECT DISTINCT", 0, obicni >= 0 ? obicni : kraj);
    const int select = distinct >= 0 ? distinct : obicni;
    upit.BezDuplikata = distinct >= 0;
    const int from = k.nadji("FROM", select + 1, kraj);
    if (from < 0)
        return upit;
    const int where = k.nadji("WHERE", from + 1, kraj);
    // A missing WHERE is -1, so the maximum falls back to FROM and the search still starts after
    // the last clause found.
    const int group = k.nadji("GROUP BY", std::max(from, where) + 1, kraj);
    const int order = k.nadji("ORDER BY", std::max({from, where, group}) + 1, kraj);
    // Only the separator the lines were written with is taken off: a last line keeps a comma of
    // its own.
    const auto nijePosljednji = [&](int i, int krajKlauze) {
        for (int j = i + 1; j < krajKlauze; ++j)
            if (!l[size_t(j)].IsEmpty())
                return true;
        return false;
    };
    // A clause's lines end at the next clause line, whichever it is: no entry read is one.
    const auto sljedeca = [&](int klauza) {
        for (int i = klauza + 1; i < kraj; ++i)
            for (const char *rijec : {"WHERE", "GROUP BY", "ORDER BY"})
                if (SameText(l[size_t(i)], rijec))
                    return i;
        return kraj;
    };

    // FROM: the table, a blank, the alias.
    const int krajFrom = sljedeca(from);
    for (int i = from + 1; i < krajFrom; ++i) {
        const String linija = nijePosljednji(i, krajFrom) ? bezKraja(l[size_t(i)], ",") : l[size_t(i)];
        if (linija.IsEmpty())
            continue;
        // Splits at the first blank: "KUPCI K" gives table KUPCI and alias K. A line without a
        // blank adds an empty alias, which keeps Aliasi level with Tabele.
        const int blank = Pos(" ", linija);
        upit.Tabele.push_back(blank > 0 ? Copy(linija, 1, blank - 1) : linija);
        // The alias as written: trimmed, "ORDER  BY" would be written back as a clause.
        upit.Aliasi.push_back(blank > 0 ? Copy(linija, blank + 1, linija.Length()) : String());
    }

    // WHERE: the joins up to the line "AND", the conditions after it.
    if (where >= 0) {
        const int krajWhere = sljedeca(where);
        const int i = k.nadji("AND", where + 1, krajWhere);
        std::vector<String> veze, uslovi;
        for (int j = where + 1; j < (i >= 0 ? i : krajWhere); ++j)
            if (!l[size_t(j)].IsEmpty())
                veze.push_back(l[size_t(j)]);
        // A bare "AND" separates; as a condition it would read back as the separator.
        for (int j = i + 1; i >= 0 && j < krajWhere; ++j)
            if (!l[size_t(j)].IsEmpty() && !SameText(l[size_t(j)], "AND"))
                uslovi.push_back(l[size_t(j)]);
        // Takes off the brackets that KreirajSQLUpit put around the conditions; left in, they
        // would be wrapped in another pair at each writing.
        if (uslovi.size() >= 2 && uslovi.front() == OtvaranjeGrupe && uslovi.back() == ZatvaranjeGrupe)
            uslovi = std::vector<String>(uslovi.begin() + 1, uslovi.end() - 1);
        // Without the line "AND" the clause is all joins or all conditions: joins only when every
        // line is one as the wizard writes it, joined by " AND".
        bool suVeze = true;
        for (size_t j = 0; j < veze.size(); ++j) {
            if (j + 1 < veze.size()) {
                // The wizard ends every join but the last with " AND"; lines without it are
                // conditions, which it writes as they are.
                if (i < 0 && !zavrsavaSa(veze[j], " AND"))
                    suVeze = false;
                veze[j] = Trim(bezKraja(veze[j], " AND"));
            }
            if (i < 0 && !izgledaKaoVeza(veze[j]))
                suVeze = false;
        }
        // The conditions are copied from l again because the loop above has already cut " AND"
        // from the entries in veze. Blank lines copied along are dropped just below.
        if (i < 0 && !suVeze)
            uslovi = std::vector<String>(l.begin() + where + 1, l.begin() + krajWhere);
        else
            upit.Veze = veze;
        for (const String &u : uslovi)
            if (!u.IsEmpty())
                upit.Uslovi.push_back(u);
    }

    // SELECT: expression AS "label".
    for (int i = select + 1; select >= 0 && i < from; ++i) {
        const String linija = bezKraja(l[size_t(i)], ",");
        if (linija.IsEmpty() || linija == "*")
            continue;
        const int as = Pos(" AS \"", linija);
        // An expression without a quoted label serves as its own label, so both lists still grow
        // by one.
        if (as == 0) {
            upit.Izrazi.push_back(Trim(linija));
            upit.Labele.push_back(Trim(linija));
            continue;
        }
        // For CIJENA*2 AS "Iznos" the match is at 9: the first 8 characters are the expression,
        // and the label starts at 9 + 5 = 14, after the opening quote.
        upit.Izrazi.push_back(Trim(Copy(linija, 1, as - 1)));
        upit.Labele.push_back(bezKraja(Copy(linija, as + 5, linija.Length()), "\""));
    }

    // Without GROUP BY the argument is -1 and the result means nothing; the group >= 0 test keeps
    // the loop from using it. ORDER BY below works the same way.
    const int krajGroup = sljedeca(group);
    for (int i = group + 1; group >= 0 && i < krajGroup; ++i)
        if (const String g = nijePosljednji(i, krajGroup) ? bezKraja(l[size_t(i)], ",") : l[size_t(i)]; !g.IsEmpty())
            upit.Grupe.push_back(g);

    const int krajOrder = sljedeca(order);
    for (int i = order + 1; order >= 0 && i < krajOrder; ++i) {
        if (l[size_t(i)].IsEmpty())
            continue;
        // The direction is the line's last word only: a label may hold " DESC" or " ASC" itself.
        // Not trimmed first: an empty label's line is a blank and its direction.
        const String stavka = StringReplace(StringReplace(l[size_t(i)], ",", "", rfReplaceAll), "\"", "", rfReplaceAll);
        const bool silazno = zavrsavaSa(stavka, " DESC");
        // A line "Grad" DESC comes out as "S - Grad". One with no direction word keeps its text
        // and is read as ascending.
        upit.Sortiranje.push_back(StavkaSortiranja(silazno, Trim(bezKraja(stavka, silazno ? " DESC" : " ASC"))));
    }
    return upit;
}

// Counts how often the table is already in the list, so it must be called before the table is
// added. KUPCI gets the alias KUPCI the first time and KUPCI2 the second. Blanks become
// underscores because a blank divides table from alias in the FROM lines.
String AliasTabele(const std::vector<String> &tabele, const String &tabela)
{
    const auto n = std::count(tabele.begin(), tabele.end(), tabela);
    const String alias = StringReplace(tabela, " ", "_", rfReplaceAll);
    return n == 0 ? alias : alias + IntToStr(n + 1);
}

String TekstVeze(const String &lijevo, const String &veza, const String &desno)
{
    String x, y;
    if (veza == VrsteVeze[6]) {
        x = "(+) = ";
    } else if (veza == VrsteVeze[7]) {
        // The leading blank here and the one added after lijevo make the double blank that
        // izgledaKaoVeza expects of a right outer join.
        x = " = ";
        y = " (+)";
    } else {
        // "<=  (Manje ili jednako)" is cut to "<= ", then to "<=", and gives (A.X <= B.Y).
        x = StringReplace(Copy(veza, 1, 3), " ", "", rfReplaceAll) + " ";
    }
    return "(" + lijevo + " " + x + desno + y + ")";
}

String TekstUslova(const String &tekst, bool ili, bool ne, bool prvi)
{
    const String uslov = String(ili ? "OR (" : "AND (") + (ne ? "NOT (" : "") + tekst + (ne ? ")" : "") + ")";
    // The first condition has nothing to connect to. Copying from character 4 removes "OR " whole
    // but leaves the blank of "AND ", which Trim takes off: "AND (a=1)" becomes "(a=1)".
    return prvi ? Trim(Copy(uslov, 4, uslov.Length())) : uslov;
}

// Quotes go because they delimit the label in the SQL. An expression already chosen once adds "_2"
// to its label; if the result is still taken, the table name goes in front. The cut to 30
// characters comes last and so covers these additions too.
String LabelaPolja(const TUpitCarobnjaka &upit, const String &izraz, const String &labela, const String &tabela)
{
    String l = StringReplace(labela, "\"", "", rfReplaceAll);
    if (const auto n = std::count(upit.Izrazi.begin(), upit.Izrazi.end(), izraz); n > 0)
        l += "_" + IntToStr(n + 1);
    if (std::find(upit.Labele.begin(), upit.Labele.end(), l) != upit.Labele.end())
        l = tabela + "_" + l;
    return Copy(l, 1, 30);
}

// The prefix supplies the leading letter, so a label such as 2_kv passes as Polje2_kv, while one
// with a blank fails.
bool LabelaImenujeKontrolu(const String &labela) { return IsValidIdent("Polje" + labela); }

// The prefix is four characters long, which is why LabelaSortiranja copies from the fifth.
// KreirajSQLUpit reads the direction from its first letter.
String StavkaSortiranja(bool silazno, const String &labela) { return (silazno ? "S - " : "U - ") + labela; }

String LabelaSortiranja(const String &stavka) { return Copy(stavka, 5, stavka.Length()); }

// Returns the labels in SELECT order. Lines without a quoted label are left out, and without a
// SELECT or FROM line the list is empty.
std::vector<String> KoloneUpita(const std::vector<String> &sql)
{
    const auto red = [&](const char *rijec) {
        for (size_t i = 0; i < sql.size(); ++i)
            if (AnsiSameText(Trim(sql[i]), rijec))
                return int(i);
        return -1;
    };
    int select = red("SELECT");
    if (select < 0)
        select = red("SELECT DISTINCT");
    const int from = red("FROM");
    std::vector<String> kolone;
    for (int i = select + 1; select >= 0 && i < from; ++i) {
        const String linija = Trim(sql[size_t(i)]);
        const int as = Pos(" AS \"", linija);
        if (linija.IsEmpty() || linija == "*" || as == 0)
            continue;
        String kolona = Copy(linija, as + 5, Length(linija));
        // Drops the last character, which is the comma or, on the last field, the closing quote.
        // Where the comma went, as with Iznos", the quote is still there and the next step removes
        // it; both ways leave Iznos.
        kolona = Copy(kolona, 1, Length(kolona) - 1);
        if (const int navodnik = Pos("\"", kolona); navodnik > 0)
            kolona = Copy(kolona, 1, navodnik - 1) + Copy(kolona, navodnik + 1, Length(kolona));
        kolone.push_back(kolona);
    }
    return kolone;
}
