/*
 * Stores values in OCI form in one memory block per variable and hands that block to OCI as a bind
 * or define. The shape (type, size, array length, direction) is set first, since a change of it
 * drops the buffer. The first access or bind then allocates the block or initialises an external
 * one, and the setters, getters and OCI itself work on the same elements and indicators. Values
 * too large for the block are kept as separately allocated pieces. The statement owns the OCI
 * handles and lists its variables, so unbinding frees the elements' resources before it cuts that
 * link.
 */
#include "dataaccess/OciWrapperVariable.h"

#include "dataaccess/OciMessages.h"
#include "dataaccess/OciText.h"
#include "dataaccess/OciWrapperStatement.h"
#include "platform/core/text.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// externalType 0 marks a type that cannot be stored: InitElements refuses it. defaultSize counts
// characters for otString and otChar and bytes for the other types that have one.
struct TypeInfo {
    const char *name;
    ub2 externalType;
    int defaultSize;
};

constexpr int pointerSize = int(sizeof(void *));

// Indexed directly by TOCIVarDataType, so the rows must stay in the order of that enum. A type
// added to one must be added at the same place in the other.
const TypeInfo typeInfo[] = {
    {"otUnknown", 0, 0},
    {"otSmallInt", SQLT_INT, 4},
    {"otInteger", SQLT_INT, 4},
    {"otFloat", SQLT_FLT, 8},
    {"otBCD", SQLT_FLT, 8},
    {"otNumber", SQLT_CHR, 40},
    {"otString", SQLT_CHR, 255},
    {"otChar", SQLT_AFC, 255},
    {"otRaw", SQLT_BIN, 255},
    {"otDateTime", SQLT_DAT, 7},
    {"otLong", SQLT_LNG, 0},
    {"otLongRaw", SQLT_LBI, 0},
    // the handle types hold a descriptor pointer
    {"otCursor", SQLT_CUR, pointerSize},
    {"otCLOB", SQLT_CLOB, pointerSize},
    {"otBLOB", SQLT_BLOB, pointerSize},
    {"otCFile", SQLT_CFILEE, pointerSize},
    {"otBFile", SQLT_BFILEE, pointerSize},
    {"otROWID", SQLT_CHR, 18},
};

// Indexed by TOCIVarType, in the order of that enum.
const char *const varTypeNames[] = {"odUnknown", "odIn", "odOut", "odInOut", "odRet", "odDefine"};

constexpr double msecsPerDay = 86400000.0;
constexpr double dateDelta = 693594;  // days from 01.01.0001 to 30.12.1899

// The types whose values are runs of bytes of varying length, raw ones included. SetValue sends
// them to setText, while the rest are copied with a fixed size.
bool isTextType(TOCIVarDataType t)
{
    return t == otNumber || t == otString || t == otChar || t == otRaw || t == otLong || t == otLongRaw || t == otROWID;
}

// A number travels as text and loses its trailing blanks whatever the setting; strings and longs
// lose them only on request. Raw values and row ids are never trimmed, as each of their bytes
// counts.
bool trimmedType(TOCIVarDataType t, bool strsTrim)
{
    return t == otNumber || (strsTrim && (t == otString || t == otChar || t == otLong));
}

bool isTrailingBlank(char c) { return c == 7 || c == 10 || c == 13 || c == 32; }

}  // namespace

String OCIVarDataTypeName(TOCIVarDataType type) { return String(typeInfo[type].name); }
String OCIVarTypeName(TOCIVarType type) { return String(varTypeNames[type]); }
ub2 OCIExternalType(TOCIVarDataType type) { return typeInfo[type].externalType; }
int OCIDefaultDataSize(TOCIVarDataType type) { return typeInfo[type].defaultSize; }

int OCIValueLength(TOCIVarDataType type, std::string_view bytes)
{
    return IsOCICharacterType(type) ? OCITextLength(bytes) : int(bytes.size());
}

int OCIValueSize(TOCIVarDataType type, std::string_view bytes)
{
    const int length = OCIValueLength(type, bytes);
    if (!IsOCICharacterType(type))
        return length;
    // Rounds the byte count up to whole characters of room. If OCICharBytes were 3, a text of
    // length 4 in 16 bytes would need (16 + 2) / 3 = 6, not 4, because ValueRoom multiplies the
    // size by OCICharBytes.
    return std::max(length, (int(bytes.size()) + OCICharBytes - 1) / OCICharBytes);
}

// ---- dates ----------------------------------------------------------------------------------

