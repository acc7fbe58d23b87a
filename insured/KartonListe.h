#pragma once
// The cards' lists of registrations: all the person's registration rows, and the other persons
// of his registration (the one in force, or else the one received last), where a double click
// shows that person on the card. Read-only grids, each enabled only while it has rows, whose
// rows are drawn in the colours of their period.

#include "insured/Karton.h"
#include "platform/dbui/db_grid.h"

#include <vector>

class TDataSource;
class TField;

// A period is in force on the workstation's date when it has begun (or has no start) and has
// not ended before today (or has no end).
bool PeriodUToku(TField *pocetak, TField *kraj);

// Draws a grid's cell in its row's colours: the window colour while the row's period is in
// force, the grey of a list's background otherwise; the focused cell keeps the grid's own.
void ObojiPoPeriodu(TDBGrid *grid, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State,
                    const char *pocetak, const char *kraj);

// Draws a grid's cell in the colours of its row's payment: light green for an amount of 0 or
// more, light red for a negative one; the focused cell keeps the grid's own.
void ObojiPoIznosu(TDBGrid *grid, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State,
                   const char *iznos);

// A read-only grid of the source in these columns.
TDBGrid *ListaKartona(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor,
                      const std::vector<TKolonaKartona> &kolone);
// The same, its rows drawn in the colours of the period between the fields `pocetak` and `kraj`.
TDBGrid *ListaPoPeriodu(TComponent *owner, TWinControl *parent, const char *ime, TDataSource *izvor,
                        const std::vector<TKolonaKartona> &kolone, const char *pocetak, const char *kraj);

// The tab of all registrations (the card's SvePrijaveOsigLicaQuery) in these columns, coloured by
// the period between the fields `pocetak` and `kraj`.
TGradnjaDijela SvePrijave(std::vector<TKolonaKartona> kolone, const char *pocetak = "TRA_OSIG_POCOSIGDATUM",
                          const char *kraj = "TRA_OSIG_KRAJOSIGDATUM");
// The tab of the registration's other persons (the card's PrikazClanovaQuery).
TGradnjaDijela ClanoviPorodice(std::vector<TKolonaKartona> kolone);
