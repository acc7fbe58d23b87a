/*
 * Loads and saves layouts as component streams, in a file or in a blob field reached through a
 * data pipeline. A load fetches the bytes, finds the stream in them, turns text into binary and
 * reads the components; a save goes the other way. Both are framed by Before and After hooks, and
 * once the first agrees the second runs on success and on failure alike. The report's template
 * uses this frame to keep the previous layout as a backup and restore it. Format and Offset are
 * shared state: loading replaces them with what it found, and saving writes by them.
 */
#include "reportengine/repTmplat.h"

#include "platform/core/files.h"
#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/stream/componentreader.h"
#include "platform/stream/componentwriter.h"
#include "platform/stream/objecttext.h"
#include "platform/ui/app.h"
#include "platform/ui/formdesigner.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repLang.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repReport.h"
#include "reportengine/repTmEDlg.h"
#include "reportengine/repTypes.h"
#include "reportengine/repUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Offsets that text() adds to LanguageIndex to find the message in the current language.
constexpr int RecordNotFound = 400;
constexpr int FileNotFound = 401;
constexpr int ErrorReadingDatabase = 402;
constexpr int FieldNotBlob = 403;
constexpr int InvalidTemplateFormat = 404;
constexpr int IgnoreErrorQuestion = 405;
constexpr int FileReadOnly = 406;
constexpr int NoTemplateField = 407;
constexpr int CannotStoreInField = 408;

// The word a template in text form begins with. locateStream compares exactly 6 characters with
// it, so the two must change together.
const char TextSignature[] = "object";

// A template being loaded, by its pipeline (none for a file) and name, for as long as it loads.
class LoadingTemplate {
public:
    // Notes the key unless it is there already. The list is shared by all templates, so a nested
    // load through another template object is noticed too.
    LoadingTemplate(const void *Pipeline, const String &Name) : key_{Pipeline, Name}
    {
        again_ = std::find(loading().begin(), loading().end(), key_) != loading().end();
        if (!again_)
            loading().push_back(key_);
    }
    ~LoadingTemplate()
    {
        // Only the object that added the key removes it. Taking the last one is right because
        // these objects live in nested calls of load and go in reverse order of their making.
        if (!again_)
            loading().pop_back();
    }
    LoadingTemplate(const LoadingTemplate &) = delete;
    LoadingTemplate &operator=(const LoadingTemplate &) = delete;
    // The same template is loading further out.
    bool again() const { return again_; }

private:
    using Key = std::pair<const void *, String>;
    static std::vector<Key> &loading()
    {
        static std::vector<Key> keys;
        return keys;
    }
    Key key_;
    bool again_;
};

// Publishes the properties during static initialization, ahead of any streaming at run time. Name
// goes through SetName, so reading it from a stream also fires OnNameChange.
const bool repTmplatRegistered = [] {
    using S = TRepTemplateDBSettings;
    PublishProperties<S>()
        .component<TRepDataPipeline>(
            "DataPipeline", [](S *s) { return s->DataPipeline(); },
            [](S *s, TRepDataPipeline *p) { s->SetDataPipeline(p); })
        .string("Name", &S::Name, &S::SetName)
        .string("NameField", &S::NameField, &S::NameField)
        .string("TemplateField", &S::TemplateField, &S::TemplateField);
    using T = TRepCustomTemplate;
    PublishProperties<T>()
        .object("DatabaseSettings", [](T *t) -> TPersistent * { return t->DatabaseSettings(); })
        .string("FileName", &T::FileName, &T::SetFileName)
        .integer("Offset", &T::Offset, &T::Offset)
        .byDefault(0)
        .enumeration("SaveTo", &T::SaveTo, &T::SaveTo, {"stDatabase", "stFile"})
        .byDefault(int(stFile))
        .enumeration("Format", &T::Format, &T::Format, {"ftBinary", "ftASCII"})
        .byDefault(int(ftBinary));
    return true;
}();

