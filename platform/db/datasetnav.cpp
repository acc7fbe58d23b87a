// TDataSet: the window of record buffers, navigation and bookmarks.
#include "platform/db/dataset.h"

#include "platform/db/datasource.h"

#include <algorithm>

namespace {
// The largest record window a data set keeps (grids ask for their visible rows).
constexpr int MaxBufferCount = 1024;
}  // namespace

// --- the buffer window ---------------------------------------------------------------------

void TDataSet::SetBufListSize(int value)
{
    // One buffer more than the window holds is kept as the spare that GetNextRecord,
    // GetPriorRecord and Resync read into, at index recordCount_. A value of 5 gives 6 buffers; 0
    // or less frees them all.
    int count = value > 0 ? value + 1 : 0;
    while (int(buffers_.size()) > count) {
        TRecordBuffer buffer = buffers_.back();
        buffers_.pop_back();
        FreeRecordBuffer(buffer);
    }
    while (int(buffers_.size()) < count)
        buffers_.push_back(AllocRecordBuffer());
}

void TDataSet::SetBufferCount(int value)
{
    // At least one record stays in the window whatever the caller asks for, and larger requests
    // are cut to MaxBufferCount.
    value = std::clamp(value, 1, MaxBufferCount);
    if (value == bufferCount_)
        return;
    if (recordCount_ > value) {
        // Keep the window around the active record: drop records in front of it first.
        int drop = std::max(0, activeRecord_ - (value - 1));
        // Each dropped record's buffer is rotated to the end instead of being freed, so the
        // records still in view close up at the front. With 10 records, active 7 and a new size of
        // 5, three buffers go; activeRecord_ becomes 4 and recordCount_ min(7, 5) = 5.
        for (int i = 0; i < drop; ++i)
            MoveBuffer(0, int(buffers_.size()) - 1);
        activeRecord_ -= drop;
        recordCount_ = std::min(recordCount_ - drop, value);
        CursorPosChanged();
    }
    // Every buffer behind the records in view is free; the first of them is the spare.
    SetBufListSize(value);
    // Set only after the buffers exist, because GetNextRecords fills up to bufferCount_ and needs
    // the spare behind it.
    bufferCount_ = value;
    GetNextRecords();
}

void TDataSet::UpdateBufferCount()
{
    if (!IsCursorOpen())
        return;
    // The data set serves all its links from one window, so the window takes the size of the
    // largest link; without links it is one record.
    int wanted = 1;
    for (TDataSource *source : dataSources_)
        for (TDataLink *link : source->dataLinks_)
            wanted = std::max(wanted, link->BufferCount());
    SetBufferCount(wanted);
}

void TDataSet::MoveBuffer(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    // the buffer moves, those between shift by one: no reallocation, for every row read
    const auto at = [this](int index) { return buffers_.begin() + index; };
    // Rotating keeps the order of the others: on A B C D, moving 0 to 3 gives B C D A, and moving
    // 3 to 0 gives D A B C.
    if (curIndex < newIndex)
        std::rotate(at(curIndex), at(curIndex + 1), at(newIndex + 1));
    else
        std::rotate(at(newIndex), at(curIndex), at(curIndex + 1));
}

// Empties the window without freeing a buffer. Both bof_ and eof_ are true now, as for a data set
// without records, until ActivateBuffers clears them on the first record read.
void TDataSet::ClearBuffers()
{
    recordCount_ = 0;
    activeRecord_ = 0;
    currentRecord_ = -1;
    bof_ = true;
    eof_ = true;
}

// Starts a window of one record. The caller must already have that record in buffers_[0]:
// GetNextRecord and GetPriorRecord read it there while recordCount_ is 0, and Resync moves it
// there.
void TDataSet::ActivateBuffers()
{
    recordCount_ = 1;
    activeRecord_ = 0;
    currentRecord_ = 0;
    bof_ = false;
    eof_ = false;
}

void TDataSet::SetCurrentRecord(int index)
{
    if (currentRecord_ == index)
        return;
    // Moves the underlying cursor to the record the buffer holds, going by its bookmark flag, so
    // that the next relative read starts from there. A unidirectional data set skips this, and
    // only the index is noted.
    if (!uniDirectional_) {
        TRecordBuffer buffer = buffers_[size_t(index)];
        switch (GetBookmarkFlag(buffer)) {
        case bfCurrent:
        case bfInserted: InternalSetToRecord(buffer); break;
        case bfBOF: InternalFirst(); break;
        case bfEOF: InternalLast(); break;
        }
    }
    currentRecord_ = index;
}

