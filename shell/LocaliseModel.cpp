#include "shell/LocaliseModel.h"

#include "shell/LanguageFile.h"

#include "platform/core/text.h"

#include <algorithm>

const std::array<const char *, LanguageCount> LanguageCodes = {"ba", "hr", "sr", "de", "it",
                                                               "es", "se", "po", "kr"};
const std::array<std::uint16_t, LanguageCount> LanguageIds = {
    0x041D, 0x0809, 0x0409, 0x0407, 0x0410, 0x080A, 0x041D, 0x0816, 0x0412};

namespace {
constexpr int MaxText = 255;

String cut(const String &text) { return text.Length() > MaxText ? Copy(text, 1, MaxText) : text; }
}  // namespace

int ExtractAccelerator(String &Text)
{
    // A doubled "&&" stands for the character itself and is passed over as a pair.
    for (int p = 1; p < Text.Length(); ++p) {
        if (Text[p] != u'&')
            continue;
        if (Text[p + 1] == u'&') {
            ++p;
            continue;
        }
        Delete(Text, p, 1);
        return p;
    }
    return 0;
}

// --- TItemString -----------------------------------------------------------------------------

TItemString::TItemString(const String &text) : Text(cut(text)) {}

// --- TCompInfo -------------------------------------------------------------------------------

TCompInfo::TCompInfo(TFormInfo *form) : form_(form ? form : static_cast<TFormInfo *>(this)) {}

TCompInfo::~TCompInfo()
{
    release(caption_);
    release(shortHint_);
    release(longHint_);
    for (Slot &s : items_)
        release(s);
}

TFormList *TCompInfo::model() const { return form_->Owner(); }

void TCompInfo::release(Slot &s)
{
    if (s.String)
        model()->dropUser(s.String, this);
    s.String = nullptr;
}

void TCompInfo::SetControl(TComponent *component) { control_ = component; }

TCompInfo::Slot *TCompInfo::slot(int number)
{
    return const_cast<Slot *>(static_cast<const TCompInfo *>(this)->slot(number));
}

const TCompInfo::Slot *TCompInfo::slot(int number) const
{
    switch (number) {
    case slotLongHint: return &longHint_;
    case slotShortHint: return &shortHint_;
    case slotCaption: return &caption_;
    default: return number >= 0 && number < ItemCount() ? &items_[size_t(number)] : nullptr;
    }
}

TItemString *TCompInfo::Item(int number) const
{
    const Slot *s = slot(number);
    return s ? s->String : nullptr;
}

String TCompInfo::GetText(int number) const
{
    const Slot *s = slot(number);
    if (!s || !s->String)
        return String();
    String text = s->String->Text;
    if (s->Accelerator >= 1 && s->Accelerator <= text.Length())
        Insert("&", text, s->Accelerator);
    return text;
}

void TCompInfo::SetText(int number, const String &text, bool extractAccelerator)
{
    if (number >= 0) {
        if (number > ItemCount())
            return;
        if (number == ItemCount())
            items_.push_back(Slot());
    }
    Slot *s = slot(number);
    if (!s)
        return;
    String value = text;
    if (extractAccelerator && (number == slotCaption || number >= 0))
        s->Accelerator = std::uint8_t(ExtractAccelerator(value));
    value = cut(value);
    if (s->String && s->String->Text == value)
        return;
    release(*s);
    if (!value.IsEmpty()) {
        s->String = model()->findOrAddString(value);
        s->String->Users.push_back(this);
    }
}

void TCompInfo::SetDefaultText(int number, const String &text, bool extractAccelerator)
{
    if (!Item(number))
        SetText(number, text, extractAccelerator);
}

void TCompInfo::LoadText(int number, const String &text, bool extractAccelerator)
{
    SetText(number, text, extractAccelerator);
    SetNew(number, false);
}

bool TCompInfo::IsNew(int number) const
{
    const Slot *s = slot(number);
    return s && s->New;
}

void TCompInfo::SetNew(int number, bool mark)
{
    if (Slot *s = slot(number))
        s->New = mark;
}

int TCompInfo::GetAccelerator(int number) const
{
    const Slot *s = slot(number);
    return s && number != slotShortHint && number != slotLongHint ? s->Accelerator : 0;
}

void TCompInfo::SetAccelerator(int number, int position)
{
    if (Slot *s = slot(number))
        s->Accelerator = std::uint8_t(position);
}