// Copies the whole buffer whatever the stream's position is. The explicit size keeps zero bytes,
// which binary templates contain.
std::string bytesOf(TMemoryStream &stream)
{
    return std::string(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
}

// Leaves the position at the end, so whoever reads the stream next must set it back to 0.
void appendBytes(TMemoryStream &stream, const std::string &bytes)
{
    stream.Seek(0, soFromEnd);
    stream.WriteBuffer(bytes.data(), Int64(bytes.size()));
}

}  // namespace

// --- TRepTemplateDBSettings -------------------------------------------------------------------

TRepTemplateDBSettings::~TRepTemplateDBSettings() { SetClientPipeline(this, dataPipeline_, nullptr); }

void TRepTemplateDBSettings::SetDataPipeline(TRepDataPipeline *Value) { SetClientPipeline(this, dataPipeline_, Value); }

// Fires even when the name stays the same.
void TRepTemplateDBSettings::SetName(const String &Value)
{
    name_ = Value;
    fire(OnNameChange, this);
}

void TRepTemplateDBSettings::Assign(TPersistent *Source)
{
    // A source of another class, or null, fails the cast and is left to the base class.
    // OnNameChange is not copied: the handler belongs to the owner of the target.
    auto *source = dynamic_cast<TRepTemplateDBSettings *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    SetDataPipeline(source->dataPipeline_);
    SetName(source->name_);
    NameField = source->NameField;
    TemplateField = source->TemplateField;
}

// Drops the pointer when its own pipeline is destroyed, after which DatabaseSettingsComplete
// answers false. Notices about other pipelines or operations change nothing.
void TRepTemplateDBSettings::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    if (Operation == pnDestroying && Pipeline == dataPipeline_)
        dataPipeline_ = nullptr;
}

// --- TRepCustomTemplate -----------------------------------------------------------------------

String TRepCustomTemplate::GetTemplateName() const { return SaveTo == stFile ? fileName_ : databaseSettings_.Name(); }

// SaveTo decides which of the two names is meant, so it must be set before the name. With
// stDatabase the file name stays untouched.
void TRepCustomTemplate::SetTemplateName(const String &Value)
{
    if (SaveTo == stFile)
        SetFileName(Value);
    else
        databaseSettings_.SetName(Value);
}

// Checks the pipeline and the two field names, not the template's own name.
bool TRepCustomTemplate::DatabaseSettingsComplete() const
{
    return databaseSettings_.DataPipeline() && !databaseSettings_.TemplateField.IsEmpty() &&
           !databaseSettings_.NameField.IsEmpty();
}

void TRepCustomTemplate::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TRepCustomTemplate *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    databaseSettings_.Assign(&source->databaseSettings_);
    SetFileName(source->fileName_);
    Offset = source->Offset;
    SaveTo = source->SaveTo;
    Format = source->Format;
}

// --- TRepTemplate: places ---------------------------------------------------------------------

TRepTemplate::TRepTemplate(TComponent *Owner) : owner_(Owner)
{
    // Routes a changed database name to the same virtual method that SetFileName calls, so
    // descendants handle both in one place.
    DatabaseSettings()->OnNameChange = [this](TObject *) { TemplateChanged(); };
}

// The settings are a member of the base class and outlive this part of the object; without the
// reset a late name change would call into a destroyed template.
TRepTemplate::~TRepTemplate() { DatabaseSettings()->OnNameChange = nullptr; }

void TRepTemplate::SetFileName(const String &Value)
{
    TRepCustomTemplate::SetFileName(Value);
    TemplateChanged();
}

void TRepTemplate::LoadFromSaveTo() { load(SaveTo == stDatabase); }
void TRepTemplate::LoadFromDatabase() { load(true); }
void TRepTemplate::LoadFromFile() { load(false); }
void TRepTemplate::SaveToSaveTo() { save(SaveTo == stDatabase); }
void TRepTemplate::SaveToDatabase() { save(true); }
void TRepTemplate::SaveToFile() { save(false); }

