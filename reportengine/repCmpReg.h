#pragma once
// The report component classes a designer offers on its tool bars, one entry per class name.
// The engine fills the list when it starts (repComponent.cpp); registering a class also makes
// stored layouts able to create it. Other units register through the hooks, so that a program
// without this unit refuses plainly instead of losing the classes.

#include "platform/core/lists.h"
#include "platform/core/rtti.h"

#include <functional>
#include <memory>
#include <vector>

// One registered class: where it sits on which tool bar, and its hint (a message number of the
// language block, or the text when there is none).
class TRepRegComponent : public TObject {
public:
    TPersistentClass ComponentClass;
    String ToolbarName;
    int ToolbarPosition = 0;
    int HintIndex = 0;
    String Hint;
    int Instance = 0;
};

// The registered classes by name, each carrying its TRepRegComponent. Listeners hear every
// addition and deletion.
class TRepRegComponentClassList : public TStringList {
public:
    int AddObject(const String &S, TObject *AObject) override;
    void Delete(int Index) override;

    void AddListener(const void *Listener, std::function<void()> Changed);
    void RemoveListener(const void *Listener);

private:
    void notify();

    std::vector<std::pair<const void *, std::function<void()>>> listeners_;
};

// The class reference of a component class: its name and how to make one.
template <typename T>
TPersistentClass ComponentClassOf()
{
    return {ClassNameOf(typeid(T)), [](TComponent *owner) -> TPersistent * { return new T(owner); }};
}

// The process's list, made on first use.
TRepRegComponentClassList *GetRegisteredComponents();
// Replaces an earlier registration of the same class name.
void RegisterComponentClass(const TPersistentClass &ComponentClass, const String &ToolbarName, int ToolbarPosition,
                            int Instance, const String &Hint, int HintIndex);
void UnregisterComponentClass(const TPersistentClass &ComponentClass);

// The engine's registration hooks, installed by this unit.
using TRepRegisterComponentHook = void (*)(const TPersistentClass &, const String &, int, int, const String &, int);
using TRepUnregisterComponentHook = void (*)(const TPersistentClass &);
extern TRepRegisterComponentHook RegisterComponentClassHook;
extern TRepUnregisterComponentHook UnregisterComponentClassHook;

// Registration as other units do it: through the hooks, EComponentError "Unable to register
// component classes." when they are not installed.
void RegisterRepComponent(const TPersistentClass &ComponentClass, const String &ToolbarName, int ToolbarPosition,
                          int HintIndex);
void UnregisterRepComponent(const TPersistentClass &ComponentClass);
