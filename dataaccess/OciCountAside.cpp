#include "dataaccess/OciCountAside.h"
#include "dataaccess/OciDB.h"
#include "platform/db/dbcommon.h"
#include "platform/core/ticker.h"

#include <chrono>
#include <thread>

TOCICountAside::TOCICountAside(TOCIDatabase *database, const String &sql, const TOciParams &params,
                               std::function<void(int)> arrived)
    : FDatabase(database), FArrived(std::move(arrived))
{
    FParams.BindMode = params.BindMode;
    for (int i = 0; i < params.Count(); ++i)
        FParams.Add()->AssignParam(params.GetItem(i));
    FStatement = std::make_unique<TOCIStatement>(database->Environment());
    FStatement->Prepare(sql);
    FParams.Bind(FStatement.get(), true);
    FCount = std::make_unique<TOCIVariable>(FStatement.get());
    FCount->Position = 1;
    FCount->SetDataType(otInteger);
    FCount->SetVarType(odDefine);
    FCount->Bind();
    if (arrivedNow(false))
        return;
    // A clerk does not tell 20 ms apart; the statement's thread does the waiting.
    FPoll = std::make_unique<TTicker>(20, [this] {
        try {
            arrivedNow(true);
        } catch (...) {
            FPoll->Stop();  // Wait counts again and throws what fails
            FFailed = true;
            if (FArrived)
                FArrived(-1);
        }
    });
}

TOCICountAside::~TOCICountAside()
{
    FCount.reset();
    FParams.Bind(nullptr, false);
    FStatement.reset();  // cancels the count on the server if it still runs
}

bool TOCICountAside::arrivedNow(bool tell)
{
    if (FResult < 0) {
        if (!FStatement->ExecuteAside(FDatabase->Service()))
            return false;
        int count = 0;
        FCount->GetValue(0, &count);
        if (count < 0)  // the rows are to be counted by the client
            DatabaseError("The server could not count the rows.");
        FResult = count;
    }
    if (tell) {
        FPoll->Stop();
        if (FArrived)
            FArrived(FResult);
    }
    return true;
}

int TOCICountAside::Wait()
{
    while (!arrivedNow(false))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return FResult;
}
