#pragma once
// The data module of bank statements; created at start-up, it opens nothing itself. It holds
// the read-only queries of the statement windows and browses: the names of an item's client by
// its kind and the client's transaction accounts, the fund's accounts of a unit, the sums of a
// statement's items and of all statements, and the browses of statement items by kind of client
// and of contribution payments. The statements themselves are edited through DMFinance.

#include "platform/ui/datamodule.h"

class TDataSet;
class TOCIQuery;

class TDMZrRacun : public TDataModule {
public:
    explicit TDMZrRacun(TComponent *AOwner);

    // The kinds of typed-in items ("E…"): dokv_id and, by :parJezik (1 Croatian, else
    // Bosnian), their name jezik.
    TOCIQuery *QueryVrstaProm;
    // --- the name of an item's client, by its kind ---
    TOCIQuery *QueryObvIzvod, *QueryUstanove, *QueryOrgJedinice, *QueryOsiguranici, *QueryKomitenti, *QueryOpcinaIzvod;
    // --- the client's transaction accounts: id, account, bank ---
    TOCIQuery *QueryTrRacObv, *QueryTrobv, *QueryTrRacUstanove, *QueryTrRacOrgjed, *QueryTrRacKomit;
    // --- the fund's accounts of an organisational unit ---
    TOCIQuery *QueryUplatRacun, *QueryUplatRacun1;
    TOCIQuery *QueryBankaS;
    // The sums of one statement's items, POTRAZNO and DUGOVNO, by :brIzvoda as an integer
    // (QueryUkupno) or a float (QueryUkupno1); empty for a statement without items.
    TOCIQuery *QueryUkupno, *QueryUkupno1;
    // The sums of all statements, POTRAZNO and DUGOVNO.
    TOCIQuery *QuerySaldoZR;
    // --- the statement items of one kind of client, and the contribution payments ---
    TOCIQuery *QueryPZRObveznici, *QueryPZRZdrustanova, *QueryPZROrgJedinice, *QueryPZROsiguranici, *QueryPZRKomitent,
        *QueryPregUplDopr;

    void QueryUkupnoAfterOpen(TDataSet *DataSet);
};

extern TDMZrRacun *DMZrRacun;
