#pragma once
// The activity-period panel of the payer windows: the two dates of a period, each with its
// calendar, and the accept and cancel buttons of a registration and of a deregistration, which
// the windows show as the action asks.

#include "platform/core/datetime.h"

#include <functional>

class TBitBtn;
class TComponent;
class TDataSource;
class TDBDateEdit;
class TLabel;
class TPanel;
class TSpeedButton;
class TWinControl;

struct TPanelPerioda {
    TPanel *PrijavaPanel;
    TLabel *lblDatumPrijave;
    TDBDateEdit *dbeDatumPrijave;
    TSpeedButton *spbtnDatumPrijave;
    TLabel *lblPocRada;
    TDBDateEdit *dbePocRada;
    TSpeedButton *spbtnPocRada;
    TPanel *PrihvatPrijavePanel;
    TSpeedButton *spbtnOK;
    TSpeedButton *spbtnCancel;
    TPanel *PrihvatOdjavePanel;
    TSpeedButton *spbtnOK2;
    TBitBtn *BitBtn2;

    // Binds the two dates to these columns under these captions.
    void Vezi(const char *labela1, const char *kolona1, const char *labela2, const char *kolona2) const;
    // The entry of a period begun: both dates set to `datum`, the first one focused.
    void ZapocniUnos(TDateTime datum) const;
};

// Builds the panel (616 x 62 at 8, `top`) over the periods' source, its dates bound for a
// registration. A calendar changes its date only while `uredjuje` says the period is edited,
// starting from the date or, on an empty one, from `danas`.
TPanelPerioda NoviPanelPerioda(TComponent *owner, TWinControl *parent, int top, TDataSource *izvor,
                               std::function<bool()> uredjuje, TDateTime (*danas)());
