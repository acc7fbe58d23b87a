/*
 * Turns the values of a report model into the texts of a report file and back. Simple values go
 * through name tables or number conversion, and the composite ones (font, frame, page) are joined
 * from those pieces. When reading, a cutter takes the parts off the front of the text, so each
 * reader must ask for them in the order in which its writer joined them. The margins are the hard
 * case, because their separating comma may also be the decimal comma of the workstation's format
 * settings.
 */
#include "reports/OsobineUTekst.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// A text cut into parts: each part runs up to the next separator or to the end.
class Dijelovi {
public:
    explicit Dijelovi(const String &tekst) : ostatak_(tekst) {}
    // An empty last part is not announced: "a;" yields only "a", while "a;;b" yields "a", an empty
    // part and "b".
    bool Ima() const { return !ostatak_.IsEmpty(); }
    String Sljedeci(char16_t separator)
    {
        // Positions count from 1, so 0 means that no separator is left and the whole remainder is
        // the part.
        const int p = Pos(String(1, separator), ostatak_);
        const String dio = p ? Copy(ostatak_, 1, p - 1) : ostatak_;
        ostatak_ = p ? Copy(ostatak_, p + 1, Length(ostatak_)) : String();
        return dio;
    }
    // Takes everything that is left, separators included, and leaves the cutter empty.
    String Ostatak() { return std::exchange(ostatak_, String()); }

private:
    String ostatak_;
};

// The names compared here are ASCII; comparing without making Strings of them keeps the
// reading quick.
bool jednako(std::u16string_view t, const char *ime, bool velicinaSlova = true)
{
    size_t i = 0;
    for (; ime[i]; ++i) {
        // The text ended before the name did, so "clRe" does not match "clRed".
        if (i == t.size())
            return false;
        const char16_t a = t[i];
        const char16_t b = char16_t(ime[i]);
        if (a != b && (velicinaSlova || std::tolower(int(a)) != std::tolower(int(b)) || a > 127))
            return false;
    }
    // Text left over after the name also makes them unequal: "clRed1" is not "clRed".
    return i == t.size();
}

template <typename T, size_t N>
String imeIliPrazno(const char *const (&imena)[N], T vrijednost)
{
    // A negative value becomes a huge unsigned number here, so the one comparison with N covers
    // both ends of the table.
    const size_t i = size_t(vrijednost);
    return i < N ? String(imena[i]) : String();
}

// The position of the name, letter case counting, or inace when the table lacks it. Callers cast
// the result to an enumeration, so inace must be a valid value of it.
template <size_t N>
int indeksImena(const char *const (&imena)[N], const String &tekst, int inace)
{
    for (size_t i = 0; i < N; ++i)
        if (jednako(tekst.utf16(), imena[i]))
            return int(i);
    return inace;
}

// Both directions search the table from the top, so the first match wins.
struct TImenovanaBoja {
    TColor boja;
    const char *ime;
};

// The sixteen fixed colours, the system colours by their index, and clNone.
constexpr TImenovanaBoja imenovaneBoje[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
};

// In writing order.
constexpr std::pair<TFontStyle, const char *> stiloviFonta[] = {
    {fsItalic, "fsItalic"}, {fsBold, "fsBold"}, {fsUnderline, "fsUnderline"}, {fsStrikeOut, "fsStrikeout"}};

// The position in this table and in the next one is the numeric value of the enumerator, both in
// writing and in reading. Reordering the names would change the meaning of stored reports.
constexpr const char *stiloviOlovke[] = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                                         "psDashDotDot", "psClear", "psInsideFrame"};
constexpr const char *poravnanja[] = {"taLeftJustify", "taRightJustify", "taCenter"};
// The position is the paper number, so "A4" is 9. A list shorter than BrojFormataPapira would
// still compile, but it would leave null entries that the name search dereferences.
constexpr const char *formatiPapira[BrojFormataPapira] = {
    "Default", "Letter", "LetterSmall", "Tabloid", "Ledger", "Legal",  "Statement", "Executive", "A3",   "A4",
    "A4Small", "A5",     "B4",          "B5",      "Folio",  "Quarto", "qr10X14",   "qr11X17",   "Note", "Env9",
    "Env10",   "Env11",  "Env12",       "Env14",   "CSheet", "DSheet", "ESheet",    "Custom"};

// Whether a margin piece is a lone digit (with its sign), which a decimal comma leaves in
// front of the fraction.
bool jednaCifra(const String &dio)
{
    // The test for an empty text comes first because dio[1] needs a character. "5", "-5" and an
    // empty text count as a lone digit, "05" and "-05" do not.
    const int znak = dio.IsEmpty() || dio[1] != u'-' ? 0 : 1;
    return Length(dio) - znak < 2;
}