void TDataSet::UpdateCursorPos()
{
    if (recordCount_ > 0)
        SetCurrentRecord(activeRecord_);
}

bool TDataSet::GetNextRecord()
{
    TGetMode mode = gmNext;
    if (recordCount_ > 0) {
        SetCurrentRecord(recordCount_ - 1);
        // The last record in view is being inserted in front of the cursor's record, which
        // therefore comes next.
        if (state_ == dsInsert && currentRecord_ == activeRecord_ && GetBookmarkFlag(ActiveBuffer()) == bfInserted)
            mode = gmCurrent;
    }
    // Reads into the spare, so a failed read leaves the records in view untouched.
    if (GetRecord(buffers_[size_t(recordCount_)], mode, true) != grOK) {
        CursorPosChanged();
        return false;
    }
    if (recordCount_ == 0) {
        ActivateBuffers();
    } else if (recordCount_ < bufferCount_) {
        ++recordCount_;
    } else {
        // The window is full: the first record's buffer becomes the new spare and the record just
        // read the last in view. With three buffers in view, rows 1 2 3 become 2 3 4.
        // activeRecord_ steps back to stay on its row, unless that row was the one dropped; then
        // index 0 is the next row.
        MoveBuffer(0, recordCount_);
        if (activeRecord_ > 0)
            --activeRecord_;
    }
    // The read left the cursor on the new last record, so the next call needs no repositioning.
    currentRecord_ = recordCount_ - 1;
    return true;
}

bool TDataSet::GetPriorRecord()
{
    if (recordCount_ > 0)
        SetCurrentRecord(0);
    if (GetRecord(buffers_[size_t(recordCount_)], gmPrior, true) != grOK) {
        CursorPosChanged();
        return false;
    }
    if (recordCount_ == 0) {
        ActivateBuffers();
    } else {
        // The record was read into the spare behind the window and now goes to the front. When the
        // window is full, the former last record lands at index recordCount_ and its buffer is the
        // spare from then on.
        MoveBuffer(recordCount_, 0);
        if (recordCount_ < bufferCount_) {
            ++recordCount_;
            ++activeRecord_;
        } else if (activeRecord_ < recordCount_ - 1) {
            // Follows the active record as it shifts down by one. If it was the last, it has left
            // the window, and the index stays on the new last record.
            ++activeRecord_;
        }
    }
    currentRecord_ = 0;
    return true;
}

int TDataSet::GetNextRecords()
{
    int count = 0;
    while (recordCount_ < bufferCount_ && GetNextRecord())
        ++count;
    return count;
}

int TDataSet::GetPriorRecords()
{
    int count = 0;
    while (recordCount_ < bufferCount_ && GetPriorRecord())
        ++count;
    return count;
}

// --- navigation ----------------------------------------------------------------------------

int TDataSet::RecordCount() { return 0; }

void TDataSet::First() { MoveToEnd(false); }

void TDataSet::Last() { MoveToEnd(true); }

