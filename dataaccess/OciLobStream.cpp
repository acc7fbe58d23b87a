#include "dataaccess/OciLobStream.h"

#include "dataaccess/OciDataMessages.h"
#include "dataaccess/OciDataSet.h"
#include "dataaccess/OciParams.h"
#include "dataaccess/OciShowException.h"
#include "dataaccess/OciText.h"
#include "platform/core/codepage.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool isCharacterLob(TOCIVarDataType type) { return type == otCLOB || type == otCFile; }

// The streams alive that work on a locator, in the order they were made (data sets and their
// streams live on the application's one thread).
std::vector<TOCILOBStream *> &liveStreams()
{
    static std::vector<TOCILOBStream *> streams;
    return streams;
}

bool isHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }

// The text in code page 1250, one byte a character: a character the code page lacks becomes its
// transliteration where that is one letter, else "?".
std::string cp1250Letters(const String &text)
{
    const std::u16string &units = text.utf16();
    if (std::all_of(units.begin(), units.end(), InCp1250))
        return ToCp1250(text);
    std::string bytes;
    for (size_t i = 0; i < units.size(); ++i) {
        const bool pair = isHighSurrogate(units[i]) && i + 1 < units.size();
        const std::string one = ToCp1250(String(units.substr(i, pair ? 2 : 1)));
        bytes += one.size() == 1 ? one[0] : '?';
        i += pair;
    }
    return bytes;
}

}  // namespace

TOCILOBStream::TOCILOBStream(TField *field, TBlobStreamMode mode, bool internal)
    : FField(field), FDataSet(dynamic_cast<TOCIDataSet *>(field->DataSet())), FMode(mode)
{
    if (!FDataSet)
        RaiseDBErrorFmt(SNOE122, {field->DisplayName()});
    FDataSet->CheckActive();
    TOCIRowPos row;
    if (!FDataSet->stateRow(row) || FDataSet->State() == dsInsert)
        return;
    if (mode != bmRead) {
        if (field->ReadOnly())
            RaiseDBErrorFmt(SNOE120, {field->DisplayName()});
        if (FDataSet->State() != dsEdit)
            RaiseDBError(SNOE110);
    }
    const TOCIVarDataType type = field->FieldNo() > 0 ? FDataSet->GetFieldODataType(field->FieldNo()) : otUnknown;
    if ((field->FieldKind() != fkData && field->FieldKind() != fkInternalCalc) ||
        (type != otCursor && !IsOCILobType(type)))
        RaiseDBErrorFmt(SNOE122, {field->DisplayName()});
    FText = isCharacterLob(type);
    void *data = nullptr;
    int length = 0;
    FDataSet->Cursor()->GetFieldData(&row, field->FieldNo(), length, data);
    void *locator = nullptr;
    if (data)
        std::memcpy(&locator, data, sizeof locator);
    makeLocator(FDataSet->Database()->Service(), locator, internal);
}

TOCILOBStream::TOCILOBStream(TOciParam *param, int index, TBlobStreamMode mode, bool internal)
    : FParam(param), FIndex(index), FDataSet(param->OwnerDataSet()), FMode(mode)
{
    const TOCIVarType direction = param->OParamType();
    if (mode != bmRead && (direction == odOut || direction == odRet || direction == odDefine))
        RaiseDBErrorFmt(SNOE120, {param->Name()});
    if (param->ODataType() != otCursor && !IsOCILobType(param->ODataType()))
        RaiseDBErrorFmt(SNOE122, {param->Name()});
    if (!FDataSet)
        RaiseDBErrorFmt(SNOE122, {param->Name()});
    FText = isCharacterLob(param->ODataType());
    // the owner need not be open yet: its parameters are filled before it runs
    TOCIDatabase *database =
        FDataSet->Database() ? FDataSet->Database() : TOCIDatabase::FindDatabase(FDataSet->DatabaseName());
    if (!database->GetConnected())
        RaiseDBErrorFmt(SNOE122, {param->Name()});
    makeLocator(database->Service(), param->ElementHandle(index), internal);
}

void TOCILOBStream::makeLocator(TOCIService *service, void *locator, bool internal)
{
    if (internal)
        FLocator = std::make_shared<TOCIIntLocator>(service, locator);
    else
        FLocator = std::make_shared<TOCIExtLocator>(service, locator);
    if (FMode == bmWrite && !Empty()) {
        ensureOpen();
        try {
            FLocator->LobTrim(0);
        } catch (...) {
            close();  // a stream that fails to be made is never freed: its LOB is closed here
            throw;
        }
        FModified = true;
    }
    liveStreams().push_back(this);
}

bool TOCILOBStream::KeepLocator(void *locator)
{
    std::shared_ptr<TOCILobLocator> kept;
    for (TOCILOBStream *stream : liveStreams()) {
        if (stream->FLocator->Locator() != locator)
            continue;
        if (!kept) {
            kept = stream->FLocator;
            kept->OwnsLocator = true;
        }
        stream->FLocator = kept;
    }
    return kept != nullptr;
}

