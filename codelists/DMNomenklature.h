#pragma once
// The code lists' shared data module: per list a table query (rows with their row ids) and a
// record-count query, the level queries of the hierarchical lists and lookups of one row by
// code. Posted rows are stamped, logged and committed by its handlers; it opens nothing itself:
// the windows open and close its queries.

#include "platform/ui/datamodule.h"

class TDataSet;
class TOCIQuery;
class TOCITransactionManager;

class TDMNomenkl : public TDataModule {
public:
    explicit TDMNomenkl(TComponent *AOwner);

    TOCITransactionManager *TransManag1;

    // Table queries and their record counters, one pair per list.
    TOCIQuery *QueryStatOsig;
    TOCIQuery *QueryStatusOsigBrojac;
    TOCIQuery *QuerySrodstva;
    TOCIQuery *QuerySrodstvaBrojac;
    TOCIQuery *QueryOsnovOsig;
    TOCIQuery *QueryOsnoveZdrOBrojac;
    TOCIQuery *QueryVrstaObv;
    TOCIQuery *QueryVrstaObvBrojac;
    TOCIQuery *QueryVrstaUst;
    TOCIQuery *QueryVrstaUstBrojac;
    TOCIQuery *QueryVrstaDok;
    TOCIQuery *QueryVrstaDokBrojac;
    TOCIQuery *QueryBodovi;
    TOCIQuery *QueryBodoviBrojac;
    TOCIQuery *QueryBanke;
    TOCIQuery *QueryBankeBrojac;
    TOCIQuery *QueryEsencijalnost;
    TOCIQuery *QueryEsencijalnostBrojac;
    TOCIQuery *QueryNacinPrimjene;
    TOCIQuery *QueryNacinPrimjeneBrojac;
    TOCIQuery *QueryVrstePrihoda;
    TOCIQuery *QueryVrstePrihodaBrojac;
    TOCIQuery *QueryVrstePot;
    TOCIQuery *QueryVrstePotBrojac;
    TOCIQuery *QueryBudzOrg;
    TOCIQuery *QueryBudzOrgBrojac;
    TOCIQuery *QueryVrsteTroskova;
    TOCIQuery *QueryVrsteTroskovaBrojac;
    TOCIQuery *QueryOdjeljenja;
    TOCIQuery *QueryOdjeljenjaBrojac;
    TOCIQuery *QueryStrucne_Spreme;
    TOCIQuery *QueryStrucne_SpremeBrojac;
    TOCIQuery *QueryDrzave;
    TOCIQuery *QueryDrzaveBrojac;
    TOCIQuery *QueryKantoni;
    TOCIQuery *QueryKantoniBrojac;
    TOCIQuery *QueryOpcine;
    TOCIQuery *QueryOpcineBrojac;
    TOCIQuery *QueryZip;
    TOCIQuery *QueryZipBrojac;
    TOCIQuery *QueryValute;
    TOCIQuery *QueryValuteBrojac;
    TOCIQuery *QueryProizLijekova;
    TOCIQuery *QueryProizLijekovaBrojac;
    TOCIQuery *QueryOblikLijeka;
    TOCIQuery *QueryOblikLijekaBrojac;
    TOCIQuery *QueryGrupeBol;
    TOCIQuery *QueryGrupeBolBrojac;
    TOCIQuery *QueryBolesti;
    TOCIQuery *QueryBolestiBrojac;
    TOCIQuery *QuerySpecijalnosti;
    TOCIQuery *QuerySpecijalnostiBrojac;
    TOCIQuery *QueryPomagala;
    TOCIQuery *QueryPomagalaBrojac;
    TOCIQuery *QueryUzrNesposob;
    TOCIQuery *QueryUzrNesposobBrojac;
    TOCIQuery *QueryDjelatnosti;
    TOCIQuery *QueryDjelatnostiBrojac;
    TOCIQuery *QueryZanimanja;
    TOCIQuery *QueryZanimanjaBrojac;
    TOCIQuery *QueryUsluge;
    TOCIQuery *QueryUslugeBrojac;
    TOCIQuery *QueryLijekovi;
    TOCIQuery *QueryLijekoviBrojac;
    // Level queries and lookups.
    TOCIQuery *QueryImeKantona;
    TOCIQuery *QueryImeOpcine;
    TOCIQuery *QueryGrupeBolesti;
    TOCIQuery *QueryGRBolIzbor;
    TOCIQuery *QueryDjelatnostiNivo1;
    TOCIQuery *QueryDjelatnostiNivo2;
    TOCIQuery *QueryDjelatnostiNivo3;
    TOCIQuery *QueryZanimanjaNivo1;
    TOCIQuery *QueryZanimanjaNivo2;
    TOCIQuery *QueryZanimanjaNivo3;
    TOCIQuery *QueryZanimanjaNivo4;
    TOCIQuery *QueryZanimanjaNivo5;
    TOCIQuery *QueryUslugeNivo1;
    TOCIQuery *QueryUslugeNivo2;
    TOCIQuery *QueryUslugeNivo3;
    TOCIQuery *QueryUslugeNivo4;
    TOCIQuery *QueryUslugeBod;
    TOCIQuery *QueryLijekoviNivo1;
    TOCIQuery *QueryLijekoviNivo2;
    TOCIQuery *QueryLijekoviNivo3;
    TOCIQuery *testQuery;
    TOCIQuery *QueryLijekoviProizv;
    TOCIQuery *QueryLijekoviOblik;
    TOCIQuery *QueryLijekoviPrimjena;
    TOCIQuery *QueryLijekoviEsencijalni;
    TOCIQuery *QueryLijekoviVrstaBoda;
    TOCIQuery *QueryLijekoviUsluge;

    // The handlers of the table queries (all lists but the qualification list).
    void TableQueryAfterEdit(TDataSet *DataSet);
    void TableQueryBeforePost(TDataSet *DataSet);
    void TableQueryAfterPost(TDataSet *DataSet);
};

extern TDMNomenkl *DMNomenkl;
