#include "dataaccess/OciBuff.h"

#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciMessages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr TOCIRowStates OwnDataStates = RowStateBit(rsFetched) | RowStateBit(rsOldCopy) | RowStateBit(rsNewInserted) |
                                        RowStateBit(rsNewDeleted) | RowStateBit(rsNewInsApplyed) |
                                        RowStateBit(rsNewDelApplyed);
constexpr TOCIRowStates AllStates = 0xFFFF;
constexpr TOCIRowStates PendingStates =
    RowStateBit(rsNewInserted) | RowStateBit(rsNewUpdated) | RowStateBit(rsNewDeleted);

bool owns(TOCIRowState s) { return OwnDataStates & RowStateBit(s); }

int align8(int n) { return (n + 7) & ~7; }

// Up to this size per define a block is fetched into the landing block and copied.
constexpr int LandingBytesPerDefine = 512;

// Restores a value when the scope ends, also by an exception.
template <typename T>
class Saved {
public:
    Saved(T &place, T value) : place_(place), old_(place) { place_ = value; }
    ~Saved() { place_ = old_; }
    Saved(const Saved &) = delete;
    Saved &operator=(const Saved &) = delete;

private:
    T &place_;
    T old_;
};

}  // namespace

TOCIDeadCursor::~TOCIDeadCursor() { Close(); }

// ---- set-up ---------------------------------------------------------------------------------

void TOCIDeadCursor::checkClosed() const
{
    if (GetActive())
        RaiseDBError(SNOE51);
}

void TOCIDeadCursor::AddDefine(TOCIVariable *variable)
{
    checkClosed();
    const size_t index = size_t(variable->Position - 1);
    if (variable->Position < 1)
        RaiseDBError(SNOE53);
    if (FDefines.size() <= index)
        FDefines.resize(index + 1, nullptr);
    FDefines[index] = variable;
}

TOCIVariable *TOCIDeadCursor::GetDefine(int position) const
{
    if (position < 1 || position > int(FDefines.size()))
        RaiseDBError(SNOE53);
    return FDefines[size_t(position - 1)];
}

void TOCIDeadCursor::noDefine() { RaiseDBError(SNOE53); }

void TOCIDeadCursor::RemoveDefine(int position)
{
    checkClosed();
    GetDefine(position);
    FDefines[size_t(position - 1)] = nullptr;
    while (!FDefines.empty() && !FDefines.back())
        FDefines.pop_back();
}

void TOCIDeadCursor::SetCachedUpdates(bool value)
{
    if (value == FCachedUpdates)
        return;
    if (value) {
        CheckBidirectional();
        for (TOCIVariable *v : FDefines)
            if (v && IsOCIHandleType(v->DataType()))
                RaiseDBError(SNOE61);
        FCachedUpdates = true;
    } else {
        if (GetActive())
            CancelUpdates(nullptr);
        FCachedUpdates = false;
    }
}

// ---- blocks ---------------------------------------------------------------------------------

void TOCIDeadCursor::badRow() { RaiseDBError(SNOE56); }

void TOCIDeadCursor::selectBlock(int b)
{
    if (b == FSelectedBlock)
        return;
    for (size_t i = 0; i < FDefines.size(); ++i)
        if (FDefines[i])
            FDefines[i]->SwitchExternalBuffer(FBlocks[size_t(b)] + FOffsets[i]);
    FSelectedBlock = b;
}

int TOCIDeadCursor::newBlock(const char *image)
{
    const int b = int(FBlocks.size());
    char *block = FBlocks.add();
    // every row starts empty
    if (image)
        std::memcpy(block, image, size_t(FBlockSize));
    else
        std::memset(block, 0, size_t(FBlockSize));
    return b;
}

void TOCIDeadCursor::freeBlocks()
{
    while (!FBlocks.empty())
        dropBlock(int(FBlocks.size()) - 1);
    for (TOCIVariable *v : FDefines)
        if (v)
            v->SwitchExternalBuffer(nullptr);
}

void TOCIDeadCursor::SetRowStateAt(const TOCIRowPos &pos, TOCIRowState state)
{
    TOCIRowHeader *h = header(pos);
    const TOCIRowState old = h->State;
    const bool freeAll = owns(old) && !owns(state);
    const bool init = !owns(old) && owns(state);
    const bool freeValues = old != rsEmpty && !owns(old) && state == rsEmpty;
    // Freeing only concerns elements that hold pieces or descriptors.
    if (init || ((freeAll || freeValues) && FHoldResources)) {
        selectBlock(pos.Block);
        for (TOCIVariable *v : FDefines) {
            if (!v)
                continue;
            if (init)
                v->InitElements(pos.Row, true);
            else if (v->ElementsHoldResources())
                freeElements(v, pos, freeAll);
        }
    }
    h->State = state;
}

