/*
 * Keeps the process-wide list of component classes, with one owned record for each, and tells
 * listeners when it changes. Other units call RegisterRepComponent, which goes through the hook to
 * RegisterComponentClass; that drops an earlier entry of the same name, registers the class for
 * creation by name and then adds the record. Removal runs through forget, which undoes all three
 * parts.
 */
#include "reportengine/repCmpReg.h"

#include "platform/core/errors.h"

#include <algorithm>

int TRepRegComponentClassList::AddObject(const String &S, TObject *AObject)
{
    const int index = TStringList::AddObject(S, AObject);
    // Told after the change, so listeners that read the list find the new entry in it.
    notify();
    return index;
}

void TRepRegComponentClassList::Delete(int Index)
{
    // Removes the entry only. Its record has to be freed by the caller beforehand, as forget does,
    // because the index no longer leads to it afterwards.
    TStringList::Delete(Index);
    notify();
}

void TRepRegComponentClassList::AddListener(const void *Listener, std::function<void()> Changed)
{
    listeners_.emplace_back(Listener, std::move(Changed));
}

void TRepRegComponentClassList::RemoveListener(const void *Listener)
{
    std::erase_if(listeners_, [Listener](const auto &entry) { return entry.first == Listener; });
}

void TRepRegComponentClassList::notify()
{
    // Walks a copy, because a listener may add or remove listeners while it is being called, which
    // would invalidate the iteration.
    for (const auto &listener : std::vector(listeners_))
        listener.second();
}

namespace {

// Owns the list and its records until the program ends.
struct Registry {
    TRepRegComponentClassList list;

    ~Registry()
    {
        // The hooks go first: a unit that registers or unregisters through them later in the
        // shutdown gets the exception instead of a destroyed list.
        RegisterComponentClassHook = nullptr;
        UnregisterComponentClassHook = nullptr;
        for (int i = 0; i < list.Count(); ++i)
            delete list.Objects(i);
    }
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// Frees the record of a registered class and forgets the class; false when it is not there.
bool forget(const String &className)
{
    TRepRegComponentClassList *list = GetRegisteredComponents();
    const int index = list->IndexOf(className);
    if (index < 0)
        return false;
    delete list->Objects(index);
    list->Delete(index);
    UnRegisterClass(className);
    return true;
}

}  // namespace

// Both hooks start with constant addresses, so they are set before the initializers of other units
// run.
TRepRegisterComponentHook RegisterComponentClassHook = &RegisterComponentClass;
TRepUnregisterComponentHook UnregisterComponentClassHook = &UnregisterComponentClass;

TRepRegComponentClassList *GetRegisteredComponents() { return &registry().list; }

void RegisterComponentClass(const TPersistentClass &ComponentClass, const String &ToolbarName, int ToolbarPosition,
                            int Instance, const String &Hint, int HintIndex)
{
    // Replacing a class gives listeners two notices, one for the deletion and one for the
    // addition.
    forget(ComponentClass.ClassName);
    auto *record = new TRepRegComponent;
    record->ComponentClass = ComponentClass;
    record->ToolbarName = ToolbarName;
    record->ToolbarPosition = ToolbarPosition;
    record->Instance = Instance;
    record->Hint = Hint;
    record->HintIndex = HintIndex;
    // Registered before the list changes, so a listener that hears of the addition can already
    // create the class by name.
    RegisterClass(ComponentClass.ClassName, ComponentClass.Create);
    GetRegisteredComponents()->AddObject(ComponentClass.ClassName, record);
}

void UnregisterComponentClass(const TPersistentClass &ComponentClass) { forget(ComponentClass.ClassName); }

void RegisterRepComponent(const TPersistentClass &ComponentClass, const String &ToolbarName, int ToolbarPosition,
                          int HintIndex)
{
    if (!RegisterComponentClassHook)
        throw EComponentError("Unable to register component classes.");
    RegisterComponentClassHook(ComponentClass, ToolbarName, ToolbarPosition, 0, String(), HintIndex);
}

void UnregisterRepComponent(const TPersistentClass &ComponentClass)
{
    if (!UnregisterComponentClassHook)
        throw EComponentError("Unable to register component classes.");
    UnregisterComponentClassHook(ComponentClass);
}
