#pragma once
// The progress dialog of a print: the devices' texts ("Printing page 3 of 10 ...") over a Cancel
// button.
//
// Shown modally, it runs the print job from its activation and closes 10 ms after the job has
// returned (StartCloseTimer). Shown without ShowModalDialog, it keeps the form that was active
// disabled while it is visible, and gives that form the focus back when it goes.

#include "reportengine/repForms.h"

class TButton;
class TLabel;
class TTimer;

class TRepCustomCancelDialog : public TRepForm {
public:
    explicit TRepCustomCancelDialog(TComponent *AOwner);
    ~TRepCustomCancelDialog() override;

    bool AllowCancel = false;
    TNotifyEvent OnCancel;

    const String &StatusText() const { return statusText_; }
    void SetStatusText(const String &Value);
    // The job has returned: the dialog ends its modal showing 10 ms later.
    void StartCloseTimer();
    TModalResult ShowModalDialog();
    bool ModalDialog() const { return modal_; }
    // The form disabled while the dialog is shown without ShowModalDialog.
    TCustomForm *DisabledForm() const { return disabledForm_; }

    void SetVisible(bool visible) override;

protected:
    virtual void StatusChanged() {}

private:
    void enableDisabledForm();

    TCustomForm *disabledForm_ = nullptr;
    bool modal_ = false;
    String statusText_;
    TTimer *closeTimer_;
};

class TRepCancelDialog : public TRepCustomCancelDialog {
public:
    explicit TRepCancelDialog(TComponent *AOwner);

    TLabel *StatusLabel;
    TButton *CancelButton;

protected:
    void LanguageChanged() override;
    void Activate() override;
    void StatusChanged() override;
};
