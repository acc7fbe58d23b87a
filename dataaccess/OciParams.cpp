/*
 * Moves values between Variants, fields, streams, pictures or string lists and the buffers of bind
 * variables, and turns macros into SQL text. A parameter's data type, size and array length
 * describe its buffer, the setters fill single elements, and Bind hands the variables to a
 * statement. Cursor and LOB elements hold handles instead of values; handles borrowed from
 * elsewhere are kept in FReferences, take precedence over the variable's own and are set again at
 * each bind. Macros report changes through OnExpand, which stays silent while an update of the
 * collection is open.
 */
#include "dataaccess/OciParams.h"

#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciDataSet.h"
#include "dataaccess/OciLobStream.h"
#include "dataaccess/OciLongStream.h"
#include "dataaccess/OciText.h"
#include "platform/core/codepage.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/gfx/graphic.h"

#include <cstdint>
#include <cstring>

namespace {

bool isComplex(TOCIVarDataType t) { return IsOCIHandleType(t); }

// The types whose values travel as bytes with a length of their own, so that a data size has to be
// kept for them.
bool isTextual(TOCIVarDataType t)
{
    return t == otNumber || t == otString || t == otChar || t == otRaw || t == otLong || t == otLongRaw || t == otROWID;
}

// The value as the variant type of a parameter type.
Variant convertTo(const Variant &value, TOCIVarDataType type)
{
    switch (type) {
    // The value is narrowed to 16 bits, so one out of range wraps: 70000 becomes 4464.
    case otSmallInt: return Variant(std::int16_t(value.AsInteger()));
    case otInteger: return Variant(value.AsInteger());
    case otFloat: return Variant(value.AsFloat());
    case otBCD: return Variant(value.AsCurrency());
    case otDateTime: return Variant(value.AsDateTime());
    // Handle types and otUnknown have no Variant form and end in SNOE80.
    default:
        if (isTextual(type))
            return Variant(value.AsString());
        RaiseDBError(SNOE80);
    }
}

// The type a value takes by itself.
TOCIVarDataType typeOf(const Variant &value)
{
    // Null, Empty and Boolean values need no case here, because SetElementValue deals with them
    // before it asks for a type.
    switch (value.VarType()) {
    case varSmallint: return otSmallInt;
    case varInteger: return otInteger;
    case varCurrency: return otBCD;
    case varDouble: return otFloat;
    case varDate: return otDateTime;
    case varString: return otString;
    default: RaiseDBError(SNOE80);
    }
}

// A bitmap, or the bitmap a picture holds; none for anything else.
TBitmap *bitmapOf(TPersistent *source)
{
    // A picture without a graphic, or with one that is no bitmap, gives null, and Assign then
    // falls through to the inherited assignment.
    if (auto *picture = dynamic_cast<TPicture *>(source))
        return dynamic_cast<TBitmap *>(picture->Graphic());
    return dynamic_cast<TBitmap *>(source);
}

}  // namespace

// ---- TOciParam ------------------------------------------------------------------------------

TOciParam::TOciParam(TCollection *collection) : TCollectionItem(collection) {}

TOciParam::~TOciParam() = default;

// Null for a parameter that belongs to no collection, so callers test the result before they use
// Owner.
TOciParams *TOciParam::params() const { return static_cast<TOciParams *>(Collection()); }

// The bind name is kept with its leading colon and shown without it: ":ID" gives "ID".
String TOciParam::Name() const { return Copy(FVar.Name, 2, FVar.Name.Length()); }

String TOciParam::DisplayName() const
{
    const String name = Name();
    return name.IsEmpty() ? TCollectionItem::DisplayName() : name;
}

TFieldType TOciParam::DataType() const { return OCITypeToFieldType(FVar.DataType()); }

TParamType TOciParam::ParamType() const
{
    // Indexed by the numeric value of TOCIVarType, so the entries must stay in the order of that
    // enumeration.
    static const TParamType map[] = {ptUnknown, ptInput, ptOutput, ptInputOutput, ptOutput, ptUnknown};
    const TParamType type = map[FVar.VarType()];
    if (type == ptOutput) {
        const String name = UpperCase(Name());
        // A function result is recognised by name alone, in any case: an output called "result" or
        // "Result$1" is reported as ptResult.
        if (name == "RESULT" || Copy(name, 1, 7) == "RESULT$")
            return ptResult;
    }
    return type;
}

