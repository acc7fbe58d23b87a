#pragma once
// The date edits: TCustomDateEdit shows and takes a date in the order of the workstation's
// date format through an edit mask and checks it when the operator leaves it;
// TDBDateEdit binds it to a date-time field, and is checked so before a post of its row too.

#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/ui/maskedit.h"

#include <functional>
#include <memory>

class TDataSource;
class TField;
class TFieldDataLink;

enum TYearDigits { dyDefault, dyFour, dyTwo };
using TExecDateDialog = std::function<void(TObject *Sender, TDateTime &ADate, bool &Action)>;

class TCustomDateEdit : public TCustomMaskEdit {
public:
    explicit TCustomDateEdit(TComponent *AOwner);
    ~TCustomDateEdit() override;

    TExecDateDialog OnAcceptDate;
    bool DefaultToday = false;
    // Moves to the next control when the last digit of the date is typed.
    bool AutoExit = false;
    bool CheckOnExit = false;
    bool AlwaysEnable = false;
    char16_t BlanksChar() const { return blanksChar_; }
    void SetBlanksChar(char16_t value);
    TYearDigits YearDigits() const { return yearDigits_; }
    void SetYearDigits(TYearDigits value);
    // "DD/MM/YYYY" and its kin; "/" stands for the date separator.
    const String &DateFormat() const { return dateFormat_; }

    TDateTime GetDate() const;
    void SetDate(TDateTime value);
    virtual void ApplyDate(TDateTime value);
    virtual bool AcceptValue(Variant &Value);
    virtual void SetValue(const Variant &Value);
    virtual void UpdateMask();
    // Raises EConvertError "<text> nije validan datum!" and takes the focus back.
    void CheckValidDate();

    void DoExit() override;
    void KeyUp(WORD &key, TShiftState shift) override;
    void Change() override;

protected:
    bool fourDigitYear() const { return yearDigits_ != dyTwo; }
    TDateTime defaultDate() const;

    // Set while the exit check rewrites the text: no change notifications meanwhile.
    bool checking_ = false;

private:
    char16_t blanksChar_ = u' ';
    TYearDigits yearDigits_ = dyDefault;
    String dateFormat_;
    char16_t maskSeparator_ = 0;
};

class TDBDateEdit : public TCustomDateEdit {
public:
    explicit TDBDateEdit(TComponent *AOwner);
    ~TDBDateEdit() override;

    TDataSource *DataSource() const;
    void SetDataSource(TDataSource *value);
    const String &DataField() const;
    void SetDataField(const String &value);
    // The link's read-only switch; the edit itself is read-only while the link is not editing.
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    TField *GetField() const;
    TFieldDataLink *DataLink() const { return dataLink_.get(); }

    void ApplyDate(TDateTime value) override;
    void UpdateMask() override;
    bool EditCanModify() override;
    void Reset() override;
    // Cutting and pasting put the record into edit first, as typing does.
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    void KeyDown(WORD &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void DoExit() override;
    void Change() override;

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    void dataChange();
    void editingChange();
    void updateData();
    bool acceptDate();

    std::unique_ptr<TFieldDataLink> dataLink_;
};
