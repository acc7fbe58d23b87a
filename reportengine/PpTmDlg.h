#pragma once
// The dialog that picks a template by name: the templates known (name and description, sorted)
// above an edit for the name, to open one or to save under a name.

#include "platform/core/lists.h"
#include "reportengine/repForms.h"

class TButton;
class TEdit;
class TListView;

class TRepCustomTemplateDialog : public TRepForm {
public:
    using TRepForm::TRepForm;

    // Saving under a name, rather than opening.
    bool SaveMode = false;
    // The name of the template being saved, shown in the caption.
    String TemplateName;

    virtual String GetTemplateName() const = 0;
    virtual TStrings *GetTemplateList() = 0;
    // Each entry a name, or "name=description".
    virtual void SetTemplateList(TStrings *Value) = 0;
};

// Ends with mrOk or mrCancel.
class TRepTemplateDialog : public TRepCustomTemplateDialog {
public:
    explicit TRepTemplateDialog(TComponent *AOwner);

    String GetTemplateName() const override;
    TStrings *GetTemplateList() override { return &templates_; }
    void SetTemplateList(TStrings *Value) override;

    TListView *TemplateList;
    TEdit *NameEdit;
    TButton *OKButton;
    TButton *CancelButton;

protected:
    void Activate() override;

private:
    void takeSelected();

    TStringList templates_;
};
