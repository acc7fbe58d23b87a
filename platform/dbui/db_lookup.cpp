/*
 * Reads the list data set's rows for the lookup controls and passes the user's choice on to
 * ChooseRow. Reading moves the data set, so reading_ mutes the notifications this causes, which
 * would otherwise start another read.
 */
#include "platform/dbui/db_lookup.h"

#include "platform/db/dataset.h"

void TLookupListLink::changed()
{
    if (!reading_ && OnListChange)
        OnListChange();
}

void TLookupListLink::ReadRows(const String &keyField, const String &listField, std::vector<Variant> &keys,
                               std::vector<String> &texts)
{
    // Both fields are fetched before anything is switched off, so a throw here leaves nothing to
    // undo.
    TDataSet *data = DataSet();
    TField *key = data->FieldByName(keyField);
    TField *list = data->FieldByName(listField);
    reading_ = true;
    data->DisableControls();
    const TBookmark place = data->GetBookmark();
    try {
        for (data->First(); !data->Eof(); data->Next()) {
            keys.push_back(key->AsVariant());
            texts.push_back(list->DisplayText());
        }
        if (!place.empty())
            data->GotoBookmark(place);
    } catch (...) {
        data->EnableControls();
        reading_ = false;
        throw;
    }
    // Controls come back on before reading_ is cleared, so notifications sent by this call are
    // still ignored.
    data->EnableControls();
    reading_ = false;
}

void TLookupListLink::LocateKey(const String &keyField, const Variant &key)
{
    if (Active() && !keyField.IsEmpty())
        DataSet()->Locate(keyField, key, {});
}

TDBLookupComboBox::TDBLookupComboBox(TComponent *AOwner) : TDBLookupControl<TComboBox>(AOwner)
{
    SetStyle(csDropDownList);
}

void TDBLookupComboBox::Change()
{
    // An item set by ShowKey must not count as a choice.
    if (source_ == Source::User)
        ChooseRow(ItemIndex());
}

TDBLookupListBox::TDBLookupListBox(TComponent *AOwner) : TDBLookupControl<TListBox>(AOwner) {}

void TDBLookupListBox::Click()
{
    if (source_ == Source::User && ItemChosen(this))
        ChooseRow(ItemIndex());
}
