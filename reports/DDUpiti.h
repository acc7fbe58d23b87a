#pragma once
// The data module of the query wizard: the schema owner's tables and their columns from the
// data dictionary, the comments of tables and columns, a column's foreign keys, and the query
// the wizard generated, for its result preview. Created at start-up.

#include "platform/ui/datamodule.h"

class TOCIQuery;
class TOCITransactionManager;

class TDDUpitModul : public TDataModule {
public:
    explicit TDDUpitModul(TComponent *AOwner);

    TOCITransactionManager *OCITransactionManager1;
    TOCIQuery *SveTabele;
    TOCIQuery *Lijeva;  // the columns of :LPARAM
    TOCIQuery *Desna;   // the columns of :DPARAM
    TOCIQuery *KomentarZaKolonu;
    TOCIQuery *FKPoljaUTabeli;
    TOCIQuery *UpitZaIzvjestaj;
};

extern TDDUpitModul *DDUpitModul;
