#pragma once
// Reads a document in rich text format into a QTextDocument whose measures are twips: a font
// of n points is 20·n pixels high, indents, spacing and tab stops are the document's twips. Laid
// out at a width in twips, it breaks its lines as it would on any device, and a painter scaled
// by pixels per inch / 1440 draws it at a device's resolution.
//
// What is read: groups, the font and colour tables, the code page of the document (\ansicpg)
// and of each font (\fcharset: 238 Central European, 204 Cyrillic, 162 Turkish) for \'hh and
// raw bytes, \uN with its \ucN fallback, bold, italic, underline, strike-out, super- and
// subscript, sizes, colours, paragraphs with their alignment, indents, spacing and tab stops,
// tabs, line and page breaks. Table cells read as tabs and rows as paragraphs. Destinations the
// document does not print (\*, headers, pictures, style sheets, ...) and unknown control words
// are skipped.

#include "platform/print/richedit.h"

#include <string_view>

class QTextDocument;

// Groups may nest this deep; deeper raises ERichTextError.
inline constexpr int MaxRichTextDepth = 512;

// Whether the bytes are rich text: they begin "{\rtf" (blanks before allowed).
bool IsRichText(std::string_view Bytes);
// Replaces the document's content by the rich text's. Raises ERichTextError when groups nest
// too deeply; the document is then left empty.
void ReadRichText(std::string_view Bytes, QTextDocument &Document);
// The document in twips with the plain text, in the system's code page, as its only content.
void ReadPlainText(std::string_view Bytes, QTextDocument &Document);
