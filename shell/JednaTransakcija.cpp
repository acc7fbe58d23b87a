#include "shell/JednaTransakcija.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciDBTransaction.h"

TJednaTransakcija::TJednaTransakcija(TOCITransactionManager *tm) : tm_(tm)
{
    tm_->Attach();
    // The manager takes the connection over first, so that another manager's open work is
    // settled by its own disconnect action and not inside the operation.
    tm_->Database()->SetTransactionManager(tm_);
    if (tm_->InTransaction())
        tm_->CommitAll();
    tm_->StartTransaction();
}

TJednaTransakcija::~TJednaTransakcija()
{
    if (potvrdjena_)
        return;
    try {
        tm_->RollbackAll();
    } catch (const std::exception &) {
        // a lost connection has rolled the transaction back itself
    }
}

void TJednaTransakcija::Potvrdi()
{
    tm_->CommitAll();
    potvrdjena_ = true;
}