void TOciParam::SetParamType(TParamType value)
{
    // ptResult and ptOutput both become odOut. The difference is not stored, so a parameter named
    // ":X" that is set to ptResult reads back as ptOutput.
    static const TOCIVarType map[] = {odUnknown, odIn, odOut, odInOut, odOut};
    SetOParamType(map[value]);
}

bool TOciParam::IsElementNull(int index) const
{
    if (FVar.DataType() == otUnknown)
        return true;
    // A parameter that keeps handles counts as null when neither a borrowed handle nor one of its
    // own is there.
    if (!hasElements())
        return !ElementHandle(index);
    FVar.EnsureBuffer(index);  // a typed parameter holds no elements until its first value
    return !FVar.IsNotNull(index);
}

void TOciParam::SetIsNull(bool value)
{
    // False does nothing, since a parameter stops being null only by getting a value. True affects
    // element 0 only; Clear empties the whole array.
    if (!value || FVar.DataType() == otUnknown)
        return;
    if (isHandleType() && !FReferences.empty())
        FReferences[0] = nullptr;
    if (hasElements())
        FVar.SetNull(0, true);
}

void TOciParam::Clear()
{
    if (FVar.DataType() == otUnknown)
        return;
    // Only the pointers are forgotten; the handles belong to their source and are not freed here.
    // Data type, size and array length stay as they are.
    dropReferences();
    if (!hasElements())
        return;
    for (int i = 0; i < FVar.ArrayLen(); ++i)
        FVar.SetNull(i, true);
}

void TOciParam::dropReferences() { FReferences.clear(); }

Variant TOciParam::GetElementValue(int index) const
{
    const TOCIVarDataType type = FVar.DataType();
    // Two kinds of absence are kept apart: an untyped parameter gives an Empty Variant, a typed
    // element without a value gives Null.
    if (type == otUnknown || IsElementNull(index))
        return type == otUnknown ? Variant() : Variant(Null);
    // Comes after the null test, so a handle parameter without a handle still reads as Null and
    // only a present handle raises SNOE81.
    if (isComplex(type))
        RaiseDBError(SNOE81);
    switch (type) {
    case otSmallInt:
    case otInteger: {
        std::int32_t v = 0;
        FVar.GetValue(index, &v, ckOCI);
        // A small integer fills only the low 16 bits of the zeroed variable. The cast restores the
        // sign: 65535 becomes -1.
        if (type == otSmallInt)
            v = std::int16_t(v);
        return Variant(int(v));
    }
    case otFloat:
    case otBCD: {
        double v = 0;
        FVar.GetValue(index, &v, ckOCI);
        return Variant(v);
    }
    case otDateTime: {
        double v = 0;
        // Dates are exchanged with ckValue here and in the setters, as the number inside a
        // TDateTime. Both sides must use the same kind.
        FVar.GetValue(index, &v, ckValue);
        return Variant(TDateTime(v));
    }
    case otNumber: return Variant();
    default: {
        void *data = nullptr;
        int length = 0;
        FVar.GetData(index, data, length);
        return Variant(FromOCIText(static_cast<const char *>(data), size_t(length)));
    }
    }
}

void TOciParam::SetElementValue(int index, const Variant &value)
{
    TOCIVarDataType type = FVar.DataType();
    // Null counts as an assigned value, while an Empty Variant marks the parameter as unassigned.
    FAssigned = !value.IsEmpty();
    if (value.IsEmpty() || value.IsNull()) {
        // A handle element is left alone by a null; SetIsNull or Clear drops its reference.
        if (type != otUnknown && !isComplex(type))
            FVar.SetNull(index, true);
        return;
    }
    if (value.VarType() == varBoolean) {
        // Booleans have no bind type of their own. The owner's data format supplies the value that
        // stands for true or false, and the second call converts that to the parameter's type.
        const TOCIDataFormat *format = params() && params()->Owner.DataFormat ? params()->Owner.DataFormat() : nullptr;
        if (!format)
            RaiseDBError(SNOE80);
        SetElementValue(index, value.AsBoolean() ? format->OBoolTrue() : format->OBoolFalse());
        return;
    }
    if (isComplex(type))
        RaiseDBError(SNOE81);
    // The first value fixes the type and later ones are converted to it: after the integer 5, the
    // text "7" is stored as the integer 7.
    if (type == otUnknown) {
        type = typeOf(value);
        FVar.SetDataType(type);
    }
    const Variant v = convertTo(value, type);
    switch (type) {
    case otSmallInt: {
        const std::int16_t s = std::int16_t(v.AsInteger());
        FVar.SetValue(index, &s);
        return;
    }
    case otInteger: {
        const std::int32_t i = v.AsInteger();
        FVar.SetValue(index, &i);
        return;
    }
    case otFloat:
    case otBCD: {
        const double d = v.AsFloat();
        FVar.SetValue(index, &d);
        return;
    }
    case otDateTime: {
        const double d = v.AsDateTime().Value;
        FVar.SetValue(index, &d, ckValue);
        return;
    }
    default: setText(index, ToOCIText(v.AsString())); return;
    }
}

