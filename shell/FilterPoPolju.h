#pragma once
// The field filter bar of the windows that list rows in a read-only grid (the picks, the
// commissions' members): "Polje", the titles of the grid's columns but the row's date and
// operator (SYSDATUM, KORISNIK); "Vrijednost", as long as the chosen field is wide; and the
// toggle "Filter" (F2). While the toggle is down, a field is chosen and a value given, the grid's
// rows are narrowed on the client by UvjetFilteraPolja: nothing is sent to the database. A date
// field's value comes from the calendar only. A window that narrows its rows otherwise (the
// filter browses reopen their query) takes over the events of the value and of the toggle, and
// reads the chosen field from Polje and TipPolja.

#include "platform/core/ansistring.h"
#include "platform/db/dbcommon.h"

#include <functional>
#include <vector>

class TComboBox;
class TComponent;
class TDBGrid;
class TEdit;
class TLabel;
class TSpeedButton;
class TWinControl;

class TFilterPoPolju {
public:
    // Runs a modal step (the calendar) with the window's focus highlight resting meanwhile.
    using TModalniKorak = std::function<bool(const std::function<bool()> &korak)>;

    // Builds the bar on the panel (46 pixels high); `biloGdje`: a text field's value is found
    // anywhere in it, else at its start.
    TFilterPoPolju(TComponent *owner, TWinControl *panel, bool biloGdje, TModalniKorak modalno);

    TLabel *lblPolje;
    TComboBox *cmboPolje;
    TLabel *lblVrijednost;
    TEdit *editVrijednost;
    TSpeedButton *spbtnFilter;
    TSpeedButton *spbtnDatum;

    // The field list from the grid's columns; the rows narrowed are those of the grid's data set.
    void PopuniPolja(TDBGrid *grid);
    // The field of the chosen entry (empty while none is chosen), and its type.
    String Polje() const;
    TFieldType TipPolja() const { return tip_; }
    // The chosen field holds dates: its value is a day, from the calendar.
    bool DatumskoPolje() const;
    // The chosen field's type, the value's length and the calendar for a date field.
    void cmboPoljeChange();
    // The toggle filters or shows every row, and puts the focus on the field list.
    void spbtnFilterClick();
    void spbtnDatumClick();
    void PromjenaFiltera();

private:
    TDBGrid *grid_ = nullptr;
    std::vector<String> polja_;
    TFieldType tip_ = ftUnknown;
    bool biloGdje_;
    TModalniKorak modalno_;
};
