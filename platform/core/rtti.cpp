/*
 * Holds the tables of published properties and methods and of classes registered by name, all
 * behind one mutex. Publishing fills the class table; the first property lookup for a dynamic type
 * merges the lists along its chain of published ancestors and caches the result for later lookups.
 * The property pointers handed out lead into the class table, so they hold only until that class
 * publishes again. The mutex is not recursive: callbacks that run under it, such as isInstance and
 * the change passed to amend, must not call back into these functions.
 */
#include "platform/core/rtti.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

struct PublishedClass {
    // Null ends the ancestor chain.
    const std::type_info *parent = nullptr;
    std::function<bool(TObject *)> isInstance;
    std::vector<TPropInfo> properties;
};

struct PublishedMethod {
    std::type_index cls;
    String name;  // upper case
    std::function<bool(TObject *)> isInstance;
    std::any method;
};

struct Tables {
    std::mutex mutex;
    std::vector<PublishedMethod> methods;
    std::map<std::type_index, PublishedClass> classes;
    // Points into the property vectors of classes, so it must be emptied before those vectors
    // change.
    std::map<std::type_index, std::vector<const TPropInfo *>> resolved;  // per dynamic type
    std::map<String, TPersistentClass> registered;                       // by upper-case name
};

Tables &tables()
{
    // Built on first use, so classes can be published from static initializers in other source
    // files.
    static Tables t;
    return t;
}

// Counts the steps up through published parents: with C under B under A, and A without a parent, C
// has depth 2 and A has 0. An unknown type has 0. The caller holds the mutex.
int depth(const Tables &t, std::type_index type)
{
    int d = 0;
    for (auto it = t.classes.find(type); it != t.classes.end() && it->second.parent;
         it = t.classes.find(std::type_index(*it->second.parent)))
        ++d;
    return d;
}

// The published class that stands for the object's dynamic type: the type itself when it
// published, else the deepest published class the object belongs to.
const std::vector<const TPropInfo *> &resolve(Tables &t, TObject *object)
{
    // The object must not be null: typeid takes its run-time class from the object itself. The
    // caller holds the mutex.
    const std::type_index dynamic(typeid(*object));
    const auto cached = t.resolved.find(dynamic);
    if (cached != t.resolved.end())
        return cached->second;
    std::type_index best = dynamic;
    if (!t.classes.count(dynamic)) {
        // Starts below 0 so that a class without a published parent can still win.
        int bestDepth = -1;
        for (const auto &[type, cls] : t.classes) {
            if (cls.isInstance(object) && depth(t, type) > bestDepth) {
                best = type;
                bestDepth = depth(t, type);
            }
        }
    }
    std::vector<std::type_index> chain;
    for (auto it = t.classes.find(best); it != t.classes.end();
         it = it->second.parent ? t.classes.find(std::type_index(*it->second.parent)) : t.classes.end())
        chain.insert(chain.begin(), it->first);
    std::vector<const TPropInfo *> list;
    for (const std::type_index &type : chain) {
        for (const TPropInfo &info : t.classes[type].properties) {
            // A subclass that publishes a name again takes over its place.
            const auto same = std::find_if(list.begin(), list.end(),
                                           [&](const TPropInfo *p) { return SameText(p->Name, info.Name); });
            // If a base publishes Left and Top and its subclass Top again, the list stays Left,
            // Top, with Top now the subclass's entry.
            if (same != list.end())
                *same = &info;
            else
                list.push_back(&info);
        }
    }
    // Stored under the object's own type, not under the class found for it, so an unpublished type
    // is searched for only once.
    return t.resolved[dynamic] = std::move(list);
}

const TPropInfo &requireProp(TObject *object, const String &name)
{
    const TPropInfo *info = GetPropInfo(object, name);
    if (!info)
        throw EPropertyError(Format("Unknown property: '%s'", {name}));
    return *info;
}

}  // namespace

