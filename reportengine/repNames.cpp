#include "reportengine/repNames.h"

#include "platform/core/object.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"

#include <set>
#include <typeinfo>

namespace {

// The decimal number a name ends with after the prefix; 0 when the rest is not one.
Int64 suffixNumber(const String &rest)
{
    if (rest.IsEmpty() || rest.Length() > 18)
        return 0;
    Int64 value = 0;
    for (const char16_t c : rest.utf16()) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

String DefaultComponentName(TComponent *Owner, TComponent *Component)
{
    const String className = Component->ClassName();
    return Owner->Name() + Copy(className, 5, className.Length());
}

String UniqueComponentName(TComponent *Owner, const String &Prefix, TComponent *Component)
{
    // The numbers that components of the class (or a subclass) carry after the prefix.
    std::set<Int64> taken;
    const std::type_info &cls = typeid(*Component);
    for (int i = 0; i < Owner->ComponentCount(); ++i) {
        TComponent *other = Owner->Components(i);
        const String &name = other->Name();
        if (other != Component && InheritsFrom(other, cls) && SameText(Copy(name, 1, Prefix.Length()), Prefix))
            taken.insert(suffixNumber(Copy(name, Prefix.Length() + 1, name.Length())));
    }
    // A component of another class may carry the name too: names stay unique in their owner.
    const auto free = [&](Int64 number) {
        const TComponent *holder = Owner->FindComponent(Prefix + IntToStr(number));
        return !taken.count(number) && (!holder || holder == Component);
    };
    Int64 number = 1;
    while (!free(number))
        ++number;
    return Prefix + IntToStr(number);
}