void TOCIDeadCursor::freeElements(TOCIVariable *v, const TOCIRowPos &pos, bool freeDescriptors)
{
    v->FreeElements(pos.Row, freeDescriptors);
    // Freeing marks the variable's block as not initialised; the other rows keep their values.
    const size_t index = size_t(v->Position - 1);
    v->SwitchExternalBuffer(FBlocks[size_t(pos.Block)] + FOffsets[index]);
}

void TOCIDeadCursor::noteEmptyRows(int b)
{
    if (FRowsetSize > 1 && (FFirstEmptyBlock == -1 || b < FFirstEmptyBlock))
        FFirstEmptyBlock = b;
}

void TOCIDeadCursor::PrepareBlock(int b, bool blank)
{
    selectBlock(b);
    // A block of empty rows (a new one, or the one a unidirectional cursor reuses) is made
    // ready one variable at a time rather than one row at a time.
    TOCIRowHeader *rows = header({b, 0});
    if (blank || std::all_of(rows, rows + FRowsetSize, [](const TOCIRowHeader &h) { return h.State == rsEmpty; })) {
        for (TOCIVariable *v : FDefines)
            if (v && (!blank || v->ElementsHoldResources()))
                v->InitElements(-1, true);
        for (int r = 0; r < FRowsetSize; ++r)
            rows[r].State = rsFetched;
    } else {
        for (int r = 0; r < FRowsetSize; ++r)
            SetRowStateAt({b, r}, rsFetched);
    }
    FLandingDefined = false;
    for (TOCIVariable *v : FDefines)
        if (v)
            v->Bind();
}

void TOCIDeadCursor::StoreFetched(int b)
{
    FExhausted = FExhausted || FStatement->Eof;
    const int n = FStatement->RowsProcessed;
    FFetched += n;
    if (n == 0 && !FUnidirectional) {
        dropBlock(b);
    } else {
        TOCIRowHeader *rows = header({b, 0});
        const int firstRecNo = GetRecordCount() - n + 1;
        for (int r = 0; r < n; ++r) {
            rows[r].Block = b;
            rows[r].Row = r;
            rows[r].RecNo = firstRecNo + r;
            rows[r].Link = 0;
        }
        for (int r = n; r < FRowsetSize; ++r)
            SetRowStateAt({b, r}, rsEmpty);
        if (n < FRowsetSize)
            noteEmptyRows(b);
    }
    if (FExhausted)
        FBlocks.fit();  // every row is read: the blocks' memory shrinks to what they take
}

void TOCIDeadCursor::fetchInto(int b, bool blank)
{
    PrepareBlock(b, blank);
    FStatement->FetchNext(FRowsetSize);
    StoreFetched(b);
}

void TOCIDeadCursor::fetchIntoLanding()
{
    std::memcpy(FLanding.data(), FBlank.data(), FLanding.size());
    auto *rows = reinterpret_cast<TOCIRowHeader *>(FLanding.data());
    for (int r = 0; r < FRowsetSize; ++r)
        rows[r].State = rsFetched;
    // Once the defines point here they stay; the variables follow them only when the
    // statement's trace reads the rows fetched.
    if (!FLandingDefined || FStatement->Tracing()) {
        for (size_t i = 0; i < FDefines.size(); ++i) {
            if (FDefines[i]) {
                FDefines[i]->SwitchExternalBuffer(FLanding.data() + FOffsets[i]);
                FDefines[i]->Bind();
            }
        }
        FSelectedBlock = -1;
        FLandingDefined = true;
    }
    FStatement->FetchNext(FRowsetSize);
}

bool TOCIDeadCursor::fetchNewBlock()
{
    if (!FLanding.empty()) {
        fetchIntoLanding();
        const int b = newBlock(FLanding.data());
        StoreFetched(b);
        return int(FBlocks.size()) > b;
    }
    const int b = newBlock(FBlank.data());
    try {
        fetchInto(b, true);
    } catch (...) {
        if (int(FBlocks.size()) > b)
            dropBlock(b);
        throw;
    }
    return int(FBlocks.size()) > b;
}

void TOCIDeadCursor::dropBlock(int b)
{
    // Emptying a row only frees what its elements hold: without pieces and descriptors the
    // block simply goes.
    if (FHoldResources)
        for (int r = 0; r < FRowsetSize; ++r)
            SetRowStateAt({b, r}, rsEmpty);
    FBlocks.removeLast();
    FSelectedBlock = -1;
}

// ---- open and close -------------------------------------------------------------------------

