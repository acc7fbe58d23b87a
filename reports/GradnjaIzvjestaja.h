#pragma once
// A stored report built on a banded report, as the designer and the runner build it from what the
// file's reader gives: the page, the six bands, the sections, then the control sections in the
// readers' order. A building that fails (a control name the platform refuses) leaves nothing
// built: the report's bands and controls are freed before the error goes on, so nothing half-built
// can be previewed or printed.

#include "reports/KontroleIzvjestaja.h"

// The designer's list of each kind's entries.
struct TListeDizajnera {
    TCheckListBox *TekstPolja = nullptr;
    TCheckListBox *Labele = nullptr;
    TCheckListBox *PosebnaPolja = nullptr;
    TCheckListBox *SumarnaPolja = nullptr;
    TCheckListBox *Polja = nullptr;
    TCheckListBox *Parametri = nullptr;
};

struct TGradnja {
    TPRReport *Report = nullptr;
    TComponent *Forma = nullptr;
    // Designer mode: the list every kind's entries go to, or a list per kind; none in runner
    // mode.
    TCheckListBox *Lista = nullptr;
    TListeDizajnera Liste;
    TPosebnaPolja Posebna;
    std::vector<TParametar> Parametri;
    std::vector<TSumPolje> SumPolja;
};

void IzgradiIzvjestaj(const TIzvjestaj &izvjestaj, const String &datoteka, TGradnja &g);
