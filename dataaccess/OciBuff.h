#pragma once
// The client-side row store of a query: rows arrive a rowset at a time straight into blocks of
// array defines and stay there, so that a data set can move backwards, jump to a record number
// or a bookmark and count rows over a server cursor that only goes forward. Every row has a
// state; edits, inserts and deletes are held as rows of their own (an update keeps a hidden
// copy of the old values) until they are applied through the data set's callback and then
// committed into the buffer or cancelled.

#include "dataaccess/OciBlockSlabs.h"
#include "dataaccess/OciWrapperStatement.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <vector>

enum TOCIRowState : std::uint8_t {
    rsEmpty,
    rsFetched,
    rsOldCopy,
    rsNewInserted,
    rsNewUpdated,
    rsNewDeleted,
    rsNewInsApplyed,
    rsNewUpdApplyed,
    rsNewDelApplyed,
    rsWorkBuff,
    rsBorrowed
};
using TOCIRowStates = std::uint16_t;  // one bit per TOCIRowState
constexpr TOCIRowStates RowStateBit(TOCIRowState s) { return TOCIRowStates(1u << s); }
constexpr TOCIRowStates DefaultVisibleStates = RowStateBit(rsFetched) | RowStateBit(rsNewInserted) |
                                               RowStateBit(rsNewUpdated) | RowStateBit(rsNewInsApplyed) |
                                               RowStateBit(rsNewUpdApplyed);
static_assert(DefaultVisibleStates == 218);

// A row's place: the block and the row in it. It is also the row's 8-byte bookmark.
struct TOCIRowPos {
    std::int32_t Block = -1;
    std::int32_t Row = 0;
    friend bool operator==(const TOCIRowPos &, const TOCIRowPos &) = default;
};
static_assert(sizeof(TOCIRowPos) == 8);

struct TOCIRowHeader {
    std::int32_t Block;
    std::int32_t Row;
    std::int32_t RecNo;  // 1-based
    // Another row of the same cursor: its block × rows per block + its row + 1; 0 for none.
    std::int32_t Link;
    TOCIRowState State;
    std::uint8_t Flag;  // kept for the data set
};
static_assert(sizeof(TOCIRowHeader) == 20);

// What became of a row's change as it was applied: the update actions of the data set, in their
// order, and "fail and cancel", with which an error handler has the change undone and the error
// raised again.
enum TOCIApplyAction { aaFail, aaAbort, aaSkip, aaRetry, aaApplied, aaFailCancel };

class TOCICursor;
using TOCICursorFilterEvent = std::function<void(TOCICursor *sender, bool &accept)>;
using TOCIApplyEvent = std::function<void(TOCICursor *sender, TOCIApplyAction &action)>;
using TOCIApplyErrorEvent = std::function<void(TOCICursor *sender, std::exception &e, TOCIApplyAction &action)>;

// The interface of a row buffer.
class TOCICursor : public TObject {
public:
    bool Eof = false;
    bool Bof = false;
    TOCIRowStates VisibleStates = DefaultVisibleStates;
    TOCICursorFilterEvent OnFilter;
    TOCIApplyEvent OnApply;
    TOCIApplyErrorEvent OnApplyError;

    bool Exhausted() const { return FExhausted; }
    bool CachedUpdates() const { return FCachedUpdates; }
    bool Applying() const { return FApplying; }
    bool UpdatesPending() const { return FUpdatesPending; }

