#pragma once
// Types shared by data sets, fields and data sources: the platform's enumerations (ordinals
// kept, code uses some of them as numbers), small option sets, bookmarks and the database
// error helpers with the platform's message texts.

#include "platform/core/alignment.h"
#include "platform/core/ansistring.h"
#include "platform/core/errors.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class TComponent;

// Field types with the platform's ordinals: 1 text, 3 integer, 9 date, 11 date and time.
enum TFieldType : int {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFmtMemo,
    ftParadoxOle,
    ftDBaseOle,
    ftTypedBinary,
    ftCursor
};
static_assert(ftString == 1 && ftInteger == 3 && ftDate == 9 && ftDateTime == 11 && ftCursor == 22);

// The nine states; the last five are temporary and never reach data sources.
enum TDataSetState : int {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsSetKey,
    dsCalcFields,
    dsFilter,
    dsNewValue,
    dsOldValue
};

enum TFieldKind : int { fkData, fkCalculated, fkLookup, fkInternalCalc };

enum TDataEvent : int {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode,
    dePropertyChange,
    deFieldListChange,
    deFocusControl,
    // A post is about to write the row: the control the focus is in, if it edits the row, runs
    // what leaving it runs.
    deExitControl
};

// The record-buffer protocol.
using TRecordBuffer = char *;
enum TGetMode : int { gmCurrent, gmNext, gmPrior };
enum TGetResult : int { grOK, grBOF, grEOF, grError };
enum TBookmarkFlag : int { bfCurrent, bfBOF, bfEOF, bfInserted };

enum TDataAction : int { daFail, daAbort, daRetry };
enum TUpdateMode : int { upWhereAll, upWhereChanged, upWhereKeyOnly };
enum TUpdateStatus : int { usUnmodified, usModified, usInserted, usDeleted };
enum TParamType : int { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
enum TBlobStreamMode : int { bmRead, bmWrite, bmReadWrite };

// A set over a small enumeration, as the platform's "set of" types.
template <typename E>
class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> items)
    {
        for (E e : items)
            bits_ |= bit(e);
    }
    constexpr bool Contains(E e) const { return bits_ & bit(e); }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr TEnumSet &operator+=(E e)
    {
        bits_ |= bit(e);
        return *this;
    }
    constexpr TEnumSet &operator-=(E e)
    {
        bits_ &= ~bit(e);
        return *this;
    }
    friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

private:
    static constexpr unsigned bit(E e) { return 1u << unsigned(e); }
    unsigned bits_ = 0;
};

enum TResyncModeItem : int { rmExact, rmCenter };
using TResyncMode = TEnumSet<TResyncModeItem>;
enum TLocateOption : int { loCaseInsensitive, loPartialKey };
using TLocateOptions = TEnumSet<TLocateOption>;
enum TFilterOption : int { foCaseInsensitive, foNoPartialCompare };
using TFilterOptions = TEnumSet<TFilterOption>;

// A bookmark is a copy of the bytes the data set gives for a record; empty means none.
using TBookmark = std::vector<char>;

// The platform's message texts.
namespace DbText {
inline constexpr const char *NotEditing = "Dataset not in edit or insert mode";
inline constexpr const char *FieldReadOnly = "Field '%s' cannot be modified";
inline constexpr const char *FieldNotFound = "Field '%s' not found";
inline constexpr const char *CircularDataLink = "Circular datalinks are not allowed";
inline constexpr const char *DataSetOpen = "Cannot perform this operation on an open dataset";
inline constexpr const char *DataSetClosed = "Cannot perform this operation on a closed dataset";
inline constexpr const char *DataSetEmpty = "Cannot perform this operation on an empty dataset";
inline constexpr const char *DataSetReadOnly = "Cannot modify a read-only dataset";
inline constexpr const char *FieldRequired = "Field '%s' must have a value";
inline constexpr const char *RecordNotFound = "Record not found";
inline constexpr const char *FieldAccessError = "Cannot access field '%s' as type %s";
inline constexpr const char *NotABoolean = "'%s' is not a valid boolean value for field '%s'";
inline constexpr const char *DataSourceChange = "DataSource cannot be changed";
inline constexpr const char *DuplicateFieldName = "Duplicate field name '%s'";
inline constexpr const char *FieldTypeMismatch = "Type mismatch for field '%s', expecting: %s actual: %s";
inline constexpr const char *DataSetMissing = "Field '%s' has no dataset";
inline constexpr const char *FieldIndexError = "Field index out of range";
inline constexpr const char *LookupInfoError = "Lookup information for field '%s' is incomplete";
inline constexpr const char *InvalidFieldSize = "Invalid field size";
inline constexpr const char *FieldDefNotFound = "Field definition '%s' not found";
inline constexpr const char *BufferCountTooLarge = "Buffer count too large";
}  // namespace DbText

// Raises EDatabaseError; the component's name, when it has one, goes before the message.
[[noreturn]] void DatabaseError(const String &message, const TComponent *component = nullptr);
[[noreturn]] void DatabaseErrorFmt(const char *format, const String &arg, const TComponent *component = nullptr);

// The names of a field list "a;b;c" in order, blanks around each name dropped.
std::vector<String> SplitFieldNames(const String &fieldNames);
