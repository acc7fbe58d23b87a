#pragma once
// The exact count of a query's rows, counted on a server connection of its own of the session
// while the clerk already browses them: over a join of a million rows the count takes seconds
// and the first page milliseconds. The count is told from the event loop once it is known.

#include "dataaccess/OciParams.h"
#include "dataaccess/OciWrapperStatement.h"

#include <functional>
#include <memory>

class TOCIDatabase;
class TTicker;

class TOCICountAside {
public:
    // Starts counting the rows of `sql` with the values of `params` on `database`'s session;
    // `arrived` is called with the count from the event loop when it comes (also after a Wait),
    // never when it is known at once, and with -1 when it fails.
    TOCICountAside(TOCIDatabase *database, const String &sql, const TOciParams &params,
                   std::function<void(int)> arrived);
    // A count still running is cancelled on the server.
    ~TOCICountAside();

    bool Known() const { return FResult >= 0; }
    // The count failed as it was polled: `arrived` was told -1; a Wait counts again.
    bool Failed() const { return FFailed; }
    // Waits for the count.
    int Wait();

private:
    // Whether the count is known: one call of its execution, which does not wait; with `tell`
    // (the poll), `arrived` is told once it is.
    bool arrivedNow(bool tell);

    TOCIDatabase *FDatabase;
    TOciParams FParams;
    std::unique_ptr<TOCIStatement> FStatement;
    std::unique_ptr<TOCIVariable> FCount;
    std::function<void(int)> FArrived;
    std::unique_ptr<TTicker> FPoll;
    int FResult = -1;
    bool FFailed = false;
};
