#pragma once
// One bind or define variable: an array of elements with OCI indicators, lengths and return
// codes in one block, typed by the layer's data types, with conversions between the stored
// OCI form and the forms the data sets use.

#include "dataaccess/OciText.h"
#include "dataaccess/OciWrapper.h"
#include "platform/core/datetime.h"

#include <cstdint>
#include <string_view>
#include <utility>

enum TOCIVarDataType {
    otUnknown,
    otSmallInt,
    otInteger,
    otFloat,
    otBCD,
    otNumber,
    otString,
    otChar,
    otRaw,
    otDateTime,
    otLong,
    otLongRaw,
    otCursor,
    otCLOB,
    otBLOB,
    otCFile,
    otBFile,
    otROWID
};

enum TOCIVarType { odUnknown, odIn, odOut, odInOut, odRet, odDefine };

// How a value crosses SetValue and GetValue.
enum TOCIConversionKind {
    ckOCI = 0,    // the OCI form: 7-byte DATE, double for BCD
    ckField = 1,  // field buffers: date-time as time-stamp milliseconds, BCD as currency
    ckValue = 2,  // values: date-time as TDateTime, BCD as currency
};

enum TOCIBufferOwnership { boOwn, boExtNotInit, boExtInit };

String OCIVarDataTypeName(TOCIVarDataType type);
String OCIVarTypeName(TOCIVarType type);
ub2 OCIExternalType(TOCIVarDataType type);
int OCIDefaultDataSize(TOCIVarDataType type);
// cursor and LOB types
inline bool IsOCIHandleType(TOCIVarDataType type) { return type >= otCursor && type <= otBFile; }
inline bool IsOCILobType(TOCIVarDataType type) { return type >= otCLOB && type <= otBFile; }
inline bool IsOCILongType(TOCIVarDataType type) { return type == otLong || type == otLongRaw; }
// The texts, whose size is a number of characters; every other type's is a number of bytes.
inline bool IsOCICharacterType(TOCIVarDataType type) { return type == otString || type == otChar || type == otLong; }
// What a value of the type counts against a variable's size: a text's characters, else bytes.
int OCIValueLength(TOCIVarDataType type, std::string_view bytes);
// The size a variable needs to hold the value: its length, or for a text of many signs of
// three bytes and more, the characters their bytes take room for.
int OCIValueSize(TOCIVarDataType type, std::string_view bytes);

// The 7-byte Oracle DATE.
void DateTimeToOCIDate(TDateTime value, ub1 *date);
TDateTime OCIDateToDateTime(const ub1 *date);
// The platform's time-stamp milliseconds of a date-time, as field buffers hold them.
double DateTimeToMSecs(TDateTime value);
// DateTimeToMSecs(OCIDateToDateTime(date)), without the fraction of a day in between.
double OCIDateToMSecs(const ub1 *date);
TDateTime MSecsToDateTime(double msecs);

class TOCIStatement;

class TOCIVariable : public TOCIHandle {
public:
    explicit TOCIVariable(TOCIStatement *statement);
    ~TOCIVariable() override;

    TOCIStatement *Statement() const;

    String Name;       // ":" and the parameter name
    int Position = 0;  // 1-based; 0 binds by name
    String DumpLabel;  // names the variable in trace lines
    bool IsPLSQLTable = false;
    bool StrsTrim = false;
    bool StrsEmpty2Null = false;

    int ArrayLen() const { return FArrayLen; }
    void SetArrayLen(int value);
    int CurrentArrayLen() const { return int(FCurArrayLen); }
    int DataSize() const { return FDataSize; }
    void SetDataSize(int value);
    TOCIVarDataType DataType() const { return FDataType; }
    void SetDataType(TOCIVarDataType value);
    TOCIVarType VarType() const { return FVarType; }
    void SetVarType(TOCIVarType value);
    int InrecDataSize() const { return FInrecDataSize; }
    void SetInrecDataSize(int value);
    ub2 ExternalType() const { return FExternalType; }
    void SetExternalType(ub2 value) { FExternalType = value; }
    bool IsPieced() const { return FIsPieced; }
    // Whether an element may hold something that freeing it releases (a piece or a descriptor).
    bool ElementsHoldResources() const { return FIsPieced || IsOCIHandleType(FDataType); }