// A missing file gives a negative value, which has the read-only bit set as well. The sign is
// tested first so that a file not yet there counts as writable and save can create it.
bool TRepTemplate::IsFileReadOnly() const
{
    const int attributes = FileGetAttr(FileName());
    return attributes >= 0 && (attributes & faReadOnly);
}

// Besides answering, this moves the pipeline to the record found. readTemplate and the Edit call
// in save work on that current record. Case is ignored in the name.
bool TRepTemplate::LocateTemplate()
{
    TRepTemplateDBSettings *settings = DatabaseSettings();
    return settings->DataPipeline() &&
           settings->DataPipeline()->Locate(settings->NameField, Variant(settings->Name()), {loCaseInsensitive});
}

String TRepTemplate::text(int Offset) const { return LanguageText(LanguageIndex + Offset); }

// --- TRepTemplate: loading --------------------------------------------------------------------

void TRepTemplate::load(bool fromDatabase)
{
    // An earlier answer of Ignore All holds for one load only.
    ignoreAllErrors_ = false;
    if (fromDatabase) {
        TRepDataPipeline *pipeline = DatabaseSettings()->DataPipeline();
        // The pipeline must be open before a record can be located. Without a pipeline the next
        // check fails and reports the template as not found. Both this and the file check come
        // before BeforeLoad, so a missing template throws while the report is still untouched.
        if (pipeline)
            pipeline->Open();
        if (!DatabaseSettingsComplete() || !LocateTemplate())
            throw ETemplateLoadError(text(RecordNotFound) + " " + DatabaseSettings()->Name());
    } else if (!FileExists(FileName())) {
        throw ETemplateLoadError(text(FileNotFound) + " " + FileName());
    }
    // A layout whose sub-report keeps its child's layout in this same template would load it
    // again inside itself, without end: a template already loading is not loaded again.
    const LoadingTemplate loading(fromDatabase ? DatabaseSettings()->DataPipeline() : nullptr,
                                  fromDatabase ? DatabaseSettings()->Name() : FileName());
    // Returns without an error and without AfterLoad, as no backup has been made. The order
    // matters: for a template already loading, BeforeLoad must not run and replace the backup of
    // the outer load.
    if (loading.again() || !BeforeLoad())
        return;
    // From here on the owner's layout waits aside: whatever fails gives it back.
    try {
        const std::unique_ptr<TMemoryStream> bytes = readTemplate(fromDatabase);
        // The hook gets the raw bytes, before the search for the signature.
        StreamRead(bytes.get());
        const std::unique_ptr<TMemoryStream> stream = locateStream(bytes.get());
        // Format is now what locateStream found, whatever was set before the load.
        if (Format == ftASCII) {
            ConvertLegacy(stream.get());
            TextBeforeParsing(stream.get());
            TMemoryStream binary;
            stream->SetPosition(0);
            ObjectTextToBinary(stream.get(), &binary);
            // The converted text holds the component but not the end of a component list. The zero
            // byte supplies it, as save does for the binary form.
            appendBytes(binary, std::string(1, '\0'));
            readComponents(&binary);
        } else {
            readComponents(stream.get());
        }
    } catch (...) {
        // Restores the owner first, then passes the original exception on to the caller.
        AfterLoad(false);
        throw;
    }
    AfterLoad(true);
}

// For a database it relies on load having opened the pipeline and located the record.
std::unique_ptr<TMemoryStream> TRepTemplate::readTemplate(bool fromDatabase)
{
    auto bytes = std::make_unique<TMemoryStream>();
    if (!fromDatabase) {
        bytes->LoadFromFile(FileName());
        return bytes;
    }
    TRepTemplateDBSettings *settings = DatabaseSettings();
    TRepDataPipeline *pipeline = settings->DataPipeline();
    if (pipeline->GetFieldDataType(settings->TemplateField) != dtBLOB)
        throw ETemplateLoadError(text(FieldNotBlob) + " " + settings->TemplateField);
    // A std::exception from the pipeline reaches the caller as a load error in the report's
    // language.
    try {
        pipeline->SaveFieldToStream(settings->TemplateField, bytes.get());
    } catch (const std::exception &) {
        throw ETemplateLoadError(text(ErrorReadingDatabase));
    }
    return bytes;
}