void TOCIDeadCursor::Open(TOCIStatement *statement, TOCIService *service, bool unidirectional, int exactCount,
                          int rowsetSize)
{
    checkClosed();
    FRowsetSize = exactCount > 0 ? exactCount : rowsetSize > 0 ? rowsetSize : 1;
    FPos = beforeFirst();
    FExhausted = Eof = Bof = false;
    FFetched = FInserted = FDeleted = 0;
    FFirstEmptyBlock = -1;
    FUnidirectional = unidirectional;
    FSelectedBlock = -1;

    FOffsets.assign(FDefines.size(), 0);
    int offset = align8(FRowsetSize * int(sizeof(TOCIRowHeader)));
    for (size_t i = 0; i < FDefines.size(); ++i) {
        if (!FDefines[i])
            continue;
        FDefines[i]->SetArrayLen(FRowsetSize);
        FOffsets[i] = offset;
        offset += align8(FDefines[i]->BufferSize(FRowsetSize));
    }
    FBlockSize = offset;
    FBlocks.setBlockSize(size_t(FBlockSize));
    FHoldResources =
        std::any_of(FDefines.begin(), FDefines.end(), [](TOCIVariable *v) { return v && v->ElementsHoldResources(); });

    FStatement = statement;
    try {
        FBlank.assign(size_t(FBlockSize), 0);
        for (size_t i = 0; i < FDefines.size(); ++i) {
            if (FDefines[i] && !FDefines[i]->ElementsHoldResources()) {
                FDefines[i]->SwitchExternalBuffer(FBlank.data() + FOffsets[i]);
                FDefines[i]->InitElements(-1, true);
            }
        }
        // A small block is fetched where the defines stay and copied: that costs less than a
        // define call for each variable. Elements that hold pieces or descriptors stay where
        // they were fetched.
        const int defines = int(std::count_if(FDefines.begin(), FDefines.end(), [](TOCIVariable *v) { return v; }));
        FLandingDefined = false;
        if (!FHoldResources && FBlockSize <= LandingBytesPerDefine * defines)
            FLanding.assign(size_t(FBlockSize), 0);
        else
            FLanding.clear();
        newBlock(FBlank.data());
        PrepareBlock(0, true);
        statement->Execute(service, FRowsetSize, exactCount > 0, false);
        // An exact fetch ends the server cursor after its rows.
        if (exactCount > 0)
            FExhausted = true;
        StoreFetched(0);
    } catch (...) {
        freeBlocks();
        FStatement = nullptr;
        FExhausted = true;
        throw;
    }
    if (!unidirectional && exactCount < 0)
        FetchAll();
}

void TOCIDeadCursor::Close()
{
    freeBlocks();
    // their room stays for the next open
    FBlank.clear();
    FLanding.clear();
    if (FStatement && !FExhausted) {
        FExhausted = true;
        try {
            FStatement->Cancel();
        } catch (...) {
            FStatement = nullptr;
            throw;
        }
    }
    FStatement = nullptr;
    FFirstEmptyBlock = -1;
}

// ---- navigation -----------------------------------------------------------------------------

void TOCIDeadCursor::CheckBidirectional()
{
    if (FUnidirectional && FNeedBidirectional)
        RaiseDBError(SNOE60);
}

bool TOCIDeadCursor::visibleHere()
{
    if (!(VisibleStates & RowStateBit(header(FPos)->State)))
        return false;
    bool accept = true;
    if (OnFilter)
        OnFilter(this, accept);
    return accept;
}

int TOCIDeadCursor::MoveBy(int n)
{
    // Moving by nothing resynchronises: one step on and one back lands on the row itself when it
    // is still visible, or on a visible neighbour when a filter or a change has hidden it; at
    // the end of the rows read so far, the step on fetches the next rowset, so Eof is known.
    if (n == 0) {
        MoveBy(1);
        MoveBy(-1);
        return 0;
    }
    // The usual step, to a visible next row of the same block, in short.
    if (n == 1 && FPos.Block >= 0 && FPos.Block < int(FBlocks.size()) && FPos.Row + 1 < FRowsetSize && !OnFilter &&
        (VisibleStates &
         RowStateBit(reinterpret_cast<TOCIRowHeader *>(FBlocks[size_t(FPos.Block)])[FPos.Row + 1].State))) {
        ++FPos.Row;
        Bof = Eof = false;
        return 1;
    }
    const bool forward = n > 0;
    if (forward) {
        Bof = false;
        Eof = FPos.Block == int(FBlocks.size()) && FExhausted;
    } else {
        Bof = FPos.Block == -1;
        Eof = false;
    }
    // Only visible rows count; the others are passed over.
    int left = forward ? n : -n;
    while (left > 0 && !Eof && !Bof) {
        if (!(forward ? stepForward() : stepBack()))
            break;
        if (visibleHere())
            --left;
    }
    const int moved = (forward ? n : -n) - left;
    return forward ? moved : -moved;
}

