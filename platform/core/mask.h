#pragma once
// The platform's edit masks: "mask;save-literals;blank", e.g. "!99/99/9999;1; ".
//   0 digit (required)         9 digit (optional)       # digit, + or - (optional)
//   L letter (required)        l letter (optional)
//   A letter or digit (req.)   a letter or digit (opt.)
//   C any character (req.)     c any character (opt.)
//   > upper-case what follows  < lower-case what follows  <> stop converting
//   ! optional characters stand as leading blanks (the value is aligned to the right)
//   \ the next character is a literal    / date separator    : time separator
//   _ a blank literal; anything else is a literal.
// Save-literals "0" keeps only the typed characters in the value; the blank character
// (default "_") fills the positions nothing was typed into.

#include "platform/core/ansistring.h"
#include "platform/core/errors.h"

#include <vector>

class TEditMask {
public:
    explicit TEditMask(const String &editMask);

    bool IsEmpty() const { return slots_.empty(); }
    bool SaveLiterals() const { return saveLiterals_; }
    char16_t Blank() const { return blank_; }
    // The length of the edit text; positions below are 1-based.
    int EditLength() const { return int(slots_.size()); }
    bool IsLiteral(int pos) const;
    bool IsRequired(int pos) const;
    // Whether ch may stand at pos; converted receives it after the mask's case conversion.
    bool Accepts(int pos, char16_t ch, char16_t &converted) const;

    // The edit text with nothing typed: literals in place, blanks elsewhere.
    String EmptyEditText() const;
    // The edit text for a value (with or without literals as SaveLiterals says).
    String FormatText(const String &value) const;
    // The value of an edit text: without literals unless SaveLiterals; blanks become spaces.
    String ValueOf(const String &editText) const;
    // Whether every required position is filled and every character fits its position.
    bool IsValid(const String &editText) const;
    // Raises EDBEditError with the platform's text when IsValid fails.
    void Validate(const String &editText) const;

private:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, AlphaNum, Any };
    enum class Case { Keep, Upper, Lower };
    struct Slot {
        Kind kind = Kind::Literal;
        bool required = false;
        Case conversion = Case::Keep;
        char16_t literal = 0;
    };

    bool fits(const Slot &slot, char16_t ch) const;
    String fillFields(const String &value) const;
    String fillSequence(const String &value) const;

    std::vector<Slot> slots_;
    bool saveLiterals_ = true;
    bool rightAligned_ = false;
    char16_t blank_ = u'_';
};

// The value formatted through an edit mask; an empty mask returns the value.
String FormatMaskText(const String &editMask, const String &value);
