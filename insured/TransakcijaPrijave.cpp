/*
 * Ties the window's writes and the service's to one transaction manager and carries failures out
 * of it as exceptions. A step that fails calls one of the raising functions from its catch block,
 * the exception unwinds the TTransakcijaPrijave object, and its destructor rolls back.
 * PrikaziGreskuPrijave then shows the collected messages, so it belongs after that object's scope.
 */
#include "insured/TransakcijaPrijave.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciShowException.h"
#include "insured/DMPromjeneOsig.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"

TTransakcijaPrijave::TTransakcijaPrijave(TOCITransactionManager *tm, TDMPromjeneOsigLica *servis)
    : tm_(tm), servis_(servis)
{
    tm_->Attach();
    // The manager takes the connection over first: another manager's open work is settled by
    // its own disconnect action before the accept begins, not in the middle of it.
    tm_->Database()->SetTransactionManager(tm_);
    if (tm_->InTransaction())
        tm_->CommitAll();
    tm_->StartTransaction();
    servis_->PridruziTransakciji(tm_);
}

TTransakcijaPrijave::~TTransakcijaPrijave()
{
    try {
        if (!potvrdjena_)
            tm_->RollbackAll();
        servis_->PridruziTransakciji(nullptr);
    } catch (const Exception &) {
        // a lost connection has rolled the transaction back itself
    }
}

void TTransakcijaPrijave::Potvrdi()
{
    tm_->CommitAll();
    // Set after CommitAll returns, so a commit that throws still leads to a rollback in the
    // destructor.
    potvrdjena_ = true;
}

EGreskaPrijave::EGreskaPrijave(const String &message, std::exception_ptr uzrok, bool prikaziUzrok)
    : Exception(message), Uzrok(std::move(uzrok)), PrikaziUzrok(prikaziUzrok)
{
}

bool OracleGreska(const Exception &e, const char *kod)
{
    return dynamic_cast<const EOCINativeError *>(&e) && Pos(kod, e.Message) > 0;
}

// Rethrows the current exception to sort it by type, so it must run inside a catch block; with
// none active, the bare throw ends the program. The handler for Exception stands last because it
// would catch the others.
void PonoviGreskuPrijave(const String &poruka, const String &porukaUzOracle)
{
    try {
        throw;
    } catch (EGreskaPrijave &e) {
        // Caught by reference, so the message joins the travelling object: an inner step's text
        // comes before the outer one's.
        if (!poruka.IsEmpty())
            e.Poruke.push_back(poruka);
        throw;
    } catch (const EAbort &) {
        throw;
    } catch (const EOCINativeError &e) {
        EGreskaPrijave greska(e.Message, std::current_exception(), true);
        if (!porukaUzOracle.IsEmpty())
            greska.Poruke.push_back(porukaUzOracle);
        throw greska;
    } catch (const Exception &e) {
        EGreskaPrijave greska(e.Message, std::current_exception(), false);
        greska.Poruke.push_back(poruka);
        throw greska;
    }
}

void PonoviGreskuPrijave(const String &poruka) { PonoviGreskuPrijave(poruka, poruka); }

void PrijaviGreskuPrijave(const String &poruka)
{
    try {
        throw;
    } catch (const Exception &e) {
        // The flag is false even for an Oracle error, so the clerk sees poruka alone while Message
        // and Uzrok keep the original.
        EGreskaPrijave greska(e.Message, std::current_exception(), false);
        greska.Poruke.push_back(poruka);
        throw greska;
    }
}

void PrikaziGreskuPrijave(const Exception &e)
{
    if (dynamic_cast<const EAbort *>(&e))
        return;
    const auto *greska = dynamic_cast<const EGreskaPrijave *>(&e);
    if (!greska) {
        if (dynamic_cast<const EOCINativeError *>(&e))
            ShowOCIException(e);
        else
            MessageDlg(e.Message, mtError, {mbOK});
        return;
    }
    if (greska->PrikaziUzrok) {
        try {
            // Uzrok is an exception_ptr, so the stored error has to be thrown again to be reached
            // as an Exception.
            std::rethrow_exception(greska->Uzrok);
        } catch (const Exception &uzrok) {
            ShowOCIException(uzrok);
        }
    }
    for (const String &poruka : greska->Poruke)
        MessageDlg(poruka, mtError, {mbOK});
}