std::unique_ptr<TMemoryStream> TRepTemplate::locateStream(TMemoryStream *Bytes)
{
    const std::string all = bytesOf(*Bytes);
    // Sets the format only on a match, so a failed search leaves Format alone. Positions outside
    // the bytes are refused, and a rest shorter than a signature simply does not match.
    const auto formatAt = [&](Int64 at, TRepFormatType &format) {
        if (at < 0 || at >= Int64(all.size()))
            return false;
        if (all.compare(size_t(at), 6, TextSignature) == 0)
            format = ftASCII;
        else if (all.compare(size_t(at), 4, FilerSignature, 4) == 0)
            format = ftBinary;
        else
            return false;
        return true;
    };
    // Stays 0 when there are fewer than 4 bytes, and a value of 0 or less becomes the refused
    // candidate -1 below.
    std::int32_t header = 0;
    if (all.size() >= 4)
        std::memcpy(&header, all.data(), 4);
    Int64 at = -1;
    // The expected place is tried first, then the start, then the position named in the header. A
    // template saved with Offset 16 and read with Offset 0 starts with the number 16, which is no
    // signature, so the third candidate finds it at 16.
    for (const Int64 candidate : {Int64(Offset), Int64(0), Int64(header > 0 ? header : -1)}) {
        if (formatAt(candidate, Format)) {
            at = candidate;
            break;
        }
    }
    if (at < 0)
        throw EInvalidTemplateError(text(InvalidTemplateFormat));
    // Keeping the position found means a later save writes the template back in the same shape.
    Offset = int(at);
    auto stream = std::make_unique<TMemoryStream>();
    appendBytes(*stream, all.substr(size_t(at)));
    stream->SetPosition(0);
    return stream;
}

// Reads the binary stream from its start. The reader's events are passed to methods of the
// template, so that a descendant can step in, and each finished component goes to ComponentRead.
void TRepTemplate::readComponents(TMemoryStream *Binary)
{
    Binary->SetPosition(0);
    TComponentReader reader(Binary);
    reader.OnSetName = [this](TComponentReader &Reader, TComponent *Component, String &Name) {
        ReaderSetName(Reader, Component, Name);
    };
    reader.OnError = [this](TComponentReader &Reader, const String &Message, bool &Handled) {
        ReaderError(Reader, Message, Handled);
    };
    reader.OnFindMethod = [this](TComponentReader &Reader, const String &MethodName, std::any &Address, bool &Error) {
        ReaderFindMethod(Reader, MethodName, Address, Error);
    };
    // The noted component lives only as long as the reading: a failed read frees it.
    struct Forget {
        TComponent *&noted;
        ~Forget() { noted = nullptr; }
    } forget{namedComponent_};
    reader.ReadComponents(root_, nullptr, [this](TComponent *Component) { ComponentRead(Component); });
}

// The event for a missing method brings no component with it, so the one named last is noted here
// for ReaderFindMethod.
void TRepTemplate::ReaderSetName(TComponentReader &, TComponent *Component, String &) { namedComponent_ = Component; }

