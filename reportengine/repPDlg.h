#pragma once
// The print dialog: which printer (with its set-up dialog), how many copies, which pages (all,
// the current one, or a list such as "1,3,5-12"), and, where the report allows it, printing
// to a text file or an archive file instead.

#include "platform/core/lists.h"
#include "reportengine/repDevice.h"
#include "reportengine/repForms.h"

class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TPanel;
class TRadioButton;
class TRepCustomPrinter;
class TSaveDialog;
class TSpinButton;
class TTabSheet;

class TRepCustomPrintDialog : public TRepForm {
public:
    using TRepForm::TRepForm;

    // Set by the print flow.
    bool AllowPrintToArchive = false;
    bool AllowPrintToFile = false;
    // The page offered as the current page.
    int PageNo = 1;
    // The printer device's printer.
    TRepCustomPrinter *Printer = nullptr;
    // Set by the print flow, changed by the user.
    String ArchiveFileName;
    String TextFileName;
    // The results.
    TStrings *PageList() { return &pageList_; }
    TRepPageSettingType PageSetting = psAllPages;
    bool PrinterChanged = false;
    bool PrintToArchive = false;
    bool PrintToFile = false;

private:
    TStringList pageList_;
};

class TRepPrintDialog : public TRepCustomPrintDialog {
public:
    explicit TRepPrintDialog(TComponent *AOwner);

    TPageControl *Notebook;
    TTabSheet *PrinterPage;
    TPanel *PrinterPanel;
    TLabel *PrinterLabel;
    TButton *PrinterButton;
    TLabel *CopiesLabel;
    TEdit *CopiesEdit;
    TSpinButton *CopiesSpin;
    TGroupBox *PageRangeGroup;
    TRadioButton *AllRadio;
    TRadioButton *CurrentPageRadio;
    TRadioButton *PagesRadio;
    TEdit *PagesEdit;
    TLabel *ExplanationLabel;
    TTabSheet *FilePage;
    TCheckBox *PrintToFileCheck;
    TLabel *PrintToFileLabel;
    TLabel *FileLabel;
    TButton *FileButton;
    TGroupBox *SettingsGroup;
    TPanel *ChoicePanel;
    TRadioButton *TextFileRadio;
    TRadioButton *ArchiveFileRadio;
    TButton *OKButton;
    TButton *CancelButton;
    TSaveDialog *SaveDialog;

protected:
    void LanguageChanged() override;
    void Activate() override;

private:
    void AdjustLayout();
    void UpdateFileControls();
    void describePrinter();
    void okClicked();
    // Whether the dialog may end with OK; shows why not.
    bool canEnd();
    void stepCopies(int step, const char *limit);

    bool layoutDone_ = false;
};
