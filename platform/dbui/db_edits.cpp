/*
 * Shows a field in a masked edit, a label and a memo, and takes typed text back from the edit and
 * the memo. DataChange loads the control, EditingChange allows typing only while the link is
 * editing, and UpdateData stores the text. The masked edit shows the field's Text while it has the
 * focus and the field can be modified, otherwise its DisplayText, so it reloads on entering and
 * leaving.
 */
#include "platform/dbui/db_edits.h"
#include "platform/ui/std_controls_p.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

Qt::Alignment qtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

// TDBEdit -----------------------------------------------------------------------------------------

TDBEdit::TDBEdit(TComponent *AOwner) : TFieldTextControl<TCustomMaskEdit>(AOwner)
{
    lineEditOf(this)->setReadOnly(true);
}

void TDBEdit::DataChange()
{
    TField *field = link_.Field();
    // Compared at the end: Change is called here by hand only when the reload left the text as it
    // was.
    const String before = EditText();
    if (!field) {
        lineEditOf(this)->setAlignment(qtAlignment(taLeftJustify));
        if (IsMasked())
            SetEditMask("");
        SetText("");
    } else {
        lineEditOf(this)->setAlignment(qtAlignment(field->Alignment()));
        if (EditMask() != field->EditMask())
            SetEditMask(field->EditMask());
        // Only an unset limit (0) is taken from the field; one already set stays.
        if (field->DataType() == ftString && MaxLength() == 0)
            SetMaxLength(field->Size());
        if (focused_ && link_.CanModify())
            SetText(field->Text());
        else
            SetEditText(field->DisplayText());
    }
    SetModified(false);
    if (EditText() == before && source_ == Source::Data)
        Change();
}

void TDBEdit::EditingChange() { lineEditOf(this)->setReadOnly(!link_.Editing()); }

void TDBEdit::UpdateData()
{
    // Comes first, so that text which fails the mask by an exception never reaches the field.
    ValidateEdit();
    link_.Field()->SetText(Text());
}

void TDBEdit::Reset()
{
    link_.Reset();
    SelectAll();
}

void TDBEdit::DoEnter()
{
    focused_ = true;
    // Text not yet written must survive, so only an unmodified edit is reloaded.
    if (!link_.IsModified())
        ShowData();
    TCustomMaskEdit::DoEnter();
}

void TDBEdit::DoExit()
{
    // If this throws, focused_ stays true and the base exit does not run.
    writeText();
    focused_ = false;
    if (!link_.IsModified())
        ShowData();
    TCustomMaskEdit::DoExit();
}

void TDBEdit::DoExitInPlace()
{
    // focused_ stays set and nothing is reloaded, so DisplayText does not replace the typed text.
    writeText();
    TCustomMaskEdit::DoExit();
}

void TDBEdit::writeText()
{
    try {
        link_.UpdateRecord();
    } catch (...) {
        SelectAll();
        throw;
    }
}

// TDBText -----------------------------------------------------------------------------------------

TDBText::TDBText(TComponent *AOwner) : TFieldControl<TLabel>(AOwner) { SetAutoSize(false); }

void TDBText::DataChange()
{
    TField *field = link_.Field();
    SetCaption(field ? field->DisplayText() : String());
}

// TDBMemo -----------------------------------------------------------------------------------------

TDBMemo::TDBMemo(TComponent *AOwner) : TFieldTextControl<TMemo>(AOwner) { textEditOf(this)->setReadOnly(true); }

void TDBMemo::DataChange()
{
    TField *field = link_.Field();
    const String before = Text();
    SetText(field ? field->AsString() : String());
    if (Text() == before && source_ == Source::Data)
        Change();
}

void TDBMemo::EditingChange() { textEditOf(this)->setReadOnly(!link_.Editing()); }

void TDBMemo::UpdateData() { link_.Field()->SetAsString(Text()); }
