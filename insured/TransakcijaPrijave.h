#pragma once
// One accept, one transaction: what a registration window writes on "Prihvati" and what the
// registration service writes for it commit together or not at all.
//
// Which rows commit when:
// - Inside an accept (a TTransakcijaPrijave is alive): the window's rows (payer, holder, the
//   holder's registration row, its own statements) and everything the service writes for it
//   (persons, members' registration rows, statuses, both journals and the field journals, the
//   payer's activity period, the emptied pending list) commit once, when the accept calls
//   Potvrdi; any failure before that rolls all of them back, a journal row refused included. Each
//   operation of the service is a savepoint level inside the accept, so an operation that fails
//   without raising (a status) leaves nothing half-written.
// - Outside an accept (the key change, a card saving one person): each operation of the service
//   is a transaction of its own on TMPromjeneOsigLica and commits when it ends, so a journal row
//   written alone is committed at once. A caller that holds an open transaction must join it
//   instead (TTransakcijaPrijave or PridruziTransakciji): on one connection a commit of the
//   service's manager would commit the caller's work as well.
// No row of the service has to outlive the rollback of an accept: rows stayed after a failure
// only while every row was committed the moment it was written.
//
// Messages: nothing is shown while the transaction is open, so that no message box waits for
// the clerk while the accept holds its row locks. A failing step raises an EGreskaPrijave that
// carries its messages; the window shows them with PrikaziGreskuPrijave once the accept is
// rolled back:
//
//     try {
//         TTransakcijaPrijave prihvat(TMZaPrijavuOsiguranja, DMPromjeneOsigLica);
//         ... the steps ...
//         prihvat.Potvrdi();
//     } catch (const Exception &e) {
//         PrikaziGreskuPrijave(e);
//         ZapisiGreskuULog("PrijavaOsigLica", "PrihvatiUnosPrijave", e.Message, "");
//     }

#include "platform/core/errors.h"

#include <exception>
#include <vector>

class TDMPromjeneOsigLica;
class TOCITransactionManager;

class TTransakcijaPrijave {
public:
    // Commits what the caller's manager holds from before the accept, so that a failure rolls
    // back exactly the accept; starts the accept's transaction and lets the service write into it.
    TTransakcijaPrijave(TOCITransactionManager *tm, TDMPromjeneOsigLica *servis);
    // Rolls the accept back unless it was confirmed; the service writes on its own again.
    ~TTransakcijaPrijave();
    TTransakcijaPrijave(const TTransakcijaPrijave &) = delete;
    TTransakcijaPrijave &operator=(const TTransakcijaPrijave &) = delete;

    void Potvrdi();

private:
    TOCITransactionManager *tm_;
    TDMPromjeneOsigLica *servis_;
    bool potvrdjena_ = false;
};

// A failed step with what the clerk is to be told of it. Message keeps the text of the failure
// behind it, for the log and for tests of an Oracle code.
class EGreskaPrijave : public Exception {
public:
    EGreskaPrijave(const String &message, std::exception_ptr uzrok, bool prikaziUzrok);

    std::vector<String> Poruke;  // in the order they arose
    std::exception_ptr Uzrok;    // the failure behind it
    bool PrikaziUzrok;           // an Oracle error no step recognised: shown as it is, first
};

// True when `e` is an Oracle error whose text holds `kod` ("ORA-00001").
bool OracleGreska(const Exception &e, const char *kod);

// Inside a catch block: raises the failure being handled again, telling the clerk
// - of a failure that already tells something: that, then `poruka`;
// - of an Oracle error: the error as the server gave it, then `porukaUzOracle` (when not empty);
// - of anything else: `poruka`.
// EAbort and objects that are not exceptions pass unchanged.
[[noreturn]] void PonoviGreskuPrijave(const String &poruka, const String &porukaUzOracle);
[[noreturn]] void PonoviGreskuPrijave(const String &poruka);
// Inside a catch block: an error the step recognised, told as `poruka` in its place.
[[noreturn]] void PrijaviGreskuPrijave(const String &poruka);

// Shows what a failed accept tells the clerk: an Oracle error nobody recognised through the
// data-access layer's error dialog, the messages as error boxes, any other failure by its text;
// EAbort shows nothing.
void PrikaziGreskuPrijave(const Exception &e);