void TOciParam::setText(int index, const std::string &bytes)
{
    // The size only grows: with a size of 10, a value that needs 25 raises it to 25, and a later
    // one that needs 5 leaves it there. A LONG type whose size is 0 keeps that 0 whatever the
    // length. The bytes must already be in the OCI encoding, as no conversion happens here.
    const int length = OCIValueSize(FVar.DataType(), bytes);
    if (length > FVar.DataSize() && (!IsOCILongType(FVar.DataType()) || FVar.DataSize() != 0))
        FVar.SetDataSize(length);
    FVar.SetValue(index, bytes.c_str(), ckOCI, int(bytes.size()));
}

// The text goes straight to the element: an import sets hundreds of thousands of them.
void TOciParam::SetAsString(int index, const String &value)
{
    // The parameter becomes a string whatever type it had, unlike in SetElementValue, where the
    // existing type wins.
    if (FVar.DataType() != otString)
        FVar.SetDataType(otString);
    FAssigned = true;
    setText(index, ToOCIText(value));
}

void TOciParam::setTyped(int index, TOCIVarDataType type, const Variant &value)
{
    if (FVar.DataType() != type)
        FVar.SetDataType(type);
    // A whole number or a date of the parameter's own type goes straight to its element: an
    // import sets hundreds of thousands of them.
    if (type == otInteger && value.VarType() == varInteger) {
        const std::int32_t i = value.AsInteger();
        FVar.SetValue(index, &i);
    } else if (type == otDateTime && value.VarType() == varDate) {
        const double d = value.AsDateTime().Value;
        FVar.SetValue(index, &d, ckValue);
    } else {
        SetElementValue(index, value);
    }
    // Set last because SetElementValue clears the flag for an Empty value; a typed assignment
    // counts as assigned even then.
    FAssigned = true;
}

void TOciParam::SetAsBoolean(int index, bool value)
{
    const TOCIDataFormat *format = params() && params()->Owner.DataFormat ? params()->Owner.DataFormat() : nullptr;
    // Without a data format the parameter keeps its present value and flag.
    if (format)
        SetElementValue(index, value ? format->OBoolTrue() : format->OBoolFalse());
}

String TOciParam::GetAsString(int index) const
{
    const Variant v = GetElementValue(index);
    return v.IsNull() || v.IsEmpty() ? String() : v.AsString();
}

void TOciParam::AssignDefinition(TOciParam *source)
{
    SetODataType(source->ODataType());
    // A direction already set here is kept; the source's is taken only when there is none.
    if (OParamType() == odUnknown)
        SetOParamType(source->OParamType());
    SetOName(source->OName());
    // A text type without a size does not overwrite the size kept here.
    if (source->ODataSize() > 0 || !isTextual(source->ODataType()))
        SetODataSize(source->ODataSize());
    SetArrayLen(source->ArrayLen());
    SetIsPLSQLTable(source->IsPLSQLTable());
    FAssigned = source->FAssigned;
}

void TOciParam::AssignParam(TOciParam *source)
{
    AssignDefinition(source);
    const TOCIVarType direction = OParamType();
    // Values are copied only where they can travel to the server, and only for plain types;
    // sharing a handle is the task of AssignByRef. AssignDefinition has already made type and
    // array length equal, so the elements can be copied byte for byte by the same index.
    if ((direction == odUnknown || direction == odIn || direction == odInOut) && ODataType() != otUnknown &&
        !isComplex(ODataType()) && ODataSize() > 0 && ArrayLen() > 0) {
        for (int i = 0; i < ArrayLen(); ++i) {
            void *data = nullptr;
            int length = 0;
            if (source->FVar.GetData(i, data, length))
                FVar.SetValue(i, data, ckOCI, length);
            else
                FVar.SetNull(i, true);
        }
    }
}

