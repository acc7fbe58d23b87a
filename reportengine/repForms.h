#pragma once
// The engine's dialogs. The print flow never names their classes: it asks the dialog registry
// for the form registered for an abstract kind (the previewer, the print dialog, the cancel
// dialog ...), makes it, hands it the report and the language, and reads the results back. A
// kind nobody registered gives no form, and its caller does nothing.
//
// TRepForm is the base of every engine dialog: its texts come from the report's language
// block, it knows the report it serves, and it tells its owner when it is activated, closed and
// destroyed.

#include "platform/core/rtti.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "reportengine/repLang.h"

class TRepProducer;

class TRepForm : public TForm {
public:
    explicit TRepForm(TComponent *AOwner);
    // Fires OnFormClose, then OnFormDestroy.
    ~TRepForm() override;

    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int Value);
    TRepProducer *Report() const { return report_; }
    void SetReport(TRepProducer *Value);

    // Fired at every activation of the form, after the form's own work on it.
    TNotifyEvent OnActivation;
    TNotifyEvent OnFormClose;
    TNotifyEvent OnFormDestroy;

protected:
    // The texts of the language; the report given.
    virtual void LanguageChanged() {}
    virtual void ReportAssigned() {}
    void Activate() override;
    // A message of the form's language block.
    String Text(int Offset) const { return LanguageText(languageIndex_ + Offset); }

private:
    int languageIndex_ = EnglishLanguageBase;
    TRepProducer *report_ = nullptr;
};

// The registry: kinds are class names, found without regard to case.
void RegisterForm(const String &Kind, const String &FormClass, TClassFactory Factory);
void UnregisterForm(const String &Kind);
// The form class registered for the kind; null when none is.
const TPersistentClass *GetFormClass(const String &Kind);
// Makes the form registered for the kind; null when none is.
TRepForm *CreateRegisteredForm(const String &Kind, TComponent *Owner);

template <typename Kind, typename Form>
void RegisterForm()
{
    RegisterForm(ClassNameOf(typeid(Kind)), ClassNameOf(typeid(Form)),
                 [](TComponent *owner) -> TPersistent * { return Construct<Form>(owner); });
}