void DateTimeToOCIDate(TDateTime value, ub1 *date)
{
    // DATE keeps whole seconds: round before taking the value apart
    const TDateTime rounded(std::round(value.Value * 86400.0) / 86400.0);
    // Rounding may carry into the next day, so date and time must both be decoded from the rounded
    // value: 23:59:59.7 becomes 00:00:00 of the following day.
    int year, month, day, hour, minute, second, msec;
    DecodeDate(rounded, year, month, day);
    DecodeTime(rounded, hour, minute, second, msec);
    // Century and year are stored with 100 added, and hour, minute and second with 1 added.
    // 15.03.2024 13:45:30 becomes 120, 124, 3, 15, 14, 46, 31.
    date[0] = ub1(year / 100 + 100);
    date[1] = ub1(year % 100 + 100);
    date[2] = ub1(month);
    date[3] = ub1(day);
    date[4] = ub1(hour + 1);
    date[5] = ub1(minute + 1);
    date[6] = ub1(second + 1);
}

TDateTime OCIDateToDateTime(const ub1 *date)
{
    // A zero century byte stands for no date, as in a zeroed element, and must be caught before
    // the encoders see a year far out of range.
    if (date[0] == 0)
        return TDateTime(0);
    const int year = (date[0] - 100) * 100 + (date[1] - 100);
    const TDateTime day = EncodeDate(year, date[2], date[3]);
    const TDateTime time = EncodeTime(date[4] - 1, date[5] - 1, date[6] - 1, 0);
    // In a TDateTime the fraction is the time of day even when the day is negative, so it is moved
    // away from zero. 29.12.1899 06:00 is day -1 with time 0.25, which gives -1.25; adding would
    // give -0.75, another day.
    return day.Value >= 0 ? TDateTime(day.Value + time.Value) : TDateTime(day.Value - time.Value);
}

double DateTimeToMSecs(TDateTime value)
{
    const double days = std::trunc(value.Value) + dateDelta;
    const double time = std::round(std::fabs(value.Value - std::trunc(value.Value)) * msecsPerDay);
    return days * msecsPerDay + time;
}

double OCIDateToMSecs(const ub1 *date)
{
    // A DATE holds whole seconds, which the day's fraction keeps to well within half a
    // millisecond in every year a DATE can hold: the time comes back as the same whole number.
    if (date[0] == 0)
        return DateTimeToMSecs(TDateTime(0));
    const int year = (date[0] - 100) * 100 + (date[1] - 100);
    const TDateTime day = EncodeDate(year, date[2], date[3]);
    EncodeTime(date[4] - 1, date[5] - 1, date[6] - 1, 0);  // refuses what OCIDateToDateTime refuses
    // Takes off the 1 added to each part: bytes 14, 46, 31 give (13 * 60 + 45) * 60 + 30 = 49530
    // seconds.
    const int seconds = ((date[4] - 1) * 60 + (date[5] - 1)) * 60 + (date[6] - 1);
    // Milliseconds run forward through each day, also before 30.12.1899, so the time is added here
    // whatever the sign of the day.
    return (day.Value + dateDelta) * msecsPerDay + seconds * 1000.0;
}

// The inverse of DateTimeToMSecs for non-negative stamps. The sign rule of TDateTime comes back in
// the last step: day 693593 with 21600000 ms gives -1 and 0.25, hence -1.25.
TDateTime MSecsToDateTime(double msecs)
{
    const double days = std::trunc(msecs / msecsPerDay) - dateDelta;
    const double time = std::fmod(msecs, msecsPerDay) / msecsPerDay;
    return TDateTime(days < 0 ? days - time : days + time);
}

// ---- shape ----------------------------------------------------------------------------------

TOCIVariable::TOCIVariable(TOCIStatement *statement) : TOCIHandle(statement) {}

// Unbind needs the owner to leave the statement's lists. FreeBuffer then releases what a variable
// without a statement still holds; elements already freed were cleared, so passing over them twice
// does no harm. An external block itself is never freed here.
TOCIVariable::~TOCIVariable()
{
    Unbind();
    FreeBuffer();
}

TOCIStatement *TOCIVariable::Statement() const { return static_cast<TOCIStatement *>(FOwner); }

// Decides whether elements hold the bytes or a PiecedElement that points to them. With the default
// FInrecDataSize of 4000, an otRaw of 4000 bytes stays in the block and one of 4001 is pieced. A
// long of size 0 has no upper limit and is pieced in any case. ElementSize depends on the result,
// so this must run after each change of type or size.
void TOCIVariable::shapeChanged()
{
    // the record holds a value's bytes
    const bool longType = IsOCILongType(FDataType);
    const bool stringType = FDataType == otString || FDataType == otChar || FDataType == otRaw;
    const int room = ValueRoom();
    FIsPieced = (stringType && room > FInrecDataSize) || (longType && (FDataSize == 0 || room > FInrecDataSize));
}

