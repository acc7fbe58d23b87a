#pragma once
// The query wizard's two looks at its query: "Generisani SQL upit" shows the generated text,
// "Rezultati generisanog SQL upita" the rows it gives. Both are shown modally and freed when
// closed, from their "Izlaz" or with Escape.

#include "platform/ui/form.h"

#include <vector>

class TButton;
class TDataSet;
class TDataSource;
class TDBGrid;
class TDBNavigator;
class TLabel;
class TMemo;

class TSQLUpitForm : public TForm {
public:
    explicit TSQLUpitForm(TComponent *AOwner);
    TMemo *SQLMemo;
    TButton *btnIzlaz;
};

class TSQLResultForm : public TForm {
public:
    explicit TSQLResultForm(TComponent *AOwner);
    // The rows of an open data set; it is closed with the window.
    void Postavi(TDataSet *rezultat);
    TDataSource *DataSource1;
    TDBGrid *DBGrid1;
    TDBNavigator *DBNavigator1;
    TLabel *lblBrojSlogova;
    TButton *btnIzlaz;

private:
    void prikaziBroj();
};

// Each shows a new window modally.
void PrikaziSQLUpit(const std::vector<String> &sql);
void PrikaziRezultatUpita(TDataSet *rezultat);
