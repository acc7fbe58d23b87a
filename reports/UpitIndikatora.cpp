#include "reports/UpitIndikatora.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/errors.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "shell/ZajednickeFje.h"

namespace {

// A read-only transaction of the manager for as long as it lives; rolled back at its end, and
// the manager's later transactions read and write again.
class TSamoCitanje {
public:
    explicit TSamoCitanje(TOCITransactionManager *tm) : tm_(tm)
    {
        tm_->Attach();
        // The manager takes the session over first, so that another manager's open work is
        // settled by its own disconnect action; a read-only transaction starts a new one.
        tm_->Database()->SetTransactionManager(tm_);
        if (tm_->InTransaction())
            tm_->CommitAll();
        tm_->SetTransIsolation(tmReadOnly);
        try {
            tm_->StartTransaction();
        } catch (...) {
            tm_->SetTransIsolation(tmReadWrite);
            throw;
        }
    }
    ~TSamoCitanje()
    {
        try {
            tm_->RollbackAll();
        } catch (const std::exception &) {
            // a lost session has ended the transaction itself
        }
        tm_->SetTransIsolation(tmReadWrite);
    }
    TSamoCitanje(const TSamoCitanje &) = delete;
    TSamoCitanje &operator=(const TSamoCitanje &) = delete;

private:
    TOCITransactionManager *tm_;
};

constexpr int PodrazumijevanoTrajanje = 300;

void postaviSQL(TOCIQuery *upit, const String &sql)
{
    upit->Close();
    upit->SQL().Clear();
    upit->SQL().Add(sql);
}

}  // namespace

int TrajanjeUpitaIndikatora()
{
    try {
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        if (registry.OpenKeyReadOnly(RegistryPutanja + "\\Indikatori") && registry.ValueExists("TrajanjeUpita")) {
            const int sekunde = registry.ReadInteger("TrajanjeUpita");
            if (sekunde > 0 && sekunde <= 24 * 3600)
                return sekunde;
        }
    } catch (const Exception &) {
        // a value of another kind counts as none
    }
    return PodrazumijevanoTrajanje;
}

String VrijednostUpita(TOCIQuery *upit, const String &sql)
{
    upit->Close();
    upit->ParamCheck = false;  // a colon in the text reaches the server as written
    const int trajanje = TrajanjeUpitaIndikatora();
    const TSamoCitanje samoCitanje(upit->TransactionManager());
    // For this transaction only: the text cannot lift it, a limit is taken when a statement starts.
    postaviSQL(upit,
               "select set_config('statement_timeout', '" + IntToStr(Int64(trajanje) * 1000) + "', true) from dual");
    upit->Open();
    postaviSQL(upit, sql);
    String vrijednost;
    try {
        upit->Open();  // a text that is no query is refused here, before it runs
        if (!upit->Eof())
            vrijednost = upit->Fields(0)->AsString();
    } catch (const Exception &e) {
        upit->Close();
        // Nothing but the time limit cancels an indicator's query.
        if (Pos("ORA-01013", e.Message) != 0)
            throw Exception("Upit indikatora je prekinut: prekoračio je dozvoljeno vrijeme izvršavanja od " +
                            IntToStr(trajanje) + " s.");
        throw;
    }
    upit->Close();
    return vrijednost;
}