    virtual int GetRecNo() = 0;
    virtual void SetRecNo(int n) = 0;
    virtual bool GetActive() const = 0;
    virtual int GetRecordCount() = 0;
    virtual TOCIRowState GetRowState() = 0;
    virtual TOCIRowHeader *GetRowHeader(const TOCIRowPos *pos) = 0;
    virtual void GotoBookmark(const TOCIRowPos &bookmark) = 0;
    virtual int GetBookmarkSize() const { return int(sizeof(TOCIRowPos)); }
    virtual void SetPosition(const TOCIRowPos *bookmark, bool resync) = 0;
    virtual void CheckBidirectional() = 0;
    virtual bool GetFieldValue(const TOCIRowPos *pos, int index, void *destination, int &length) = 0;
    virtual bool GetFieldData(const TOCIRowPos *pos, int index, int &length, void *&data) = 0;
    virtual void SetFieldValue(const TOCIRowPos *pos, int index, const void *data, int length) = 0;
    virtual void SetFieldNull(const TOCIRowPos *pos, int index, bool null) = 0;
    virtual TOCIRowPos AllocWorkRow() = 0;
    virtual void FreeRow(const TOCIRowPos &pos) = 0;
    virtual void ClearRow(const TOCIRowPos &pos) = 0;
    virtual void LinkWorkRow(const TOCIRowPos &workRow, TOCIRowPos &bookmark, TOCIRowState &state, int &recNo) = 0;
    virtual void DeleteRow(const TOCIRowPos *pos) = 0;
    virtual void ModifyRow(const TOCIRowPos *pos, const TOCIRowPos &source) = 0;
    virtual void InsertRow(const TOCIRowPos &source) = 0;
    virtual int CompareBookmarks(const TOCIRowPos &a, const TOCIRowPos &b) const = 0;
    virtual bool BookmarkValid(const TOCIRowPos &bookmark) const = 0;
    virtual void CopyRow(const TOCIRowPos &from, const TOCIRowPos &to, bool shareHandles) = 0;
    // Gives the row's LOB elements new, empty locators (and its old-values copy, which holds
    // the same ones). `kept` is offered each old locator and takes over one still in use, which
    // is then not freed here.
    virtual void ResetLobs(const TOCIRowPos *pos, bool (*kept)(void *locator)) = 0;
    virtual std::uint8_t GetRowFlag(const TOCIRowPos *pos) = 0;
    virtual void SetRowFlag(const TOCIRowPos *pos, std::uint8_t value) = 0;
    virtual void NeedBidirectional() = 0;
    virtual void Close() = 0;
    virtual int MoveBy(int n) = 0;
    virtual bool First(bool move = true) = 0;
    virtual bool Last(bool move = true) = 0;
    virtual void FetchAll() { Last(false); }
    virtual TOCIRowPos NewValuesRow(const TOCIRowPos *pos) = 0;  // Block -2: none
    virtual TOCIRowPos OldValuesRow(const TOCIRowPos *pos) = 0;
    virtual void ApplyUpdates(const TOCIRowPos *pos) = 0;  // nullptr: all rows
    virtual void CancelUpdates(const TOCIRowPos *pos) = 0;
    virtual void CommitUpdates(const TOCIRowPos *pos) = 0;

protected:
    bool FExhausted = false;
    bool FCachedUpdates = false;
    bool FApplying = false;
    bool FUpdatesPending = false;
};

class TOCIDeadCursor : public TOCICursor {
public:
    TOCIDeadCursor() = default;
    ~TOCIDeadCursor() override;

    // --- set-up, while closed ---
    void AddDefine(TOCIVariable *variable);
    TOCIVariable *GetDefine(int position) const;
    void RemoveDefine(int position);
    int DefineCount() const { return int(FDefines.size()); }
    void SetCachedUpdates(bool value);

    void Open(TOCIStatement *statement, TOCIService *service, bool unidirectional, int exactCount, int rowsetSize);
    void Close() override;

    int RowsetSize() const { return FRowsetSize; }
    int BlockCount() const { return int(FBlocks.size()); }
    TOCIRowPos Position() const { return FPos; }
    bool Unidirectional() const { return FUnidirectional; }
    int InsertedCount() const { return FInserted; }

