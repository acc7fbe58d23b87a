#pragma once
// The question put while a template is read and its stream holds something the report cannot
// take (a property it does not know, a value it refuses): go on without it (Ignore), stop and
// keep the report as it was (Cancel), or go on without asking again (Ignore All).

#include "reportengine/repForms.h"

class TButton;
class TLabel;
class TPanel;

class TRepCustomTemplateErrorDialog : public TRepForm {
public:
    using TRepForm::TRepForm;

    virtual String GetErrorMessage() const = 0;
    virtual void SetErrorMessage(const String &Value) = 0;
};

// Ends with mrIgnore, mrCancel or mrAll.
class TRepTemplateErrorDialog : public TRepCustomTemplateErrorDialog {
public:
    explicit TRepTemplateErrorDialog(TComponent *AOwner);

    String GetErrorMessage() const override;
    void SetErrorMessage(const String &Value) override;

    TPanel *MessageFrame;
    TLabel *MessageLabel;
    TButton *IgnoreButton;
    TButton *CancelButton;
    TButton *IgnoreAllButton;

protected:
    void LanguageChanged() override;
};
