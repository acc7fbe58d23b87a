#include "reportengine/repTmplat.h"

#include "platform/core/rtti.h"
#include "reportengine/repCustomReport.h"

namespace {

const bool registered = [] {
    using S = TRepTemplateDBSettings;
    PublishProperties<S>()
        .string("Name", &S::Name, &S::SetName)
        .string("NameField", &S::NameField, &S::NameField)
        .string("TemplateField", &S::TemplateField, &S::TemplateField);
    using T = TRepCustomTemplate;
    PublishProperties<T>()
        .object("DatabaseSettings", [](T *t) -> TPersistent * { return t->DatabaseSettings(); })
        .string("FileName", &T::FileName, &T::FileName)
        .integer("Offset", &T::Offset, &T::Offset)
        .byDefault(0)
        .enumeration("SaveTo", &T::SaveTo, &T::SaveTo, {"stDatabase", "stFile"})
        .byDefault(int(stFile))
        .enumeration("Format", &T::Format, &T::Format, {"ftBinary", "ftASCII"})
        .byDefault(int(ftBinary));
    return true;
}();

}  // namespace

// --- TRepTemplateDBSettings -------------------------------------------------------------------

TRepTemplateDBSettings::~TRepTemplateDBSettings() { SetClientPipeline(this, dataPipeline_, nullptr); }

void TRepTemplateDBSettings::SetDataPipeline(TRepDataPipeline *Value) { SetClientPipeline(this, dataPipeline_, Value); }

void TRepTemplateDBSettings::SetName(const String &Value)
{
    name_ = Value;
    fire(OnNameChange, this);
}

void TRepTemplateDBSettings::Assign(TPersistent *Source)
{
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

void TRepTemplateDBSettings::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    if (Operation == pnDestroying && Pipeline == dataPipeline_)
        dataPipeline_ = nullptr;
}

// --- TRepCustomTemplate -----------------------------------------------------------------------

String TRepCustomTemplate::GetTemplateName() const
{
    return SaveTo == stFile ? FileName : databaseSettings_.Name();
}

void TRepCustomTemplate::SetTemplateName(const String &Value)
{
    if (SaveTo == stFile)
        FileName = Value;
    else
        databaseSettings_.SetName(Value);
}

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
    FileName = source->FileName;
    Offset = source->Offset;
    SaveTo = source->SaveTo;
    Format = source->Format;
}

TPersistent *TRepReportTemplate::GetOwner() const { return report_; }
