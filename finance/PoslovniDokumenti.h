#pragma once
// What every header window of a business document does to its document: reads its state,
// saves it, approves it for payment, cancels it and deletes it with its items; and what an item
// window does when it saves a new item in quick successive entry.
//
// A document is new (dok_likvidiran 0, dok_storno 'N'), approved for payment (1, 'N': no edit,
// no delete, no item changes) or cancelled (1, 'Y': it stays approved). There is no way back,
// and neither approval nor cancellation stamps korisnik or sysdatum.
//
// Money is exact: amounts are compared to the cent, and an amount computed here is rounded to
// the cent before it is stored. Each operation of several statements is one transaction on
// DataModule1's TMZozizoviv, committed at its end and rolled back on any failure, and none
// leaves a transaction open behind it. Errors are raised to the window.

#include "finance/VrsteDokumenata.h"
#include "platform/core/ansistring.h"
#include "platform/core/numeric.h"

class TDataSet;
class TOCIQuery;
class TOCISequence;

enum class TStanjeDokumenta { Novi, Likvidiran, Storniran };

// The state of the header data set's current row.
TStanjeDokumenta StanjeDokumenta(TDataSet *zaglavlje);

// What a header or item window shows when an approved document is to be changed.
inline const char *const PorukaLikvidiranDokument =
    "Nemate pravo izvrsiti mijenjanje odnosno brisanje likvidiranog dokumenta!";

// The largest amount of a document; an amount equal to it passes.
inline constexpr double NajveciIznosDokumenta = 1e12;

// The amount rounded to the cent, halves away from zero, after its binary noise is dropped
// (15 significant digits), so that 12.869999999999999 is 12,87 and 1,005 is 1,01.
Currency NaPare(long double iznos);
// The KM amount of a foreign-currency document: its amount in the currency times the rate.
Currency IznosUKM(double iznosDev, double kurs);
// Approval's rule: the header amount and the items' total are equal to the cent.
bool MozeSeLikvidirati(Currency iznos, Currency ukupnoStavki);

// The key as the statements write it: a whole number's plain digits.
String KljucUTekst(double kljuc);

// The stored items of a document of the kind: how many, and their total amount.
struct TStavkeDokumenta {
    int Broj = 0;
    Currency Ukupno;
};
TStavkeDokumenta StavkeDokumenta(const TVrstaDokumenta &vrsta, double kljuc);

// Saves the header being edited or inserted: a new header of a kind that takes its key at the
// first save takes it from DMFinance.SeqDokument; the row is posted and TMZozizoviv committed,
// and the key of a new header is marked used. A failed post leaves the row in its state.
void SnimiZaglavlje(const TVrstaDokumenta &vrsta, TOCIQuery *zaglavlje);

// Approves the current document for payment when its items' total equals its amount (BG may
// have no items); true when it did, and the header data set shows the new state.
bool Likvidiraj(const TVrstaDokumenta &vrsta, TOCIQuery *zaglavlje);

// Cancels the current document when it is approved: the header, then the kind's items; true
// when it did, and the header data set shows the new state.
bool Storniraj(const TVrstaDokumenta &vrsta, TOCIQuery *zaglavlje);

// Deletes the current document: its items, then the header row through its data set. A header
// still being inserted is only cancelled.
void ObrisiDokument(const TVrstaDokumenta &vrsta, TOCIQuery *zaglavlje);

// Quick successive entry: the new item takes its key from the sequence and the document's key,
// the key is marked used, the item is posted and TMZozizoviv committed. The next item is then
// inserted with no transaction open, so that every later post commits as it runs.
void SnimiNovuStavku(TOCIQuery *stavke, const char *poljeKljuca, TOCISequence *sekvenca, double dokument);