void TOciParam::SetTypeFromField(TField *field)
{
    SetArrayLen(1);
    auto *dataSet = dynamic_cast<TOCIDataSet *>(field->DataSet());
    // A memo of 256 or more is bound as a string, ahead of the column's own type; a memo of size
    // 255 goes on to the branches below.
    if (field->DataType() == ftMemo && field->Size() >= 256) {
        SetDataType(ftString);
    } else if (dataSet && dataSet->Cursor()) {
        // With an open cursor the column's own type and size are used, as they are closer to the
        // database than the general field type.
        SetODataType(dataSet->GetFieldODataType(field->FieldNo()));
        SetODataSize(dataSet->GetFieldODataSize(field->FieldNo()));
    } else {
        SetDataType(field->DataType());
        if (isTextual(ODataType()) && field->Size() > 0)
            SetODataSize(field->Size());
    }
    // Only the definition is taken from the field, so the elements must not keep older values.
    Clear();
}

void TOciParam::AssignFieldValue(TField *field, const Variant &value, int index)
{
    if (!field)
        return;
    // An index of -1 means that the field also defines the parameter, and the value goes to
    // element 0. With another index the type and array length stay, so that an array can be filled
    // element by element.
    if (index == -1) {
        SetTypeFromField(field);
        index = 0;
    }
    auto *dataSet = dynamic_cast<TOCIDataSet *>(field->DataSet());
    const TOCIVarDataType fieldType =
        dataSet && dataSet->Cursor() && field->FieldNo() > 0 ? dataSet->GetFieldODataType(field->FieldNo()) : otUnknown;
    const auto longOrLob = [](TOCIVarDataType t) { return IsOCILongType(t) || IsOCILobType(t); };
    // A given value, Null included, takes precedence; an Empty one means that the field's present
    // content is used.
    if (!value.IsEmpty()) {
        SetElementValue(index, value);
    } else if (longOrLob(fieldType) && longOrLob(ODataType())) {
        // LONG data copied whole, a LOB as a copy of the row's locator in the element's own one
        ownLocator(index);
        // The order of these two declarations matters: the target is destroyed first, and a
        // TOCILongStream stores its value only then, while the source is still open.
        const std::unique_ptr<TStream> from = dataSet->CreateBlobStream(field, bmRead);
        const std::unique_ptr<TStream> to = CreateStream(bmWrite, index);
        to->Assign(from.get());
    } else {
        SetElementValue(index, field->AsVariant());
    }
    FAssigned = true;
}

// The copy goes into a locator of the element's own: the element may hold another's.
void TOciParam::ownLocator(int index)
{
    if (!isHandleType() || index < 0 || index >= FVar.ArrayLen())
        return;
    // The borrowed reference goes first, as ElementHandle would otherwise keep returning it
    // instead of the new locator.
    if (size_t(index) < FReferences.size())
        FReferences[size_t(index)] = nullptr;
    // Descriptors come from the statement's environment, so before the first bind there is nothing
    // to replace.
    if (!FVar.Statement())
        return;
    FVar.EnsureBuffer(index);
    FVar.FreeElements(index, true);
    FVar.InitElements(index, true);
}

void TOciParam::AssignField(TField *field)
{
    AssignFieldValue(field, Variant(), -1);
    // The colon is added because Name cuts the first character off again: the field ID becomes
    // ":ID" and is found as "ID".
    SetOName(":" + field->FieldName());
}

void *TOciParam::ElementHandle(int index) const
{
    if (!isHandleType() || index < 0 || index >= FVar.ArrayLen())
        return nullptr;
    // A borrowed handle hides the variable's own. Without either a reference or a bound statement
    // the result is null.
    if (size_t(index) < FReferences.size() && FReferences[size_t(index)])
        return FReferences[size_t(index)];
    if (!FVar.Statement())
        return nullptr;
    void *handle = nullptr;
    FVar.EnsureBuffer(index);
    // The element's buffer holds the handle itself, so the pointer value is copied out of it, not
    // the address of the buffer.
    std::memcpy(&handle, FVar.ElementData(index), sizeof handle);
    return handle;
}

TOCIDataSet *TOciParam::OwnerDataSet() const
{
    return params() && params()->Owner.DataSet ? params()->Owner.DataSet() : nullptr;
}

