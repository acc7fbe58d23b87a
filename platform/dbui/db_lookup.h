#pragma once
// The lookup controls: a combo box and a list box that offer the rows of another data set (the
// list source), show each row's ListField and stand for its KeyField. KeyValue is the key of the
// chosen row; with a DataField, the control shows the row whose key the field holds and writes
// the chosen row's key into the field at once. A changed key also moves the list data set to
// its row, so that controls on the list source follow the choice.

#include "platform/dbui/field_control.h"

#include <functional>
#include <vector>

// The link to the list source: it reads the list's rows again whenever the list data set opens
// or its data change, but not when it only scrolls.
class TLookupListLink : public TDataLink {
public:
    std::function<void()> OnListChange;

    // The key and list texts of every row; the list data set's position is kept.
    void ReadRows(const String &keyField, const String &listField, std::vector<Variant> &keys,
                  std::vector<String> &texts);
    // Moves the list data set to the row with the key (when there is one).
    void LocateKey(const String &keyField, const Variant &key);

protected:
    void ActiveChanged() override { changed(); }
    void DataSetChanged() override { changed(); }
    void LayoutChanged() override { changed(); }
    void DataSetScrolled(int) override {}

private:
    void changed();
    bool reading_ = false;
};

template <class Base>
class TDBLookupControl : public TFieldWinControl<Base> {
public:
    explicit TDBLookupControl(TComponent *AOwner) : TFieldWinControl<Base>(AOwner)
    {
        listLink_.OnListChange = [this] { LoadList(); };
    }
    ~TDBLookupControl() override { listLink_.OnListChange = nullptr; }

    TDataSource *ListSource() const { return listLink_.DataSource(); }
    void SetListSource(TDataSource *value) { listLink_.SetDataSource(value); }
    const String &KeyField() const { return keyField_; }
    void SetKeyField(const String &value)
    {
        keyField_ = value;
        LoadList();
    }
    const String &ListField() const { return listField_; }
    void SetListField(const String &value)
    {
        listField_ = value;
        LoadList();
    }
    const Variant &KeyValue() const { return keyValue_; }
    // Shows the row with this key (none when no row has it).
    void SetKeyValue(const Variant &value)
    {
        keyValue_ = value;
        ShowKey();
        if (!VarIsNullOrEmpty(value))
            listLink_.LocateKey(keyField_, value);
    }

protected:
    using Source = typename TFieldControl<Base>::Source;

    void DataChange() override
    {
        const TField *field = this->link_.Field();
        if (field)
            SetKeyValue(field->AsVariant());
        else
            ShowKey();
    }

    // The user chose row `index` of the list.
    void ChooseRow(int index)
    {
        if (index < 0 || index >= int(keys_.size()))
            return;
        if (this->link_.Field()) {
            if (!this->EditForUser()) {
                ShowKey();
                return;
            }
            this->link_.Field()->SetAsVariant(keys_[size_t(index)]);
        } else {
            SetKeyValue(keys_[size_t(index)]);
        }
        Base::Click();
    }

private:
    void LoadList()
    {
        keys_.clear();
        texts_.clear();
        if (listLink_.Active() && !keyField_.IsEmpty() && !listField_.IsEmpty())
            listLink_.ReadRows(keyField_, listField_, keys_, texts_);
        TStrings *items = this->Items();
        items->BeginUpdate();
        items->Clear();
        for (const String &text : texts_)
            items->Add(text);
        items->EndUpdate();
        ShowKey();
    }

    void ShowKey()
    {
        int index = -1;
        if (!VarIsNullOrEmpty(keyValue_))
            for (size_t i = 0; i < keys_.size() && index < 0; ++i)
                if (!VarIsNullOrEmpty(keys_[i]) && keys_[i] == keyValue_)
                    index = int(i);
        this->SetItemIndex(index);
    }

    TLookupListLink listLink_;
    String keyField_;
    String listField_;
    Variant keyValue_ = Null;
    std::vector<Variant> keys_;
    std::vector<String> texts_;
};

class TDBLookupComboBox : public TDBLookupControl<TComboBox> {
public:
    explicit TDBLookupComboBox(TComponent *AOwner);
    void Change() override;
};

class TDBLookupListBox : public TDBLookupControl<TListBox> {
public:
    explicit TDBLookupListBox(TComponent *AOwner);
    void Click() override;
};
