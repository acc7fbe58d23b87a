#pragma once
// What a form's designer tells about the form's methods while the form is designed: a stream that
// names an event handler the form does not publish yet may be given the one the designer has.

#include "platform/core/ansistring.h"

#include <any>
#include <typeinfo>
#include <vector>

class TFormDesigner {
public:
    virtual ~TFormDesigner() = default;

    virtual bool MethodExists(const String &Name) = 0;
    // The names of the designed form's methods of that type (a published method's stored type).
    virtual std::vector<String> GetMethods(const std::type_info &MethodType) = 0;
    // The method of that name, of that type, as a published method is stored; empty for none.
    virtual std::any MethodAddress(const String &Name, const std::type_info &MethodType) = 0;
};