// A margin in millimetres; a kilometre is beyond any paper, and the bound itself has two digits,
// so a margin written within it also reads back.
double margina(String tekst)
{
    constexpr long double NajvecaMargina = 1e6;
    // With a decimal comma in force, a margin written with a point is accepted too: "7.5" is read
    // as "7,5".
    if (FormatSettings().DecimalSeparator == u',')
        if (const int tacka = Pos(".", tekst))
            tekst[tacka] = u',';
    long double mm;
    // The bound itself passes, so 999999, which is written with two digits as a million, can be
    // read again.
    if (!TryStrToFloat(tekst, mm) || std::abs(mm) > NajvecaMargina)
        throw EConvertError(Format("\"%s\" nije ispravna margina", {tekst}));
    return double(mm);
}

// The four margins, separated by commas that may also be decimal commas: a lone digit is the
// whole part of a decimal when more pieces are left than margins still to read; the right
// margin takes what is left.
void citajMargine(const String &tekst, TStranica &stranica)
{
    std::vector<String> dijelovi;
    for (Dijelovi d(tekst); d.Ima();)
        dijelovi.push_back(d.Sljedeci(u','));
    // The same order in which StranicaUTekst writes them: top, bottom, left, right.
    double *const margine[] = {&stranica.Vrh, &stranica.Dno, &stranica.Lijevo, &stranica.Desno};
    const size_t n = dijelovi.size();
    size_t i = 0;
    size_t m = 0;
    for (; m < 4 && i < n; ++m) {
        String broj = dijelovi[i++];
        // After i++ the left side counts the pieces still unread and the right side the margins
        // still to come. In "7,5,10,10,10" the first round has 4 > 3 and a lone "7", so it joins
        // "7" and "5"; the later rounds have no surplus and take one piece each. In
        // "10,10,10,12,5" the last margin joins "12" and "5".
        if (n - i > 3 - m && (m == 3 || jednaCifra(broj)))
            broj += String(1, FormatSettings().DecimalSeparator) + dijelovi[i++];
        *margine[m] = margina(broj);
    }
    // "10,10,10" stops at m = 3, and six pieces of "10" leave one over; both are refused.
    if (m < 4 || i < n)
        throw EConvertError(Format("\"%s\" nisu ispravne margine stranice", {tekst}));
}

}  // namespace

String NazivKljuca(const String &linija)
{
    // A header such as "[a=b]" holds an equals sign but no key.
    if (!linija.IsEmpty() && linija[1] == u'[')
        return String();
    const int p = Pos("=", linija);
    return p ? Copy(linija, 1, p - 1) : String();
}

// The length is tested first so that l[n] exists. Requiring "=" right after the key keeps
// "FontStil=1" from passing as the key "Font".
bool JeKljuc(const String &linija, const char *kljuc)
{
    const std::u16string_view l = linija.utf16();
    const size_t n = std::strlen(kljuc);
    return l.size() > n && l[n] == u'=' && jednako(l.substr(0, n), kljuc);
}

// Only the first "=" divides, so "a=b=c" has the value "b=c".
String VrijednostKljuca(const String &linija)
{
    const int p = Pos("=", linija);
    return p ? Copy(linija, p + 1, Length(linija)) : String();
}

int VrijednostKljucaBroj(const String &linija) { return StrToIntDef(VrijednostKljuca(linija), 0); }

// An empty value and a line without "=" are therefore true, unlike in TekstULogicku, where an
// unknown text is false.
bool VrijednostKljucaLogicka(const String &linija) { return VrijednostKljuca(linija) != String("0"); }

String LogickaUTekst(bool vrijednost) { return vrijednost ? "1" : "0"; }

bool TekstULogicku(const String &tekst)
{
    return tekst == String("1") || SameText(tekst, "true") || SameText(tekst, "t");
}

String BojaUTekst(TColor boja)
{
    for (const auto &b : imenovaneBoje)
        if (b.boja == boja)
            return b.ime;
    // The unsigned cast gives a negative colour value its 32-bit pattern, so -1 becomes
    // "$ffffffff".
    return "$" + LowerCase(IntToHex(std::uint32_t(boja), 8));
}

TColor TekstUBoju(const String &tekst)
{
    for (const auto &b : imenovaneBoje)
        if (jednako(tekst.utf16(), b.ime, false))
            return b.boja;
    Int64 broj;
    // Sixty-four bits are needed because "$ff000008" exceeds a signed 32-bit number. Negative
    // decimals are accepted as well: -16777208 gives the same colour as "$ff000008".
    if (!TryStrToInt64(tekst, broj) || broj < std::numeric_limits<std::int32_t>::min() ||
        broj > std::numeric_limits<std::uint32_t>::max())
        throw EConvertError(Format(PlatformText::InvalidInteger, {tekst}));
    return TColor(std::uint32_t(broj));
}

// Italic and bold together give "[fsItalic,fsBold]", and no style at all gives "[]".
String StilFontaUTekst(TFontStyles stil)
{
    String tekst;
    for (const auto &[s, ime] : stiloviFonta)
        if (stil.Contains(s))
            tekst += (tekst.IsEmpty() ? "" : ",") + String(ime);
    return "[" + tekst + "]";
}

TFontStyles TekstUStilFonta(const String &tekst)
{
    TFontStyles stil;
    // A plain search is enough because no style name is contained in another; brackets, commas and
    // order do not matter.
    for (const auto &[s, ime] : stiloviFonta)
        if (Pos(ime, tekst))
            stil.Include(s);
    return stil;
}

