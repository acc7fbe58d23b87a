#pragma once
// The quick check of what a payer should have paid for a period, as the payer card computes it
// from its fields: the months of the period, the assessment (the monthly amount per insured
// times the insured times the months) and the difference, paid minus assessed.
//
// The amounts are money: a field's text is read as an exact decimal with the locale's decimal
// separator (the comma), the products and the difference are exact, and each result is shown
// with two decimals, a half rounded away from zero as every amount text rounds. A text that is
// no such number (empty, a letter, two separators, more than the 16 digits a field takes)
// counts 0, never an error.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/core/numeric.h"

// The days from the start to the end (whole days) divided by 30, halves to the even number, at
// least 1: 45 days are 2 months, 75 days 2, 105 days 4, 10 days 1. A period with a date missing
// (0) is one month.
int BrojMjeseci(TDateTime od, TDateTime do_);

// The monthly amount per insured × the number of insured × the months, with two decimals.
String Zaduzenje(const String &mjesecnoPoOsiguraniku, const String &brojOsiguranika, int mjeseci);
// Paid minus assessed, with two decimals.
String Razlika(const String &uplaceno, const String &zaduzenje);
// An amount read from the database as the check's fields show amounts ("472,50").
String TekstIznosa(Currency iznos);

// The input filter of the check's number fields: whether the key may go into a field that holds
// `tekst`. Digits, Backspace and one decimal separator; past 15 characters Backspace only.
bool ZnakBrojaDozvoljen(const String &tekst, char16_t Key);
