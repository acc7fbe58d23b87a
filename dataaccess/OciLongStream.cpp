/*
 * Keeps one column or parameter value in memory while callers read or edit it, and stores the
 * whole value back from the destructor once something was written. Both constructors check type
 * and direction, decide FText and load the present value; Write and SetSize only mark FModified,
 * and writeBack does the storing. The record or element changes only when the stream is destroyed,
 * so the field's data set or the parameter must outlive it.
 */
#include "dataaccess/OciLongStream.h"

#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciDataSet.h"
#include "dataaccess/OciParams.h"
#include "dataaccess/OciShowException.h"
#include "dataaccess/OciText.h"
#include "platform/core/codepage.h"
#include "platform/db/fieldtypes.h"

TOCILongStream::TOCILongStream(TField *field, TBlobStreamMode mode)
    : FField(field), FDataSet(dynamic_cast<TOCIDataSet *>(field->DataSet())), FMode(mode)
{
    if (!FDataSet)
        RaiseDBErrorFmt(SNOE121, {field->DisplayName()});
    if (mode != bmRead) {
        if (field->ReadOnly())
            RaiseDBErrorFmt(SNOE120, {field->DisplayName()});
        if (FDataSet->State() != dsEdit && FDataSet->State() != dsInsert)
            RaiseDBError(SNOE110);
    }
    const TOCIVarDataType type = FDataSet->GetFieldODataType(field->FieldNo());
    // Only the two raw types keep their bytes untouched; the rest is recoded on the way in and
    // again on the way out.
    FText = type != otRaw && type != otLongRaw;
    TOCIRowPos row;
    if (!FDataSet->stateRow(row))
        RaiseDBErrorFmt(SNOE121, {field->DisplayName()});
    // A bmWrite stream starts empty instead of showing the old value. That value still survives if
    // nothing is written, because FModified stays false.
    if (mode == bmWrite)
        return;
    void *data = nullptr;
    int length = 0;
    if (FDataSet->Cursor()->GetFieldData(&row, field->FieldNo(), length, data))
        load(data, length);
}

TOCILongStream::TOCILongStream(TOciParam *param, int index, TBlobStreamMode mode)
    : FParam(param), FIndex(index), FDataSet(param->OwnerDataSet()), FMode(mode)
{
    const TOCIVarDataType type = param->ODataType();
    const TOCIVarType direction = param->OParamType();
    if (mode != bmRead && (direction == odOut || direction == odRet || direction == odDefine))
        RaiseDBErrorFmt(SNOE120, {param->Name()});
    if (type != otString && type != otChar && type != otRaw && type != otLong && type != otLongRaw && type != otROWID)
        RaiseDBErrorFmt(SNOE121, {param->Name()});
    FText = type != otRaw && type != otLongRaw;
    void *data = nullptr;
    int length = 0;
    if (mode != bmWrite && param->Variable().GetData(index, data, length))
        load(data, length);
}

void TOCILongStream::load(const void *data, int length)
{
    const char *bytes = static_cast<const char *>(data);
    const std::string value = FText ? ToCp1250(FromOCIText(bytes, size_t(length))) : std::string(bytes, size_t(length));
    // The base Write is called by name: the override would raise for a bmRead stream and mark a
    // freshly loaded value as modified.
    TMemoryStream::Write(value.data(), Int64(value.size()));
    Seek(0, soFromBeginning);
}

std::string TOCILongStream::value() const
{
    const std::string bytes(static_cast<const char *>(Memory()), size_t(const_cast<TOCILongStream *>(this)->Size()));
    return FText ? ToOCIText(FromCp1250(bytes)) : bytes;
}

TOCILongStream::~TOCILongStream()
{
    if (!FModified)
        return;
    try {
        writeBack();
    } catch (const Exception &e) {
        ShowOCIException(e);  // told, as a destructor raises nothing; the value stays as it was
    }
}

void TOCILongStream::writeBack()
{
    const std::string bytes = value();
    if (FParam) {
        TOCIVariable &variable = FParam->Variable();
        // An empty stream is stored as null, so SetSize(0) followed by destruction clears the
        // element.
        if (bytes.empty())
            variable.SetNull(FIndex, true);
        else
            variable.SetValue(FIndex, bytes.data(), ckOCI, int(bytes.size()));
        FParam->SetAssigned(true);
        return;
    }
    // The current record is looked up again here, not remembered from the constructor. With the
    // data set closed or no current record, nothing is stored.
    TOCIRowPos row;
    if (!FDataSet->Active() || !FDataSet->stateRow(row))
        return;
    FDataSet->Cursor()->SetFieldValue(&row, FField->FieldNo(), bytes.empty() ? nullptr : bytes.data(),
                                      int(bytes.size()));
    // The modified mark is set before the change event, so handlers of the event already see it.
    if (auto *blob = dynamic_cast<TBlobField *>(FField))
        blob->SetModified(true);
    FDataSet->DataEvent(deFieldChange, reinterpret_cast<intptr_t>(FField));
}

String TOCILongStream::name() const { return FField ? FField->DisplayName() : FParam->Name(); }

void TOCILongStream::checkWritable() const
{
    if (FMode == bmRead)
        RaiseDBErrorFmt(SNOE120, {name()});
}

Int64 TOCILongStream::Write(const void *buffer, Int64 count)
{
    checkWritable();
    FModified = true;
    return TMemoryStream::Write(buffer, count);
}

void TOCILongStream::SetSize(Int64 size)
{
    checkWritable();
    FModified = true;
    TMemoryStream::SetSize(size);
}

void TOCILongStream::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TStream *>(Source);
    if (!source) {
        TMemoryStream::Assign(Source);
        return;
    }
    if (source == this)
        return;
    // SetSize goes through checkWritable, so a read-only stream raises before anything is copied.
    // It also sets FModified, so assigning an empty source still stores a null.
    SetSize(0);
    CopyFrom(source, 0);
    Seek(0, soFromBeginning);
}
