/*
 * Maps abstract kinds to form classes and gives the forms their shared behaviour. RegisterForm
 * notes the pair here and hands the factory to the platform's class registry; CreateRegisteredForm
 * goes the other way, from kind to class name to class to a new form. The two registries have to
 * stay in step, so an entry leaves through UnregisterForm.
 */
#include "reportengine/repForms.h"

#include "platform/core/text.h"

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    String kind;
    String formClass;
};

std::vector<Entry> &formRegistry()
{
    // Built at the first call, so registrations made by static initialisers of other units find it
    // ready.
    static std::vector<Entry> entries;
    return entries;
}

std::vector<Entry>::iterator find(const String &kind)
{
    auto &entries = formRegistry();
    return std::find_if(entries.begin(), entries.end(), [&](const Entry &e) { return SameText(e.kind, kind); });
}

}  // namespace

TRepForm::TRepForm(TComponent *AOwner) : TForm(AOwner) {}

TRepForm::~TRepForm()
{
    fire(OnFormClose, this);
    fire(OnFormDestroy, this);
}

void TRepForm::SetLanguageIndex(int Value)
{
    // Stored before the hook runs, so Text already uses the new language there.
    languageIndex_ = Value;
    LanguageChanged();
}

void TRepForm::SetReport(TRepProducer *Value)
{
    report_ = Value;
    ReportAssigned();
}

void TRepForm::Activate()
{
    TForm::Activate();
    fire(OnActivation, this);
}

void RegisterForm(const String &Kind, const String &FormClass, TClassFactory Factory)
{
    // Keeps one entry per kind: the latest registration wins. It has to come before RegisterClass,
    // or registering the same class again would take the new registration away.
    UnregisterForm(Kind);
    RegisterClass(FormClass, std::move(Factory));
    formRegistry().push_back({Kind, FormClass});
}

void UnregisterForm(const String &Kind)
{
    const auto found = find(Kind);
    if (found == formRegistry().end())
        return;
    // Copied, because erase ends the entry that found points to.
    const String formClass = found->formClass;
    formRegistry().erase(found);
    // The class stays while another kind still makes it.
    if (std::none_of(formRegistry().begin(), formRegistry().end(),
                     [&](const auto &entry) { return SameText(entry.formClass, formClass); }))
        UnRegisterClass(formClass);
}

const TPersistentClass *GetFormClass(const String &Kind)
{
    const auto found = find(Kind);
    return found == formRegistry().end() ? nullptr : GetClass(found->formClass);
}

TRepForm *CreateRegisteredForm(const String &Kind, TComponent *Owner)
{
    const TPersistentClass *formClass = GetFormClass(Kind);
    return formClass ? dynamic_cast<TRepForm *>(formClass->Create(Owner)) : nullptr;
}
