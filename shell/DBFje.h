#pragma once
// Helpers over data sets and the data-aware controls of a form: state pictures, the working
// mode of the code-to-name lookups, switching a form between editable and read-only, closing
// its data sets.

#include "platform/db/dataset.h"

#include <vector>

class TCustomForm;
class TDataSource;
class TField;
class TSpeedButton;
class TWinControl;

// Index into SlikeZaStanjeDS: 0 browse (and nil), 1 edit, 2 insert, 3 inactive, 4 other.
int IndeksSlikeStanja(TDataSet *dataSet);
// The MODRADA parameter of the lookups: 0 nil, edit or insert; 1 browse; 2 inactive; 4 other.
int ModRada(TDataSet *dataSet);
TFieldType TipPodatkaPolja(TField *field);
// Whether a record is being edited or inserted; a nil or closed data set holds none.
bool uUnosu(TDataSet *dataSet);

// The speed button with that Tag under root: a control carrying the tag is the hit only when
// it is a speed button, otherwise its branch ends.
TSpeedButton *NadjiDugmePoTagu(TWinControl *root, int tag);

// Make the form's controls bound to dataSource editable or read-only; both return false.
bool OmoguciUredjivanje(TCustomForm *form, TDataSource *dataSource);
bool OnemoguciUredjivanje(TCustomForm *form, TDataSource *dataSource);

// The currency symbol becomes "KM" and the fields show as amounts.
void PrikaziIznose(TDataSet *DataSet, const std::vector<const char *> &polja);

// Closes the data set of every data source the form owns.
void ZatvoriDataSetove(TCustomForm *form);