bool TOCIDeadCursor::stepBack()
{
    if (FPos.Block >= int(FBlocks.size()))
        FPos = {int(FBlocks.size()) - 1, FRowsetSize - 1};  // from past the end: the last row
    else if (--FPos.Row < 0)
        FPos = {FPos.Block - 1, FRowsetSize - 1};  // across the start of a block
    if (FPos.Block >= 0)
        return true;
    FPos = beforeFirst();
    Bof = true;
    return false;
}

bool TOCIDeadCursor::stepForward()
{
    if (FPos.Row + 1 < FRowsetSize && FPos.Block >= 0) {
        ++FPos.Row;
        return true;
    }
    if (FUnidirectional && !FSearchingEmpty && FPos.Block == 0)
        return refillOnlyBlock();
    return enterNextBlock();
}

bool TOCIDeadCursor::refillOnlyBlock()
{
    if (FExhausted) {
        Eof = true;
    } else {
        // Rows without pieces or descriptors to free are emptied by their state alone.
        TOCIRowHeader *rows = header({0, 0});
        for (int r = 0; r < FRowsetSize; ++r) {
            if (FHoldResources)
                SetRowStateAt({0, r}, rsEmpty);
            else
                rows[r].State = rsEmpty;
        }
        fetchInto(0, false);
        Eof = FExhausted && FStatement->RowsProcessed == 0;
        FPos = {0, 0};
    }
    if (Eof)
        FPos = afterLast();
    return !Eof;
}

bool TOCIDeadCursor::enterNextBlock()
{
    FPos = {FPos.Block + 1, 0};
    if (FPos.Block < int(FBlocks.size()))
        return true;
    // Searching for a free row, or applying changes, must not read rows from the server.
    if (FExhausted || FSearchingEmpty || FNoFetch) {
        Eof = true;
    } else {
        try {
            Eof = !fetchNewBlock();
        } catch (...) {
            FPos = afterLast();
            throw;
        }
    }
    if (Eof)
        FPos = afterLast();
    return !Eof;
}

bool TOCIDeadCursor::First(bool move)
{
    CheckBidirectional();
    FPos = beforeFirst();
    if (move)
        MoveBy(1);
    Bof = Eof;
    return Bof;
}

bool TOCIDeadCursor::Last(bool move)
{
    CheckBidirectional();
    FetchAll();
    FPos = afterLast();
    if (move)
        MoveBy(-1);
    Eof = Bof;
    return Eof;
}

void TOCIDeadCursor::FetchAll()
{
    CheckBidirectional();
    while (!FExhausted)
        fetchNewBlock();
}

int TOCIDeadCursor::GetRecNo()
{
    if (Eof || FUnidirectional)
        return GetRecordCount();
    if (Bof || FPos.Block < 0 || FPos.Block >= int(FBlocks.size()))
        return 0;
    return header(FPos)->RecNo;
}

void TOCIDeadCursor::SetRecNo(int n)
{
    CheckBidirectional();
    const int block = (n - 1) / FRowsetSize - (n < 1 ? 1 : 0), row = (n - 1) % FRowsetSize;
    if (block < 0 || (block >= int(FBlocks.size()) && FExhausted))
        RaiseDBError(SNOE52);
    const TOCIRowPos saved = FPos;
    const bool savedEof = Eof, savedBof = Bof;
    if (block < int(FBlocks.size()))
        FPos = {block, row};
    else
        FPos = {int(FBlocks.size()) - 1, FRowsetSize - 1};
    Eof = Bof = false;
    // Not necessarily on a visible row yet: step on until the number is reached.
    if (FPos.Block < 0 || !visibleHere() || GetRecNo() < n) {
        do
            MoveBy(1);
        while (!Eof && GetRecNo() < n);
    }
    // Blocks of work rows stand between fetched ones, so the number may lie past the end.
    if (Eof) {
        FPos = saved;
        Eof = savedEof;
        Bof = savedBof;
        RaiseDBError(SNOE52);
    }
}

TOCIRowState TOCIDeadCursor::GetRowState()
{
    if (Eof || Bof || FPos.Block < 0 || FPos.Block >= int(FBlocks.size()))
        return rsEmpty;
    return header(FPos)->State;
}

TOCIRowHeader *TOCIDeadCursor::GetRowHeader(const TOCIRowPos *pos) { return header(at(pos)); }

void TOCIDeadCursor::SetPosition(const TOCIRowPos *bookmark, bool resync)
{
    if (bookmark) {
        FPos = *bookmark;
        Bof = FPos.Block == -1;
        Eof = FPos.Block == int(FBlocks.size());
    }
    if (resync)
        MoveBy(0);
}