    int GetRecNo() override;
    void SetRecNo(int n) override;
    bool GetActive() const override { return FStatement != nullptr; }
    int GetRecordCount() override { return FFetched + FInserted - FDeleted; }
    TOCIRowState GetRowState() override;
    TOCIRowHeader *GetRowHeader(const TOCIRowPos *pos) override;
    void GotoBookmark(const TOCIRowPos &bookmark) override;
    void SetPosition(const TOCIRowPos *bookmark, bool resync) override;
    void CheckBidirectional() override;
    bool GetFieldValue(const TOCIRowPos *pos, int index, void *destination, int &length) override;
    bool GetFieldData(const TOCIRowPos *pos, int index, int &length, void *&data) override;
    void SetFieldValue(const TOCIRowPos *pos, int index, const void *data, int length) override;
    void SetFieldNull(const TOCIRowPos *pos, int index, bool null) override;
    // A data set's reads, one for every field read: GetFieldValue's and GetFieldData's for a
    // string, inline for the row the data set names.
    bool ReadValue(const TOCIRowPos &pos, int index, void *destination)
    {
        return variableAt(pos, index)->GetValue(pos.Row, destination, ckField);
    }
    bool ReadText(const TOCIRowPos &pos, int index, std::string_view &utf8)
    {
        void *data = nullptr;
        int length = 0;
        if (!variableAt(pos, index)->GetData(pos.Row, data, length))
            return false;
        utf8 = {static_cast<const char *>(data), size_t(length)};
        return true;
    }
    TOCIRowPos AllocWorkRow() override { return AllocRow(rsWorkBuff); }
    void FreeRow(const TOCIRowPos &pos) override;
    void ClearRow(const TOCIRowPos &pos) override;
    void LinkWorkRow(const TOCIRowPos &workRow, TOCIRowPos &bookmark, TOCIRowState &state, int &recNo) override;
    void DeleteRow(const TOCIRowPos *pos) override;
    void ModifyRow(const TOCIRowPos *pos, const TOCIRowPos &source) override;
    void InsertRow(const TOCIRowPos &source) override;
    int CompareBookmarks(const TOCIRowPos &a, const TOCIRowPos &b) const override;
    bool BookmarkValid(const TOCIRowPos &bookmark) const override;
    void CopyRow(const TOCIRowPos &from, const TOCIRowPos &to, bool shareHandles) override;
    void ResetLobs(const TOCIRowPos *pos, bool (*kept)(void *locator)) override;
    // The row `to`, which only borrows its locators (an updated row, or a record's own row),
    // takes the LOB locators of the row `from`.
    void ShareLobs(const TOCIRowPos &from, const TOCIRowPos &to);
    std::uint8_t GetRowFlag(const TOCIRowPos *pos) override { return header(at(pos))->Flag; }
    void SetRowFlag(const TOCIRowPos *pos, std::uint8_t value) override { header(at(pos))->Flag = value; }
    void NeedBidirectional() override { FNeedBidirectional = true; }
    int MoveBy(int n) override;
    bool First(bool move = true) override;
    bool Last(bool move = true) override;
    void FetchAll() override;
    TOCIRowPos NewValuesRow(const TOCIRowPos *pos) override;
    TOCIRowPos OldValuesRow(const TOCIRowPos *pos) override;
    void ApplyUpdates(const TOCIRowPos *pos) override;
    void CancelUpdates(const TOCIRowPos *pos) override;
    void CommitUpdates(const TOCIRowPos *pos) override;
    void RecordChanged(const TOCIRowPos &row);

private:
    TOCIRowPos beforeFirst() const { return {-1, FRowsetSize - 1}; }
    TOCIRowPos afterLast() const { return {int(FBlocks.size()), 0}; }
    TOCIRowPos at(const TOCIRowPos *pos) const { return pos ? *pos : FPos; }
    TOCIRowHeader *header(const TOCIRowPos &pos) const
    {
        // one unsigned comparison each takes a negative number too
        if (std::uint32_t(pos.Block) >= FBlocks.size() || std::uint32_t(pos.Row) >= std::uint32_t(FRowsetSize))
            badRow();
        return reinterpret_cast<TOCIRowHeader *>(FBlocks[size_t(pos.Block)]) + pos.Row;
    }
    [[noreturn]] static void badRow();
    TOCIRowPos posOf(const TOCIRowHeader *h) const { return {h->Block, h->Row}; }
    std::int32_t linkTo(const TOCIRowPos &pos) const { return pos.Block * FRowsetSize + pos.Row + 1; }
    TOCIRowPos linked(std::int32_t link) const { return {(link - 1) / FRowsetSize, (link - 1) % FRowsetSize}; }
    // Points every define at block b.
    void selectBlock(int b);
    TOCIVariable *define(int index) const
    {
        TOCIVariable *variable = index >= 1 && index <= int(FDefines.size()) ? FDefines[size_t(index - 1)] : nullptr;
        if (!variable)
            noDefine();
        return variable;
    }
    [[noreturn]] static void noDefine();
    // Column index's define, pointed at the block of the row at pos (a row of the buffer).
    TOCIVariable *variableAt(const TOCIRowPos &pos, int index)
    {
        header(pos);
        TOCIVariable *v = define(index);
        if (pos.Block != FSelectedBlock)
            selectBlock(pos.Block);
        return v;
    }
    void checkClosed() const;
    void checkChange() const;

