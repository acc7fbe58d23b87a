#pragma once
// The data module of the invoice forms; created at start-up. It holds the code-to-name lookups
// of the invoice, refund and payment forms, the account lists of the document headers, the
// empty statement runner of the headers and the item data sets of outgoing and other incoming
// invoices and of contracts with their totals and key sequences.

#include "finance/OpisUpita.h"
#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/ui/datamodule.h"
#include "shell/DatumFje.h"

class TOCIQuery;
class TOCISequence;

class TDMFakture : public TDataModule, public TIzvorVrijednosti {
public:
    explicit TDMFakture(TComponent *AOwner);

    // --- name lookups, each with :modrada last (1 also finds inactive rows) ---
    TOCIQuery *QueryOrgJed, *QueryKomitent, *QueryBanka, *QueryZdrustanova, *QueryValute, *QueryObveznik, *QueryOpcina,
        *QueryVrstaPrihoda, *QueryBudzOrg;
    // --- the bank of one of the fund's or of a payer's accounts ---
    TOCIQuery *QueryBanka1, *QueryBankaObv;
    // --- the accounts of a client (QueryTransRacun ... QueryTRPomagala) or an institution ---
    TOCIQuery *QueryTransRacun, *QueryTransRacun1, *QueryTRDev, *QueryTRPomagala, *QueryTRZdru, *QueryTRZdruDrugi,
        *QueryTRApoteka;
    // Empty: the header windows put one statement into it and run it.
    TOCIQuery *QueryStorno;
    // --- items of the outgoing (QueryStavke) and other incoming invoice, of contracts ---
    TOCIQuery *QueryStavke, *QueryStavke1, *QueryStavukup, *QuerySpecUgovora, *QuerySpecUgoUkupno;
    TOCISequence *SeqStavke, *SeqUgovori;

    Variant Vrijednost(const TUpis &upis) override;
    String ZnakoviIznosa() const override;

private:
    // The item set's new row is kept until its post marks the drawn key used.
    bool FNoviRed = false;
};

extern TDMFakture *DMFakture;

// Code-to-name lookups: the name of the row with that code. Mode 1 (a browsing caller) finds an
// inactive row too, any other mode only active ones. A code that matches nothing, or a null
// name, gives the empty text; a database error is passed on and leaves the outputs as they were.
void VratiNazivOrgJedinice(const String &sifra, int mod, String &naziv);
void VratiNazivKomitenta(const String &sifra, int mod, String &naziv);
void VratiNazivBanke(const String &sifra, int mod, String &naziv);
void VratiNazivZdrUstanove(const String &sifra, int mod, String &naziv);
void VratiPodatkeZdrUstanove(const String &sifra, int mod, String &naziv, String &maticniBroj);
void VratiPodatkeValute(const String &sifra, int mod, String &naziv, String &skraceniNaziv);
void VratiNazivObveznika(const String &sifra, int mod, String &naziv);
void VratiNazivOpcine(const String &sifra, int mod, String &naziv);
// These two read the Croatian name for the stored language 1, the Bosnian one for any other.
void VratiNazivVrstePrihoda(const String &sifra, int mod, String &naziv);
void VratiNazivBudzetskeOrg(const String &sifra, int mod, String &naziv);