void TOCIDeadCursor::GotoBookmark(const TOCIRowPos &bookmark)
{
    if (bookmark.Block < -1 || bookmark.Block > int(FBlocks.size()) || bookmark.Row < 0 || bookmark.Row >= FRowsetSize)
        RaiseDBError(SNOE56);
    SetPosition(&bookmark, false);
    if (!Eof && !Bof) {
        const TOCIRowHeader *h = header(FPos);
        if (h->State == rsWorkBuff && h->Link)
            FPos = linked(h->Link);
    }
}

int TOCIDeadCursor::CompareBookmarks(const TOCIRowPos &a, const TOCIRowPos &b) const
{
    if (a.Block != b.Block)
        return a.Block < b.Block ? -1 : 1;
    return a.Row < b.Row ? -1 : a.Row > b.Row ? 1 : 0;
}

bool TOCIDeadCursor::BookmarkValid(const TOCIRowPos &bookmark) const
{
    return bookmark.Block >= 0 && bookmark.Block < int(FBlocks.size());
}

// ---- values ---------------------------------------------------------------------------------

bool TOCIDeadCursor::GetFieldData(const TOCIRowPos *pos, int index, int &length, void *&data)
{
    const TOCIRowPos p = at(pos);
    return variableAt(p, index)->GetData(p.Row, data, length);
}

bool TOCIDeadCursor::GetFieldValue(const TOCIRowPos *pos, int index, void *destination, int &length)
{
    length = 0;
    return ReadValue(at(pos), index, destination);
}

void TOCIDeadCursor::SetFieldValue(const TOCIRowPos *pos, int index, const void *data, int length)
{
    const TOCIRowPos p = at(pos);
    header(p);
    TOCIVariable *v = define(index);
    selectBlock(p.Block);
    v->SetValue(p.Row, data, ckField, length);
}

void TOCIDeadCursor::SetFieldNull(const TOCIRowPos *pos, int index, bool null)
{
    const TOCIRowPos p = at(pos);
    header(p);
    TOCIVariable *v = define(index);
    selectBlock(p.Block);
    v->SetNull(p.Row, null);
}

void TOCIDeadCursor::CopyRow(const TOCIRowPos &from, const TOCIRowPos &to, bool shareHandles)
{
    header(from);
    header(to);
    for (size_t i = 0; i < FDefines.size(); ++i) {
        TOCIVariable *v = FDefines[i];
        if (!v)
            continue;
        TOCIRowPos src = from, dst = to;
        void *data = nullptr;
        int length = 0;
        selectBlock(src.Block);
        bool has = v->GetData(src.Row, data, length);
        if (shareHandles && IsOCIHandleType(v->DataType()) && !has) {
            std::swap(src, dst);
            selectBlock(src.Block);
            has = v->GetData(src.Row, data, length);
        }
        selectBlock(dst.Block);
        // Shared handles pass the descriptor itself, also one that holds no locator yet: a new
        // row's descriptor reaches the work row, which the insert's returned locator then fills.
        const bool handOver = shareHandles && IsOCIHandleType(v->DataType());
        v->SetValue(dst.Row, has || handOver ? data : nullptr, ckOCI, length);
    }
}

void TOCIDeadCursor::ResetLobs(const TOCIRowPos *pos, bool (*kept)(void *locator))
{
    const TOCIRowPos p = at(pos);
    const TOCIRowHeader *h = header(p);
    // An updated row and its old-values copy hold the same locators, which the copy owns: both
    // take the new ones, and the old ones are freed once, by their owner.
    TOCIRowPos partner = p;
    if (h->Link && (h->State == rsOldCopy || header(linked(h->Link))->State == rsOldCopy))
        partner = linked(h->Link);
    const TOCIRowPos owner = owns(h->State) ? p : partner;
    if (!owns(header(owner)->State))
        return;  // a row that only borrows its locators has none to renew
    for (TOCIVariable *v : FDefines) {
        if (!v || !IsOCILobType(v->DataType()))
            continue;
        selectBlock(owner.Block);
        void *old = nullptr;
        std::memcpy(&old, v->ElementData(owner.Row), sizeof old);
        freeElements(v, owner, !old || !kept(old));
        v->InitElements(owner.Row, true);
    }
    if (partner != p)
        ShareLobs(owner, owner == p ? partner : p);
}

void TOCIDeadCursor::ShareLobs(const TOCIRowPos &from, const TOCIRowPos &to)
{
    header(from);
    header(to);
    for (TOCIVariable *v : FDefines) {
        if (!v || !IsOCILobType(v->DataType()))
            continue;
        selectBlock(from.Block);
        void *locator = nullptr;
        std::memcpy(&locator, v->ElementData(from.Row), sizeof locator);
        selectBlock(to.Block);
        v->SetValue(to.Row, &locator, ckOCI, int(sizeof locator));
    }
}