// Shares the handle of a field or of another parameter without copying what it refers to, so the
// source must keep the handle alive while this parameter uses it. An index of -1 also takes over
// the source's definition and uses element 0.
void TOciParam::AssignByRef(TPersistent *source, int index)
{
    void *handle = nullptr;
    TOCIVarDataType sourceType = otUnknown;
    if (auto *field = dynamic_cast<TField *>(source)) {
        auto *dataSet = dynamic_cast<TOCIDataSet *>(field->DataSet());
        TOCIRowPos row;
        if (!dataSet || !dataSet->Cursor() || field->FieldNo() < 1 || !dataSet->stateRow(row))
            RaiseDBError(SNOE83);
        sourceType = dataSet->GetFieldODataType(field->FieldNo());
        if (!IsOCIHandleType(sourceType))
            RaiseDBError(SNOE83);
        if (index == -1)
            SetTypeFromField(field);
        void *data = nullptr;
        int length = 0;
        dataSet->Cursor()->GetFieldData(&row, field->FieldNo(), length, data);
        // A null column leaves the handle null. The entry in FReferences is then null too, and
        // ElementHandle falls back to the variable's own handle.
        if (data)
            std::memcpy(&handle, data, sizeof handle);
    } else if (auto *param = dynamic_cast<TOciParam *>(source)) {
        sourceType = param->ODataType();
        if (!IsOCIHandleType(sourceType))
            RaiseDBError(SNOE83);
        if (index == -1)
            AssignDefinition(param);
        handle = param->ElementHandle(index == -1 ? 0 : index);
    } else {
        RaiseDBError(SNOE83);
    }
    if (index == -1)
        index = 0;
    // With an explicit index nothing was adapted to the source, so type and array length must
    // already fit.
    if (ODataType() != sourceType || index < 0 || index >= ArrayLen())
        RaiseDBError(SNOE83);
    // One entry per element; a null entry means that the element has no borrowed handle.
    if (FReferences.size() < size_t(ArrayLen()))
        FReferences.resize(size_t(ArrayLen()), nullptr);
    FReferences[size_t(index)] = handle;
    // Before the first bind the handle only waits in FReferences, and bindTo passes it to the
    // variable later.
    if (FVar.Statement())
        FVar.SetHandleValue(index, handle);
    FAssigned = true;
}

std::unique_ptr<TStream> TOciParam::CreateStream(TBlobStreamMode mode, int index)
{
    // All types without a case of their own get a TOCILongStream, whose constructor refuses those
    // that are neither text nor raw; an otInteger parameter, for example, ends in SNOE121.
    switch (ODataType()) {
    case otCLOB:
    case otBLOB:
    case otCursor: return std::make_unique<TOCIILOBStream>(this, index, mode);
    case otCFile:
    case otBFile: return std::make_unique<TOCIFILEStream>(this, index, mode);
    default: return std::make_unique<TOCILongStream>(this, index, mode);
    }
}

// Binds the variable; a cursor or LOB variable gets fresh descriptors from the statement's
// environment, and the elements that refer to other handles take them up again.
void TOciParam::bindTo(TOCIStatement *statement)
{
    // Descriptors made for another statement are released before the variable moves on; binding to
    // the same statement again keeps the buffer.
    if (isHandleType() && FVar.Statement() != statement)
        FVar.FreeBuffer();
    FVar.BindTo(statement);
    if (!isHandleType())
        return;
    // FReferences can be longer than the array if the array was shortened later, so both limits
    // are tested.
    for (size_t i = 0; i < FReferences.size() && int(i) < FVar.ArrayLen(); ++i)
        if (FReferences[i])
            FVar.SetHandleValue(int(i), FReferences[i]);
}

void TOciParam::Assign(TPersistent *Source)
{
    if (auto *param = dynamic_cast<TOciParam *>(Source))
        AssignParam(param);
    else if (auto *field = dynamic_cast<TField *>(Source))
        AssignField(field);
    else if (auto *lines = dynamic_cast<TStrings *>(Source))
        assignLines(lines);
    else if (TBitmap *bitmap = bitmapOf(Source))
        assignBitmap(bitmap);
    else
        TCollectionItem::Assign(Source);
}