void TRepTemplate::ReaderFindMethod(TComponentReader &, const String &MethodName, std::any &Address, bool &Error)
{
    // Only a form being designed may have handlers it does not publish yet.
    if (!Error || !root_ || !root_->IsDesigning() || !namedComponent_)
        return;
    TFormDesigner *designer = GetDesigner();
    if (!designer || !designer->MethodExists(MethodName))
        return;
    // The reader does not say which property the method is for. The first method property whose
    // type has a designer method of this name, compared without case, supplies the type needed to
    // ask for the address.
    for (const TPropInfo *info : GetPropList(namedComponent_)) {
        if (info->Kind != TPropKind::Method)
            continue;
        const std::vector<String> methods = designer->GetMethods(*info->MethodType);
        if (std::none_of(methods.begin(), methods.end(), [&](const String &m) { return SameText(m, MethodName); }))
            continue;
        Address = designer->MethodAddress(MethodName, *info->MethodType);
        // Error stays set when the designer has no address to give, and also when the loop ends
        // without a match.
        Error = !Address.has_value();
        return;
    }
}

void TRepTemplate::ReaderError(TComponentReader &, const String &Message, bool &Handled)
{
    // Errors are passed over unless the user cancels; this also holds when no suitable dialog is
    // registered.
    Handled = true;
    if (ignoreAllErrors_)
        return;
    const std::unique_ptr<TRepForm> form(CreateRegisteredForm("TRepCustomTemplateErrorDialog", Application));
    auto *dialog = dynamic_cast<TRepCustomTemplateErrorDialog *>(form.get());
    if (!dialog)
        return;
    dialog->SetLanguageIndex(LanguageIndex);
    dialog->SetErrorMessage(Message + "\r\n" + text(IgnoreErrorQuestion));
    const TModalResult answer = dialog->ShowModal();
    // An unhandled error ends the reading, and load then has AfterLoad bring the previous layout
    // back.
    if (answer == mrCancel)
        Handled = false;
    else if (answer == mrAll)
        ignoreAllErrors_ = true;
}

// --- TRepTemplate: saving ---------------------------------------------------------------------

void TRepTemplate::save(bool toDatabase)
{
    // Incomplete settings end the save silently, whereas load throws for them.
    if (toDatabase && !DatabaseSettingsComplete())
        return;
    if (!BeforeSave())
        return;
    try {
        TMemoryStream stream;
        // The signature goes in front and a zero byte after the component, so that the binary form
        // reads as a component list that locateStream can recognize.
        stream.WriteBuffer(FilerSignature, 4);
        // Before a first load no root may be set; the owner of the report then serves as the root.
        TComponentWriter(&stream).WriteComponent(owner_, root_ ? root_ : owner_->Owner());
        appendBytes(stream, std::string(1, '\0'));
        std::string bytes = bytesOf(stream);
        if (Format == ftASCII) {
            TMemoryStream text;
            stream.SetPosition(0);
            // The text form has neither signature nor closing zero byte; load adds that byte again
            // after converting back.
            ObjectBinaryToText(&stream, &text);
            bytes = bytesOf(text);
        }
        // The header in front of the stream holds the stream's position, so that the template
        // is found whatever Offset its reader expects.
        if (Offset > 0) {
            std::string header(size_t(Offset), '\0');
            const auto position = std::int32_t(Offset);
            // With Offset 16 the first 4 bytes hold 16 and the other 12 are zero. The minimum
            // keeps a small Offset within the header: with 2, just two bytes are copied.
            std::memcpy(header.data(), &position, std::min<size_t>(4, header.size()));
            bytes = header + bytes;
        }
        TMemoryStream output;
        appendBytes(output, bytes);
        // The hook sees the complete bytes with the header, the counterpart of StreamRead in load.
        StreamBeforeWriting(&output);
        if (toDatabase) {
            TRepTemplateDBSettings *settings = DatabaseSettings();
            TRepDataPipeline *pipeline = settings->DataPipeline();
            pipeline->Open();
            if (settings->TemplateField.IsEmpty())
                throw ETemplateSaveError(text(NoTemplateField));
            // Checked before Edit or Insert, so a field of the wrong type does not leave a record
            // in the middle of a change.
            if (pipeline->GetFieldDataType(settings->TemplateField) != dtBLOB)
                throw ETemplateSaveError(text(CannotStoreInField));
            // appendBytes left the position at the end.
            output.SetPosition(0);
            // An existing record of this name is overwritten; otherwise a new one is inserted and
            // given the name, by which later loads find it.
            if (LocateTemplate()) {
                pipeline->Edit();
            } else {
                pipeline->Insert();
                pipeline->SetFieldValue(settings->NameField, Variant(settings->Name()));
            }
            pipeline->LoadBlobFromStream(settings->TemplateField, &output);
            pipeline->Post();
        } else {
            if (IsFileReadOnly())
                throw ETemplateSaveError(text(FileReadOnly));
            ReplaceFileContents(FileName(), bytesOf(output));
        }
    } catch (...) {
        // Not saved: the owner keeps its mark of changes.
        AfterSave(false);
        throw;
    }
    AfterSave(true);
}

