#include "dataaccess/OciLongStream.h"

#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciDataSet.h"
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
    FText = type != otRaw && type != otLongRaw;
    TOCIRowPos row;
    if (!FDataSet->stateRow(row))
        RaiseDBErrorFmt(SNOE121, {field->DisplayName()});
    if (mode == bmWrite)
        return;
    void *data = nullptr;
    int length = 0;
    if (FDataSet->Cursor()->GetFieldData(&row, field->FieldNo(), length, data)) {
        const char *bytes = static_cast<const char *>(data);
        const std::string value = FText ? ToCp1250(FromOCIText(bytes, size_t(length))) : std::string(bytes, size_t(length));
        TMemoryStream::Write(value.data(), Int64(value.size()));
        Seek(0, soFromBeginning);
    }
}

TOCILongStream::~TOCILongStream()
{
    if (!FModified)
        return;
    try {
        TOCIRowPos row;
        if (!FDataSet->Active() || !FDataSet->stateRow(row))
            return;
        const std::string bytes(static_cast<const char *>(Memory()), size_t(Size()));
        const std::string value = FText ? ToOCIText(FromCp1250(bytes)) : bytes;
        FDataSet->Cursor()->SetFieldValue(&row, FField->FieldNo(), value.empty() ? nullptr : value.data(),
                                          int(value.size()));
        if (auto *blob = dynamic_cast<TBlobField *>(FField))
            blob->SetModified(true);
        FDataSet->DataEvent(deFieldChange, reinterpret_cast<intptr_t>(FField));
    } catch (...) {
        // a destructor raises nothing: the value stays as it was
    }
}

void TOCILongStream::checkWritable() const
{
    if (FMode == bmRead)
        RaiseDBErrorFmt(SNOE120, {FField->DisplayName()});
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