// A change of shape frees the buffer first: values must be set after the shape.
template <typename T>
bool TOCIVariable::reshape(T &field, T value)
{
    // Setting the same value again keeps the buffer and the values in it.
    if (value == field)
        return false;
    // Must come before the assignment: freeing walks the elements with the old type and size, and
    // with the new ones it would look for pieces or descriptors at the wrong places. No new block
    // is made until EnsureBuffer asks for one.
    FreeBuffer();
    field = value;
    shapeChanged();
    return true;
}

void TOCIVariable::SetArrayLen(int value)
{
    // FCurArrayLen is unsigned, so a negative length is held at 0 instead of turning into a huge
    // count.
    if (reshape(FArrayLen, value))
        FCurArrayLen = ub4(std::max(value, 0));
}

void TOCIVariable::SetDataSize(int value) { reshape(FDataSize, value); }

void TOCIVariable::SetDataType(TOCIVarDataType value)
{
    if (value == FDataType)
        return;
    FExternalType = OCIExternalType(value);
    // Frees while FDataType and FDataSize still describe the block. The size is set next, without
    // reshape, because the reshape of the type that follows works out the piecing for both.
    FreeBuffer();
    FDataSize = OCIDefaultDataSize(value);
    reshape(FDataType, value);
}

void TOCIVariable::SetVarType(TOCIVarType value)
{
    // Checked before anything changes, so a refused direction leaves the buffer and its values as
    // they were.
    if (value < odUnknown || value > odDefine)
        RaiseDBError(SNOE12);
    reshape(FVarType, value);
}

void TOCIVariable::SetInrecDataSize(int value) { reshape(FInrecDataSize, value); }

// ---- buffer ---------------------------------------------------------------------------------

int TOCIVariable::BufferSize(int arrayLen) const
{
    // the data elements, a byte to align what follows them, then the per-element arrays
    return ElementSize() * arrayLen + 1 + int(sizeof(sb2)) * arrayLen +
           (HasLengths() ? int(sizeof(ub2)) * arrayLen : 0) + (HasFlags() ? arrayLen : 0);
}

// Lays the arrays out in the order data, indicators, lengths, flags, with the same terms as
// BufferSize, so the two must change together. Three dates in a block at an even address: data 0
// to 20, one byte of padding, indicators 22 to 27, no lengths or flags; BufferSize gives 21 + 1 +
// 6 = 28.
void TOCIVariable::layOut(void *block)
{
    // The data elements come first, so that numbers and pointers keep their alignment.
    Arrays *h = &FArrays;
    auto *p = static_cast<ub1 *>(block);
    h->data = p;
    p += size_t(ElementSize()) * size_t(FArrayLen);
    p += reinterpret_cast<std::uintptr_t>(p) % alignof(sb2);  // an odd element size
    h->indicators = reinterpret_cast<sb2 *>(p);
    p += sizeof(sb2) * size_t(FArrayLen);
    h->lengths = HasLengths() ? reinterpret_cast<ub2 *>(p) : nullptr;
    p += HasLengths() ? sizeof(ub2) * size_t(FArrayLen) : 0;
    h->flags = HasFlags() ? p : nullptr;
}

// The slow half of EnsureBuffer: it refuses an index out of range, then makes the buffer usable.
// Every element starts as null, and handle types get their descriptors here.
void TOCIVariable::prepareBuffer(int index)
{
    if (index < 0 || index >= FArrayLen)
        RaiseDBError(SNOE4);
    if (bufferReady())
        return;
    if (!FBuffer) {
        // Zeroed memory matters: if allocating descriptors fails part way, the elements not
        // reached hold null pointers, which freeElement skips.
        FBuffer = std::calloc(1, size_t(BufferSize(std::max(FArrayLen, 1))));
        FOwnership = boOwn;
        layOut(FBuffer);
    }
    // a new block, or an external one waiting to be used
    InitElements(-1, true);
}

// Releases the elements of the block in use before taking the new one. The new block counts as
// initialised already, so a caller with raw memory has to call InitElements before elements are
// read or freed.
void TOCIVariable::SetExternalBuffer(void *block)
{
    FreeBuffer();
    FBuffer = block;
    FOwnership = boExtInit;
    if (block)
        layOut(block);
}

void TOCIVariable::SwitchExternalBuffer(void *block)
{
    // Only a block of the variable's own is freed; an external one keeps its pieces and
    // descriptors for a later switch back. The next Bind sees the new addresses in definedArrays
    // and defines again. A null block returns the variable to allocating its own.
    if (FOwnership == boOwn)
        FreeBuffer();
    FBuffer = block;
    FOwnership = block ? boExtInit : boOwn;
    if (block)
        layOut(block);
}