// --- TRepReportTemplate -----------------------------------------------------------------------

TRepReportTemplate::TRepReportTemplate(TRepCustomReport *Report) : TRepTemplate(Report), report_(Report) {}

// AfterLoad normally leaves both null, and deleting null does nothing.
TRepReportTemplate::~TRepReportTemplate()
{
    delete readReport_;
    delete backupReport_;
}

TPersistent *TRepReportTemplate::GetOwner() const { return report_; }

// Makes an empty report of the same class as report_, found by its class name, so a descendant
// gets its own kind. It has no owner: the caller must delete it.
TRepCustomReport *TRepReportTemplate::newReportLike() const
{
    const TPersistentClass &reportClass = FindClass(report_->ClassName());
    TPersistent *made = reportClass.Create(nullptr);
    auto *report = dynamic_cast<TRepCustomReport *>(made);
    if (!report) {
        delete made;
        throw ETemplateLoadError(text(InvalidTemplateFormat));
    }
    return report;
}

bool TRepReportTemplate::BeforeLoad()
{
    if (!report_)
        return false;
    if (!Root())
        SetRoot(report_->Owner());
    // Refusing here makes load return silently; a layout is not exchanged while the report is
    // generating from it.
    if (report_->Generating())
        return false;
    // The backup lives until AfterLoad, which either drops it or copies it back. The loading state
    // and the design notice that follow are also closed there, so a return of true must be
    // followed by AfterLoad.
    backupReport_ = newReportLike();
    backupReport_->CopySettings(report_);
    report_->IncludeState(rsTemplateLoading);
    SendDesignNotice(report_->DesignWindow(), dnTemplateLoading, report_);
    return true;
}

void TRepReportTemplate::ComponentRead(TComponent *Component)
{
    // A template holds one report; anything else it holds has no place in the form.
    auto *report = dynamic_cast<TRepCustomReport *>(Component);
    if (!report || readReport_) {
        delete Component;
        return;
    }
    // The first report read is kept and owned by this template until AfterLoad frees it.
    readReport_ = report;
    readReport_->IncludeState(rsTemplateLoading);
    // Whoever listens to the report's sub-reports loading theirs goes on listening.
    auto *read = dynamic_cast<TRepReport *>(readReport_);
    auto *backup = dynamic_cast<TRepReport *>(backupReport_);
    if (read && backup)
        read->TemplateLoadHook = backup->TemplateLoadHook;
}

void TRepReportTemplate::ReaderSetName(TComponentReader &Reader, TComponent *Component, String &Name)
{
    TRepTemplate::ReaderSetName(Reader, Component, Name);
    // Remembers what was read, so that a failed load can free components that never got as far as
    // ComponentRead.
    readComponents_.Add(Component);
    TComponent *owner = report_->Owner();
    // A name can clash only when the components are read into the form that owns the report. If
    // the form already has a component of that name, the one being read gets a new unique name
    // instead of failing the load.
    if (owner && owner == Reader.Owner() && owner->FindComponent(Name))
        Name = report_->MakeUniqueName(Component);
}

