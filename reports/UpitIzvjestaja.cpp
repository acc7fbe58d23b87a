/*
 * Turns a report's stored SQL and its parameters into lines with bind names and a list of typed
 * values, and hands both to a query. VeziParametre comes first and makes the result, DodajPeriod
 * may then add a date condition to it, and PostaviUpit loads it without opening the query. The
 * clause searches work on whole lines: a clause word must start its line, and the first table must
 * stand on the line after FROM.
 */
#include "reports/UpitIzvjestaja.h"

#include "platform/core/datetime.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Decides where a placeholder's name ends. Characters from 0xC0 up are let in for letters such as
// "č" and "ž"; a dot, comma or bracket ends the name.
bool znakImena(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'#' ||
           c == u'$' || c >= 0xC0;
}

// The word must be given in upper case, since only the line is raised. An indented line never
// matches, so a list element such as "      GROUPS G" is not taken for a clause.
bool pocinje(const String &linija, const char *rijec) { return Pos(rijec, UpperCase(linija)) == 1; }

EParametarIzvjestaja neispravna(const TParametar &p, const char *sta)
{
    return EParametarIzvjestaja("Vrijednost \"" + p.Vrijednost + "\" parametra " + p.Naziv + " nije " + sta + ".");
}

// How a value goes: a date as a date; a whole number that an integer holds as that integer,
// which a function of whole numbers (ADD_MONTHS, LPAD) takes as well; any other number as its
// text, which the query reads with TO_NUMBER, every typed digit kept (a double would read
// 30,4999999999999999999 as 30,5); a text as it is.
TFieldType tipVrijednosti(const TParametar &p, const Variant &v)
{
    if (p.Tip == tpDatum || p.Tip == tpDatumIVrijeme)
        return ftDateTime;
    // A Null number is no varInteger either and so goes as ftString.
    return v.VarType() == varInteger ? ftInteger : ftString;
}

// Tells which numbers need TO_NUMBER in the query: 12 as a whole number is bound as an integer,
// 3000000000 or any decimal as text. A Null is neither and is bound plainly.
bool tekstBroja(const TParametar &p, const Variant &v)
{
    return (p.Tip == tpCijeliBroj || p.Tip == tpBrojSaZarezom) && v.VarType() == varString;
}