// Overwrites pieces and descriptor pointers without freeing them, so the elements must be new or
// already released. With allocDescriptors false, handle elements are only marked as not owning a
// descriptor and their pointers are left alone.
void TOCIVariable::InitElements(int index, bool allocDescriptors)
{
    if (FExternalType == 0)
        RaiseDBErrorFmt(SNOE7, {Name, int(FExternalType)});
    // The types let through here may have size 0: a long then takes values of any length.
    if (FDataSize < 1 && FDataType != otNumber && FDataType != otString && FDataType != otLong &&
        FDataType != otLongRaw)
        RaiseDBError(SNOE5);
    if (FArrayLen < 1)
        RaiseDBError(SNOE6);
    if (FOwnership == boExtNotInit)
        FOwnership = boExtInit;
    const auto [first, last] = elementRange(index);
    const Arrays &h = header();
    std::fill(h.indicators + first, h.indicators + last + 1, sb2(-1));
    // Until a value or a fetch sets it, the length is the full room of the element.
    if (h.lengths)
        std::fill(h.lengths + first, h.lengths + last + 1, ub2(ValueRoom()));
    if (h.flags)
        std::fill(h.flags + first, h.flags + last + 1, ub1(allocDescriptors ? 1 : 0));
    // Plain types need nothing per element, so the loop is left out for them.
    if (!FIsPieced && !(IsOCIHandleType(FDataType) && allocDescriptors))
        return;
    for (int i = first; i <= last; ++i) {
        if (FIsPieced) {
            pieced(i) = PiecedElement{0, nullptr};
        } else if (IsOCIHandleType(FDataType) && allocDescriptors) {
            if (!Statement())
                RaiseDBError(SNOE11);
            void *descriptor = nullptr;
            Check([&] { return "OCIDescriptorAlloc(" + OCIHandleTypeName(descriptorType()) + ")"; },
                  OCI().OCIDescriptorAlloc(Statement()->Environment()->Handle(), &descriptor, descriptorType(), 0,
                                           nullptr));
            std::memcpy(ElementData(i), &descriptor, sizeof descriptor);
        }
    }
}

std::pair<int, int> TOCIVariable::elementRange(int index) const
{
    return index < 0 ? std::pair{0, FArrayLen - 1} : std::pair{index, index};
}

// Frees what one element holds: its copy of a pieced value, or the descriptor it allocated.
void TOCIVariable::freeElement(int i, bool freeDescriptors)
{
    if (FIsPieced) {
        freePiece(i);
        return;
    }
    // Flag 1 means the variable allocated the descriptor itself. A descriptor passed to
    // SetHandleValue has flag 0 and stays with its giver.
    if (!IsOCIHandleType(FDataType) || !freeDescriptors || header().flags[i] != 1)
        return;
    void *descriptor = nullptr;
    std::memcpy(&descriptor, ElementData(i), sizeof descriptor);
    if (!descriptor)
        return;
    // Cleared before the call that may raise, so that a failed free is not tried again on the same
    // pointer.
    std::memset(ElementData(i), 0, sizeof descriptor);
    Check([&] { return "OCIDescriptorFree(" + OCIHandleTypeName(descriptorType()) + ")"; },
          OCI().OCIDescriptorFree(descriptor, descriptorType()));
}

void TOCIVariable::FreeElements(int index, bool freeDescriptors)
{
    if (FBuffer) {
        const auto [first, last] = elementRange(index);
        for (int i = first; i <= last; ++i)
            freeElement(i, freeDescriptors);
    }
    // Marks an external block as released: FreeBuffer then leaves it alone, and the next
    // EnsureBuffer initialises it again.
    if (FOwnership == boExtInit)
        FOwnership = boExtNotInit;
    if (TOCIStatement *statement = Statement())
        statement->RemovePiecedVariable(this);
}

void TOCIVariable::FreeBuffer()
{
    // An external block in the boExtNotInit state has no elements left to free, and its pointer is
    // kept so that prepareBuffer can put it back to use.
    if (!FBuffer || FOwnership == boExtNotInit)
        return;
    FreeElements(-1, true);
    if (FOwnership == boOwn)
        std::free(FBuffer);
    FBuffer = nullptr;
    FOwnership = boOwn;
    // A later allocation may land at the same address. Without this reset a bind would take it for
    // the block it already knows and skip the call to OCI.
    FLastBindAddress = nullptr;
}

ub4 TOCIVariable::descriptorType() const
{
    switch (FDataType) {
    case otCursor: return OCI_DTYPE_RSET;
    case otCLOB:
    case otBLOB: return OCI_DTYPE_LOB;
    default: return OCI_DTYPE_FILE;
    }
}

