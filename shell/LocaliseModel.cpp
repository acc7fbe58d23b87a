/*
 * Keeps the texts of the program's forms in memory, reads them from live components and writes
 * them back. A TFormList owns the form records and the shared strings; each form record owns the
 * records of its components, and a slot points at a TItemString whose Users list points back.
 * Collect fills only slots without a text, so stored texts win over those on screen.
 * ApplyEverywhere finds open forms by class name and hands over to ApplyTo and writeTexts. A
 * string lives as long as a slot refers to it, so records have to go before the string table.
 */
#include "shell/LocaliseModel.h"

#include "shell/LanguageFile.h"
#include "shell/LocaliseProps.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"

#include <algorithm>

const std::array<const char *, LanguageCount> LanguageCodes = {"ba", "hr", "sr", "de", "it", "es", "se", "po", "kr"};
const std::array<std::uint16_t, LanguageCount> LanguageIds = {0x041D, 0x0809, 0x0409, 0x0407, 0x0410,
                                                              0x080A, 0x041D, 0x0816, 0x0412};

namespace {
// A position in a text of this length still fits the one-byte Accelerator of a slot.
constexpr int MaxText = 255;

String cut(const String &text) { return text.Length() > MaxText ? Copy(text, 1, MaxText) : text; }

// Records are owned by the list that holds them.
template <typename Record>
void removeAndFree(std::vector<Record *> &records, Record *record)
{
    auto it = std::find(records.begin(), records.end(), record);
    if (it == records.end())
        return;
    // Taken out before it is deleted, so the list holds no dead pointer while the record's
    // destructor runs. A record that is not in the list is left alone and not freed.
    records.erase(it);
    delete record;
}

// A caption worth translating: not empty, not a separator, not a number, and one the language
// file can hold: a sign outside its code page (a button's "▲") would come back as "?".
bool isText(const String &caption)
{
    long double number;
    const std::u16string &letters = caption.utf16();
    return !caption.IsEmpty() && caption != String("-") && !TryStrToFloat(caption, number) &&
           std::all_of(letters.begin(), letters.end(), InCp1250);
}

// A maximised MDI child takes new texts only half: it gets its system menu again, is laid
// out again at its client size and is drawn anew.
void refreshMaximisedChild(TCustomForm *form)
{
    if (form->FormStyle() != fsMDIChild || form->WindowState() != wsMaximized)
        return;
    form->SetBorderIcons(form->BorderIcons() + TBorderIcons{biSystemMenu});
    form->Realign();
    form->Repaint();
}

}  // namespace

// Unbinds the records of a component that is being freed.
class TFormList::BindingWatch : public TComponent {
public:
    explicit BindingWatch(TFormList *model) : TComponent(nullptr), model_(model) {}

protected:
    void Notification(TComponent *component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove)
            model_->unbind(component);
    }

private:
    TFormList *model_;
};

// The loop ends one short of the last character, which is why a trailing "&" stays. "Save &&
// E&xit" passes over the pair at 6 and 7, loses the "&" at 10 and returns 10; GetText restores it
// by inserting at the same place.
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

// The shared string is changed in place, so its slots keep their pointers. Only the accelerator
// lives in the slots and has to be handed on.
void TItemString::ChangeText(const String &text)
{
    String value = text;
    const int accelerator = ExtractAccelerator(value);
    Text = cut(value);
    // Users names a record once per slot, so it is reduced to distinct records: one with this text
    // in two entries is applied once, not twice.
    std::vector<TCompInfo *> users;
    for (TCompInfo *user : Users)
        if (std::find(users.begin(), users.end(), user) == users.end())
            users.push_back(user);
    for (TCompInfo *user : users) {
        for (int slot = slotLongHint; slot < user->ItemCount(); ++slot) {
            if (user->Item(slot) == this) {
                user->SetAccelerator(slot, accelerator);
                break;
            }
        }
        user->ApplyEverywhere();
    }
}

// --- TCompInfo -------------------------------------------------------------------------------

TCompInfo::TCompInfo(TFormInfo *form) : form_(form) {}

// For a component record, form_ must still be alive here, since release reaches the model through
// it.
TCompInfo::~TCompInfo() { releaseAll(); }

void TCompInfo::releaseAll()
{
    release(caption_);
    release(shortHint_);
    release(longHint_);
    for (Slot &s : items_)
        release(s);
}