void TDataSet::MoveToEnd(bool last)
{
    CheckBrowseMode();
    DoBeforeScroll();
    ClearBuffers();
    // ActivateBuffers clears both flags on the first record read, so the flag of the end reached
    // is set again here. The links are told even when reading fails, because the old window is
    // already gone.
    auto finish = [&] {
        (last ? eof_ : bof_) = true;
        DataEvent(deDataSetChange, 0);
    };
    try {
        if (last) {
            InternalLast();
            // Each record read in front pushes activeRecord_ up by one, so the last record stays
            // active: with a window of 3 over rows 1 to 10, rows 8 9 10 are in view and
            // activeRecord_ is 2.
            GetPriorRecords();
        } else {
            InternalFirst();
            GetNextRecords();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    DoAfterScroll();
}

// Returns the signed number of records actually moved. With two rows left, MoveBy(5) returns 2 and
// sets eof_; landing exactly on the last row does not set it, since only a failed read does.
int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    int result = 0;
    DoBeforeScroll();
    if (!((distance > 0 && !eof_) || (distance < 0 && !bof_)))
        return 0;
    bof_ = false;
    eof_ = false;
    int oldRecordCount = recordCount_;
    int scrollCount = 0;
    // A window that gained records needs a full refresh. Otherwise scrollCount tells the links how
    // far rows shifted inside the window, negative when moving forward: two new rows read into a
    // full window give -2.
    auto finish = [&] {
        if (recordCount_ != oldRecordCount)
            DataEvent(deDataSetChange, 0);
        else
            DataEvent(deDataSetScroll, scrollCount);
    };
    try {
        while (distance > 0) {
            if (activeRecord_ < recordCount_ - 1) {
                ++activeRecord_;
            } else {
                // Taken before the read, which may itself fill the window; rows shift only if it
                // was full beforehand.
                bool full = recordCount_ >= bufferCount_;
                if (!GetNextRecord()) {
                    eof_ = true;
                    break;
                }
                if (full)
                    --scrollCount;
                activeRecord_ = recordCount_ - 1;
            }
            --distance;
            ++result;
        }
        while (distance < 0) {
            if (activeRecord_ > 0) {
                --activeRecord_;
            } else {
                bool full = recordCount_ >= bufferCount_;
                if (!GetPriorRecord()) {
                    bof_ = true;
                    break;
                }
                if (full)
                    ++scrollCount;
                activeRecord_ = 0;
            }
            ++distance;
            --result;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    DoAfterScroll();
    return result;
}

// Rebuilds the window around the record the cursor stands on. With rmExact that record must still
// be readable, or an error is raised while the old window is in place; without it the next and
// then the prior record will do, and if there is none the window ends up empty.
void TDataSet::Resync(TResyncMode mode)
{
    if (mode.Contains(rmExact)) {
        CursorPosChanged();
        if (GetRecord(buffers_[size_t(recordCount_)], gmCurrent, true) != grOK)
            DatabaseError(DbText::RecordNotFound, this);
    } else if (GetRecord(buffers_[size_t(recordCount_)], gmCurrent, false) != grOK &&
               GetRecord(buffers_[size_t(recordCount_)], gmNext, false) != grOK &&
               GetRecord(buffers_[size_t(recordCount_)], gmPrior, false) != grOK) {
        ClearBuffers();
        DataEvent(deDataSetChange, 0);
        return;
    }
    // The number of records wanted in front of the active one: with rmCenter and a window of 11 it
    // is 5, otherwise the active record keeps its row if enough records precede it.
    int count = mode.Contains(rmCenter) ? (bufferCount_ - 1) / 2 : activeRecord_;
    MoveBuffer(recordCount_, 0);
    ActivateBuffers();
    try {
        while (count > 0 && GetPriorRecord())
            --count;
        GetNextRecords();
        // Near the end of the data the forward read cannot fill the window, so the remaining
        // buffers are filled from in front.
        GetPriorRecords();
    } catch (...) {
        DataEvent(deDataSetChange, 0);
        throw;
    }
    DataEvent(deDataSetChange, 0);
}

bool TDataSet::FindRecord(bool restart, bool goForward)
{
    (void)restart;
    (void)goForward;
    return false;
}

bool TDataSet::Locate(const String &, const Variant &, TLocateOptions) { return false; }

Variant TDataSet::Lookup(const String &, const Variant &, const String &) { return Null; }

// --- bookmarks -----------------------------------------------------------------------------

TBookmark TDataSet::GetBookmark() const
{
    if (!Active() || BookmarkSize <= 0 || recordCount_ == 0)
        return {};
    // Only a stored record has a bookmark; for one being inserted the result is empty, which
    // GotoBookmark ignores.
    if (GetBookmarkFlag(ActiveBuffer()) != bfCurrent)
        return {};
    TBookmark bookmark(static_cast<size_t>(BookmarkSize));
    GetBookmarkData(ActiveBuffer(), bookmark.data());
    return bookmark;
}

void TDataSet::GotoBookmark(const TBookmark &bookmark)
{
    if (bookmark.empty())
        return;
    CheckBrowseMode();
    DoBeforeScroll();
    // Only the cursor moves here; the window still shows the old rows until Resync reads the
    // record under the cursor and centres the window on it.
    InternalGotoBookmark(bookmark.data());
    Resync({rmExact, rmCenter});
    DoAfterScroll();
}

bool TDataSet::BookmarkValid(const TBookmark &) { return false; }

int TDataSet::CompareBookmarks(const TBookmark &, const TBookmark &) { return 0; }

std::unique_ptr<TStream> TDataSet::CreateBlobStream(TField *, TBlobStreamMode) { return nullptr; }

bool TDataSet::GetCurrentRecord(TRecordBuffer) { return false; }