TOCIVariable::PiecedElement &TOCIVariable::pieced(int index)
{
    return *reinterpret_cast<PiecedElement *>(ElementData(index));
}

// Leaves length 0 and a null pointer, so the element can be freed again or appended to.
void TOCIVariable::freePiece(int index)
{
    PiecedElement &element = pieced(index);
    std::free(element.data);
    element = PiecedElement{0, nullptr};
}

// ---- binding --------------------------------------------------------------------------------

TOCIVariable::DefinedArrays TOCIVariable::definedArrays() const
{
    // Long types are adjusted below. Size 0 means no limit and is passed as INT_MAX, while a long
    // small enough to lie in the block goes as SQLT_CHR or SQLT_BIN instead of a long type.
    DefinedArrays arrays{FArrays.data, FArrays.indicators, FArrays.lengths, ValueRoom(), FExternalType};
    if (FDataType == otLong || FDataType == otLongRaw) {
        if (arrays.size == 0)
            arrays.size = INT_MAX;
        else if (!FIsPieced)
            arrays.type = FDataType == otLong ? SQLT_CHR : SQLT_BIN;
    }
    return arrays;
}

void TOCIVariable::Bind()
{
    // The row buffer's usual case, kept short: a define that points at the buffer in use.
    if (FVarType == odDefine && !FIsPieced && FHandle && FListed && FArrayLen > 0 && bufferReady() &&
        definedArrays() == FDefined)
        return;
    bindAfresh();
}

void TOCIVariable::bindAfresh()
{
    TOCIStatement *statement = Statement();
    if (!statement)
        RaiseDBError(SNOE11);
    // Comes before definedArrays and header, whose pointers are only valid once the block is laid
    // out.
    EnsureBuffer(0);
    const DefinedArrays arrays = definedArrays();
    const sb4 size = arrays.size;
    const ub2 type = arrays.type;
    auto *stmt = static_cast<OCIStmt *>(statement->Handle());
    const Arrays &h = header();
    if (FVarType == odDefine) {
        FHandleType = OCI_HTYPE_DEFINE;
        auto **define = reinterpret_cast<OCIDefine **>(&FHandle);
        if (FIsPieced) {
            // A pieced define gives OCI no addresses, so the remembered ones are cleared; a later
            // define in the block then cannot match them by chance.
            FDefined = DefinedArrays();
            Check([&] { return "OCIDefineByPos(" + IntToStr(Position) + ")"; },
                  OCI().OCIDefineByPos(stmt, define, ErrorHandlePtr(), ub4(Position), nullptr, size, type, nullptr,
                                       nullptr, nullptr, OCI_DYNAMIC_FETCH));
            statement->AddPiecedVariable(this);
        } else {
            // A forward-only cursor fetches every rowset into the same block: its defines
            // already point there.
            if (!FHandle || !(arrays == FDefined)) {
                Check([&] { return "OCIDefineByPos(" + IntToStr(Position) + ")"; },
                      OCI().OCIDefineByPos(stmt, define, ErrorHandlePtr(), ub4(Position), h.data, size, type,
                                           h.indicators, h.lengths, nullptr, OCI_DEFAULT));
                FDefined = arrays;
            }
        }
    } else {
        if (FVarType > odDefine)
            RaiseDBError(SNOE12);
        // A bind stays good while its handle lives and the data stays at the same address; new
        // values in the same block need no new call.
        if (!FHandle || FLastBindAddress != h.data) {
            FHandleType = OCI_HTYPE_BIND;
            ub4 maxArrayLen = 0;
            ub4 *curArrayLen = nullptr;
            // Only a PL/SQL block takes a whole array as one parameter. Elsewhere maxArrayLen
            // stays 0, and the elements serve as the rows of an array execution. OCI keeps the
            // address of FCurArrayLen and may write the count back, so it has to be a member, not
            // a local.
            if (IsPLSQLTable) {
                const ub2 kind = statement->GetUB2Attr(OCI_ATTR_STMT_TYPE);
                if (kind == OCI_STMT_BEGIN || kind == OCI_STMT_DECLARE) {
                    maxArrayLen = ub4(FArrayLen);
                    curArrayLen = &FCurArrayLen;
                }
            }
            // With OCI_DATA_AT_EXEC the values are supplied piece by piece while the statement
            // runs, so no addresses are given here.
            void *value = FIsPieced ? nullptr : h.data;
            sb2 *indicators = FIsPieced ? nullptr : h.indicators;
            ub2 *lengths = FIsPieced ? nullptr : h.lengths;
            const ub4 mode = FIsPieced ? OCI_DATA_AT_EXEC : OCI_DEFAULT;
            auto **bind = reinterpret_cast<OCIBind **>(&FHandle);
            if (Position != 0) {
                Check([&] { return "OCIBindByPos(" + IntToStr(Position) + ")"; },
                      OCI().OCIBindByPos(stmt, bind, ErrorHandlePtr(), ub4(Position), value, size, type, indicators,
                                         lengths, nullptr, maxArrayLen, curArrayLen, mode));
            } else {
                const std::string name = ToOCIText(Name);
                Check([&] { return "OCIBindByName(" + Name + ")"; },
                      OCI().OCIBindByName(stmt, bind, ErrorHandlePtr(), reinterpret_cast<const OraText *>(name.c_str()),
                                          sb4(name.size()), value, size, type, indicators, lengths, nullptr,
                                          maxArrayLen, curArrayLen, mode));
            }
            FLastBindAddress = h.data;
            if (FIsPieced)
                statement->AddPiecedVariable(this);
        }
    }
    // Reached only when the OCI calls succeeded, since Check raises on failure. FListed keeps
    // repeated binds from entering the variable twice.
    if (!FListed) {
        statement->AddVariable(this);
        FListed = true;
    }
}

