/*
 * Saves and restores the counter through the same walk over one integer; both walks and the record
 * size must change together.
 */
#include "banded/PRCounter.h"

#include "reportengine/repRecordWalk.h"

TPRCounter::TPRCounter(TComponent *AOwner) : TRepCacheable(AOwner) { SetRecordSize(4); }

void TPRCounter::SaveToCache(int Page)
{
    SaveWalkedRecord(Page, [this](TRepRecordWalk &walk) { walk.Integer(Value); });
}

void TPRCounter::RestoreFromCache(int Page)
{
    RestoreWalkedRecord(Page, [this](TRepRecordWalk &walk) { walk.Integer(Value); });
}