void TOCIDeadCursor::moveElements(const TOCIRowPos &from, const TOCIRowPos &to)
{
    // Only a row that owns its elements frees their descriptors: an updated row, emptied to take
    // its old values back, still names the ones its edit borrowed, which its copy gives back.
    const bool freeDescriptors = owns(header(to)->State);
    for (TOCIVariable *v : FDefines) {
        if (!v)
            continue;
        selectBlock(to.Block);
        freeElements(v, to, freeDescriptors);
        ub1 *dstData = v->ElementData(to.Row);
        sb2 *dstIndicator = &v->Indicator(to.Row);
        ub2 *dstLength = v->HasLengths() ? &v->Length(to.Row) : nullptr;
        selectBlock(from.Block);
        ub1 *srcData = v->ElementData(from.Row);
        std::memcpy(dstData, srcData, size_t(v->ElementSize()));
        *dstIndicator = v->Indicator(from.Row);
        if (dstLength)
            *dstLength = v->Length(from.Row);
        // the source keeps nothing to free
        std::memset(srcData, 0, size_t(v->ElementSize()));
        v->Indicator(from.Row) = -1;
    }
}

void TOCIDeadCursor::ClearRow(const TOCIRowPos &pos)
{
    TOCIRowHeader *h = header(pos);
    h->Link = 0;
    selectBlock(pos.Block);
    for (TOCIVariable *v : FDefines) {
        if (!v)
            continue;
        // A row that borrows descriptors lets go of them: a cleared work row must not keep
        // writing into the locator of the row it showed last.
        if (IsOCIHandleType(v->DataType()) && !owns(h->State))
            v->DropHandle(pos.Row);
        else
            v->SetNull(pos.Row, true);
    }
}

// ---- rows -----------------------------------------------------------------------------------

TOCIRowPos TOCIDeadCursor::AllocRow(TOCIRowState state)
{
    const TOCIRowPos saved = FPos;
    const bool savedEof = Eof, savedBof = Bof;
    TOCIRowPos found{-1, 0};
    {
        Saved<TOCIRowStates> states(VisibleStates, RowStateBit(rsEmpty));
        Saved<bool> noFetch(FNoFetch, true);
        Saved<bool> searching(FSearchingEmpty, true);
        Saved<TOCICursorFilterEvent> filter(OnFilter, nullptr);
        Eof = Bof = false;
        if (FFirstEmptyBlock >= 0) {
            // before the block's first row
            FPos = {FFirstEmptyBlock - 1, FRowsetSize - 1};
            MoveBy(1);
        } else if (FExhausted && !FBlocks.empty()) {
            FPos = {int(FBlocks.size()) - 1, 0};
            if (header(FPos)->State != rsEmpty)
                MoveBy(1);
        } else {
            Eof = true;
        }
        if (Eof) {
            const int b = newBlock();
            found = {b, 0};
        } else {
            found = FPos;
        }
    }
    FFirstEmptyBlock = found.Block;
    SetRowStateAt(found, state);
    TOCIRowHeader *h = header(found);
    h->Block = found.Block;
    h->Row = found.Row;
    h->RecNo = found.Block * FRowsetSize + found.Row + 1;
    h->Link = 0;
    h->Flag = 0;
    FPos = saved;
    Eof = savedEof;
    Bof = savedBof;
    return found;
}

void TOCIDeadCursor::FreeRow(const TOCIRowPos &pos)
{
    TOCIRowHeader *h = header(pos);
    SetRowStateAt(pos, rsEmpty);
    if (h->Link) {
        TOCIRowHeader *other = header(linked(h->Link));
        if (other->Link == linkTo(pos))
            other->Link = 0;
        h->Link = 0;
    }
    noteEmptyRows(pos.Block);
}

void TOCIDeadCursor::LinkWorkRow(const TOCIRowPos &workRow, TOCIRowPos &bookmark, TOCIRowState &state, int &recNo)
{
    TOCIRowHeader *current = header(FPos);
    header(workRow)->Link = linkTo(FPos);
    bookmark = FPos;
    state = current->State;
    recNo = FUnidirectional ? GetRecordCount() : current->RecNo;
}

void TOCIDeadCursor::checkChange() const
{
    if (FApplying)
        RaiseDBError(SNOE58);
    if (!OnApply)
        RaiseDBError(SNOE59);
}

void TOCIDeadCursor::InsertRow(const TOCIRowPos &source)
{
    checkChange();
    const TOCIRowPos row = AllocRow(rsNewInserted);
    try {
        CopyRow(source, row, true);
        ++FInserted;
        RecordChanged(row);
        // the new row becomes the current one, also when it was applied at once
        SetPosition(&row, false);
    } catch (...) {
        if (header(row)->State == rsNewInserted || header(row)->State == rsNewInsApplyed)
            --FInserted;
        FreeRow(row);
        throw;
    }
}

