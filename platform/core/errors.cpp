/*
 * Builds exceptions, hands out their text and raises the silent one.
 */
#include "platform/core/errors.h"

Exception::Exception(const String &message) : Message(message) {}

const char *Exception::what() const noexcept
{
    what_ = Message.toUtf8();
    return what_.c_str();
}

void Abort() { throw EAbort(); }
