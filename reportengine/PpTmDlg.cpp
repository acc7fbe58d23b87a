/*
 * Lays out a small form in code and keeps a string list, the rows built from it and a name edit in
 * step. Filling the list splits each entry into two columns; a click copies a row's name into the
 * edit. The edit's text is the result, so a name that is not in the list can be returned too.
 * SaveMode and TemplateName must be set before activation, which builds the captions from them.
 */
#include "reportengine/PpTmDlg.h"

#include "platform/core/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/listview.h"
#include "platform/ui/std_controls.h"

namespace {

constexpr int CancelText = 5;
constexpr int OpenButtonText = 134;
constexpr int SaveButtonText = 138;
constexpr int AsText = 38;
constexpr int OpenCaption = 361;
constexpr int SaveCaption = 362;

}  // namespace

TRepTemplateDialog::TRepTemplateDialog(TComponent *AOwner) : TRepCustomTemplateDialog(AOwner)
{
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(400);
    SetClientHeight(300);
    templates_.SetSorted(true);
    TemplateList = new TListView(this);
    TemplateList->SetParent(this);
    TemplateList->SetBounds(8, 8, 384, 216);
    TemplateList->SetRowSelect(true);
    TemplateList->AddColumn("Name", 150);
    TemplateList->AddColumn("Description", 220);
    TemplateList->OnClick = [this](TObject *) { takeSelected(); };
    // The name is taken before the click on OK, whose modal result ends the dialog.
    TemplateList->OnDblClick = [this](TObject *) {
        takeSelected();
        OKButton->Click();
    };
    NameEdit = new TEdit(this);
    NameEdit->SetParent(this);
    NameEdit->SetBounds(8, 232, 384, 21);
    // Selected at each activation, so that typing replaces it.
    NameEdit->SetText("Template Name");
    OKButton = new TButton(this);
    OKButton->SetParent(this);
    OKButton->SetBounds(236, 264, 75, 25);
    OKButton->SetDefault(true);
    OKButton->SetModalResult(mrOk);
    CancelButton = new TButton(this);
    CancelButton->SetParent(this);
    CancelButton->SetBounds(317, 264, 75, 25);
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);
}

String TRepTemplateDialog::GetTemplateName() const { return NameEdit->Text(); }

void TRepTemplateDialog::SetTemplateList(TStrings *Value)
{
    templates_.Assign(Value);
    TemplateList->ClearItems();
    // Rows come from templates_ rather than from Value, so they follow that list's own order.
    for (int i = 0; i < templates_.Count(); ++i) {
        TListItem *item = TemplateList->AddItem();
        const String entry = templates_[i];
        // Pos counts from 1 and gives 0 without an equals sign. "Invoice=Monthly=A4" gives 8: the
        // caption is "Invoice", the description "Monthly=A4".
        const int equals = Pos("=", entry);
        item->SetCaption(equals ? Copy(entry, 1, equals - 1) : entry);
        item->AddSubItem(equals ? Copy(entry, equals + 1, entry.Length()) : String());
    }
}

void TRepTemplateDialog::Activate()
{
    NameEdit->SelectAll();
    if (SaveMode) {
        SetCaption(Text(SaveCaption) + " " + TemplateName + " " + Text(AsText));
        OKButton->SetCaption(Text(SaveButtonText));
    } else {
        SetCaption(Text(OpenCaption));
        OKButton->SetCaption(Text(OpenButtonText));
    }
    CancelButton->SetCaption(Text(CancelText));
    SetActiveControl(NameEdit);
    TRepCustomTemplateDialog::Activate();
}

void TRepTemplateDialog::takeSelected()
{
    // With no row selected the edit keeps what was typed.
    if (TListItem *item = TemplateList->Selected())
        NameEdit->SetText(item->Caption());
}
