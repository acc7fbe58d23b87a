/*
 * Works out the text and caret of an expression as plain values, apart from any edit control. The
 * operator and function inserters build their text from the selection and a numeric kind, then let
 * zamijeni swap it for the selection. The other two keep the selected text and put new text after
 * it or around it.
 */
#include "reports/IzrazUmetanje.h"

#include "platform/core/text.h"

#include <algorithm>

namespace {

String izbor(const TIzraz &izraz) { return Copy(izraz.Tekst, izraz.SelStart + 1, izraz.SelLength); }

// The text in place of the selection (or at the caret), the caret after `duzina` characters.
void zamijeni(TIzraz &izraz, const String &umetak, int duzina)
{
    // SelStart counts from 0 but Copy from 1: in "a+b" with SelStart 2 and SelLength 1, characters
    // 1 to 2 and those from 4 on are kept.
    izraz.Tekst = Copy(izraz.Tekst, 1, izraz.SelStart) + umetak +
                  Copy(izraz.Tekst, izraz.SelStart + izraz.SelLength + 1, izraz.Tekst.Length());
    // Measured on the new text, so a duzina past its end leaves the caret at the end.
    izraz.SelStart = std::min(izraz.SelStart + duzina, izraz.Tekst.Length());
    izraz.SelLength = 0;
}

}  // namespace

void UbaciOperator(TIzraz &izraz, const String &operacija, int vrsta)
{
    if (vrsta < 10)
        return;
    const String s = izbor(izraz);
    String umetak;
    // With kind 30 and "LIKE ", the selection O'Neil gives LIKE '%O''Neil%' and the quoted 'Ana'
    // gives LIKE '%Ana%'. The length test keeps a lone apostrophe from counting as both quotes.
    if (s.IsEmpty())
        umetak = operacija + (vrsta == 20 ? "( )" : vrsta == 30 ? "'%'" : "");
    else if (vrsta == 20)
        umetak = operacija + "(" + s + ")";
    else if (vrsta == 30)
        // The selection is the pattern: matched anywhere, its apostrophes doubled unless it is
        // quoted already.
        umetak = operacija + (Copy(s, 1, 1) == "'" && s.Length() > 1 && Copy(s, s.Length(), 1) == "'"
                                  ? "'%" + Copy(s, 2, s.Length() - 2) + "%'"
                                  : "'%" + StringReplace(s, "'", "''", rfReplaceAll) + "%'");
    else
        umetak = operacija + s;
    // The caret lands right after the operator, before any bracket or pattern.
    zamijeni(izraz, umetak, operacija.Length());
}

void UbaciFunkciju(TIzraz &izraz, const String &funkcija, int vrsta)
{
    if (vrsta < 10)
        return;
    const String s = izbor(izraz);
    const bool ima = !s.IsEmpty();
    // Kind 22 takes the name from the first nine characters only, without outer spaces.
    const String ime = vrsta == 22 ? Trim(Copy(funkcija, 1, 9)) : funkcija;
    String umetak;
    switch (vrsta) {
    case 11: umetak = ime; break;
    case 12: umetak = ime + "(" + (ima ? s : String("param")) + " USING CHAR_CS)"; break;
    case 13: umetak = ime + "()"; break;
    case 20:
    case 22: umetak = ime + "(" + (ima ? s : String("par1")) + ", par2)"; break;
    case 21: umetak = ime + "(LEADING/TRAILING/BOTH " + (ima ? s : String("par1")) + " FROM par2)"; break;
    case 30: umetak = ime + "(" + (ima ? s : String("par1")) + ", par2, par3)"; break;
    case 40: umetak = ime + "(" + (ima ? s : String("par1")) + ", par2, par3, par4 )"; break;
    default: umetak = ime + "(" + (ima ? s : String("param")) + ")"; break;
    }
    zamijeni(izraz, umetak, funkcija.Length());
}

void UbaciIza(TIzraz &izraz, const String &tekst)
{
    const int iza = izraz.SelStart + izraz.SelLength;
    izraz.Tekst = Copy(izraz.Tekst, 1, iza) + tekst + Copy(izraz.Tekst, iza + 1, izraz.Tekst.Length());
    izraz.SelStart = iza + tekst.Length();
    izraz.SelLength = 0;
}

void UZagrade(TIzraz &izraz, const String &otvori, const String &zatvori)
{
    if (izraz.Tekst.IsEmpty())
        return;
    if (izraz.SelLength == 0) {
        izraz.Tekst = otvori + izraz.Tekst + zatvori;
        izraz.SelStart = izraz.Tekst.Length();
        return;
    }
    izraz.Tekst = Copy(izraz.Tekst, 1, izraz.SelStart) + otvori + izbor(izraz) + zatvori +
                  Copy(izraz.Tekst, izraz.SelStart + izraz.SelLength + 1, izraz.Tekst.Length());
    // SelLength must still hold the old length here: enclosing b in "abc" gives "a(b)c" and the
    // caret 1 + 1 + 1 + 1 = 4.
    izraz.SelStart += otvori.Length() + izraz.SelLength + zatvori.Length();
    izraz.SelLength = 0;
}
