/*
 * Ties a check box, a radio group, a combo box and a list box to a data field through link_.
 * DataChange brings the field's text into the control, and UpdateData carries the choice back, so
 * it needs a linked field. source_ tells where a change came from: a user's click or toggle must
 * first pass AcceptUserChange, and a refused one does not reach the base class.
 */
#include "platform/dbui/db_choices.h"
#include "platform/ui/std_controls_p.h"

#include "platform/core/qtstring_p.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Whether text is one of the ";"-separated values, without regard to case.
bool MatchesValue(const String &values, const String &text)
{
    // Blanks around a semicolon belong to the value: "Yes; Y" matches "yes" but not "y".
    const QStringList list = toQString(values).split(';');
    for (const QString &v : list)
        if (v.compare(toQString(text), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "Y;Yes" gives "Y"; a text without a semicolon comes back whole.
String FirstValue(const String &values) { return fromQString(toQString(values).section(';', 0, 0)); }

}  // namespace

// TDBCheckBox -------------------------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(TComponent *AOwner) : TFieldWinControl<TCheckBox>(AOwner) {}

void TDBCheckBox::SetValueChecked(const String &value)
{
    valueChecked_ = value;
    ShowData();
}

void TDBCheckBox::SetValueUnchecked(const String &value)
{
    valueUnchecked_ = value;
    ShowData();
}

// The checked values are tried first, so a text found in both lists counts as checked. A null
// field, or a text in neither list, shows gray only if AllowGrayed is on, else unchecked.
TCheckBoxState TDBCheckBox::FieldState() const
{
    const TField *field = link_.Field();
    const TCheckBoxState unknown = AllowGrayed() ? cbGrayed : cbUnchecked;
    if (!field || field->IsNull())
        return unknown;
    if (field->DataType() == ftBoolean)
        return field->AsBoolean() ? cbChecked : cbUnchecked;
    const String text = field->Text();
    if (MatchesValue(valueChecked_, text))
        return cbChecked;
    if (MatchesValue(valueUnchecked_, text))
        return cbUnchecked;
    return unknown;
}

void TDBCheckBox::DataChange()
{
    if (source_ == Source::Revert) {
        // Back to the field's state without a click: the user's toggle did not happen.
        const QSignalBlocker block(checkBoxOf(this));
        const TCheckBoxState state = FieldState();
        checkBoxOf(this)->setCheckState(state == cbChecked  ? Qt::Checked
                                        : state == cbGrayed ? Qt::PartiallyChecked
                                                            : Qt::Unchecked);
        return;
    }
    SetState(FieldState());
}

void TDBCheckBox::Toggled()
{
    // Only the user's toggles ask for edit; changes that come from the data go straight on.
    if (source_ == Source::User && !AcceptUserChange())
        return;
    TCheckBox::Toggled();
}

void TDBCheckBox::UpdateData()
{
    TField *field = link_.Field();
    // Gray is stored as null, which FieldState reads back as gray while AllowGrayed is on.
    if (State() == cbGrayed) {
        field->Clear();
    } else if (field->DataType() == ftBoolean) {
        field->SetAsBoolean(Checked());
    } else {
        // With valueChecked_ "Y;Yes" a checked box writes "Y", even where the field held "Yes"
        // before.
        const String text = FirstValue(Checked() ? valueChecked_ : valueUnchecked_);
        field->SetText(text);
    }
}

// TDBRadioGroup -----------------------------------------------------------------------------------

TDBRadioGroup::TDBRadioGroup(TComponent *AOwner)
    : TFieldWinControl<TRadioGroup>(AOwner), values_(std::make_unique<TStringList>())
{
    // New values can make a different item match the field, so the field is shown again.
    values_->OnChange = [this](TObject *) { ShowData(); };
}

TDBRadioGroup::~TDBRadioGroup() = default;

String TDBRadioGroup::ValueOf(int index) const
{
    if (index < 0 || index >= Items()->Count())
        return String();
    // With items A, B, C and values 1, 2, index 1 gives "2" and index 2 gives "C".
    return index < values_->Count() ? values_->Get(index) : Items()->Get(index);
}

// When two items share a value, the first one is chosen.
int TDBRadioGroup::IndexOf(const String &value) const
{
    for (int i = 0; i < Items()->Count(); ++i)
        if (ValueOf(i) == value)
            return i;
    return -1;
}

void TDBRadioGroup::DataChange()
{
    const TField *field = link_.Field();
    // Keeps the field's text even if no item matches it, so that UpdateData would write the same
    // text back and not an empty one.
    value_ = field ? field->Text() : String();
    SetItemIndex(IndexOf(value_));
}

void TDBRadioGroup::Click()
{
    if (source_ == Source::Revert)
        return;
    if (source_ == Source::User) {
        // Read before AcceptUserChange, because going into edit may show the field again and reset
        // the chosen item.
        const String chosen = ValueOf(ItemIndex());
        if (!AcceptUserChange())
            return;
        value_ = chosen;
    }
    TRadioGroup::Click();
}

void TDBRadioGroup::UpdateData() { link_.Field()->SetText(value_); }

// TDBComboBox -------------------------------------------------------------------------------------

TDBComboBox::TDBComboBox(TComponent *AOwner) : TFieldTextControl<TComboBox>(AOwner) { EditingChange(); }

void TDBComboBox::DataChange()
{
    const TField *field = link_.Field();
    const String text = field ? field->Text() : String();
    // A pure drop-down list can show only its own items, so a text missing from them leaves
    // nothing chosen; the other styles show the text itself.
    if (Style() == csDropDownList)
        SetItemIndex(Items()->IndexOf(text));
    else
        SetText(text);
    if (source_ == Source::Data)
        TComboBox::Change();
}

void TDBComboBox::EditingChange()
{
    // Qt gives no line edit for a combo box that cannot be typed in, so there is nothing to lock
    // then.
    if (QLineEdit *edit = comboBoxOf(this)->lineEdit())
        edit->setReadOnly(!link_.Editing());
}

void TDBComboBox::UpdateData() { link_.Field()->SetText(Text()); }

// TDBListBox --------------------------------------------------------------------------------------

TDBListBox::TDBListBox(TComponent *AOwner) : TFieldWinControl<TListBox>(AOwner) {}

void TDBListBox::DataChange()
{
    const TField *field = link_.Field();
    SetItemIndex(field ? Items()->IndexOf(field->Text()) : -1);
}

void TDBListBox::Click()
{
    // ItemChosen is tested first, so a click it turns down does not put the data set into edit.
    if (source_ == Source::User && (!ItemChosen(this) || !AcceptUserChange()))
        return;
    TListBox::Click();
}

void TDBListBox::UpdateData()
{
    const int index = ItemIndex();
    link_.Field()->SetText(index >= 0 ? Items()->Get(index) : String());
}
