/*
 * Implements the object base: class names from runtime type information, assignment by double
 * dispatch, and components that own other components. An owner deletes what it owns, while free
 * notifications link components that merely refer to each other, so each hears when the other goes
 * away. Notification carries insertions and removals down the ownership tree. Loading runs from
 * BeginLoad through EndRead to EndLoad, tracked by state flags that components created under the
 * load root pick up in their constructor.
 */
#include "platform/core/object.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <utility>
#include <typeinfo>

String ClassNameOf(const std::type_info &type)
{
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used.
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the part after the last "::" is kept, so "ui::TPanel" becomes "TPanel".
    const size_t colon = name.rfind("::");
    if (colon != std::string::npos)
        name.erase(0, colon + 2);
    return String(name);
}

String TObject::ClassName() const { return ClassNameOf(typeid(*this)); }

// --- TPersistent ----------------------------------------------------------------------------

void TPersistent::Assign(TPersistent *Source)
{
    // A class that does not know the source hands over to the source's AssignTo. The default
    // AssignTo raises the error on the destination, so the message names both classes.
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent *Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent *Source) const
{
    const String sourceName = Source ? Source->ClassName() : String("nil");
    throw EConvertError(Format(PlatformText::AssignError, {sourceName, ClassName()}));
}

String TPersistent::GetNamePath() const { return ClassName(); }

// --- TComponent -----------------------------------------------------------------------------

