#pragma once
// The payer pick: the payers but the foreign insurance institutions, or in its second mode only
// the payers of one kind (the foreign sickness funds, "krank kase"), searched by number, name,
// address and codes.

#include "shell/PretragaZaIzbor.h"

class TOCIQuery;

class TPregledobvForm : public TPretragaZaIzborForm {
public:
    explicit TPregledobvForm(TComponent *AOwner);
    static const TOpisPretrage &OpisPretrage();

    // The search's conditions; the list's lines are put in front of them.
    TOCIQuery *SearchQuery;
    TDataSource *DSSearch;
    // The list of the shared module that the dialog shows until the first search.
    TDataSource *DSPregledObveznika;

    // Shows the payers of the kind, or every payer but kind IOS when it is empty; opens the
    // list when the database connection is open.
    void PostaviVrstu(const String &vrsta);

    void PretraziTabelu(int kolona) override;
    void FormShow(TObject *Sender) override;
    void FormActivate(TObject *Sender) override;
    void FormDeactivate(TObject *Sender) override;

protected:
    // A lookup's failure is logged under its box's change handler, then goes on.
    void PopuniNaziv(const TPoljePretrage &polje) override;

private:
    String vrsta_;
};

extern TPregledobvForm *PregledobvForm;

// Empties the first four arguments; with `vrsta` the payers of that kind. On OK fills the
// number, registration number, name, short name and kind from the chosen row and returns true.
bool ObvezniciIzbor(String &obv_id, String &obv_rb, String &obv_naziv, String &obv_skrn, String &vrsta);
