#pragma once
// The texts in which a report file stores its values (logical values, colours, fonts, frames,
// pen styles, alignment, the page) and the key lines that carry them. Each value has a writing
// and a reading routine; a reading routine that meets a text it cannot convert raises
// EConvertError.

#include "reports/IzvjestajModel.h"

// --- key lines "key=value" -------------------------------------------------------------------
// The text before the first "="; empty for a section header and for a line without "=".
String NazivKljuca(const String &linija);
// The text after the first "="; empty for a line without "=".
String VrijednostKljuca(const String &linija);
// Whether the line is "key=..." for this key, letter case counting.
bool JeKljuc(const String &linija, const char *kljuc);
// The value as a whole number (an optional sign, or "$" for hexadecimal); 0 when it is none.
int VrijednostKljucaBroj(const String &linija);
// Any value but "0" is true.
bool VrijednostKljucaLogicka(const String &linija);

// --- values ---------------------------------------------------------------------------------
String LogickaUTekst(bool vrijednost);
// "1", and "true" or "t" in any letter case, are true.
bool TekstULogicku(const String &tekst);

// A colour's name ("clRed", "clBtnFace", "clNone") or "$" and eight lower-case hex digits.
String BojaUTekst(TColor boja);
TColor TekstUBoju(const String &tekst);

// "Arial;10;clWindowText;[fsBold]"
String FontUTekst(const TFontIzvjestaja &font);
String StilFontaUTekst(TFontStyles stil);
// Reads name, size, colour and styles into font for as long as the text lasts: a text that ends
// early leaves the remaining parts of the font as they were.
void TekstUFont(const String &tekst, TFontIzvjestaja &font);
// A style is set when its name occurs anywhere in the text.
TFontStyles TekstUStilFonta(const String &tekst);

// "psSolid;clBlack;0,1,0,0;1": pen style, colour, top, bottom, left, right, width.
String OkvirUTekst(const TOkvir &okvir);
void TekstUOkvir(const String &tekst, TOkvir &okvir);
String StilOlovkeUTekst(TPenStyle stil);
TPenStyle TekstUStilOlovke(const String &tekst);  // unknown: psSolid

String PoravnanjeUTekst(TAlignment poravnanje);
TAlignment TekstUPoravnanje(const String &tekst);  // unknown: taLeftJustify

// "A4;poPortrait;10,10,10,10;1": paper, orientation, top, bottom, left and right margins in
// millimetres, columns.
String StranicaUTekst(const TStranica &stranica);
TStranica TekstUStranicu(const String &tekst);
String FormatPapiraUTekst(int papir);
int TekstUFormatPapira(const String &tekst);  // unknown: 0 ("Default")
String OrijentacijaUTekst(TOrijentacijaStranice orijentacija);
TOrijentacijaStranice TekstUOrijentaciju(const String &tekst);
// Two significant digits and the workstation's decimal separator (7.5 → "7,5", 12.5 → "13").
// A margin of one character gets a leading zero ("05"): the page text separates its margins by
// commas, and a one-character piece reads as the whole part of a decimal whose fraction follows.
String MarginaUTekst(double mm);