void TOciParam::assignBitmap(TBitmap *bitmap)
{
    TMemoryStream saved;
    bitmap->SaveToStream(saved);
    const TOCIVarDataType type = FVar.DataType();
    if (isComplex(type))
        RaiseDBError(SNOE81);
    // a picture's bytes are binary: a text parameter would send them through the code page
    if (type != otUnknown && type != otRaw && type != otLongRaw)
        RaiseDBError(SNOE80);
    // An untyped parameter becomes otLongRaw, while one already set to otRaw keeps its type.
    if (type == otUnknown)
        FVar.SetDataType(otLongRaw);
    FAssigned = true;
    // setText passes bytes on without recoding them, so it suits binary data as well. The picture
    // always goes to element 0.
    setText(0, std::string(static_cast<const char *>(saved.Memory()), size_t(saved.Size())));
}

void TOciParam::assignLines(TStrings *lines)
{
    // An ordinary parameter takes the whole list as one LONG text; only a PL/SQL table gets one
    // element per line.
    if (!IsPLSQLTable()) {
        SetAsLong(lines->Text());
        return;
    }
    // The array grows but does not shrink: three lines put into an array of five leave elements 3
    // and 4 null. An empty line is stored as null as well.
    if (ArrayLen() < lines->Count())
        SetArrayLen(lines->Count());
    for (int i = 0; i < ArrayLen(); ++i) {
        const String line = i < lines->Count() ? lines->Get(i) : String();
        if (line.IsEmpty())
            FVar.SetNull(i, true);
        else
            SetAsString(i, line);
    }
    // SetNull does not touch the flag, so a list with only empty lines would otherwise leave it as
    // it was.
    FAssigned = true;
}

void TOciParam::AssignTo(TPersistent *Dest)
{
    if (auto *field = dynamic_cast<TField *>(Dest)) {
        field->SetAsVariant(Value());
        return;
    }
    auto *lines = dynamic_cast<TStrings *>(Dest);
    if (!lines) {
        TCollectionItem::AssignTo(Dest);
        return;
    }
    lines->Clear();
    if (!IsPLSQLTable()) {
        lines->SetText(GetAsString(0));
        return;
    }
    // Trailing nulls are dropped and inner ones become empty lines: "a", null, "b", null gives
    // three lines, the second of them empty.
    int last = ArrayLen() - 1;
    while (last >= 0 && IsElementNull(last))
        --last;
    for (int i = 0; i <= last; ++i)
        lines->Add(GetAsString(i));
}

// ---- TOciParams -----------------------------------------------------------------------------

TOciParams::TOciParams(TPersistent *owner) : TCollection(itemClass<TOciParam>(), owner) {}

TOciParam *TOciParams::FindParam(const String &name) const
{
    // Names are compared without regard to case, and the first match wins when a name occurs
    // twice.
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(GetItem(i)->Name(), name))
            return GetItem(i);
    return nullptr;
}

TOciParam *TOciParams::ParamByName(const String &name) const
{
    TOciParam *param = FindParam(name);
    if (!param)
        DatabaseErrorFmt("Parameter '%s' not found", name);
    return param;
}

void TOciParams::AssignValues(TOciParams *source)
{
    // Parameters are matched by name, not by position, and names unknown here are skipped. Assign
    // replaces the type and size too, but keeps a direction already set.
    for (int i = 0; i < source->Count(); ++i)
        if (TOciParam *mine = FindParam(source->GetItem(i)->Name()))
            mine->Assign(source->GetItem(i));
}

TOciParam *TOciParams::CreateParam(TOCIVarDataType dataType, int size, TOCIVarType direction, const String &bindName)
{
    TOciParam *param = Add();
    param->SetODataType(dataType);
    // A size of zero or less means that the size belonging to the data type is left in place.
    if (size > 0)
        param->SetODataSize(size);
    param->SetOParamType(direction);
    param->SetOName(bindName);
    return param;
}

void TOciParams::Bind(TOCIStatement *statement, bool bind)
{
    for (int i = 0; i < Count(); ++i) {
        TOCIVariable &v = GetItem(i)->Variable();
        // Unbinding leaves types and values alone, and the statement argument is not used.
        if (!bind) {
            v.Unbind();
            continue;
        }
        // Positions count from 1: the first parameter gets 1 when binding by number, and 0 when
        // the name is used instead.
        v.Position = BindMode == pbByNumber ? i + 1 : 0;
        if (v.DataType() == otUnknown) {
            // a parameter nobody set binds as a null text
            v.SetDataType(otString);
        }
        GetItem(i)->bindTo(statement);
    }
}

