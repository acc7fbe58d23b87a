#pragma once
// Published properties and methods, and the class registry.
//
// A class publishes properties by name (kind, getter, setter) in declaration order; an object
// lists the properties of its class and of the published classes above it, the uppermost
// class first. Names match without regard to case. Registration names the parent class so
// that a subclass that publishes nothing of its own still finds its ancestors' properties.
//
//   PublishProperties<TLabel, TControl>()
//       .string("Caption", &TLabel::Caption, &TLabel::SetCaption)
//       .enumeration("Alignment", &TLabel::Alignment, &TLabel::SetAlignment,
//                    {"taLeftJustify", "taRightJustify", "taCenter"}).byDefault(taLeftJustify)
//       .object("Items", [](TLabel *l) -> TPersistent * { return l->Items; });
//
// What component streams make of a property: one that is not stored is never written; one with
// a default is left out while it holds it; a string is left out while it is empty; enumerations
// are written by the names of their values, sets by the names of their elements.
//
// The class registry creates registered classes by name (component streaming, stored reports).

#include "platform/core/ansistring.h"
#include "platform/core/errors.h"
#include "platform/core/object.h"
#include "platform/core/variant.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <vector>

// Enumerations and sets are integers to Get and Set: the ordinal, and the bits of the elements.
// A Component property refers to a component that lives elsewhere (a pipeline, a group): streams
// keep its name, and readers look the name up once everything is read. A Method property is an
// event: a stream names the published method of its root that handles it (handlers set in code
// have no name and are not written).
enum class TPropKind { String, Integer, Boolean, Float, Enumeration, Set, Object, Component, Method };

struct TPropInfo {
    String Name;
    TPropKind Kind;
    std::function<Variant(TObject *)> Get;
    std::function<void(TObject *, const Variant &)> Set;        // empty for read-only properties
    std::function<TPersistent *(TObject *)> GetObject;          // Object and Component properties
    std::function<void(TObject *, TComponent *)> SetComponent;  // Component properties
    std::vector<String> Names;                                  // of the values (Enumeration, Set)
    std::optional<Variant> Default;                             // the value streams leave out
    bool Stored = true;
    // Method properties: the type of the published methods that can handle the event, and the
    // setter that makes such a method, bound to Receiver, the handler (an empty Method clears
    // it); false for a method of another type.
    const std::type_info *MethodType = nullptr;
    std::function<bool(TObject *, const std::any &Method, TObject *Receiver)> SetMethod;
};

namespace rtti {
void publish(const std::type_info &cls, const std::type_info *parent, std::function<bool(TObject *)> isInstance,
             TPropInfo info);
void declare(const std::type_info &cls, const std::type_info *parent, std::function<bool(TObject *)> isInstance);
// Changes a property the class published.
void amend(const std::type_info &cls, const String &name, const std::function<void(TPropInfo &)> &change);

// A published method of signature Signature is stored taking its object first.
template <typename Signature>
struct Method;
template <typename R, typename... A>
struct Method<R(A...)> {
    using Stored = std::function<R(TObject *, A...)>;
    static std::function<R(A...)> bind(Stored method, TObject *object)
    {
        return [method = std::move(method), object](A... args) { return method(object, std::forward<A>(args)...); };
    }
};
}  // namespace rtti

// The builder returned by PublishProperties; each call adds one property.
template <typename C>
class TPropertyPublisher {
public:
    explicit TPropertyPublisher(const std::type_info *parent) : parent_(parent)
    {
        rtti::declare(typeid(C), parent_, isInstance);
    }

    template <typename Get, typename Set = std::nullptr_t>
    TPropertyPublisher &string(const String &name, Get get, Set set = nullptr)
    {
        return add(name, TPropKind::String, get, set, [](const Variant &v) { return VarToStr(v); });
    }
    template <typename Get, typename Set = std::nullptr_t>
    TPropertyPublisher &integer(const String &name, Get get, Set set = nullptr)
    {
        return add(name, TPropKind::Integer, get, set, [](const Variant &v) { return v.AsInteger(); });
    }
    template <typename Get, typename Set = std::nullptr_t>
    TPropertyPublisher &boolean(const String &name, Get get, Set set = nullptr)
    {
        return add(name, TPropKind::Boolean, get, set, [](const Variant &v) { return v.AsBoolean(); });
    }
    template <typename Get, typename Set = std::nullptr_t>
    TPropertyPublisher &floating(const String &name, Get get, Set set = nullptr)
    {
        return add(name, TPropKind::Float, get, set, [](const Variant &v) { return v.AsFloat(); });
    }
    // An enumeration: its getter and setter may take the enumeration type or int.
    template <typename Get, typename Set = std::nullptr_t>
    TPropertyPublisher &enumeration(const String &name, Get get, Set set, std::vector<String> names)
    {
        add(name, TPropKind::Enumeration, get, set, [](const Variant &v) { return v.AsInteger(); });
        return amend([&](TPropInfo &info) { info.Names = std::move(names); });
    }
    // A set: Names are its elements, the first one bit 0.
    template <typename Get, typename Set = std::nullptr_t>
    TPropertyPublisher &set(const String &name, Get get, Set set, std::vector<String> names)
    {
        add(name, TPropKind::Set, get, set, [](const Variant &v) { return v.AsInteger(); });
        return amend([&](TPropInfo &info) { info.Names = std::move(names); });
    }
    // A property holding an object (a string list, a collection, a font ...).
    TPropertyPublisher &object(const String &name, std::function<TPersistent *(C *)> get)
    {
        TPropInfo info{name, TPropKind::Object, nullptr, nullptr, nullptr};
        info.GetObject = [get](TObject *o) { return get(static_cast<C *>(o)); };
        last_ = name;
        rtti::publish(typeid(C), parent_, isInstance, std::move(info));
        return *this;
    }