String TOCILOBStream::name() const { return FField ? FField->DisplayName() : FParam->Name(); }

// A destructor raises nothing: what goes wrong here is told to the application's exception
// handler, and the LOB keeps what was written.
TOCILOBStream::~TOCILOBStream()
{
    std::erase(liveStreams(), this);
    try {
        if (FModified && FField && FDataSet->Active())
            FDataSet->LOBFieldChanged(FField, Empty());  // the field's OnChange runs here
        else if (FModified && FParam && FParam->Variable().Statement())
            FParam->Variable().IsNotNull(FIndex);  // the element's indicator follows the LOB
    } catch (const Exception &e) {
        ShowOCIException(e);
    }
    close();
}

void TOCILOBStream::close()
{
    if (!FOpened)
        return;
    FOpened = false;
    try {
        FLocator->LobClose();
    } catch (const Exception &e) {
        ShowOCIException(e);
    }
}

bool TOCILOBStream::Empty() { return !FLocator || !FLocator->Locator() || !FLocator->LobIsInit(); }

void TOCILOBStream::ensureOpen()
{
    if (FOpened || Empty())
        return;
    FLocator->LobOpen(FMode == bmRead ? 1 : 0);
    FOpened = true;
}

void TOCILOBStream::checkWritable()
{
    if (Empty() || !CanWrite() || FMode == bmRead)
        RaiseDBErrorFmt(SNOE120, {name()});
}

Int64 TOCILOBStream::Read(void *buffer, Int64 count)
{
    if (Empty() || count <= 0)
        return 0;
    ensureOpen();
    ub4 amount = ub4(count);
    if (!FText) {
        FLocator->LobRead(buffer, ub4(count), ub4(FPosition + 1), amount);
    } else {
        // the characters come as UTF-8, up to four bytes each
        std::string utf8(size_t(count) * 4, '\0');
        FLocator->LobRead(utf8.data(), ub4(utf8.size()), ub4(FPosition + 1), amount);
        const std::string letters = cp1250Letters(FromOCIText(utf8.data(), OCITextPrefix(utf8, amount)));
        std::memcpy(buffer, letters.data(), letters.size());
    }
    FPosition += amount;
    return amount;
}

Int64 TOCILOBStream::Write(const void *buffer, Int64 count)
{
    checkWritable();
    ensureOpen();
    ub4 amount = ub4(count);
    if (!FText) {
        FLocator->LobWrite(const_cast<void *>(buffer), ub4(count), ub4(FPosition + 1), amount);
    } else {
        std::string utf8 = ToOCIText(FromCp1250(std::string_view(static_cast<const char *>(buffer), size_t(count))));
        FLocator->LobWrite(utf8.data(), ub4(utf8.size()), ub4(FPosition + 1), amount);
    }
    FPosition += amount;
    FModified = true;
    return amount;
}

Int64 TOCILOBStream::Seek(Int64 offset, TSeekOrigin origin)
{
    ensureOpen();
    switch (origin) {
    case soFromBeginning: FPosition = offset; break;
    case soFromCurrent: FPosition += offset; break;
    case soFromEnd: FPosition = offset + Size(); break;
    }
    return FPosition;
}

Int64 TOCILOBStream::Size()
{
    if (Empty())
        return 0;
    ensureOpen();
    return FLocator->LobLength();
}

void TOCILOBStream::SetSize(Int64) { checkWritable(); }

void TOCILOBStream::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TStream *>(Source);
    if (!source) {
        TStream::Assign(Source);
        return;
    }
    if (source == this)
        return;
    // A parameter takes a copy of the source's locator, which its statement's bind then writes
    // into a row. A field's locator stands for its own row: it takes the LOB's content, written
    // through to that row, as from any other stream; a LOB stream over no row reads as empty.
    auto *lob = FParam ? dynamic_cast<TOCILOBStream *>(source) : nullptr;
    if (!lob || !lob->FLocator || !lob->FLocator->Locator()) {
        SetSize(0);
        Seek(0, soFromBeginning);
        CopyFrom(source, 0);
        Seek(0, soFromBeginning);
        return;
    }
    if (!FLocator || !FLocator->Locator() || !CanWrite() || FMode == bmRead)
        RaiseDBErrorFmt(SNOE120, {name()});
    // The copy is open when the source is: opened here, so that closing it at the end is right.
    lob->ensureOpen();
    if (FOpened)
        FLocator->LobClose();
    FLocator->LobAssign(lob->FLocator->Locator());
    FPosition = 0;
    FModified = true;
    FOpened = lob->FOpened;
}

TOCIILOBStream::TOCIILOBStream(TField *field, TBlobStreamMode mode) : TOCILOBStream(field, mode, true) {}

void TOCIILOBStream::SetSize(Int64 size)
{
    checkWritable();
    ensureOpen();
    const Int64 length = FLocator->LobLength();
    if (size == length)
        return;
    if (size < length) {
        FLocator->LobTrim(ub4(size));
    } else {
        Seek(size - 1, soFromBeginning);
        const char blank = ' ';
        Write(&blank, 1);
    }
    FModified = true;
}
