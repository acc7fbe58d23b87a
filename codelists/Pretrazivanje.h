#pragma once
// The field filter of a code-list window: a switch (F2), the grid's column titles and a value.
// While the switch is down, every change of the value narrows the rows already fetched to those
// whose chosen column matches; nothing is sent to the database. An empty value, or a value a
// column can not take, leaves the last condition in force.

#include "platform/core/ansistring.h"
#include "platform/db/dbcommon.h"

class TComboBox;
class TEdit;
class TSifarnikForm;
class TSpeedButton;

enum TVrstaPretrage {
    vpBezPretrage,
    vpPocetak,  // a text column begins with the value; the last grid column is not offered
    vpSadrzi,   // a text column contains the value; every grid column is offered
    // A text column begins with the value, the field chosen as in vpSadrzi (a date column's
    // value from the calendar).
    vpPocetakSaIzborom,
};

// The list's client-side filter for a value typed for a column of that type; `aktivni` (the
// active-rows condition, empty for all rows) only follows a text condition. Empty when the
// value can not be used: a floating-point column takes whole numbers only.
String UvjetPretrage(TVrstaPretrage vrsta, const String &polje, TFieldType tip, const String &vrijednost,
                     const String &aktivni);

class TPretrazivanje {
public:
    // Builds the bar in the window's view panel, its field list filled from the grid's columns.
    explicit TPretrazivanje(TSifarnikForm &forma);

    TSpeedButton *spbtnFilter;
    TComboBox *cmboPolje;
    TEdit *editVrijednost;
    TSpeedButton *spbtnDatum;  // shown for a date column; a date comes from the calendar only

    // The calendar button fills a date column's value; F9 in the value opens it too. Without
    // it a date column's value can not be given.
    void UkljuciKalendar(const String &hint);

    void spbtnFilterClick();
    void CmboPoljeChange();
    void editVrijednostChange();
    void spbtnDatumClick();
    // The switch up without firing, the value emptied, the field list and the value disabled;
    // the list's filter is left to the caller.
    void IskljuciPretrazivanje();
    // As IskljuciPretrazivanje, and the list shows its view's rows again, as the switch does.
    void Iskljuci();

private:
    // The list's filter as the view alone sets it: the active rows or all rows.
    void vratiPrikaz();

    TSifarnikForm &forma_;
    TFieldType tip_ = ftUnknown;  // of the column last chosen or filtered on
};