// An optional sign and at least one digit: "-5" passes, "+" and "5 000" do not. Tested apart from
// the conversion, so that a number too long for Int64 is not mistaken for a text that is no
// number.
bool cijeliBroj(const String &tekst)
{
    const std::u16string &t = tekst.utf16();
    const size_t prva = !t.empty() && (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
    return t.size() > prva &&
           std::all_of(t.begin() + std::ptrdiff_t(prva), t.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

Variant procitaj(const TParametar &p)
{
    // A text keeps its blanks and only a wholly empty one is Null; the other types are trimmed
    // first, so blanks alone count as Null there.
    if (p.Tip == tpTekst)
        return p.Vrijednost.IsEmpty() ? Null : Variant(p.Vrijednost);
    const String tekst = Trim(p.Vrijednost);
    if (tekst.IsEmpty())
        return Null;
    switch (p.Tip) {
    case tpCijeliBroj: {
        Int64 broj = 0;
        if (!cijeliBroj(tekst))
            throw neispravna(p, "cijeli broj");
        // 2147483647 still goes as an integer; 2147483648 goes as its text.
        return TryStrToInt64(tekst, broj) && broj >= INT_MIN && broj <= INT_MAX ? Variant(int(broj)) : Variant(tekst);
    }
    case tpBrojSaZarezom: {
        double broj = 0;  // whether it is a number; the query reads the text itself
        // The second try lets a point stand for the decimal separator: with a comma as separator
        // "30.5" is tested as "30,5".
        if (!TryStrToFloat(tekst, broj) &&
            !TryStrToFloat(
                StringReplace(tekst, ".", String(std::u16string(1, FormatSettings().DecimalSeparator)), rfReplaceAll),
                broj))
            throw neispravna(p, "broj");
        return Variant(tekst);
    }
    case tpDatum: {
        TDateTime datum;
        if (!TryStrToDate(tekst, datum))
            throw neispravna(p, "datum (dd.mm.gggg)");
        return datum;
    }
    case tpDatumIVrijeme: {
        TDateTime datum;
        if (!TryStrToDateTime(tekst, datum))
            throw neispravna(p, "datum i vrijeme (dd.mm.gggg hh:mm)");
        return datum;
    }
    default: return Variant(p.Vrijednost);
    }
}

// The parameter a placeholder names, without regard to case; -1 for none.
int nadji(const std::vector<TParametar> &parametri, const String &ime)
{
    // Of two parameters with the same name the first is found.
    for (size_t k = 0; k < parametri.size(); ++k)
        if (AnsiSameText(parametri[k].Naziv, ime))
            return int(k);
    return -1;
}

}  // namespace

Variant VrijednostParametra(const TParametar &parametar)
{
    try {
        return procitaj(parametar);
    } catch (const EParametarIzvjestaja &) {
        // A default need not be readable as its type: a date parameter with the default "sve"
        // gives Null while left alone, but any other unreadable text is raised as an error.
        if (parametar.Vrijednost == parametar.Default)
            return Null;
        throw;
    }
}

// Every parameter gives two values numbered from 1: IZV_P1 with its value and IZV_D1 with 1 while
// it still equals its default, else 0. If OD is a date and the first parameter, ":defOD or D >=
// :OD" becomes "(:IZV_D1 = 1) or D >= :IZV_P1".
TUpitIzvjestaja VeziParametre(const std::vector<String> &sql, const std::vector<TParametar> &parametri)
{
    TUpitIzvjestaja upit;
    std::vector<bool> tekstoviBrojeva;
    for (size_t k = 0; k < parametri.size(); ++k) {
        const TParametar &p = parametri[k];
        const String broj = IntToStr(int(k) + 1);
        const Variant vrijednost = VrijednostParametra(p);
        tekstoviBrojeva.push_back(tekstBroja(p, vrijednost));
        upit.Vrijednosti.push_back({"IZV_P" + broj, tipVrijednosti(p, vrijednost), vrijednost});
        upit.Vrijednosti.push_back({"IZV_D" + broj, ftInteger, Variant(p.Vrijednost == p.Default ? 1 : 0)});
    }
    char16_t navodnik = 0;  // the quote the text is in, carried from line to line
    for (const String &linija : sql) {
        const std::u16string &t = linija.utf16();
        std::u16string rezultat;
        for (size_t i = 0; i < t.size();) {
            const char16_t c = t[i];
            if (navodnik || c == u'\'' || c == u'"') {
                // Only the quote that opened a text closes it, so the colon in 'HH24:MI' is copied
                // as it is. A doubled quote closes and reopens at once, which leaves the state
                // right.
                navodnik = !navodnik ? c : c == navodnik ? char16_t(0) : navodnik;
                rezultat += c;
                ++i;
                continue;
            }
            size_t kraj = i + 1;
            while (c == u':' && kraj < t.size() && znakImena(t[kraj]))
                ++kraj;
            // No name was read: the character is no colon, or a colon with nothing usable behind
            // it.
            if (kraj == i + 1) {
                rezultat += c;
                ++i;
                continue;
            }
            const String ime(t.substr(i + 1, kraj - i - 1));
            // The full name is tried before the "def" prefix, so a parameter whose own name begins
            // with "def" is still found. A name matching neither stays in the text unchanged.
            if (const int k = nadji(parametri, ime); k >= 0)
                rezultat += (tekstoviBrojeva[size_t(k)] ? "TO_NUMBER(:IZV_P" + IntToStr(k + 1) + ")"
                                                        : ":IZV_P" + IntToStr(k + 1))
                                .utf16();
            else if (const int d = SameText(Copy(ime, 1, 3), "def") ? nadji(parametri, Copy(ime, 4, Length(ime))) : -1;
                     d >= 0)
                rezultat += ("(:IZV_D" + IntToStr(d + 1) + " = 1)").utf16();
            else
                rezultat += t.substr(i, kraj - i);
            i = kraj;
        }
        // One line out for each line in, which keeps the clause words at the start of their lines
        // for the later searches.
        upit.Linije.push_back(String(rezultat));
    }
    return upit;
}

bool AliasPrveTabele(const std::vector<String> &sql, String &alias)
{
    // There is no early exit, so the last FROM line wins over those before it.
    int from = -1;
    for (size_t i = 0; i < sql.size(); ++i)
        if (pocinje(sql[i], "FROM"))
            from = int(i);
    if (from < 0)
        return false;
    String tabela = size_t(from) + 1 < sql.size() ? Trim(sql[size_t(from) + 1]) : String();
    // "OSIGURANICI O," leaves "O," here and "O" after the comma is cut below; a table without an
    // alias, "OSIGURANICI,", gives its own name.
    if (const int blanko = Pos(" ", tabela); blanko > 0)
        tabela = Trim(Copy(tabela, blanko + 1, Length(tabela)));
    if (!tabela.IsEmpty() && tabela[Length(tabela)] == u',')
        tabela = Trim(Copy(tabela, 1, Length(tabela) - 1));
    alias = tabela;
    return true;
}

void DodajUslovUUpit(std::vector<String> &sql, const String &uslov)
{
    const auto zadnja = [&](const char *rijec) {
        int nadjena = -1;
        for (size_t i = 0; i < sql.size(); ++i)
            if (pocinje(sql[i], rijec))
                nadjena = int(i);
        return nadjena;
    };
    // The old conditions are put in brackets, since an OR among them would otherwise let rows past
    // the new one. "WHERE", "A = 1", "OR B = 2" becomes "WHERE (uslov) AND (", "A = 1", "OR B =
    // 2", "      )".
    if (const int where = zadnja("WHERE"); where >= 0) {
        // The existing conditions run to the next clause.
        size_t kraj = size_t(where) + 1;
        while (kraj < sql.size() && !pocinje(sql[kraj], "GROUP") && !pocinje(sql[kraj], "ORDER") &&
               !pocinje(sql[kraj], "HAVING"))
            ++kraj;
        // Inserted behind the WHERE line, so the index where still holds for the rewrite that
        // follows.
        sql.insert(sql.begin() + std::ptrdiff_t(kraj), "      )");
        sql[size_t(where)] =
            "WHERE (" + uslov + ") AND (" + Trim(Copy(sql[size_t(where)], 6, Length(sql[size_t(where)])));
        return;
    }
    // Without a WHERE the new line goes before the last GROUP, failing that before the last ORDER,
    // else at the end.
    int prije = zadnja("GROUP");
    if (prije < 0)
        prije = zadnja("ORDER");
    if (prije < 0)
        prije = int(sql.size());
    sql.insert(sql.begin() + prije, "WHERE " + uslov);
}

// Either limit may be missing; with neither the query stays as it is and the result is still true.
// False means that no FROM line was found, and then nothing has been changed.
bool DodajPeriod(TUpitIzvjestaja &upit, std::optional<TDateTime> od, std::optional<TDateTime> do_)
{
    String alias;
    if (!AliasPrveTabele(upit.Linije, alias))
        return false;
    const String kolona = alias + ".SYSDATUM";
    String uslov;
    if (od) {
        uslov = "(" + kolona + " >= :IZV_OD)";
        // The time of day is cut off, so the first day counts from midnight.
        upit.Vrijednosti.push_back({"IZV_OD", ftDateTime, Variant(TDateTime(std::floor(double(*od))))});
    }
    if (do_) {
        // Up to the start of the next day: rows changed at any time of the last day count.
        const String gornja = "(" + kolona + " < :IZV_DO)";
        uslov = uslov.IsEmpty() ? gornja : "(" + uslov + " AND " + gornja + ")";
        // A last day of 31.12. at any hour binds midnight of 1.1., and the comparison is "less
        // than".
        upit.Vrijednosti.push_back({"IZV_DO", ftDateTime, Variant(TDateTime(std::floor(double(*do_)) + 1))});
    }
    if (!uslov.IsEmpty())
        DodajUslovUUpit(upit.Linije, uslov);
    return true;
}

void PostaviUpit(TOCIQuery *query, const TUpitIzvjestaja &upit)
{
    query->Close();
    // Set before the text is added, so that the query makes its parameters from it; macros are off
    // so that their marks stay plain text.
    query->ParamCheck = true;
    query->MacroCheck = false;
    query->SQL().Clear();
    for (const String &linija : upit.Linije)
        query->SQL().Add(linija);
    // Both values exist for every parameter, used in the text or not, so a name the query does not
    // know is passed over.
    for (const TVezanaVrijednost &v : upit.Vrijednosti)
        if (TOciParam *param = query->Params().FindParam(v.Ime)) {
            // The type is given explicitly, so a Null date still goes as a date.
            param->SetDataType(v.Tip);
            param->SetParamType(ptInput);
            param->SetValue(v.Vrijednost);
        }
}
