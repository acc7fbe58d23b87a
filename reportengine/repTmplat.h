#pragma once
// The template a report's layout can be kept in outside the form that holds the report: a file,
// or a blob field of a record in a table of templates, holding the report as a component stream
// in binary or text form, optionally behind a header of Offset bytes. Every report owns one
// (its Template); reading and writing it is the template's own business.
//
// A template read from outside must never leave a report half-loaded: the report's layout is
// kept aside while the template is read and comes back when reading fails or is cancelled.

#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/core/watchlist.h"
#include "reportengine/repDB.h"

#include <any>
#include <memory>

class TComponentReader;
class TFormDesigner;
class TMemoryStream;
class TRepCustomReport;
class TStream;

enum TRepSaveToType : int { stDatabase, stFile };
enum TRepFormatType : int { ftBinary, ftASCII };

// Where a template lies in a table: the pipeline over the table, the template's name and the
// fields of the names and of the templates.
class TRepTemplateDBSettings : public TPersistent, public TRepPipelineClient {
public:
    TRepTemplateDBSettings() = default;
    // Leaves its pipeline's clients.
    ~TRepTemplateDBSettings() override;
    TRepTemplateDBSettings(const TRepTemplateDBSettings &) = delete;
    TRepTemplateDBSettings &operator=(const TRepTemplateDBSettings &) = delete;

    TRepDataPipeline *DataPipeline() const { return dataPipeline_; }
    void SetDataPipeline(TRepDataPipeline *Value);
    const String &Name() const { return name_; }
    // Tells OnNameChange.
    void SetName(const String &Value);
    String NameField;
    String TemplateField;
    TNotifyEvent OnNameChange;

    // Copies the pipeline, the name and the two fields.
    void Assign(TPersistent *Source) override;
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;

private:
    TRepDataPipeline *dataPipeline_ = nullptr;
    String name_;
};

class TRepCustomTemplate : public TPersistent {
public:
    TRepCustomTemplate() = default;

    TRepTemplateDBSettings *DatabaseSettings() { return &databaseSettings_; }
    // Copies the given settings.
    void SetDatabaseSettings(TRepTemplateDBSettings *Value) { databaseSettings_.Assign(Value); }
    const String &FileName() const { return fileName_; }
    virtual void SetFileName(const String &Value) { fileName_ = Value; }
    int Offset = 0;
    TRepSaveToType SaveTo = stFile;
    TRepFormatType Format = ftBinary;

    // The file name, or the name in the table, as SaveTo says.
    String GetTemplateName() const;
    void SetTemplateName(const String &Value);
    // The settings name a pipeline, a template field and a name field.
    bool DatabaseSettingsComplete() const;

    // Copies the database settings, the file name, the offset, the place and the form.
    void Assign(TPersistent *Source) override;

private:
    TRepTemplateDBSettings databaseSettings_;
    String fileName_;
};

// Reads and writes its owner (a report) as a template. Errors of the template raise
// ETemplateLoadError, ETemplateSaveError or EInvalidTemplateError with the language block's
// messages; errors inside the component stream are put to the user, who may ignore them.
class TRepTemplate : public TRepCustomTemplate {
public:
    explicit TRepTemplate(TComponent *Owner);
    ~TRepTemplate() override;

    TComponent *Owner() const { return owner_; }
    // The component that owns the components read: the owner's owner, unless set.
    TComponent *Root() const { return root_; }
    void SetRoot(TComponent *Value) { root_ = Value; }
    int LanguageIndex = 43000;

    void SetFileName(const String &Value) override;

    void LoadFromSaveTo();
    void LoadFromDatabase();
    void LoadFromFile();
    // With incomplete database settings, saving to the database does nothing.
    void SaveToSaveTo();
    void SaveToDatabase();
    void SaveToFile();
    // A fresh layout in place of the owner's.
    virtual void NewTemplate() {}

    // The file exists and may not be written.
    bool IsFileReadOnly() const;
    // Finds the template's record (its name, case ignored); false without a pipeline.
    bool LocateTemplate();

    // Below version 3000 the text's whole-number measures are fixed before it is read.
    virtual void ConvertLegacy(TStream *) {}
    // The designer of the form the template is read into, while it is designed; none here.
    virtual TFormDesigner *GetDesigner() const { return nullptr; }

protected:
    // Stream hooks: the stream read, the text before it is parsed, the stream before it is
    // written; none does anything here.
    virtual void StreamRead(TStream *) {}
    virtual void TextBeforeParsing(TStream *) {}
    virtual void StreamBeforeWriting(TStream *) {}
    // Each top-level component read.
    virtual void ComponentRead(TComponent *) {}
    // Notes the component being read.
    virtual void ReaderSetName(TComponentReader &Reader, TComponent *Component, String &Name);
    // An event handler the root does not publish: while the root is designed, its designer may
    // have one of that name for an event of the component being read.
    virtual void ReaderFindMethod(TComponentReader &Reader, const String &MethodName, std::any &Address, bool &Error);
    // Asks the user, through the registered template error dialog, whether to go on.
    virtual void ReaderError(TComponentReader &Reader, const String &Message, bool &Handled);
    // False stops the load or save before it starts.
    virtual bool BeforeLoad() { return true; }
    virtual void AfterLoad(bool) {}
    virtual bool BeforeSave() { return true; }
    virtual void AfterSave(bool) {}
    virtual void TemplateChanged() {}
    // A message of the template's language block.
    String text(int Offset) const;

private:
    void load(bool fromDatabase);
    void save(bool toDatabase);
    std::unique_ptr<TMemoryStream> readTemplate(bool fromDatabase);
    // The stream's place and form in the bytes; the bytes from there on.
    std::unique_ptr<TMemoryStream> locateStream(TMemoryStream *Bytes);
    void readComponents(TMemoryStream *Binary);

    TComponent *owner_;
    TComponent *root_ = nullptr;
    TComponent *namedComponent_ = nullptr;
    bool ignoreAllErrors_ = false;
};

// The template a report creates for itself.
class TRepReportTemplate : public TRepTemplate {
public:
    explicit TRepReportTemplate(TRepCustomReport *Report);
    ~TRepReportTemplate() override;

    TRepCustomReport *Report() const { return report_; }
    // A fresh report of the report's class, with the report's template settings and no name.
    void NewTemplate() override;
    void ConvertLegacy(TStream *Stream) override;
    // The designer of the report's form.
    TFormDesigner *GetDesigner() const override;

protected:
    TPersistent *GetOwner() const override;
    void ComponentRead(TComponent *Component) override;
    void ReaderSetName(TComponentReader &Reader, TComponent *Component, String &Name) override;
    bool BeforeLoad() override;
    void AfterLoad(bool Succeeded) override;
    bool BeforeSave() override;
    void AfterSave(bool Succeeded) override;
    void TemplateChanged() override;

private:
    TRepCustomReport *newReportLike() const;

    TRepCustomReport *report_;
    TRepCustomReport *readReport_ = nullptr;
    TRepCustomReport *backupReport_ = nullptr;
    // Every component the load read, so that a load that fails leaves none of them behind, also
    // none its report does not hold (a component read outside any band).
    TComponentWatchList readComponents_;
};