    // The block size for `arrayLen` elements of this variable's type and size.
    int BufferSize(int arrayLen) const;
    int ElementSize() const { return FIsPieced ? int(sizeof(PiecedElement)) : ValueRoom(); }
    // The bytes a value of DataSize takes at most: for a text, that many characters of UTF-8.
    int ValueRoom() const { return IsOCICharacterType(FDataType) ? FDataSize * OCICharBytes : FDataSize; }
    // Elements keep a length only where it varies, and an ownership flag only where they may
    // hold a descriptor; a number or a date has its fixed length.
    bool HasLengths() const { return !hasFixedLength(FDataType); }
    bool HasFlags() const { return IsOCIHandleType(FDataType); }
    void EnsureBuffer(int index)
    {
        // read for every value: the usual case, a buffer in use, is answered here
        if (index < 0 || index >= FArrayLen || !(FOwnership == boExtInit || (FBuffer && FOwnership == boOwn)))
            prepareBuffer(index);
    }
    void SetExternalBuffer(void *block);
    // Points the variable at another external block and leaves the elements of the one it
    // leaves alone: the row buffer keeps many blocks of one define variable.
    void SwitchExternalBuffer(void *block);
    void InitElements(int index, bool allocDescriptors);  // index -1: all
    void FreeElements(int index, bool freeDescriptors);   // index -1: all
    void FreeBuffer();

    void Bind();
    void BindTo(TOCIStatement *statement);
    void Unbind();

    bool GetData(int index, void *&data, int &length);
    bool GetValue(int index, void *destination, TOCIConversionKind kind = ckOCI);
    void SetValue(int index, const void *data, TOCIConversionKind kind = ckOCI, int length = -1);
    void SetHandleValue(int index, void *handle);
    // Lets go of a borrowed descriptor: the element names none and is null; nothing is freed.
    void DropHandle(int index);
    void SetNull(int index, bool null);
    void AppendPiece(int index, const void *data, int length);
    bool IsNotNull(int index);
    String ValueAsText(int index);

    // Raw element access for the row buffer and the data sets.
    sb2 &Indicator(int index) { return FArrays.indicators[index]; }
    ub2 &Length(int index) { return FArrays.lengths[index]; }  // when HasLengths
    ub1 *ElementData(int index) { return FArrays.data + size_t(index) * size_t(ElementSize()); }

private:
    friend class TOCIStatement;

    struct PiecedElement {
        ub4 length;
        char *data;
    };
    // Where the arrays of the buffer in use lie; the block holds only the arrays. Nobody reads
    // the return codes of a fetch or a bind (a cut value is told by its indicator), so none are
    // kept.
    struct Arrays {
        sb2 *indicators = nullptr;
        ub2 *lengths = nullptr;  // none for the types of fixed length
        ub1 *flags = nullptr;    // none but for the handle types
        ub1 *data = nullptr;
    };

    static bool hasFixedLength(TOCIVarDataType type)
    {
        return type == otSmallInt || type == otInteger || type == otFloat || type == otBCD || type == otDateTime;
    }

    bool bufferReady() const { return FOwnership == boExtInit || (FBuffer && FOwnership == boOwn); }
    void prepareBuffer(int index);
    void shapeChanged();
    template <typename T>
    bool reshape(T &field, T value);
    void layOut(void *block);
    const Arrays &header() const { return FArrays; }
    PiecedElement &pieced(int index);
    void freePiece(int index);
    void setText(int index, const char *bytes, int length);
    void freeElement(int index, bool freeDescriptors);
    std::pair<int, int> elementRange(int index) const;  // -1: all elements
    ub4 descriptorType() const;
    void detachFromStatement();
    void bindAfresh();
    // The bind or define handle is gone with the statement's text: the next Bind makes a new one.
    void forgetHandle();

    void *FBuffer = nullptr;
    Arrays FArrays;
    TOCIBufferOwnership FOwnership = boOwn;
    int FArrayLen = 1;
    ub4 FCurArrayLen = 1;
    int FDataSize = 0;
    ub2 FExternalType = 0;
    TOCIVarDataType FDataType = otUnknown;
    TOCIVarType FVarType = odUnknown;
    int FInrecDataSize = 4000;
    bool FIsPieced = false;
    void *FLastBindAddress = nullptr;
    // What the define handle was last given; a define given the same again is left alone.
    struct DefinedArrays {
        void *data = nullptr;
        sb2 *indicators = nullptr;
        ub2 *lengths = nullptr;
        sb4 size = 0;
        ub2 type = 0;
        friend bool operator==(const DefinedArrays &, const DefinedArrays &) = default;
    };
    DefinedArrays FDefined;
    // The arrays of the buffer in use, with the size and type a define or bind is given.
    DefinedArrays definedArrays() const;
    bool FListed = false;  // in the statement's list of variables
};