void TOCIVariable::BindTo(TOCIStatement *statement)
{
    // Moving to another statement frees pieces and owned descriptors, so such values must be set
    // after the move. A variable without a statement keeps the values it was given, because Unbind
    // returns at once.
    if (statement != Statement())
        Unbind();
    SetOwner(statement);
    Bind();
}

void TOCIVariable::Unbind()
{
    if (!Statement())
        return;
    FreeElements(-1, true);
    detachFromStatement();
}

void TOCIVariable::detachFromStatement()
{
    if (TOCIStatement *statement = Statement()) {
        // Both lists are reached through the owner, so they are left before SetOwner clears it.
        statement->RemovePiecedVariable(this);
        statement->RemoveVariable(this);
    }
    SetOwner(nullptr);
    FListed = false;
    forgetHandle();  // bind and define handles belong to the statement
}

void TOCIVariable::forgetHandle()
{
    FHandle = nullptr;
    FLastBindAddress = nullptr;
    FDefined = DefinedArrays();
}

// ---- values ---------------------------------------------------------------------------------

bool TOCIVariable::GetData(int index, void *&data, int &length)
{
    EnsureBuffer(index);
    // Handle types go on despite a null indicator, because IsNotNull works out the state of a LOB
    // anew from its locator. For the others only -1 means null; a cut value, which OCI marks with
    // another indicator, is still returned.
    if (Indicator(index) == -1 && !IsOCIHandleType(FDataType))
        return false;
    // The caller gets a pointer into the block, or to the piece, and no copy: it is good only
    // until the element is changed or the buffer freed.
    data = ElementData(index);
    switch (FDataType) {
    case otSmallInt:
    case otInteger: length = 4; return true;
    case otFloat:
    case otBCD: length = 8; return true;
    case otDateTime: length = 7; return true;
    case otROWID: length = Length(index); return true;
    case otNumber:
    case otString:
    case otChar:
    case otRaw:
    case otLong:
    case otLongRaw:
        if (FIsPieced) {
            data = pieced(index).data;
            length = int(pieced(index).length);
        } else {
            length = Length(index);
        }
        return true;
    case otCursor:
    case otCLOB:
    case otBLOB:
    case otCFile:
    case otBFile: length = pointerSize; return IsNotNull(index);
    default: RaiseDBError(SNOE8);
    }
}

bool TOCIVariable::GetValue(int index, void *destination, TOCIConversionKind kind)
{
    void *data = nullptr;
    int length = 0;
    if (!GetData(index, data, length))
        return false;
    // A null destination only asks whether there is a value.
    if (!destination)
        return true;
    switch (FDataType) {
    case otSmallInt: {
        std::int32_t v;
        std::memcpy(&v, data, 4);
        // OCI holds small integers in 4 bytes, but callers use 2, so only the low 16 bits are
        // handed out.
        const std::int16_t s = std::int16_t(v);
        std::memcpy(destination, &s, 2);
        break;
    }
    case otInteger: std::memcpy(destination, data, 4); break;
    case otFloat: std::memcpy(destination, data, 8); break;
    case otBCD: {
        double v;
        std::memcpy(&v, data, 8);
        if (kind == ckOCI) {
            std::memcpy(destination, &v, 8);
        } else {
            // Currency is an integer in units of 1/10000: 12.345 becomes 123450. llround takes up
            // the small error of the double, which a plain cast would cut to one unit less.
            const std::int64_t c = std::llround(v * 10000.0);
            std::memcpy(destination, &c, 8);
        }
        break;
    }
    case otDateTime: {
        if (kind == ckOCI) {
            std::memcpy(destination, data, 7);
            break;
        }
        const auto *date = static_cast<const ub1 *>(data);
        const double v = kind == ckField ? OCIDateToMSecs(date) : OCIDateToDateTime(date).Value;
        std::memcpy(destination, &v, 8);
        break;
    }
    case otCursor:
    case otCLOB:
    case otBLOB:
    case otCFile:
    case otBFile: std::memcpy(destination, data, sizeof(void *)); break;
    case otNumber:
    case otString:
    case otChar:
    case otRaw:
    case otLong:
    case otLongRaw:
    case otROWID:
        // Copies just the bytes, with no terminating zero. The destination must have room for the
        // length that GetData reports.
        if (length > 0)
            std::memcpy(destination, data, size_t(length));
        break;
    default: RaiseDBError(SNOE8);
    }
    return true;
}

