#pragma once
// The code-to-name lookups that the forms share: one query per code list (and for persons and
// payers) that returns the name, or the whole row, of one code. A user closes the query, binds
// the code, :modrada (1 also finds inactive rows, 0 only active ones) and, in the bilingual
// ones, :parJEZIK, opens it and reads the name; no row means no (active) entry. Two users of
// one query share its parameters and result. Created at start-up; it opens nothing itself.

#include "platform/ui/datamodule.h"

class TOCIQuery;

class TDMNaziviSifri : public TDataModule {
public:
    explicit TDMNaziviSifri(TComponent *AOwner);

    TOCIQuery *SrodstvaQuery;
    TOCIQuery *OrgjedNazivQuery;
    TOCIQuery *ZIPbyKODQuery;
    TOCIQuery *OsnovOsigQuery;
    TOCIQuery *DrzavaQuery;
    TOCIQuery *NazivZanimanjaQuery;
    TOCIQuery *StatusOsigQuery;
    TOCIQuery *DjelatnostQuery;
    TOCIQuery *ZIPByIDQuery;
    TOCIQuery *VrstaUstanoveQuery;
    TOCIQuery *NazivBankeQuery;
    TOCIQuery *NazivZdrUstQuery;
    TOCIQuery *ImeObveznikaQuery;
    TOCIQuery *NazivVrsteKomisijeQuery;
    TOCIQuery *OpisKomisijeQuery;
    TOCIQuery *NazivOdjelaQuery;
    TOCIQuery *NazivSpecijalnostiQuery;
    TOCIQuery *ImeiPrezimeQuery;
    TOCIQuery *OpcinaQuery;
    TOCIQuery *VrstaObvQuery;
    TOCIQuery *SSSifraQry;
    TOCIQuery *SSSifraQry1;
    TOCIQuery *NazivZanimanjaQuery1;
};

extern TDMNaziviSifri *DMNaziviSifri;
