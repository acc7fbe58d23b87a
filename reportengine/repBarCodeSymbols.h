#pragma once
// The character tables of the six symbologies and how each turns its data into a row of pixel
// columns: "1" a bar column, "0" a space column (for POSTNET "2" a full-height bar, "1" a
// half-height one). Widths are given in device pixels: a narrow element of `narrow` columns,
// a wide one of `wide`.

#include <string>

// The check digits of UPC-A (over 11 digits) and EAN-13 (over 12).
char UpcCheckDigit(const std::string &Digits11);
char EanCheckDigit(const std::string &Digits12);

// Guard, six left-hand digits (odd parity for UPC-A; for EAN-13 the parity the first digit
// chooses, over digits 2 to 7), centre guard, six right-hand digits, guard. `Digits` are the
// 12 of UPC-A or the 13 of EAN-13.
std::string UpcAModules(const std::string &Digits, int Narrow);
std::string Ean13Modules(const std::string &Digits, int Narrow);
// The 2- or 5-digit supplement; empty for any other length or for a non-digit.
std::string AddOnModules(const std::string &Digits, int Narrow);
// Digits in pairs, the first of each pair in the bars and the second in the spaces, between
// the start and stop patterns; empty for an odd count or a non-digit.
std::string Interleaved2of5Modules(const std::string &Digits, int Narrow, int Wide);
// The data upper-cased between "*" characters (added where missing), each character followed
// by `Gap` space columns; characters outside the set add nothing.
std::string Code39Modules(const std::string &Data, int Narrow, int Wide, int Gap);
// Frame bar, each digit's five bars ("-" skipped) and the check digit's, frame bar; every bar
// `Narrow` columns followed by `Gap` space columns.
std::string PostnetModules(const std::string &Data, int Narrow, int Gap);

// Code 128 of the data's bytes in the system's code page: a start byte (208, 209, 210 for
// sets A, B, C), characters of the set in force, 201 to 207 for the function, shift and
// switch characters. Answers 0 with the modules, or the offset of the message that tells why
// the data cannot be encoded (451 to 458) with the byte at fault.
struct TCode128Result {
    int Error = 0;
    unsigned char Character = 0;
    std::string Modules;
};
TCode128Result Code128Modules(const std::string &Bytes, int Narrow);