void TOCIVariable::SetValue(int index, const void *data, TOCIConversionKind kind, int length)
{
    EnsureBuffer(index);
    if (data && isTextType(FDataType)) {
        setText(index, static_cast<const char *>(data), length);
        return;
    }
    // Pieced types with data have gone to setText, so this is reached only to set a pieced element
    // to null.
    if (FIsPieced)
        freePiece(index);
    if (!data) {
        Indicator(index) = -1;
        return;
    }
    Indicator(index) = 0;
    ub1 *element = ElementData(index);
    switch (FDataType) {
    case otCursor:
    case otCLOB:
    case otBLOB:
    case otCFile:
    case otBFile: {
        void *handle;
        std::memcpy(&handle, data, sizeof handle);
        if (!handle) {
            Indicator(index) = -1;
            return;
        }
        std::memcpy(element, &handle, sizeof handle);
        Length(index) = ub2(pointerSize);
        if (IsOCILobType(FDataType))
            IsNotNull(index);
        return;
    }
    case otSmallInt: {
        std::int16_t s;
        std::memcpy(&s, data, 2);
        const std::int32_t v = s;
        std::memcpy(element, &v, 4);
        return;
    }
    case otInteger: std::memcpy(element, data, 4); return;
    case otFloat: std::memcpy(element, data, 8); return;
    case otBCD: {
        double v;
        if (kind == ckOCI) {
            std::memcpy(&v, data, 8);
        } else {
            std::int64_t c;
            std::memcpy(&c, data, 8);
            v = double(c) / 10000.0;
        }
        std::memcpy(element, &v, 8);
        return;
    }
    case otDateTime: {
        if (kind == ckOCI) {
            std::memcpy(element, data, 7);
        } else {
            double v;
            std::memcpy(&v, data, 8);
            DateTimeToOCIDate(kind == ckField ? MSecsToDateTime(v) : TDateTime(v), element);
        }
        return;
    }
    default: RaiseDBError(SNOE8);
    }
}

void TOCIVariable::setText(int index, const char *bytes, int length)
{
    // A negative length means zero-terminated bytes. Trimming comes before the size check: with
    // StrsTrim, 12 characters ending in 3 spaces fit an otString of size 10, as only 9 are left.
    int size = length < 0 ? int(std::strlen(bytes)) : length;
    if (trimmedType(FDataType, StrsTrim))
        while (size > 0 && isTrailingBlank(bytes[size - 1]))
            --size;
    // A text too long is refused for its characters, never cut, and the element keeps its value.
    // A long variable of size 0 takes any length; malformed UTF-8 may have more bytes than its
    // characters take.
    const bool sizeChecked = !IsOCILongType(FDataType) || FDataSize != 0;
    if (sizeChecked &&
        (OCIValueLength(FDataType, {bytes, size_t(size)}) > FDataSize || (!FIsPieced && size > ValueRoom())))
        RaiseDBError(SNOE10);
    if (FIsPieced)
        freePiece(index);
    // Tested after trimming, so a text of nothing but blanks can become null too.
    if (size == 0 && StrsEmpty2Null) {
        Indicator(index) = -1;
        return;
    }
    Indicator(index) = 0;
    if (FIsPieced) {
        PiecedElement &element = pieced(index);
        // At least one byte is asked for, so that an empty text, which is not null, still has a
        // block of its own.
        element.data = static_cast<char *>(std::malloc(size_t(std::max(size, 1))));
        std::memcpy(element.data, bytes, size_t(size));
        element.length = ub4(size);
        // For a pieced value this is the size of the element in the block; the length of the text
        // is in element.length.
        Length(index) = ub2(sizeof(PiecedElement));
    } else {
        std::memcpy(ElementData(index), bytes, size_t(size));
        Length(index) = ub2(size);
    }
}

