#pragma once
// The localisation model: one record per form class with one record per named component,
// and one string table in which equal texts are kept once. Slots: -3 long hint, -2 short
// hint, -1 caption, 0 and up the entries of the component's string list.

#include "platform/core/ansistring.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TComponent;
class TCustomForm;
class TForm;
class TCompInfo;
class TFormInfo;
class TFormList;

enum : int { slotLongHint = -3, slotShortHint = -2, slotCaption = -1 };

constexpr int LanguageCount = 9;
extern const std::array<const char *, LanguageCount> LanguageCodes;
extern const std::array<std::uint16_t, LanguageCount> LanguageIds;

// Removes the first single "&" of Text (not one of a doubled "&&", not a trailing one) and
// returns its 1-based position, or 0 when there is none.
int ExtractAccelerator(String &Text);

class TItemString {
public:
    explicit TItemString(const String &text);

    String Text;                     // at most 255 characters, without "&"
    std::vector<TCompInfo *> Users;  // once per slot that refers to the string

    // Changes the text for every user and applies the users to their open forms.
    void ChangeText(const String &text);
};

class TCompInfo {
public:
    explicit TCompInfo(TFormInfo *form);
    virtual ~TCompInfo();
    TCompInfo(const TCompInfo &) = delete;
    TCompInfo &operator=(const TCompInfo &) = delete;

    virtual void SetControl(TComponent *component);
    TComponent *Control() const { return control_; }
    TFormInfo *FormRecord() const { return form_; }

    String Name;
    String ClassName;

    TItemString *Item(int slot) const;
    String GetText(int slot) const;
    void SetText(int slot, const String &text, bool extractAccelerator);
    void SetDefaultText(int slot, const String &text, bool extractAccelerator);
    void LoadText(int slot, const String &text, bool extractAccelerator, bool applyNow);
    bool IsNew(int slot) const;
    void SetNew(int slot, bool mark);
    int GetAccelerator(int slot) const;
    void SetAccelerator(int slot, int position);
    int ItemCount() const { return int(items_.size()); }
    bool HasTexts() const;
    // Marks every slot new.
    void MarkAllNew();

    // Reads the texts of the bound component, then records the components it owns.
    bool Collect();
    // Writes the texts into one component of the bound form.
    void ApplyTo(TComponent *component);
    // Writes the texts into every open form of the record's class.
    void ApplyEverywhere();

protected:
    struct Slot {
        TItemString *String = nullptr;
        std::uint8_t Accelerator = 0;
        bool New = true;
    };

    Slot *slot(int number);
    const Slot *slot(int number) const;
    TFormList *model() const;
    void release(Slot &s);
    void releaseAll();

    TFormInfo *form_;
    TComponent *control_ = nullptr;
    Slot caption_, shortHint_, longHint_;
    std::vector<Slot> items_;

    friend class TItemString;
};

class TFormInfo : public TCompInfo {
public:
    explicit TFormInfo(TFormList *owner);
    ~TFormInfo() override;

    TFormList *Owner() const { return owner_; }
    const std::vector<TCompInfo *> &Components() const { return components_; }

    // Accepts only a form; a form without a window yet, or none, unbinds every record.
    void SetControl(TComponent *component) override;
    TCustomForm *BoundForm() const;

    TCompInfo *AddComponent(TComponent *component);
    void RemoveComponent(TCompInfo *record);
    TCompInfo *FindComponent(const String &name) const;
    // A new instance of a known form class takes the stored texts.
    void Bind(TCustomForm *form);

private:
    TFormList *owner_;
    std::vector<TCompInfo *> components_;
};

class TFormList {
public:
    TFormList();
    ~TFormList();
    TFormList(const TFormList &) = delete;
    TFormList &operator=(const TFormList &) = delete;

    std::uint16_t LanguageId = 0;
    bool Busy = false;

    const std::vector<TFormInfo *> &Forms() const { return forms_; }
    const std::vector<TItemString *> &Strings() const { return strings_; }
    int Count() const { return int(forms_.size()); }

    void Clear();
    TFormInfo *AddForm(TCustomForm *form);
    void RemoveForm(TFormInfo *record);
    TFormInfo *FindForm(const String &className) const;
    void CollectOpenForms();
    void ApplyToOpenForms();
    bool LoadFromFile(const String &path);
    bool SaveToFile(const String &path) const;
    bool PurgeUnbound(bool withForms);
    TCompInfo *FindCounterpart(const TCompInfo *record) const;
    bool Contains(const TCompInfo *record) const;

private:
    class BindingWatch;
    void watch(TComponent *component);
    void unbind(TComponent *component);

    TItemString *findOrAddString(const String &text);
    void dropUser(TItemString *string, TCompInfo *user);

    std::vector<TFormInfo *> forms_;
    std::vector<TItemString *> strings_;
    std::unique_ptr<BindingWatch> watch_;

    friend class TCompInfo;
    friend class TFormInfo;
};
