#include "reports/UpitIndikatora.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"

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

}  // namespace

String VrijednostUpita(TOCIQuery *upit, const String &sql)
{
    upit->Close();
    upit->ParamCheck = false;  // a colon in the text reaches the server as written
    upit->SQL().Clear();
    upit->SQL().Add(sql);
    const TSamoCitanje samoCitanje(upit->TransactionManager());
    upit->Open();  // a text that is no query is refused here, before it runs
    String vrijednost;
    try {
        if (!upit->Eof())
            vrijednost = upit->Fields(0)->AsString();
    } catch (...) {
        upit->Close();
        throw;
    }
    upit->Close();
    return vrijednost;
}