TOCIRowPos TOCIDeadCursor::changedRow(const TOCIRowPos &pos) const
{
    // a change of an old-values copy is a change of its row
    const TOCIRowHeader *h = header(pos);
    return h->State == rsOldCopy ? linked(h->Link) : pos;
}

void TOCIDeadCursor::ModifyRow(const TOCIRowPos *pos, const TOCIRowPos &source)
{
    checkChange();
    const TOCIRowPos p = changedRow(at(pos));
    TOCIRowHeader *h = header(p);
    if (h->State == rsEmpty || h->State == rsWorkBuff)
        RaiseDBError(SNOE55);
    const TOCIRowState oldState = h->State;
    const std::int32_t oldLink = h->Link;
    TOCIRowPos copy{-1, 0};
    try {
        switch (h->State) {
        case rsNewInserted:
        case rsNewUpdated: break;
        case rsNewUpdApplyed:
            CopyRow(p, linked(h->Link), false);
            h->State = rsNewUpdated;
            break;
        default: {
            copy = AllocRow(rsOldCopy);
            h = header(p);
            TOCIRowHeader *c = header(copy);
            // The copy takes over the row's values, pieces and descriptors included.
            moveElements(p, copy);
            c->Link = linkTo(p);
            c->RecNo = h->RecNo;
            h->State = rsNewUpdated;  // it holds nothing of its own now
            h->Link = linkTo(copy);
            break;
        }
        }
        CopyRow(source, p, true);
        RecordChanged(p);
    } catch (...) {
        // A failed apply has cancelled the change already; otherwise it is undone here.
        h = header(p);
        if (h->State == rsNewUpdated) {
            if (copy.Block >= 0) {
                SetRowStateAt(p, oldState);
                moveElements(copy, p);
                header(copy)->Link = 0;
                FreeRow(copy);
            } else {
                h->State = oldState;
            }
            h->Link = oldLink;
        }
        throw;
    }
}

void TOCIDeadCursor::DeleteRow(const TOCIRowPos *pos)
{
    checkChange();
    const TOCIRowPos p = changedRow(at(pos));
    TOCIRowHeader *h = header(p);
    switch (h->State) {
    case rsEmpty:
    case rsWorkBuff: RaiseDBError(SNOE55);
    case rsNewInserted:
        --FInserted;
        FreeRow(p);
        return;
    case rsNewDeleted:
    case rsNewDelApplyed: return;
    default: break;
    }
    if (h->State > rsWorkBuff) {
        RecordChanged(p);
        ++FDeleted;
        return;
    }
    const TOCIRowState old = h->State;
    h->State = rsNewDeleted;
    try {
        ++FDeleted;
        RecordChanged(p);
    } catch (...) {
        // A failed apply has cancelled the delete, and counted it back, already.
        if (header(p)->State == rsNewDeleted) {
            --FDeleted;
            header(p)->State = old;
        }
        throw;
    }
}

void TOCIDeadCursor::RecordChanged(const TOCIRowPos &row)
{
    FUpdatesPending = true;
    if (FCachedUpdates) {
        SetPosition(&row, true);
        return;
    }
    ApplyUpdates(&row);
    CommitUpdates(&row);
}

TOCIRowPos TOCIDeadCursor::valuesRow(const TOCIRowPos &pos, TOCIRowStates viaLink)
{
    const TOCIRowHeader *h = header(pos);
    switch (h->State) {
    case rsWorkBuff: return h->Link ? valuesRow(linked(h->Link), viaLink) : TOCIRowPos{-2, 0};
    case rsEmpty:
    case rsBorrowed: return {-2, 0};
    default: return (viaLink & RowStateBit(h->State)) && h->Link ? linked(h->Link) : pos;
    }
}

TOCIRowPos TOCIDeadCursor::NewValuesRow(const TOCIRowPos *pos)
{
    return valuesRow(at(pos), RowStateBit(rsOldCopy) | RowStateBit(rsNewDeleted) | RowStateBit(rsNewDelApplyed));
}

TOCIRowPos TOCIDeadCursor::OldValuesRow(const TOCIRowPos *pos)
{
    return valuesRow(at(pos), RowStateBit(rsNewUpdated) | RowStateBit(rsNewUpdApplyed));
}

// ---- applying, cancelling and committing changes --------------------------------------------

void TOCIDeadCursor::ApplyUpdates(const TOCIRowPos *pos)
{
    checkChange();
    const TOCIRowPos saved = FPos;
    bool allApplied = true;
    {
        Saved<TOCIRowStates> states(VisibleStates, PendingStates);
        Saved<bool> applying(FApplying, true);
        Saved<bool> noFetch(FNoFetch, true);
        try {
            if (pos)
                SetPosition(pos, false);
            else
                First(true);
            // the one row asked for, or every pending row in order
            for (; !Eof && !Bof && FPos.Block >= 0; MoveBy(1)) {
                if (!settleCurrentRow(applyCurrentRow()))
                    allApplied = false;
                if (pos)
                    break;
            }
        } catch (...) {
            FPos = saved;
            throw;
        }
    }
    FUpdatesPending = !allApplied;
    SetPosition(&saved, true);
}