namespace rtti {

void declare(const std::type_info &cls, const std::type_info *parent, std::function<bool(TObject *)> isInstance)
{
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    PublishedClass &entry = t.classes[std::type_index(cls)];
    entry.parent = parent;
    entry.isInstance = std::move(isInstance);
    // A new class may be a closer match for types already resolved, so the whole cache goes.
    t.resolved.clear();
}

void publish(const std::type_info &cls, const std::type_info *parent, std::function<bool(TObject *)> isInstance,
             TPropInfo info)
{
    // Comes before the lock below because declare takes the same mutex. It also empties the cache
    // before the vector changes, which may move its elements.
    declare(cls, parent, std::move(isInstance));
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    auto &properties = t.classes[std::type_index(cls)].properties;
    const auto same = std::find_if(properties.begin(), properties.end(),
                                   [&](const TPropInfo &p) { return SameText(p.Name, info.Name); });
    if (same != properties.end())
        *same = std::move(info);
    else
        properties.push_back(std::move(info));
}

void amend(const std::type_info &cls, const String &name, const std::function<void(TPropInfo &)> &change)
{
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    // Entries are edited in place, so cached pointers stay valid and show the change. An unknown
    // name changes nothing.
    for (TPropInfo &info : t.classes[std::type_index(cls)].properties)
        if (SameText(info.Name, name))
            change(info);
}

void publishMethod(const std::type_info &cls, const String &name, std::function<bool(TObject *)> isInstance,
                   std::any method)
{
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    const String key = AnsiUpperCase(name);
    const auto same = std::find_if(t.methods.begin(), t.methods.end(), [&](const PublishedMethod &m) {
        return m.cls == std::type_index(cls) && m.name == key;
    });
    PublishedMethod entry{std::type_index(cls), key, std::move(isInstance), std::move(method)};
    // One entry per class and name: publishing again replaces the method and keeps its position.
    if (same != t.methods.end())
        *same = std::move(entry);
    else
        t.methods.push_back(std::move(entry));
}

std::vector<std::any> methods(TObject *object, const String &name)
{
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    const String key = AnsiUpperCase(name);
    std::vector<std::any> found;
    for (const PublishedMethod &m : t.methods) {
        if (m.name != key || !m.isInstance(object))
            continue;
        // The method of the object's own class goes first, the others follow in the order of
        // publication. If a base and then its subclass publish Click, a subclass object gets the
        // subclass's method, then the base's.
        if (m.cls == std::type_index(typeid(*object)))
            found.insert(found.begin(), m.method);
        else
            found.push_back(m.method);
    }
    return found;
}

}  // namespace rtti

std::vector<const TPropInfo *> GetPropList(TObject *object)
{
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    // Returns a copy of the list, which stays usable after the lock is released; the entries it
    // points to are still shared.
    return resolve(t, object);
}

const TPropInfo *GetPropInfo(TObject *object, const String &name)
{
    for (const TPropInfo *info : GetPropList(object))
        if (SameText(info->Name, name))
            return info;
    return nullptr;
}

bool IsPublishedProp(TObject *object, const String &name) { return GetPropInfo(object, name) != nullptr; }

Variant GetPropValue(TObject *object, const String &name)
{
    const TPropInfo &info = requireProp(object, name);
    if (!info.Get)
        throw EPropertyError(Format("Property %s is not a value", {info.Name}));
    // Runs after the lock is released, so a getter may look up properties itself. The same goes
    // for Set below.
    return info.Get(object);
}

void SetPropValue(TObject *object, const String &name, const Variant &value)
{
    const TPropInfo &info = requireProp(object, name);
    if (!info.Set)
        throw EPropertyError(Format("Property %s is read-only", {info.Name}));
    info.Set(object, value);
}

String GetStrProp(TObject *object, const String &name) { return VarToStr(GetPropValue(object, name)); }

void SetStrProp(TObject *object, const String &name, const String &value) { SetPropValue(object, name, value); }

int GetOrdProp(TObject *object, const String &name) { return GetPropValue(object, name).AsInteger(); }

void SetOrdProp(TObject *object, const String &name, int value) { SetPropValue(object, name, value); }

TPersistent *GetObjectProp(TObject *object, const String &name)
{
    const TPropInfo &info = requireProp(object, name);
    // A property that holds no object gives null, while an unknown name raises.
    return info.GetObject ? info.GetObject(object) : nullptr;
}

// --- class registry ------------------------------------------------------------------------

void RegisterClass(const String &className, TClassFactory factory)
{
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    // Registering a name again, in any case, replaces the earlier factory.
    t.registered[AnsiUpperCase(className)] = TPersistentClass{className, std::move(factory)};
}

void UnRegisterClass(const String &className)
{
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    t.registered.erase(AnsiUpperCase(className));
}

const TPersistentClass *GetClass(const String &className)
{
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    const auto it = t.registered.find(AnsiUpperCase(className));
    // Map entries do not move, so the pointer stays good until the class is unregistered.
    return it == t.registered.end() ? nullptr : &it->second;
}

const TPersistentClass &FindClass(const String &className)
{
    const TPersistentClass *cls = GetClass(className);
    if (!cls)
        throw EClassNotFound(Format("Class %s not found", {className}));
    return *cls;
}

bool InheritsFrom(TObject *object, const std::type_info &cls)
{
    if (!object)
        return false;
    // An exact match needs no published data. For an ancestor the class must have been declared,
    // otherwise the answer is false even if the object does descend from it.
    if (typeid(*object) == cls)
        return true;
    Tables &t = tables();
    const std::lock_guard lock(t.mutex);
    const auto found = t.classes.find(std::type_index(cls));
    // The test may be empty, because amend creates an entry for a class that was never declared.
    return found != t.classes.end() && found->second.isInstance && found->second.isInstance(object);
}