namespace {

// Little-endian integers of the legacy parameter data.
template <typename T>
T readInt(TStream *stream)
{
    unsigned char bytes[sizeof(T)] = {};
    stream->ReadBuffer(bytes, Int64(sizeof(T)));
    std::uint64_t value = 0;
    // Starts with the last byte, the highest one, so the result does not depend on the machine's
    // byte order: the bytes 34 12 give hexadecimal 1234.
    for (size_t i = sizeof(T); i-- > 0;)
        value = (value << 8) | bytes[i];
    return T(value);
}

}  // namespace

// Replaces the collection with parameters read from a stream. Each record holds the name, the
// direction, the field type, a size with the value for typed parameters, and two flag bytes for
// null and assigned. Version 2 stores count and lengths in 32 bits; earlier versions use 16 bits
// for count and value size and 8 for the name length.
void TOciParams::LoadLegacyData(TStream *stream)
{
    constexpr std::uint32_t largestValue = 2048;
    Clear();
    const std::uint16_t version = readInt<std::uint16_t>(stream);
    if (version > 2)
        DatabaseError("Unable to load bind parameters");
    const bool wide = version == 2;
    const std::uint32_t count = wide ? readInt<std::uint32_t>(stream) : readInt<std::uint16_t>(stream);
    for (std::uint32_t n = 0; n < count; ++n) {
        const std::uint32_t nameLength = wide ? readInt<std::uint32_t>(stream) : readInt<std::uint8_t>(stream);
        std::string name(nameLength, '\0');
        stream->ReadBuffer(name.data(), Int64(nameLength));
        TOciParam *param = Add();
        param->SetOName(":" + FromCp1250(name));
        param->SetParamType(TParamType(readInt<std::uint8_t>(stream)));
        param->SetDataType(TFieldType(readInt<std::uint8_t>(stream)));
        // An untyped parameter has neither size nor value in the stream, but its two flags still
        // follow.
        if (param->ODataType() != otUnknown) {
            const std::uint32_t size = wide ? readInt<std::uint32_t>(stream) : readInt<std::uint16_t>(stream);
            // Tested before the buffer is allocated: 2048 bytes are accepted, 2049 are refused.
            if (size > largestValue)
                DatabaseError("Unable to load bind parameters");
            std::string value(size, '\0');
            stream->ReadBuffer(value.data(), Int64(size));
            if (isTextual(param->ODataType())) {
                value = ToOCIText(FromCp1250(value));
                // Measured after the conversion, because the recoded text can be longer than the
                // bytes in the stream.
                if (const int length = OCIValueSize(param->ODataType(), value); length > param->ODataSize())
                    param->SetODataSize(length);
            }
            if (size > 0)
                param->Variable().SetValue(0, value.data(), ckOCI, int(value.size()));
        }
        // The read has to stand first in the condition: the flag must be consumed for an untyped
        // parameter too, or the next read would start one byte early.
        if (readInt<std::uint8_t>(stream) != 0 && param->ODataType() != otUnknown)
            param->Variable().SetNull(0, true);
        param->SetAssigned(readInt<std::uint8_t>(stream) != 0);
    }
}

// ---- TOCIMacro ------------------------------------------------------------------------------

TOCIMacros *TOCIMacro::macros() const { return static_cast<TOCIMacros *>(Collection()); }

String TOCIMacro::DisplayName() const { return Name.IsEmpty() ? TCollectionItem::DisplayName() : Name; }

void TOCIMacro::SetValue(const Variant &value)
{
    // The type is compared as well, because an equal value of another type can need different SQL
    // text.
    if (value == FValue && value.VarType() == FValue.VarType())
        return;
    FValue = value;
    // Every new value sets the data type again. A date always becomes mdDateTime here, so a caller
    // who wants mdDate must call SetDataType after SetValue.
    switch (value.VarType()) {
    case varSmallint:
    case varInteger: FDataType = mdInteger; break;
    case varDouble:
    case varCurrency: FDataType = mdFloat; break;
    case varDate: FDataType = mdDateTime; break;
    case varString: FDataType = mdString; break;
    case varBoolean: FDataType = mdBoolean; break;
    default: FDataType = mdUnknown; break;
    }
    if (macros())
        macros()->Expand();
}

void TOCIMacro::SetDataType(TOCIMacroDataType value)
{
    if (value == FDataType)
        return;
    FDataType = value;
    if (macros())
        macros()->Expand();
}