    // A reference to a component of type R (or nothing).
    template <typename R>
    TPropertyPublisher &component(const String &name, std::function<R *(C *)> get, std::function<void(C *, R *)> set)
    {
        TPropInfo info{name, TPropKind::Component, nullptr, nullptr, nullptr};
        info.GetObject = [get](TObject *o) -> TPersistent * { return get(static_cast<C *>(o)); };
        // A component of another type is no value for it.
        info.SetComponent = [set, name](TObject *o, TComponent *value) {
            auto *typed = dynamic_cast<R *>(value);
            if (value && !typed)
                throw EPropertyError("Invalid property value: " + name);
            set(static_cast<C *>(o), typed);
        };
        last_ = name;
        rtti::publish(typeid(C), parent_, isInstance, std::move(info));
        return *this;
    }

    // An event of Signature held in Member; streams name the published method that handles it.
    template <typename Signature, typename K>
    TPropertyPublisher &event(const String &name, std::function<Signature> K::*member)
    {
        using Method = rtti::Method<Signature>;
        TPropInfo info{name, TPropKind::Method, [](TObject *) { return Variant(); }, nullptr, nullptr};
        info.Stored = false;
        info.MethodType = &typeid(typename Method::Stored);
        info.SetMethod = [member](TObject *o, const std::any &method, TObject *receiver) {
            std::function<Signature> &handler = static_cast<C *>(o)->*member;
            if (!method.has_value()) {
                handler = nullptr;
                return true;
            }
            const auto *stored = std::any_cast<typename Method::Stored>(&method);
            if (!stored)
                return false;
            handler = Method::bind(*stored, receiver);
            return true;
        };
        last_ = name;
        rtti::publish(typeid(C), parent_, isInstance, std::move(info));
        return *this;
    }

    // The property just published has a default value, or is not stored.
    TPropertyPublisher &byDefault(const Variant &value)
    {
        return amend([&](TPropInfo &info) { info.Default = value; });
    }
    TPropertyPublisher &notStored()
    {
        return amend([](TPropInfo &info) { info.Stored = false; });
    }

private:
    static bool isInstance(TObject *o) { return dynamic_cast<C *>(o) != nullptr; }

    // Getters and setters may be member functions, data members or callables taking C*.
    template <typename Get, typename Set, typename Convert>
    TPropertyPublisher &add(const String &name, TPropKind kind, Get get, Set set, Convert convert)
    {
        TPropInfo info{name, kind, nullptr, nullptr, nullptr};
        info.Get = [get](TObject *o) { return Variant(asStored(std::invoke(get, static_cast<C *>(o)))); };
        if constexpr (std::is_member_object_pointer_v<Set>) {
            info.Set = [set, convert](TObject *o, const Variant &v) {
                auto &field = std::invoke(set, static_cast<C *>(o));
                field = std::remove_reference_t<decltype(field)>(convert(v));
            };
        } else if constexpr (!std::is_same_v<Set, std::nullptr_t>) {
            info.Set = [set, convert](TObject *o, const Variant &v) {
                invokeSetter(set, static_cast<C *>(o), convert(v));
            };
        }
        last_ = name;
        rtti::publish(typeid(C), parent_, isInstance, std::move(info));
        return *this;
    }
    TPropertyPublisher &amend(const std::function<void(TPropInfo &)> &change)
    {
        rtti::amend(typeid(C), last_, change);
        return *this;
    }