String FontUTekst(const TFontIzvjestaja &font)
{
    return font.Naziv + ";" + IntToStr(font.Velicina) + ";" + BojaUTekst(font.Boja) + ";" + StilFontaUTekst(font.Stil);
}

// Each part is stored as soon as it is read. If the size cannot be converted, the exception leaves
// the new name already in font.
void TekstUFont(const String &tekst, TFontIzvjestaja &font)
{
    Dijelovi d(tekst);
    if (d.Ima())
        font.Naziv = d.Sljedeci(u';');
    if (d.Ima())
        font.Velicina = StrToInt(d.Sljedeci(u';'));
    if (d.Ima())
        font.Boja = TekstUBoju(d.Sljedeci(u';'));
    if (d.Ima())
        font.Stil = TekstUStilFonta(d.Ostatak());
}

String StilOlovkeUTekst(TPenStyle stil) { return imeIliPrazno(stiloviOlovke, stil); }

TPenStyle TekstUStilOlovke(const String &tekst) { return TPenStyle(indeksImena(stiloviOlovke, tekst, psSolid)); }

// The sides are separated by commas and the other parts by semicolons, and TekstUOkvir depends on
// that difference.
String OkvirUTekst(const TOkvir &okvir)
{
    return StilOlovkeUTekst(okvir.Stil) + ";" + BojaUTekst(okvir.Boja) + ";" + LogickaUTekst(okvir.Vrh) + "," +
           LogickaUTekst(okvir.Dno) + "," + LogickaUTekst(okvir.Lijevo) + "," + LogickaUTekst(okvir.Desno) + ";" +
           IntToStr(okvir.Debljina);
}

void TekstUOkvir(const String &tekst, TOkvir &okvir)
{
    Dijelovi d(tekst);
    if (d.Ima())
        okvir.Stil = TekstUStilOlovke(d.Sljedeci(u';'));
    if (d.Ima())
        okvir.Boja = TekstUBoju(d.Sljedeci(u';'));
    if (d.Ima())
        okvir.Vrh = TekstULogicku(d.Sljedeci(u','));
    if (d.Ima())
        okvir.Dno = TekstULogicku(d.Sljedeci(u','));
    if (d.Ima())
        okvir.Lijevo = TekstULogicku(d.Sljedeci(u','));
    // The right side is the last of the four, so a semicolon ends it and leaves the width as the
    // remainder.
    if (d.Ima())
        okvir.Desno = TekstULogicku(d.Sljedeci(u';'));
    if (d.Ima())
        okvir.Debljina = StrToInt(d.Ostatak());
}

String PoravnanjeUTekst(TAlignment poravnanje) { return imeIliPrazno(poravnanja, poravnanje); }

TAlignment TekstUPoravnanje(const String &tekst) { return TAlignment(indeksImena(poravnanja, tekst, taLeftJustify)); }

String FormatPapiraUTekst(int papir) { return imeIliPrazno(formatiPapira, papir); }

int TekstUFormatPapira(const String &tekst) { return indeksImena(formatiPapira, tekst, 0); }

String OrijentacijaUTekst(TOrijentacijaStranice orijentacija)
{
    return orijentacija == TOrijentacijaStranice::poLandscape ? "poLandscape" : "poPortrait";
}

// Letter case counts, and every text other than "poLandscape" gives portrait.
TOrijentacijaStranice TekstUOrijentaciju(const String &tekst)
{
    return tekst == String("poLandscape") ? TOrijentacijaStranice::poLandscape : TOrijentacijaStranice::poPortrait;
}

String MarginaUTekst(double mm)
{
    String tekst = FloatToStrF(mm, ffGeneral, 2, 0);
    // 5 becomes "05" and -5 becomes "-05", the zero going in behind the sign.
    if (jednaCifra(tekst))
        Insert("0", tekst, tekst[1] == u'-' ? 2 : 1);
    return tekst;
}

String StranicaUTekst(const TStranica &stranica)
{
    return FormatPapiraUTekst(stranica.Papir) + ";" + OrijentacijaUTekst(stranica.Orijentacija) + ";" +
           MarginaUTekst(stranica.Vrh) + "," + MarginaUTekst(stranica.Dno) + "," + MarginaUTekst(stranica.Lijevo) +
           "," + MarginaUTekst(stranica.Desno) + ";" + IntToStr(stranica.Kolone);
}

// Unlike the font and the frame, a page must be complete: a text without margins is refused by
// citajMargine, and one without the column count by StrToInt.
TStranica TekstUStranicu(const String &tekst)
{
    TStranica stranica;
    Dijelovi d(tekst);
    stranica.Papir = TekstUFormatPapira(d.Sljedeci(u';'));
    stranica.Orijentacija = TekstUOrijentaciju(d.Sljedeci(u';'));
    citajMargine(d.Sljedeci(u';'), stranica);
    stranica.Kolone = StrToInt(d.Ostatak());
    return stranica;
}