String TOCIMacro::GetSubstitution() const
{
    // An empty text is treated like a null: it gives nothing for an mtString macro and NULL for
    // the others.
    const bool blank = FValue.IsNull() || FValue.IsEmpty() || FValue.AsString().IsEmpty();
    // The text is inserted as it stands, without quotes, so it can be a piece of SQL such as a
    // table name. The other macro kinds produce a literal.
    if (MacroType == mtString)
        return blank ? String() : FValue.AsString();
    if (blank)
        return "NULL";
    const TOCIDataFormat *format = macros() && macros()->DataFormat ? macros()->DataFormat() : nullptr;
    switch (FDataType) {
    case mdInteger: return IntToStr(FValue.AsInteger());
    case mdFloat: return OCIValueLiteral(Variant(FValue.AsFloat()), format);
    case mdBoolean: return OCIValueLiteral(Variant(FValue.AsBoolean()), format);
    case mdDate:
        if (!format)
            return String();
        // The first pattern writes the date and the second tells the server how to read it, so
        // both must describe the same layout.
        return "to_date('" + FormatDateTime(format->DateFormat(), FValue.AsDateTime()) + "', '" +
               format->AssignDateFormat() + "')";
    case mdDateTime: return OCIValueLiteral(Variant(FValue.AsDateTime()), format);
    default:
        // Inner quotes doubled: a value can neither end the literal nor add SQL of its own.
        return QuotedStr(FValue.AsString());
    }
}

void TOCIMacro::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TOCIMacro *>(Source);
    if (!source) {
        TCollectionItem::Assign(Source);
        return;
    }
    TCollection *owner = Collection();
    if (owner)
        owner->BeginUpdate();
    // The members are copied directly instead of through SetValue, which would derive FDataType
    // from the value and lose an mdDate. The update bracket covers all four, so the owner never
    // reports a half-copied macro.
    MacroType = source->MacroType;
    FDataType = source->FDataType;
    Name = source->Name;
    FValue = source->FValue;
    if (owner)
        owner->EndUpdate();
}

// ---- TOCIMacros -----------------------------------------------------------------------------

TOCIMacro *TOCIMacros::FindMacro(const String &name) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(GetItem(i)->Name, name))
            return GetItem(i);
    return nullptr;
}

TOCIMacro *TOCIMacros::MacroByName(const String &name) const
{
    TOCIMacro *macro = FindMacro(name);
    if (!macro)
        RaiseDBErrorFmt(SNOE82, {name});
    return macro;
}

void TOCIMacros::Expand()
{
    // Changes made during an update are not remembered here, so whoever opens one calls Expand
    // after EndUpdate.
    if (UpdateCount() == 0 && OnExpand)
        OnExpand();
}

void TOCIMacros::AssignValues(TOCIMacros *source)
{
    // The update that each macro's Assign opens is nested in this one, so the SQL is expanded once
    // at the end and not per macro.
    BeginUpdate();
    for (int i = 0; i < source->Count(); ++i)
        if (TOCIMacro *mine = FindMacro(source->GetItem(i)->Name))
            mine->Assign(source->GetItem(i));
    EndUpdate();
    Expand();
}

void TOCIMacros::Assign(TPersistent *Source)
{
    auto *lines = dynamic_cast<TStrings *>(Source);
    if (!lines) {
        TCollection::Assign(Source);
        // A macro's own Assign does not call Expand, so the collection has to do it after copying.
        Expand();
        return;
    }
    BeginUpdate();
    Clear();
    for (int i = 0; i < lines->Count(); ++i) {
        TOCIMacro *macro = Add();
        macro->Name = lines->Names(i);
        const String line = lines->Get(i);
        // Skips the name and the equals sign: for "tbl=emp" the name has 3 characters and the copy
        // starts at position 5, giving "emp". The value is text, so the macro becomes mdString.
        macro->SetValue(Copy(line, macro->Name.Length() + 2, line.Length()));
    }
    EndUpdate();
    Expand();
}

void TOCIMacros::AssignTo(TPersistent *Dest)
{
    auto *lines = dynamic_cast<TStrings *>(Dest);
    if (!lines) {
        TCollection::AssignTo(Dest);
        return;
    }
    lines->Clear();
    for (int i = 0; i < Count(); ++i) {
        const Variant &v = GetItem(i)->Value();
        // The reverse of Assign from a list. Null and Empty are both written as a name with
        // nothing after the equals sign, and the data type is not kept, so reading the lines back
        // gives text macros.
        lines->Add(GetItem(i)->Name + "=" + (v.IsNull() || v.IsEmpty() ? String() : v.AsString()));
    }
}