TOCIApplyAction TOCIDeadCursor::applyCurrentRow()
{
    TOCIApplyAction action = aaFail;
    do {
        action = aaFail;
        try {
            OnApply(this, action);
        } catch (std::exception &e) {
            if (OnApplyError)
                OnApplyError(this, e, action);
            if (!OnApplyError || action == aaFailCancel) {
                CancelUpdates(&FPos);
                throw;
            }
        }
    } while (action == aaRetry);
    return action;
}

bool TOCIDeadCursor::settleCurrentRow(TOCIApplyAction action)
{
    TOCIRowHeader *h = header(FPos);
    switch (action) {
    case aaFail:
    case aaFailCancel: CancelUpdates(&FPos); RaiseDBError(SNOE57);
    case aaAbort: CancelUpdates(&FPos); Abort();
    case aaSkip: return false;
    case aaRetry:  // never here: the row was asked again until it said something else
    case aaApplied: break;
    }
    if (h->State == rsNewInserted)
        h->State = rsNewInsApplyed;
    else if (h->State == rsNewUpdated)
        h->State = rsNewUpdApplyed;
    else if (h->State == rsNewDeleted)
        h->State = rsNewDelApplyed;
    return true;
}

void TOCIDeadCursor::forEachRow(const TOCIRowPos *pos, const std::function<void(const TOCIRowPos &)> &action)
{
    if (pos) {
        action(*pos);
        return;
    }
    for (int b = 0; b < int(FBlocks.size()); ++b)
        for (int r = 0; r < FRowsetSize; ++r)
            action({b, r});
}

TOCIRowPos TOCIDeadCursor::revertToCopy(const TOCIRowPos &row)
{
    // The old values go back into the row's own slot, so that the record keeps its place.
    TOCIRowHeader *h = header(row);
    const TOCIRowPos copy = linked(h->Link);
    SetRowStateAt(row, rsEmpty);
    moveElements(copy, row);
    h->State = rsFetched;
    h->Link = 0;
    header(copy)->Link = 0;
    FreeRow(copy);
    return row;
}

void TOCIDeadCursor::CancelUpdates(const TOCIRowPos *pos)
{
    TOCIRowPos reverted = at(pos);
    {
        Saved<TOCIRowStates> states(VisibleStates, AllStates);
        Saved<bool> noFetch(FNoFetch, true);
        Saved<TOCICursorFilterEvent> filter(OnFilter, nullptr);
        forEachRow(pos, [&](const TOCIRowPos &p) {
            TOCIRowHeader *h = header(p);
            TOCIRowPos kept = p;
            switch (h->State) {
            case rsNewInserted:
                --FInserted;
                FreeRow(p);
                return;
            case rsNewUpdated: kept = revertToCopy(p); break;
            case rsNewDeleted:
                --FDeleted;
                if (h->Link)
                    kept = revertToCopy(p);
                else
                    h->State = rsFetched;
                break;
            default: return;
            }
            if (FCachedUpdates)
                header(kept)->Flag = 0;
            reverted = kept;
        });
    }
    FUpdatesPending = false;
    if (!pos) {
        if (!FUnidirectional || !FNeedBidirectional)
            First(true);
    } else {
        SetPosition(&reverted, false);
    }
}

void TOCIDeadCursor::CommitUpdates(const TOCIRowPos *pos)
{
    const TOCIRowPos saved = FPos;
    {
        Saved<TOCIRowStates> states(VisibleStates, AllStates);
        Saved<bool> noFetch(FNoFetch, true);
        forEachRow(pos, [&](const TOCIRowPos &p) {
            TOCIRowHeader *h = header(p);
            switch (h->State) {
            case rsNewInsApplyed: h->State = rsFetched; break;
            case rsNewUpdApplyed: {
                // The row keeps its own values; the copy goes without freeing what it shares.
                const TOCIRowPos copy = linked(h->Link);
                h->State = rsFetched;
                header(copy)->State = rsBorrowed;
                h->Link = 0;
                FreeRow(copy);
                break;
            }
            case rsNewDelApplyed:
                if (h->Link)
                    FreeRow(linked(h->Link));
                FreeRow(p);
                break;
            default: return;
            }
            if (FCachedUpdates && h->State != rsEmpty)
                h->Flag = 0;
        });
    }
    FUpdatesPending = false;
    if (!pos)
        SetPosition(&saved, !FApplying);
}