    // Enumerations and sets travel as integers.
    template <typename V>
    static auto asStored(V value)
    {
        if constexpr (std::is_enum_v<V>)
            return int(value);
        else if constexpr (requires { value.Bits(); })
            return int(value.Bits());
        else
            return value;
    }
    // A setter taking an enumeration or a set is given one made from the integer.
    template <typename Set, typename V>
    static void invokeSetter(const Set &set, C *object, V value)
    {
        if constexpr (std::is_invocable_v<const Set &, C *, V>)
            std::invoke(set, object, value);
        else
            std::invoke(set, object, settableFrom<Set>(value));
    }
    template <typename Set, typename V>
    static auto settableFrom(V value)
    {
        using Arg = std::remove_cvref_t<typename SetterArgument<Set>::type>;
        if constexpr (std::is_enum_v<Arg>)
            return Arg(value);
        else
            return Arg::fromBits(std::uint32_t(value));
    }
    template <typename F>
    struct SetterArgument;
    template <typename R, typename K, typename A>
    struct SetterArgument<R (K::*)(A)> {
        using type = A;
    };

    const std::type_info *parent_;
    String last_;
};

// Starts (or continues) the published properties of C, whose published parent is Parent.
template <typename C, typename Parent = void>
TPropertyPublisher<C> PublishProperties()
{
    if constexpr (std::is_void_v<Parent>)
        return TPropertyPublisher<C>(nullptr);
    else
        return TPropertyPublisher<C>(&typeid(Parent));
}

// The object's published properties, the uppermost class's first.
std::vector<const TPropInfo *> GetPropList(TObject *object);
// Found without regard to case; null when the object has no such property.
const TPropInfo *GetPropInfo(TObject *object, const String &name);
bool IsPublishedProp(TObject *object, const String &name);
// Reading or writing a missing or read-only property raises EPropertyError
// ("Unknown property: '%s'" / "Property %s is read-only").
Variant GetPropValue(TObject *object, const String &name);
void SetPropValue(TObject *object, const String &name, const Variant &value);
String GetStrProp(TObject *object, const String &name);
void SetStrProp(TObject *object, const String &name, const String &value);
int GetOrdProp(TObject *object, const String &name);
void SetOrdProp(TObject *object, const String &name, int value);
TPersistent *GetObjectProp(TObject *object, const String &name);

// Whether the object is of the class: of that very type, or, where the class publishes
// properties (or declares itself), of a type derived from it.
bool InheritsFrom(TObject *object, const std::type_info &cls);

// --- class registry ------------------------------------------------------------------------

// Creates an instance; components get the owner, other classes ignore it.
using TClassFactory = std::function<TPersistent *(TComponent *AOwner)>;

struct TPersistentClass {
    String ClassName;
    TClassFactory Create;
};

// Registers a class under a name (its own class name by default); registering a name again
// replaces it.
void RegisterClass(const String &className, TClassFactory factory);
template <typename T>
void RegisterClass()
{
    RegisterClass(ClassNameOf(typeid(T)), [](TComponent *owner) -> TPersistent * {
        if constexpr (std::is_base_of_v<TComponent, T>)
            return new T(owner);
        else
            return new T();
    });
}
void UnRegisterClass(const String &className);
// Found without regard to case; null when not registered.
const TPersistentClass *GetClass(const String &className);
// As GetClass, raising EClassNotFound "Class %s not found".
const TPersistentClass &FindClass(const String &className);

// --- published methods ---------------------------------------------------------------------
//
// A class publishes methods by name, so that code that does not know the class can call them
// on an object (the platform's MethodAddress). A subclass finds its ancestors' methods, and a
// virtual method runs the object's override.
//
//   PublishMethod<TLayoutForm>("LeftButtonDown", &TLayoutForm::LeftButtonDown);
//   if (auto down = MethodAddress<bool(TControl *, int, int)>(form, "LeftButtonDown"))
//       consumed = down(control, x, y);

namespace rtti {
void publishMethod(const std::type_info &cls, const String &name, std::function<bool(TObject *)> isInstance,
                   std::any method);
// The methods of that name that the object's classes publish, its own class's first.
std::vector<std::any> methods(TObject *object, const String &name);

}  // namespace rtti

template <typename C, typename R, typename... A>
void PublishMethod(const String &name, R (C::*method)(A...))
{
    rtti::publishMethod(
        typeid(C), name, [](TObject *o) { return dynamic_cast<C *>(o) != nullptr; },
        typename rtti::Method<R(A...)>::Stored(
            [method](TObject *o, A... args) { return (dynamic_cast<C *>(o)->*method)(std::forward<A>(args)...); }));
}

// The object's published method of that name and signature, bound to the object; empty when
// its classes publish none (names match without regard to case).
template <typename Signature>
std::function<Signature> MethodAddress(TObject *object, const String &name)
{
    using Method = rtti::Method<Signature>;
    for (const std::any &method : rtti::methods(object, name))
        if (const auto *stored = std::any_cast<typename Method::Stored>(&method))
            return Method::bind(*stored, object);
    return {};
}