    // A new block, empty, or a copy of `image` (a block's bytes).
    int newBlock(const char *image = nullptr);
    void freeBlocks();
    void dropBlock(int b);  // the last block
    // Makes a block of empty rows ready for a fetch; `blank`: a copy of FBlank.
    void PrepareBlock(int b, bool blank);
    void StoreFetched(int b);
    void fetchInto(int b, bool blank);
    // Fetches a rowset into a new block; false when no row came (the block is dropped again).
    bool fetchNewBlock();
    // Fetches a rowset into FLanding, made blank first.
    void fetchIntoLanding();
    // Runs action for the row at pos, or for every row when pos is none.
    void forEachRow(const TOCIRowPos *pos, const std::function<void(const TOCIRowPos &)> &action);
    // Puts an updated or deleted row's old values back from its copy; returns the row.
    TOCIRowPos revertToCopy(const TOCIRowPos &row);
    TOCIRowPos changedRow(const TOCIRowPos &pos) const;
    // The row itself, or the row its link names when its state is one of viaLink.
    TOCIRowPos valuesRow(const TOCIRowPos &pos, TOCIRowStates viaLink);
    void noteEmptyRows(int b);
    void SetRowStateAt(const TOCIRowPos &pos, TOCIRowState state);
    void freeElements(TOCIVariable *v, const TOCIRowPos &pos, bool freeDescriptors);
    TOCIRowPos AllocRow(TOCIRowState state);
    bool visibleHere();
    // One row on or back, visible or not; false at the end or the start, with Eof or Bof set.
    bool stepForward();
    bool stepBack();
    // A forward-only cursor keeps one block: its next rowset replaces the rows read.
    bool refillOnlyBlock();
    // The first row of the next block; past the last block the next rowset is read into a new one.
    bool enterNextBlock();
    // OnApply for the current row, again while it asks for a retry; an error goes to
    // OnApplyError, and without one (or on aaFailCancel) the change is cancelled and it goes on.
    TOCIApplyAction applyCurrentRow();
    // Marks the current row applied, or cancels its change and raises for a failure or an
    // abort; false for a row skipped.
    bool settleCurrentRow(TOCIApplyAction action);
    // Moves a row's elements (pieces and descriptors included) into another row.
    void moveElements(const TOCIRowPos &from, const TOCIRowPos &to);

    TOCIStatement *FStatement = nullptr;
    std::vector<TOCIVariable *> FDefines;  // by position - 1; empty entries allowed
    std::vector<int> FOffsets;
    int FBlockSize = 0;
    int FRowsetSize = 1;
    TOCIBlockSlabs FBlocks;
    // A fetched block starts as a copy of this one: empty rows, and the elements of the
    // variables that hold nothing of their own already null.
    std::vector<char> FBlank;
    bool FHoldResources = false;  // a define's elements may hold pieces or descriptors
    // Where the rowsets of small blocks arrive; empty when each block is fetched in place.
    std::vector<char> FLanding;
    bool FLandingDefined = false;  // the defines point at FLanding
    int FSelectedBlock = -1;
    TOCIRowPos FPos;
    int FFetched = 0;
    int FInserted = 0;
    int FDeleted = 0;
    int FFirstEmptyBlock = -1;
    bool FUnidirectional = false;
    bool FNeedBidirectional = false;
    bool FNoFetch = false;
    bool FSearchingEmpty = false;
};
