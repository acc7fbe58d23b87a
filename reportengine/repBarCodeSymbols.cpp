/*
 * Encodes data by looking up each character in constant tables and appending its elements from
 * left to right to a string of columns. The functions share only these tables and keep no state
 * between calls. UPC-A, EAN-13, the supplements and Interleaved 2 of 5 check the whole input first
 * and answer an empty string when it does not fit. Code 39 and POSTNET skip characters they do not
 * know, while Code 128 stops with an error number. POSTNET and Code 128 add their own check value;
 * the UPC and EAN check digits come from separate functions, which the caller runs before
 * encoding.
 */
#include "reportengine/repBarCodeSymbols.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Compares with the character range, so bytes above 127 fail whether char is signed or not. An
// empty string passes, which is why callers test the length as well.
bool allDigits(const std::string &s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Each module of the pattern ("1" bar, "0" space) as `narrow` columns.
void appendModules(std::string &out, const char *pattern, int narrow)
{
    // A negative width counts as zero, since it would become a huge size_t.
    for (const char *p = pattern; *p; ++p)
        out.append(size_t(std::max(narrow, 0)), *p);
}

// Element widths (bar first, then alternating) as columns of `narrow` each.
void appendWidths(std::string &out, const char *widths, int narrow)
{
    // "212222" with a narrow width of 2 gives a bar of 4 columns, a space of 2, then a bar, space,
    // bar and space of 4 each: 22 columns.
    char element = '1';
    for (const char *w = widths; *w; ++w) {
        out.append(size_t(std::max(narrow, 0) * (*w - '0')), element);
        element = element == '1' ? '0' : '1';
    }
}

// The digit sets of UPC and EAN: left-hand odd (L) and even (G) parity, right-hand (R).
const char *const LeftOdd[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
// Each pattern is the right-hand one of the same digit read backwards: 0 is 0100111 here and
// 1110010 there.
const char *const LeftEven[] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                "0111001", "0000101", "0010001", "0001001", "0010111"};
// Each is the left-hand odd pattern with bars and spaces exchanged. These start with a bar and end
// with a space, the left-hand ones the reverse, so the guards always stay distinct from the
// digits.
const char *const Right[] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                             "1001110", "1010000", "1000100", "1001000", "1110100"};
// The parity of EAN-13's digits 2 to 7 that its first digit stands for.
const char *const EanFirstDigitParity[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                           "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
// The parity of the five digits of a 5-digit supplement, by its check value.
const char *const AddOn5Parity[] = {"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                    "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};

// Expects twelve digits already checked, as they index the tables directly. The result has 3 + 42
// + 5 + 42 + 3 = 95 modules, each `narrow` columns wide.
std::string upcEan(const std::string &digits, const char *leftParity, int narrow)
{
    std::string out;
    appendModules(out, "101", narrow);
    for (int i = 0; i < 6; ++i) {
        const int d = digits[size_t(i)] - '0';
        appendModules(out, leftParity[i] == 'G' ? LeftEven[d] : LeftOdd[d], narrow);
    }
    appendModules(out, "01010", narrow);
    for (int i = 6; i < 12; ++i)
        appendModules(out, Right[digits[size_t(i)] - '0'], narrow);
    appendModules(out, "101", narrow);
    return out;
}

// Interleaved 2 of 5: which of the five elements of a digit are wide.
const char *const Int2of5[] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                               "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

// Code 39: the nine elements (bar, space, ... bar) of each character, "1" where wide.
struct Code39Character {
    char Character;
    const char *Wide;
};
// Each character has three wide and six narrow elements, so all take the same width.
const Code39Character Code39[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'*', "010010100"},
    {'$', "010101000"}, {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"},
};

// POSTNET: the five bars of each digit, "1" full height.
const char *const Postnet[] = {"11000", "00011", "00101", "00110", "01001",
                               "01010", "01100", "10001", "10010", "10100"};

// Code 128: the element widths of the values 0 to 105; the stop pattern follows.
const char *const Code128[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
// Kept as modules and not as widths: it has seven elements over 13 modules, ending with a bar,
// where the other patterns have six over 11.
constexpr const char *Code128Stop = "1100011101011";

// The order matters: a start byte less 208 is cast to this type, and the set plus 103 is the start
// value.
enum Code128Set { SetA, SetB, SetC };
constexpr unsigned char StartA = 208, StartC = 210;
// These bytes map in order to the values 96 to 102, so Shift (203) becomes 98 and ToB (205)
// becomes 100.
constexpr unsigned char FirstFunction = 201, Shift = 203, ToC = 204, ToB = 205, ToA = 206, LastFunction = 207;
constexpr unsigned char FirstControl = 211, LastControl = 242;

}  // namespace

// Digits at even indexes weigh 3, the others 1. For "12345678901" the sum is 26 * 3 + 20 = 98, so
// the check digit is 2. The outer remainder turns a 10 into 0 when the sum already ends in 0.
char UpcCheckDigit(const std::string &Digits11)
{
    int sum = 0;
    for (size_t i = 0; i < 11 && i < Digits11.size(); ++i)
        sum += (Digits11[i] - '0') * (i % 2 == 0 ? 3 : 1);
    return char('0' + (10 - sum % 10) % 10);
}

// The weights are exchanged against UPC-A, so a UPC number with a 0 in front keeps its check
// digit: "012345678901" also gives 2.
char EanCheckDigit(const std::string &Digits12)
{
    int sum = 0;
    for (size_t i = 0; i < 12 && i < Digits12.size(); ++i)
        sum += (Digits12[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return char('0' + (10 - sum % 10) % 10);
}

// The twelfth digit is drawn as given and not compared with UpcCheckDigit.
std::string UpcAModules(const std::string &Digits, int Narrow)
{
    if (Digits.size() != 12 || !allDigits(Digits))
        return {};
    return upcEan(Digits, "LLLLLL", Narrow);
}

std::string Ean13Modules(const std::string &Digits, int Narrow)
{
    if (Digits.size() != 13 || !allDigits(Digits))
        return {};
    // The first digit gets no bars of its own; it shows only in the parity of the next six. With a
    // first digit of 0 all six are odd, and the columns equal those of UPC-A for the other twelve
    // digits.
    return upcEan(Digits.substr(1), EanFirstDigitParity[Digits[0] - '0'], Narrow);
}

std::string AddOnModules(const std::string &Digits, int Narrow)
{
    if ((Digits.size() != 2 && Digits.size() != 5) || !allDigits(Digits))
        return {};
    const auto d = [&](size_t i) { return Digits[i] - '0'; };
    std::string parity;
    if (Digits.size() == 2) {
        // The number modulo 4 chooses the parity: "34" leaves 2, hence GL.
        static const char *const byRest[] = {"LL", "LG", "GL", "GG"};
        parity = byRest[(d(0) * 10 + d(1)) % 4];
    } else {
        // For "52495" the sum is 3 * 14 + 9 * 11 = 141, so entry 1, GLGLL, applies.
        parity = AddOn5Parity[(3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3))) % 10];
    }
    std::string out;
    appendModules(out, "1011", Narrow);
    for (size_t i = 0; i < Digits.size(); ++i) {
        // The separator stands only between digits, so two digits take 20 modules and five take
        // 47.
        if (i > 0)
            appendModules(out, "01", Narrow);
        appendModules(out, parity[i] == 'G' ? LeftEven[d(i)] : LeftOdd[d(i)], Narrow);
    }
    return out;
}

std::string Interleaved2of5Modules(const std::string &Digits, int Narrow, int Wide)
{
    if (Digits.empty() || Digits.size() % 2 != 0 || !allDigits(Digits))
        return {};
    std::string out;
    const auto element = [&](char kind, char module) { out.append(size_t(kind == 'W' ? Wide : Narrow), module); };
    for (const char module : {'1', '0', '1', '0'})
        element('N', module);
    for (size_t i = 0; i < Digits.size(); i += 2) {
        const char *bars = Int2of5[Digits[i] - '0'];
        const char *spaces = Int2of5[Digits[i + 1] - '0'];
        // Bars and spaces alternate element by element. For "12" the bars are WNNNW and the spaces
        // NWNNW, written as WN NW NN NN WW.
        for (int k = 0; k < 5; ++k) {
            element(bars[k], '1');
            element(spaces[k], '0');
        }
    }
    // The wide first bar sets the stop apart from the start, whose four elements are all narrow.
    element('W', '1');
    element('N', '0');
    element('N', '1');
    return out;
}

std::string Code39Modules(const std::string &Data, int Narrow, int Wide, int Gap)
{
    std::string framed = Data;
    if (framed.empty() || framed.front() != '*')
        framed.insert(framed.begin(), '*');
    // The size test keeps a lone "*" from serving as both start and stop, so empty data and "*"
    // both become "**".
    if (framed.size() < 2 || framed.back() != '*')
        framed.push_back('*');
    std::string out;
    for (const char raw : framed) {
        const char c = char(std::toupper(static_cast<unsigned char>(raw)));
        const auto *found = std::find_if(std::begin(Code39), std::end(Code39),
                                         [c](const Code39Character &e) { return e.Character == c; });
        if (found == std::end(Code39))
            continue;
        // Even elements are bars and odd ones spaces. The ninth is a bar, so the gap after it is
        // what parts it from the next character.
        for (int k = 0; k < 9; ++k)
            out.append(size_t(found->Wide[k] == '1' ? Wide : Narrow), k % 2 == 0 ? '1' : '0');
        out.append(size_t(std::max(Gap, 0)), '0');
    }
    return out;
}

std::string PostnetModules(const std::string &Data, int Narrow, int Gap)
{
    std::string out;
    const auto bar = [&](char height) {
        out.append(size_t(std::max(Narrow, 0)), height);
        out.append(size_t(std::max(Gap, 0)), '0');
    };
    const auto digit = [&](int d) {
        for (const char *b = Postnet[d]; *b; ++b)
            bar(*b == '1' ? '2' : '1');
    };
    bar('2');
    int sum = 0;
    for (const char c : Data) {
        if (c < '0' || c > '9')
            continue;
        digit(c - '0');
        sum += c - '0';
    }
    // Brings the digit sum to a multiple of ten: "12345" adds up to 15, so 5 follows. The outer
    // remainder gives 0 when nothing is lacking.
    digit((10 - sum % 10) % 10);
    // Written without the helper, so that no gap trails the closing bar.
    out.append(size_t(std::max(Narrow, 0)), '2');
    return out;
}

// Runs in two steps: the bytes become symbol values while the set in force is tracked, then the
// check value is added and all values are drawn. Drawing starts only after every byte has passed,
// so an error never leaves part of a symbol.
TCode128Result Code128Modules(const std::string &Bytes, int Narrow)
{
    TCode128Result result;
    const auto fail = [&](int error, unsigned char c) {
        result.Error = error;
        result.Character = c;
        result.Modules.clear();
        return result;
    };
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(Bytes[i]); };
    if (Bytes.empty() || byte(0) < StartA || byte(0) > StartC)
        return fail(451, Bytes.empty() ? 0 : byte(0));

    Code128Set set = Code128Set(byte(0) - StartA);
    std::vector<int> values{103 + int(set)};
    bool shifted = false;  // the previous character was a shift
    for (size_t i = 1; i < Bytes.size(); ++i) {
        const unsigned char c = byte(i);
        // After a shift one character is taken from the other of sets A and B.
        const Code128Set in = shifted ? (set == SetA ? SetB : SetA) : set;
        // The flag is cleared before the character is handled, so a shift reaches just one
        // character; the copy lets the branches below still tell that it was shifted.
        const bool wasShifted = shifted;
        shifted = false;
        // A start byte is valid only at the front; later changes of set use the switch characters.
        if (c >= StartA && c <= StartC)
            return fail(452, c);
        if (in == SetC) {
            if (c >= FirstFunction && c <= ToC)
                return fail(457, c);
            if (c >= ToB && c <= LastFunction) {
                values.push_back(c - FirstFunction + 96);
                set = c == ToB ? SetB : c == ToA ? SetA : SetC;
                continue;
            }
            if (!std::isdigit(c))
                return fail(456, c);
            // Set C packs two digits into one value, "47" into 47, so a digit without a partner
            // cannot be encoded here. The extra step of the index below passes the second digit.
            if (i + 1 >= Bytes.size() || !std::isdigit(byte(i + 1)))
                return fail(455, c);
            values.push_back((c - '0') * 10 + (byte(i + 1) - '0'));
            ++i;
            continue;
        }
        if (c >= FirstFunction && c <= LastFunction) {
            if (c == Shift) {
                if (wasShifted)
                    return fail(458, c);
                shifted = true;
            } else if (!wasShifted) {
                // A switch to the set already in force changes nothing here, but its value still
                // goes into the symbol.
                if (c == ToC)
                    set = SetC;
                else if (c == ToB && set == SetA)
                    set = SetB;
                else if (c == ToA && set == SetB)
                    set = SetA;
            }
            values.push_back(c - FirstFunction + 96);
            continue;
        }
        // The 32 control characters exist in set A only and take the values 64 to 95: byte 211
        // becomes 64, byte 242 becomes 95.
        if (c >= FirstControl && c <= LastControl) {
            if (in != SetA)
                return fail(454, c);
            values.push_back(c - FirstControl + 64);
            continue;
        }
        // The bytes 96 to 127 exist in set B only, so "a" (97) becomes 65 there and fails in set
        // A.
        if (c >= 96) {
            if (in != SetB || c > 127)
                return fail(453, c);
            values.push_back(c - 32);
            continue;
        }
        // The bytes 32 to 95 have the same value in sets A and B: "A" (65) becomes 33.
        if (c >= 32)
            values.push_back(c - 32);
        // Other control bytes have no place in the symbol.
    }
    // The start value counts once and each later value by its position from 1. Start B and "A"
    // give 104 + 33 * 1 = 137, whose remainder by 103 is the check value 34.
    int sum = values[0];
    for (size_t k = 1; k < values.size(); ++k)
        sum += values[k] * int(k);
    values.push_back(sum % 103);
    for (const int v : values)
        appendWidths(result.Modules, Code128[v], Narrow);
    appendModules(result.Modules, Code128Stop, Narrow);
    return result;
}