// For handle types only, since other types have no flags array. A descriptor the variable
// allocated is freed first, as its pointer is about to be overwritten.
void TOCIVariable::SetHandleValue(int index, void *handle)
{
    EnsureBuffer(index);
    freeElement(index, true);
    header().flags[index] = 0;  // the caller keeps the descriptor
    std::memcpy(ElementData(index), &handle, sizeof handle);
    Length(index) = ub2(pointerSize);
    Indicator(index) = handle ? 0 : -1;
    if (handle && IsOCILobType(FDataType))
        IsNotNull(index);
}

void TOCIVariable::DropHandle(int index)
{
    EnsureBuffer(index);
    header().flags[index] = 0;
    std::memset(ElementData(index), 0, sizeof(void *));
    Indicator(index) = -1;
}

void TOCIVariable::SetNull(int index, bool null)
{
    EnsureBuffer(index);
    if (null && FIsPieced)
        freePiece(index);
    // Clearing null only changes the indicator: the element then shows the bytes it already holds.
    Indicator(index) = null ? -1 : 0;
}

void TOCIVariable::AppendPiece(int index, const void *data, int length)
{
    EnsureBuffer(index);
    if (!FIsPieced)
        RaiseDBError(SNOE8);
    PiecedElement &element = pieced(index);
    // The first piece starts from a null pointer, where realloc acts as malloc. The extra byte
    // keeps the size above zero for an empty piece. Pieces of 3 and 5 bytes end with length 8 in a
    // block of 9.
    element.data = static_cast<char *>(std::realloc(element.data, size_t(element.length) + size_t(length) + 1));
    std::memcpy(element.data + element.length, data, size_t(length));
    element.length += ub4(length);
    Indicator(index) = 0;
}

// For LOB types this also rewrites the indicator: an allocated locator that is not yet initialised
// counts as null, and so does any locator while the variable has no statement to ask through.
bool TOCIVariable::IsNotNull(int index)
{
    if (IsOCILobType(FDataType)) {
        void *locator = nullptr;
        std::memcpy(&locator, ElementData(index), sizeof locator);
        bool initialised = false;
        if (locator && Statement()) {
            boolean isInit = 0;
            Check("OCILobLocatorIsInit",
                  OCI().OCILobLocatorIsInit(static_cast<OCIEnv *>(Statement()->Environment()->Handle()),
                                            ErrorHandlePtr(), static_cast<OCILobLocator *>(locator), &isInit));
            initialised = isInit != 0;
        }
        Indicator(index) = initialised ? 0 : -1;
    }
    return Indicator(index) == 0;
}

String TOCIVariable::ValueAsText(int index)
{
    void *data = nullptr;
    int length = 0;
    if (!GetData(index, data, length))
        return "NULL";
    const char *bytes = static_cast<const char *>(data);
    switch (FDataType) {
    case otNumber: return FromOCIText(bytes, size_t(length));
    case otString:
    case otChar:
    case otLong:
    case otROWID: {
        // The limit counts bytes, not characters, and keeps long values from swelling the text.
        constexpr int limit = 1024;
        if (length <= limit)
            return "'" + FromOCIText(bytes, size_t(length)) + "'";
        return "(truncated at 1024) '" + FromOCIText(bytes, limit) + " ...'";
    }
    case otRaw:
    case otLongRaw: {
        constexpr int limit = 512;
        String hex;
        // Two hex digits a byte: 10 and 255 give 0AFF, and the 512 bytes shown at most make 1024
        // digits.
        for (int i = 0; i < std::min(length, limit); ++i)
            hex += IntToHex(static_cast<ub1>(bytes[i]), 2);
        if (length <= limit)
            return hex;
        return "(truncated at 512) " + hex + " ...";
    }
    case otSmallInt:
    case otInteger: {
        std::int32_t v;
        std::memcpy(&v, bytes, 4);
        return IntToStr(FDataType == otSmallInt ? std::int16_t(v) : v);
    }
    case otFloat: {
        double v;
        std::memcpy(&v, bytes, 8);
        return FloatToStr(v);
    }
    case otBCD: {
        double v;
        std::memcpy(&v, bytes, 8);
        return CurrToStr(Currency(v));
    }
    case otDateTime: return DateTimeToStr(OCIDateToDateTime(reinterpret_cast<const ub1 *>(bytes)));
    default: {
        void *handle;
        std::memcpy(&handle, bytes, sizeof handle);
        return "<HANDLE>" + IntToHex(Int64(reinterpret_cast<std::uintptr_t>(handle)), 8);
    }
    }
}
