#pragma once
// The template a report's layout can be kept in outside the form that holds the report: a file,
// or a blob field of a record in a table of templates, holding the report as a component stream
// in binary or text form, optionally behind a header of Offset bytes. Every report owns one
// (its Template); reading and writing it is the template's own business.

#include "platform/core/events.h"
#include "platform/core/object.h"
#include "reportengine/repDB.h"

class TRepCustomReport;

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
    String FileName;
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
};

// The template a report creates for itself.
class TRepReportTemplate : public TRepCustomTemplate {
public:
    explicit TRepReportTemplate(TRepCustomReport *Report) : report_(Report) {}

    TRepCustomReport *Report() const { return report_; }

protected:
    TPersistent *GetOwner() const override;

private:
    TRepCustomReport *report_;
};
