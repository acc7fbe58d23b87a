#pragma once
// The data module of the registration of persons with a sick list: the registration-window
// family's module over sick lists. A sick list (a row of bolesnickilist) stands for the
// holder's registration; the holder is its person, the payer its foreign institution (kind
// "IOS"), and its members are rows of kind "LICE S BOLESNICKIM LISTOM" under the same holder,
// institution and date received, which the sick list keeps as the text "dd.mm.yyyy" in ATRIBUT2.
// Created at start-up.

#include "insured/DMZaPrijavuOsigLica.h"

class TDMPrijavaLicaSBolesnickimListom : public TDMZaPrijavuOsiguranja {
public:
    explicit TDMPrijavaLicaSBolesnickimListom(TComponent *AOwner);

    // The names the sick list's queries and manager go by.
    TOCIQuery *const &OsigBolListQuery;
    TOCIQuery *const &ImeiPrezimeQuery;
    TOCITransactionManager *const &TMInoOsigLica;

    TDateTime DatumPrijave(TDataSet *red) const override;
    void ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet) override;
    void OsigBolListQueryNewRecord(TDataSet *DataSet);
    void NosiocOsiguranjaQueryNewRecord(TDataSet *DataSet);
    void UnosClanovaQueryBeforePost(TDataSet *DataSet);
    void NosiocOsiguranjaQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
};

// A date as the sick list keeps it, "dd.mm.yyyy", and back; false when the text is no date.
String DatumBolListe(TDateTime datum);
bool DatumIzBolListe(const String &tekst, TDateTime &datum);

extern const TOpisModulaPrijave OpisPrijaveSaBolListom;

extern TDMPrijavaLicaSBolesnickimListom *DMPrijavaLicaSBolesnickimListom;