TFormList *TCompInfo::model() const { return form_->Owner(); }

// dropUser may delete the string, so the pointer is cleared at once. A slot without a string never
// asks for the model, which lets releaseAll run a second time without effect.
void TCompInfo::release(Slot &s)
{
    if (s.String)
        model()->dropUser(s.String, this);
    s.String = nullptr;
}

// Watching the component gets control_ cleared when it is freed. Null unbinds the record but keeps
// its texts.
void TCompInfo::SetControl(TComponent *component)
{
    control_ = component;
    if (component)
        model()->watch(component);
}

TCompInfo::Slot *TCompInfo::slot(int number)
{
    return const_cast<Slot *>(static_cast<const TCompInfo *>(this)->slot(number));
}

// Numbers outside -3 to ItemCount() - 1 give null, which callers have to check. A pointer to an
// entry is good only until items_ grows.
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
    // 0 means no accelerator, and a position beyond the text is ignored. "Exit" with 2 gives
    // "E&xit".
    if (s->Accelerator >= 1 && s->Accelerator <= text.Length())
        Insert("&", text, s->Accelerator);
    return text;
}

// Entries have to be filled in order: a number equal to ItemCount() appends one slot, a greater
// one is ignored. An empty text still leaves its slot in place, so later entries keep their
// numbers.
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
    // The accelerator has been stored by now, so going from "E&xit" to "Ex&it" changes only the
    // slot and keeps the shared string.
    if (s->String && s->String->Text == value)
        return;
    // The old string may be deleted here if this was its last slot. The new one gets one Users
    // entry for this slot, to match the one that dropUser takes away.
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

// SetText comes first because it may append the entry whose mark is then cleared; a fresh slot
// starts out as new.
void TCompInfo::LoadText(int number, const String &text, bool extractAccelerator, bool applyNow)
{
    SetText(number, text, extractAccelerator);
    SetNew(number, false);
    if (applyNow)
        ApplyEverywhere();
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
    // Hints have no accelerator: like slots that do not exist they report 0, and SetAccelerator
    // ignores them.
    return s && number != slotShortHint && number != slotLongHint ? s->Accelerator : 0;
}

void TCompInfo::SetAccelerator(int number, int position)
{
    Slot *s = slot(number);
    if (s && number != slotShortHint && number != slotLongHint)
        s->Accelerator = std::uint8_t(position);
}

// An entry may exist without a string, so a positive ItemCount() alone does not mean there is a
// text.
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

// The result tells only whether this component has texts of its own; each component it owns is
// judged by its own Collect. All their records land in one flat list at the form record, however
// deep the nesting.
bool TCompInfo::Collect()
{
    if (!control_)
        return false;
    ClassName = control_->ClassName();
    bool found = false;
    if (auto *form = dynamic_cast<TCustomForm *>(control_)) {
        const String caption = form->Caption();
        if (!caption.IsEmpty())
            SetDefaultText(slotCaption, caption, true);
        found = !caption.IsEmpty();
    } else if (!control_->Name().IsEmpty() && IsLocalisable(control_)) {
        const TTextParts parts = LocalisedParts(control_);
        String caption;
        if (parts.Caption && ReadCaption(control_, caption) && isText(caption)) {
            SetDefaultText(slotCaption, caption, true);
            found = true;
        }
        const String hint = parts.Hint ? ReadHint(control_) : String();
        if (!hint.IsEmpty()) {
            // "Open|Opens a file" has its bar at 5, giving "Open" and "Opens a file". Without a
            // bar the long part is empty and nothing is stored for it; "Open|Open" keeps only the
            // short hint.
            const int bar = Pos("|", hint);
            const String shortHint = bar > 0 ? Copy(hint, 1, bar - 1) : hint;
            const String longHint = bar > 0 ? Copy(hint, bar + 1, hint.Length()) : String();
            SetDefaultText(slotShortHint, shortHint, false);
            if (longHint != shortHint)
                SetDefaultText(slotLongHint, longHint, false);
            found = true;
        }
        if (parts.Items) {
            // Entries do not pass through isText: numbers and empty ones are recorded too, so that
            // slot numbers match positions and the count agrees when WriteItems compares it.
            const std::vector<String> items = ReadItems(control_);
            for (size_t i = 0; i < items.size(); ++i)
                SetDefaultText(int(i), items[i], true);
            found = found || !items.empty();
        }
    }
    Name = found ? control_->Name() : String();

    TComponent *owner = control_;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TCompInfo *record = form_->AddComponent(owner->Components(i));
        if (!record->Collect())
            form_->RemoveComponent(record);
    }
    return found;
}