void TRepReportTemplate::AfterLoad(bool Succeeded)
{
    // A stream that was read without error but held no report counts as not taken, so the previous
    // layout comes back in that case too.
    const bool taken = Succeeded && readReport_;
    if (taken) {
        // Where the template lies and in what form is what was just found, not what the layout
        // read says of itself.
        TRepCustomTemplate found;
        found.Assign(this);
        report_->CopySettings(readReport_);
        Assign(&found);
    }
    FreeAndNil(readReport_);
    // After a success the components belong to the report, so the list is just emptied; after a
    // failure they have no further use and are freed.
    if (!Succeeded)
        readComponents_.FreeAll();
    readComponents_.Clear();
    // What was read is gone before the previous layout comes back: the read components may
    // have taken the names its bands had in the form while they were out of it.
    if (!taken && backupReport_)
        report_->CopySettings(backupReport_);
    FreeAndNil(backupReport_);
    // The report is reset while it is still marked as loading, whichever layout it ended up with.
    report_->Reset();
    report_->ExcludeState(rsTemplateLoading);
    // Sent after a failure as well, to match the notice BeforeLoad sent.
    SendDesignNotice(report_->DesignWindow(), dnTemplateLoaded, report_);
}

void TRepReportTemplate::ConvertLegacy(TStream *Stream)
{
    // The version is read from the start of the text: "Version = '2.0'" puts its number 11
    // characters after the word.
    std::string head(size_t(std::min<Int64>(Stream->Size(), 1000)), '\0');
    Stream->SetPosition(0);
    Stream->ReadBuffer(head.data(), Int64(head.size()));
    const size_t found = head.find("Version");
    // Without the word the version is 0 and the text is converted. The minimum matters because
    // substr throws for a start beyond the end: with the word at 993 in a head of 1000 characters,
    // 1004 becomes 1000 and the result is empty.
    const int version =
        found == std::string::npos ? 0 : VersionNumberOf(String(head.substr(std::min(found + 11, head.size()), 30)));
    Stream->SetPosition(0);
    // Texts from version number 3000 on stay as they are; the stream is already back at its start
    // for the next step.
    if (version >= 3000)
        return;
    TStringList lines;
    lines.LoadFromStream(Stream);
    FixLegacyLayoutText(&lines);
    StringsToStream(&lines, Stream);
    Stream->SetPosition(0);
}

// The saving state set here is cleared by AfterSave, which save calls on both outcomes.
bool TRepReportTemplate::BeforeSave()
{
    report_->IncludeState(rsTemplateSaving);
    return true;
}

void TRepReportTemplate::AfterSave(bool Succeeded)
{
    // A failed save leaves the modified mark, so the changes still count as unsaved.
    if (Succeeded)
        report_->SetModified(false);
    report_->ExcludeState(rsTemplateSaving);
}

TFormDesigner *TRepReportTemplate::GetDesigner() const { return report_->GetFormDesigner(); }

void TRepReportTemplate::TemplateChanged()
{
    if (report_)
        SendDesignNotice(report_->DesignWindow(), dnNameChanged, report_);
}

// Empties the report by copying a fresh one of the same class over it, between the same two
// notices that frame a load.
void TRepReportTemplate::NewTemplate()
{
    SendDesignNotice(report_->DesignWindow(), dnTemplateLoading, report_);
    TRepCustomReport *fresh = newReportLike();
    // The fresh report first takes over where and how templates are stored, then loses both names.
    // After the copy the pipeline, fields, format and target are kept, but a save can no longer go
    // to the old template by its name.
    fresh->Template()->Assign(this);
    fresh->Template()->SetFileName(String());
    fresh->Template()->DatabaseSettings()->SetName(String());
    report_->CopySettings(fresh);
    delete fresh;
    SendDesignNotice(report_->DesignWindow(), dnTemplateLoaded, report_);
}