bool IsValidIdent(const String &name)
{
    const auto &u = name.utf16();
    if (u.empty())
        return false;
    // Only ASCII letters, digits and the underscore pass, and a digit may not come first.
    auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; };
    if (!letter(u[0]))
        return false;
    return std::all_of(u.begin() + 1, u.end(), [&](char16_t c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

void *TObject::operator new(std::size_t size) { return ::operator new(size); }

void TObject::operator delete(void *memory) { ::operator delete(memory); }

// A destroying delete runs before the destructor, so BeforeDestruction still sees the complete
// object with its overrides in force. The memory address must also be taken first, because the
// dynamic type is gone once the destructor has run.
void TObject::operator delete(TObject *object, std::destroying_delete_t)
{
    object->BeforeDestruction();
    void *memory = dynamic_cast<void *>(object);  // where the most derived object starts
    object->~TObject();
    ::operator delete(memory);
}

namespace {
// Set by LoadNextConstructed; the next TComponent constructor takes it.
thread_local bool loadNext = false;
}  // namespace

void TComponent::LoadNextConstructed() { loadNext = true; }

TComponent::TComponent(TComponent *AOwner)
{
    // The flag is cleared as it is read, so it marks one component only and not those its derived
    // constructor goes on to create. It is kept per thread.
    if (std::exchange(loadNext, false))
        state_ = csLoading | csReading;
    if (AOwner) {
        AOwner->InsertComponent(this);
        // Only the topmost component being read passes its loading state on; an owner nested below
        // it does not.
        if (AOwner->isLoadRoot())
            state_ |= csLoading | csReading;
    }
}

bool TComponent::isLoadRoot() const { return (state_ & csReading) && !(owner_ && owner_->state_ & csReading); }

TComponent::~TComponent()
{
    // The order matters: the whole subtree is flagged first, then linked components are told, then
    // owned ones are deleted, and the owner lets go last.
    Destroying();
    notifyFreeNotifies();
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::notifyFreeNotifies()
{
    // The entry is taken off before the call, so the loop advances whatever the handler does. The
    // explicit removal afterwards clears the back link even if an override of Notification does
    // not call the base.
    while (!freeNotifies_.empty()) {
        TComponent *other = freeNotifies_.back();
        freeNotifies_.pop_back();
        other->Notification(this, opRemove);
        other->RemoveFreeNotification(this);
    }
}

TComponent *TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError(Format(PlatformText::ListIndexError, {index}));
    return components_[size_t(index)];
}

int TComponent::ComponentIndex() const
{
    if (!owner_)
        return -1;
    const auto &list = owner_->components_;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

TComponent *TComponent::FindComponent(const String &name) const
{
    // Several components may be unnamed, so an empty name finds nothing. The search ignores case
    // and covers direct components only.
    if (name.IsEmpty())
        return nullptr;
    for (TComponent *c : components_)
        if (SameText(c->name_, name))
            return c;
    return nullptr;
}

void TComponent::SetName(const String &newName)
{
    if (name_ == newName)
        return;
    if (!newName.IsEmpty() && !IsValidIdent(newName))
        throw EComponentError(Format(PlatformText::InvalidName, {newName}));
    // The owner checks the new name against its other components before it is stored, so a refused
    // rename keeps the old name.
    if (owner_)
        owner_->ValidateRename(this, name_, newName);
    else
        ValidateRename(nullptr, name_, newName);
    name_ = newName;
}

void TComponent::ValidateRename(TComponent *AComponent, const String &curName, const String &newName)
{
    // A change of case alone, such as "Edit1" to "EDIT1", skips the search.
    if (AComponent && !newName.IsEmpty() && !SameText(curName, newName)) {
        TComponent *existing = FindComponent(newName);
        if (existing && existing != AComponent)
            throw EComponentError(Format(PlatformText::DuplicateName, {newName}));
    }
}

void TComponent::InsertComponent(TComponent *component)
{
    // A component has one owner at a time, so it leaves the old one first. The name check comes
    // before the list is changed, and the notification after, when the component is already in
    // place.
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    ValidateRename(component, String(), component->name_);
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent *component)
{
    // Sent while the component is still in the list and still has its owner, so it hears of its
    // own removal too.
    Notification(component, opRemove);
    const auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end())
        components_.erase(it);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents()
{
    // Deletes in reverse order of insertion. Removing first clears the owner, so the destructor
    // does not call back into this list, and rereading the back each time tolerates handlers that
    // change it.
    while (!components_.empty()) {
        TComponent *last = components_.back();
        RemoveComponent(last);
        delete last;
    }
}

void TComponent::Destroying() { setStateOnTree(csDestroying, true); }

// Reaches every level of ownership, unlike BeginLoad and EndRead, which touch this component and
// its direct ones.
void TComponent::setStateOnTree(TComponentState flags, bool on)
{
    state_ = on ? state_ | flags : state_ & ~flags;
    for (TComponent *c : components_)
        c->setStateOnTree(flags, on);
}

void TComponent::SetDesigning(bool designing) { setStateOnTree(csDesigning, designing); }

void TComponent::BeginLoad()
{
    state_ |= csLoading | csReading;
    for (TComponent *c : components_)
        c->state_ |= csLoading | csReading;
}

void TComponent::EndRead()
{
    // Only the reading flag goes; csLoading stays until Loaded clears it.
    state_ &= ~TComponentState(csReading);
    for (TComponent *c : components_)
        c->state_ &= ~TComponentState(csReading);
}

void TComponent::EndLoad()
{
    EndRead();
    // Loaded may be overridden and add components, which would invalidate iterators into the live
    // list, so a copy is walked. This component's own Loaded comes last, once its parts are ready.
    const std::vector<TComponent *> owned = components_;
    for (TComponent *c : owned)
        c->Loaded();
    Loaded();
}

void TComponent::Loaded() { state_ &= ~TComponentState(csLoading); }

void TComponent::FreeNotification(TComponent *component)
{
    if (!component || component == this)
        return;
    // The link is made on both sides, each at most once, so whichever component dies first can
    // tell the other.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
    state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent *component)
{
    std::erase(freeNotifies_, component);
    std::erase(component->freeNotifies_, this);
}

void TComponent::Notification(TComponent *AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent) {
        if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) != freeNotifies_.end())
            RemoveFreeNotification(AComponent);
    }
    // Every component of an owner hears of its siblings' removal.
    for (int i = ComponentCount() - 1; i >= 0; --i)
        if (i < ComponentCount())
            components_[size_t(i)]->Notification(AComponent, Operation);
}
