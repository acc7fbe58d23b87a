#pragma once
// The raising conversions (StrToInt, StrToDate ...) built from their Try forms.

#include "platform/core/errors.h"
#include "platform/core/text.h"

template <typename T, typename TryConvert>
T convertOrRaise(const String &text, TryConvert tryConvert, const char *message)
{
    T value{};
    if (!tryConvert(text, value))
        throw EConvertError(Format(message, {text}));
    return value;
}