bool TCompInfo::HasTexts() const
{
    if (caption_.String || shortHint_.String || longHint_.String)
        return true;
    return std::any_of(items_.begin(), items_.end(), [](const Slot &s) { return s.String; });
}

void TCompInfo::MarkAllNew()
{
    caption_.New = shortHint_.New = longHint_.New = true;
    for (Slot &s : items_)
        s.New = true;
}

// --- TFormInfo -------------------------------------------------------------------------------

TFormInfo::TFormInfo(TFormList *owner) : TCompInfo(nullptr), owner_(owner) {}

TFormInfo::~TFormInfo()
{
    while (!components_.empty())
        RemoveComponent(components_.back());
}

TCompInfo *TFormInfo::AddComponent(TComponent *component)
{
    auto *record = new TCompInfo(this);
    components_.push_back(record);
    record->SetControl(component);
    return record;
}

void TFormInfo::RemoveComponent(TCompInfo *record)
{
    auto it = std::find(components_.begin(), components_.end(), record);
    if (it == components_.end())
        return;
    components_.erase(it);
    delete record;
}

TCompInfo *TFormInfo::FindComponent(const String &name) const
{
    for (TCompInfo *c : components_)
        if (c->Name == name)
            return c;
    return nullptr;
}

// --- TFormList -------------------------------------------------------------------------------

TFormList::~TFormList() { Clear(); }

void TFormList::Clear()
{
    while (!forms_.empty())
        RemoveForm(forms_.back());
    for (TItemString *s : strings_)
        delete s;
    strings_.clear();
}

TFormInfo *TFormList::AddForm(TForm *form)
{
    auto *record = new TFormInfo(this);
    forms_.push_back(record);
    record->SetControl(nullptr);
    (void)form;
    return record;
}

void TFormList::RemoveForm(TFormInfo *record)
{
    auto it = std::find(forms_.begin(), forms_.end(), record);
    if (it == forms_.end())
        return;
    forms_.erase(it);
    delete record;
}

TFormInfo *TFormList::FindForm(const String &className) const
{
    for (TFormInfo *f : forms_)
        if (f->ClassName == className)
            return f;
    return nullptr;
}

bool TFormList::LoadFromFile(const String &path) { return LoadLanguageFile(*this, path); }

bool TFormList::SaveToFile(const String &path) const { return SaveLanguageFile(*this, path); }

TItemString *TFormList::findOrAddString(const String &text)
{
    for (TItemString *s : strings_)
        if (s->Text == text)
            return s;
    strings_.push_back(new TItemString(text));
    return strings_.back();
}

void TFormList::dropUser(TItemString *string, TCompInfo *user)
{
    auto it = std::find(string->Users.begin(), string->Users.end(), user);
    if (it != string->Users.end())
        string->Users.erase(it);
    if (string->Users.empty()) {
        strings_.erase(std::find(strings_.begin(), strings_.end(), string));
        delete string;
    }
}

bool TFormList::PurgeUnbound(bool withForms)
{
    bool found = false;
    for (TFormInfo *form : std::vector<TFormInfo *>(forms_)) {
        if (!form->Control()) {
            if (withForms) {
                RemoveForm(form);
                found = true;
            }
            continue;
        }
        for (TCompInfo *c : std::vector<TCompInfo *>(form->Components())) {
            if (!c->Control()) {
                form->RemoveComponent(c);
                found = true;
            }
        }
    }
    return found;
}

TCompInfo *TFormList::FindCounterpart(const TCompInfo *record) const
{
    if (!record)
        return nullptr;
    const TFormInfo *form = record->FormRecord();
    if (record == form) {
        for (TFormInfo *f : forms_)
            if (f->Name == form->Name && f->ClassName == form->ClassName)
                return f;
        return nullptr;
    }
    for (TFormInfo *f : forms_)
        if (f->Name == form->Name)
            if (TCompInfo *c = f->FindComponent(record->Name))
                return c;
    return nullptr;
}

bool TFormList::Contains(const TCompInfo *record) const
{
    for (TFormInfo *f : forms_) {
        if (f == record)
            return true;
        const auto &cs = f->Components();
        if (std::find(cs.begin(), cs.end(), record) != cs.end())
            return true;
    }
    return false;
}
