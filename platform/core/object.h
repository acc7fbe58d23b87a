#pragma once
// TObject, TPersistent and TComponent: the root classes, assignment, and ownership.
//
// A component created with an owner is owned by it: the owner lists it in creation order and
// frees it when it is freed itself (the last created first, as the platform does). A component
// being removed from an owner is announced to the owner and all its components
// (Notification with opRemove); components of different owners ask for that announcement with
// FreeNotification.

#include "platform/core/ansistring.h"
#include "platform/core/events.h"

#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include <typeinfo>

class TFiler;

// The name of a C++ class without namespaces ("TStringList").
String ClassNameOf(const std::type_info &type);

class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;

    // The class's own name without namespaces ("TStringList").
    String ClassName() const;
    // Frees the object; like the platform's Free, it accepts a null object.
    static void Free(TObject *object) { delete object; }

    // Freeing with delete (Free, FreeAndNil, an owner, a smart pointer) calls BeforeDestruction
    // while the object is still whole, then runs the destructors: events that the platform fires
    // on freeing may use the object as its own class.
    virtual void BeforeDestruction() {}
    void operator delete(TObject *object, std::destroying_delete_t);
    // The allocation these pair with (the plain delete frees what a throwing constructor left).
    static void *operator new(std::size_t size);
    static void operator delete(void *memory);
};

// Frees the object and clears the reference.
template <typename T>
void FreeAndNil(T *&object)
{
    T *doomed = object;
    object = nullptr;
    delete doomed;
}

class TPersistent : public TObject {
public:
    // Copies Source into this object. Classes that know the source override Assign; otherwise
    // the source may know how to assign itself (AssignTo); failing both, EConvertError
    // "Cannot assign a <source class> to a <this class>" (a null source reads "nil").
    virtual void Assign(TPersistent *Source);
    String GetNamePath() const;

protected:
    virtual void AssignTo(TPersistent *Dest);
    virtual void DefineProperties(TFiler *) {}
    virtual TPersistent *GetOwner() const { return nullptr; }
    [[noreturn]] void AssignError(const TPersistent *Source) const;

    friend class TFiler;
};

enum TComponentStateFlag : unsigned {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csWriting = 1u << 2,
    csDestroying = 1u << 3,
    csDesigning = 1u << 4,
    csAncestor = 1u << 5,
    csUpdating = 1u << 6,
    csFixups = 1u << 7,
    csFreeNotification = 1u << 8,
    csInline = 1u << 9,
};
using TComponentState = unsigned;

enum TOperation { opInsert, opRemove };

// Whether a name is a valid identifier: a letter or "_", then letters, digits or "_".
bool IsValidIdent(const String &name);

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent *AOwner);
    ~TComponent() override;

    TComponent *Owner() const { return owner_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent *Components(int index) const;  // in creation order
    int ComponentIndex() const;               // own position in the owner's list, -1 without owner
    // The owned component of that name, compared without regard to case; null when none.
    TComponent *FindComponent(const String &name) const;

    const String &Name() const { return name_; }
    // Raises EComponentError for a name that is not a valid identifier
    // ("'%s' is not a valid component name") or is taken in the owner
    // ("A component named %s already exists").
    virtual void SetName(const String &newName);

    // A pointer-sized number free for the program's use (it may hold a component's address).
    intptr_t Tag = 0;

    TComponentState ComponentState() const { return state_; }
    bool IsLoading() const { return state_ & csLoading; }
    bool IsDestroying() const { return state_ & csDestroying; }
    bool IsDesigning() const { return state_ & csDesigning; }
    void SetDesigning(bool designing);

    // The load protocol of a form or data module: BeginLoad marks this component and its
    // components as loading; EndLoad clears the reading flag and calls Loaded on each owned
    // component in creation order, then on this one. A component created while its owner is
    // the one being loaded starts out loading too (a form's constructor sets the properties of
    // components that are loading, as the platform's reader does); components those create for
    // themselves do not.
    void BeginLoad();
    void EndLoad();
    // The first half of EndLoad: clears the reading flag of this component and its components
    // (a stream reader ends each component's reading so, and EndLoad once all are read).
    void EndRead();
    // Makes the next component constructed on this thread begin loading from its constructor
    // on (the creation protocol calls this just before it constructs a form or data module).
    static void LoadNextConstructed();

    void InsertComponent(TComponent *component);
    void RemoveComponent(TComponent *component);
    void DestroyComponents();
    // Marks this component and its components as being destroyed.
    void Destroying();

    // Asks to be told (Notification with opRemove) when `component` goes away; mutual.
    void FreeNotification(TComponent *component);
    void RemoveFreeNotification(TComponent *component);

    // Parent/child streaming hooks.
    virtual bool HasParent() const { return false; }
    virtual TComponent *GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent *) {}
    using TGetChildProc = std::function<void(TComponent *Child)>;
    virtual void GetChildren(const TGetChildProc &, TComponent * /*Root*/) {}

    // Called with opInsert when a component joins this one's owner list and with opRemove when
    // any component this one knows of goes away. Overrides must call the base.
    virtual void Notification(TComponent *AComponent, TOperation Operation);

protected:
    virtual void Loaded();
    virtual void ValidateRename(TComponent *AComponent, const String &curName, const String &newName);
    TPersistent *GetOwner() const override { return owner_; }

private:
    // Being loaded itself, not as a component of another being loaded.
    bool isLoadRoot() const;
    void setStateOnTree(TComponentState flags, bool on);
    void notifyFreeNotifies();

    TComponent *owner_ = nullptr;
    std::vector<TComponent *> components_;
    std::vector<TComponent *> freeNotifies_;
    String name_;
    TComponentState state_ = 0;
};