namespace {

// Writes a record's texts into one component, as the Tag allows.
void writeTexts(const TCompInfo *record, TComponent *component)
{
    // A form takes only its caption. Here and below an empty caption or hint is not written, so a
    // missing text leaves the component's present one as it is.
    if (auto *form = dynamic_cast<TCustomForm *>(component)) {
        if (!record->GetText(slotCaption).IsEmpty())
            form->SetCaption(record->GetText(slotCaption));
        return;
    }
    if (!IsLocalisable(component))
        return;
    const TTextParts parts = LocalisedParts(component);
    if (parts.Caption && !record->GetText(slotCaption).IsEmpty())
        WriteCaption(component, record->GetText(slotCaption));
    const String shortHint = record->GetText(slotShortHint);
    const String longHint = record->GetText(slotLongHint);
    // A long hint alone is written as "|long", which Collect splits back into an empty short hint
    // and the same long one.
    if (parts.Hint && !(shortHint.IsEmpty() && longHint.IsEmpty()))
        WriteHint(component, longHint.IsEmpty() ? shortHint : shortHint + "|" + longHint);
    if (!parts.Items || record->ItemCount() == 0)
        return;
    std::vector<String> texts;
    for (int i = 0; i < record->ItemCount(); ++i)
        texts.push_back(record->GetText(i));
    // A combo box or list box keeps its selection, and a combo box with no entry chosen the text
    // in its edit box ("Izaberi vrstu"); the combo box's OnChange stays quiet.
    auto *combo = dynamic_cast<TComboBox *>(component);
    auto *list = dynamic_cast<TCustomListBox *>(component);
    const int index = combo ? combo->ItemIndex() : list ? list->ItemIndex() : -1;
    const String typed = combo && index < 0 ? combo->Text() : String();
    TNotifyEvent onChange;
    if (combo)
        std::swap(onChange, combo->OnChange);
    WriteItems(component, texts);
    if (combo) {
        combo->SetItemIndex(index);
        if (index < 0)
            combo->SetText(typed);
        std::swap(onChange, combo->OnChange);
    } else if (list) {
        list->SetItemIndex(index);
    }
}

}  // namespace

// Does nothing unless the form record is bound and the component is that form or directly owned by
// it. If its Tag refers to another component, that one is offered the same texts, subject to its
// own Tag.
void TCompInfo::ApplyTo(TComponent *component)
{
    TCustomForm *form = form_->BoundForm();
    if (!component || !form || (component != form && component->Owner() != form))
        return;
    writeTexts(this, component);
    if (TComponent *other = TagReference(component))
        writeTexts(this, other);
}

// A component is looked up by Name within each form of the class; a form without it is passed
// over. What is found still has to meet ApplyTo's conditions.
void TCompInfo::ApplyEverywhere()
{
    for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
        TCustomForm *form = Screen->Forms(i);
        if (form->ClassName() != form_->ClassName)
            continue;
        if (this == form_) {
            refreshMaximisedChild(form);
            ApplyTo(form);
        } else if (TComponent *component = form->FindComponent(Name))
            ApplyTo(component);
    }
}

// --- TFormInfo -------------------------------------------------------------------------------

// A form's record is its own form record; it becomes one only once it is constructed.
TFormInfo::TFormInfo(TFormList *owner) : TCompInfo(nullptr), owner_(owner) { form_ = this; }

// Its texts are released here, while it can still tell its model.
TFormInfo::~TFormInfo()
{
    // Components go first because their slots reach the model through this record. Once the base
    // destructor runs, owner_ is gone, so this record's own slots must be empty before that.
    while (!components_.empty())
        RemoveComponent(components_.back());
    releaseAll();
}

void TFormInfo::SetControl(TComponent *component)
{
    auto *form = dynamic_cast<TCustomForm *>(component);
    if (component && !form)
        return;
    TCompInfo::SetControl(form);
    if (!form || !form->HandleAllocated())
        for (TCompInfo *c : components_)
            c->SetControl(nullptr);
}

// The static cast holds because SetControl lets only a form or null into the binding.
TCustomForm *TFormInfo::BoundForm() const { return static_cast<TCustomForm *>(Control()); }

