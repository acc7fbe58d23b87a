#pragma once
// The modal pick dialog of the organisational units: every unit in a read-only grid, narrowed
// by a filter on one chosen column, and IzaberiOrgJedinicu, which opens it on a given code and
// returns the accepted unit.

#include "shell/PregledZaIzbor.h"

class Tpregledorgjedform : public TPregledZaIzborForm {
public:
    explicit Tpregledorgjedform(TComponent *AOwner);
    static const TOpisPregleda &OpisPregleda();

    TDataSource *const DSPregledOrgJed;

    // Opens the list and its counter unfiltered (a failure is logged and fails the creation).
    void FormCreate(TObject *Sender) override;
    void FormClose(TObject *Sender, TCloseAction &Action) override;
};

extern Tpregledorgjedform *pregledorgjedform;

// Opens the dialog on the first unit whose code begins with `code` (case ignored); on OK fills
// the three arguments from the chosen unit and returns true, otherwise leaves them alone.
bool IzaberiOrgJedinicu(String &code, String &name, String &shortName);
