#pragma once
// The data module of the registration of family members of persons employed abroad: the
// registration-window family's module (DMZaPrijavuOsigLica.h) over rows of kind "CLAN PORODICE
// ZAPOSLENOG U INO". The holder is the person abroad (status 4), the payer the foreign
// institution that insures the family here (a payer of kind "IOS"); a deregistration ends every
// row of the registration still in force with one statement. Created at start-up.

#include "insured/DMZaPrijavuOsigLica.h"

class TDMUnosInoOsiguranika : public TDMZaPrijavuOsiguranja {
public:
    explicit TDMUnosInoOsiguranika(TComponent *AOwner);

    // The names this module's manager and member look-up go by.
    TOCITransactionManager *const &TMInoOsigLica;
    TOCIQuery *const &ImeiPrezimeQuery;
    // The holder a pending member must not be, and a new member's start and end (zero: none).
    String &JMBGNosiocaClana;
    TDateTime &PocetakZaClana;
    TDateTime &KrajZaClana;

    void NosiocOsiguranjaQueryNewRecord(TDataSet *DataSet);
    void ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet) override;
    void UnosClanovaQueryBeforePost(TDataSet *DataSet);
    void NosiocOsiguranjaQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action);
};

extern const TOpisModulaPrijave OpisPrijaveClanovaInoRadnika;

extern TDMUnosInoOsiguranika *DMUnosInoOsiguranika;