void TFormInfo::Bind(TCustomForm *form)
{
    // Binding comes first, since ApplyTo compares each component's owner with the bound form.
    SetControl(form);
    if (!GetText(slotCaption).IsEmpty())
        form->SetCaption(GetText(slotCaption));
    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent *component = form->Components(i);
        TCompInfo *record = FindComponent(component->Name());
        if (record)
            record->SetControl(component);
        else
            record = AddComponent(component);
        // Collect adds the texts the record does not have yet, then ApplyTo writes the merged set
        // back.
        if (record->Collect())
            record->ApplyTo(component);
        else
            RemoveComponent(record);
    }
    // Done last, so that a maximised child is laid out and drawn with its new texts.
    refreshMaximisedChild(form);
}

TCompInfo *TFormInfo::AddComponent(TComponent *component)
{
    auto *record = new TCompInfo(this);
    components_.push_back(record);
    record->SetControl(component);
    return record;
}

void TFormInfo::RemoveComponent(TCompInfo *record) { removeAndFree(components_, record); }

TCompInfo *TFormInfo::FindComponent(const String &name) const
{
    for (TCompInfo *c : components_)
        if (c->Name == name)
            return c;
    return nullptr;
}

// --- TFormList -------------------------------------------------------------------------------

TFormList::TFormList() : watch_(std::make_unique<BindingWatch>(this)) {}

TFormList::~TFormList() { Clear(); }

void TFormList::watch(TComponent *component) { component->FreeNotification(watch_.get()); }

// Unbinding a form clears its component records as well. The search does not stop at a match, as
// more than one record may hold the component.
void TFormList::unbind(TComponent *component)
{
    for (TFormInfo *form : forms_) {
        if (form->Control() == component)
            form->SetControl(nullptr);
        for (TCompInfo *c : form->Components())
            if (c->Control() == component)
                c->SetControl(nullptr);
    }
}

void TFormList::CollectOpenForms()
{
    // Earlier records are thrown away, so no stored text can win over what is on screen.
    Clear();
    for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
        TFormInfo *record = AddForm(Screen->Forms(i));
        if (!record->Collect())
            RemoveForm(record);
    }
}

void TFormList::ApplyToOpenForms()
{
    // Components come before their form, because the form's own ApplyEverywhere refreshes a
    // maximised child, which then shows the new texts.
    for (TFormInfo *form : forms_) {
        for (TCompInfo *c : form->Components())
            c->ApplyEverywhere();
        form->ApplyEverywhere();
    }
}

void TFormList::Clear()
{
    // Deleting the forms releases their strings one by one and needs the table intact; the loop
    // below frees whatever is left.
    while (!forms_.empty())
        RemoveForm(forms_.back());
    for (TItemString *s : strings_)
        delete s;
    strings_.clear();
}

// Only the binding is set. ClassName stays empty until Collect or the caller fills it in, and
// FindForm cannot find the record by class before that.
TFormInfo *TFormList::AddForm(TCustomForm *form)
{
    auto *record = new TFormInfo(this);
    forms_.push_back(record);
    record->SetControl(form);
    return record;
}

void TFormList::RemoveForm(TFormInfo *record) { removeAndFree(forms_, record); }

TFormInfo *TFormList::FindForm(const String &className) const
{
    for (TFormInfo *f : forms_)
        if (f->ClassName == className)
            return f;
    return nullptr;
}

bool TFormList::LoadFromFile(const String &path) { return LoadLanguageFile(*this, path); }

bool TFormList::SaveToFile(const String &path) const { return SaveLanguageFile(*this, path); }

// The text has to be cut already, or an equal string would be missed: the table holds cut texts. A
// new string has no users until the caller adds itself.
TItemString *TFormList::findOrAddString(const String &text)
{
    for (TItemString *s : strings_)
        if (s->Text == text)
            return s;
    strings_.push_back(new TItemString(text));
    return strings_.back();
}

// Removes a single entry, as a record with the text in two slots is listed twice. After the last
// one the string is deleted, and the caller must not use its pointer again.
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
    // Both loops run over copies, because removing a record changes the list. Without withForms an
    // unbound form is passed over together with its components, so its texts survive.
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

// A form must agree in name and class. A component is searched by name in each form record that
// bears its form's name, until one has it; its class is not compared.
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

// Compares addresses only and does not read the record itself.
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
