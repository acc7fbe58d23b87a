/*
 * Defines the exception classes that platform code throws and the message texts that go with them.
 * All of them descend from Exception, which carries a String message and offers it as UTF-8
 * through the standard what(), so a handler for std::exception gets the text too. Most classes add
 * nothing but their type, which is what handlers choose by. The texts are format patterns or plain
 * sentences that the throwing code passes to a constructor.
 */
#pragma once
// The platform's exception classes. Handlers test the class, so each kind is its own type;
// messages are the platform's own texts where code quotes them.

#include "platform/core/ansistring.h"

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(const String &message);
    ~Exception() override = default;

    // Can be changed after construction; what() converts it anew on each call and so shows the
    // current text.
    String Message;
    int HelpContext = 0;

    // The pointer is good until the next what() on the same object or the object's end.
    const char *what() const noexcept override;

private:
    // Owns the bytes that what() points to; mutable because what() is const.
    mutable std::string what_;
};

// Silent exception: stops an action without showing anything.
class EAbort : public Exception {
public:
    // Gives the default text, while the inherited constructor still allows another message.
    EAbort() : Exception("Operation aborted") {}
    using Exception::Exception;
};

// Makes a class that differs from its base by type alone and inherits its constructors. The
// semicolon is part of the macro, so its uses have none.
#define ZEPIK_EXCEPTION(Name, Base)                                                                                    \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    };

// A base has to stand above the classes derived from it. The bases also group the handlers:
// catching EStreamError catches EReadError and EFOpenError too, and catching EMathError catches
// EZeroDivide.
ZEPIK_EXCEPTION(EConvertError, Exception)
ZEPIK_EXCEPTION(EDatabaseError, Exception)
ZEPIK_EXCEPTION(EComponentError, Exception)
ZEPIK_EXCEPTION(EStringListError, Exception)
ZEPIK_EXCEPTION(EListError, Exception)
ZEPIK_EXCEPTION(EVariantError, Exception)
ZEPIK_EXCEPTION(EAbstractError, Exception)
ZEPIK_EXCEPTION(EResNotFound, Exception)
ZEPIK_EXCEPTION(EStreamError, Exception)
ZEPIK_EXCEPTION(EFCreateError, EStreamError)
ZEPIK_EXCEPTION(EFOpenError, EStreamError)
ZEPIK_EXCEPTION(EReadError, EStreamError)
ZEPIK_EXCEPTION(EWriteError, EStreamError)
ZEPIK_EXCEPTION(EMathError, Exception)
ZEPIK_EXCEPTION(EInvalidOp, EMathError)
ZEPIK_EXCEPTION(EOverflow, EMathError)
ZEPIK_EXCEPTION(EZeroDivide, EMathError)
ZEPIK_EXCEPTION(ERegistryException, Exception)
ZEPIK_EXCEPTION(EInvalidCast, Exception)
ZEPIK_EXCEPTION(EPropertyError, Exception)
ZEPIK_EXCEPTION(EClassNotFound, Exception)
ZEPIK_EXCEPTION(EDBEditError, Exception)
ZEPIK_EXCEPTION(EIniFileException, Exception)

#undef ZEPIK_EXCEPTION

// Input/output failure; ErrorCode is the operating system's error number (0 when unknown).
class EInOutError : public Exception {
public:
    // Explicit, so that a plain String does not turn into an exception unnoticed.
    explicit EInOutError(const String &message, int errorCode = 0) : Exception(message), ErrorCode(errorCode) {}
    int ErrorCode;
};

// Raises the silent EAbort.
[[noreturn]] void Abort();

// The platform's message texts that code quotes or tests against.
namespace PlatformText {
// The placeholders are part of the contract with the callers: the arguments given to Format have
// to agree with them in number, order and kind.
inline constexpr const char *AssignError = "Cannot assign a %s to a %s";
// convertOrRaise fills the %s with the text that was rejected; the same holds for the time and the
// date and time messages.
inline constexpr const char *InvalidDate = "'%s' is not a valid date";
inline constexpr const char *InvalidTime = "'%s' is not a valid time";
inline constexpr const char *InvalidDateTime = "'%s' is not a valid date and time";
inline constexpr const char *InvalidInteger = "'%s' is not a valid integer value";
inline constexpr const char *InvalidFloat = "'%s' is not a valid floating point value";
// Has no placeholder: EncodeDate passes it to EConvertError as it is, and EncodeTime does so with
// the next one.
inline constexpr const char *DateEncodeError = "Invalid argument to date encode";
inline constexpr const char *TimeEncodeError = "Invalid argument to time encode";
inline constexpr const char *InvalidFormat = "Format '%s' invalid or incompatible with argument";
inline constexpr const char *DuplicateString = "String list does not allow duplicates";
inline constexpr const char *SortedListError = "Operation not allowed on sorted string list";
inline constexpr const char *ListIndexError = "List index out of bounds (%d)";
inline constexpr const char *DuplicateName = "A component named %s already exists";
inline constexpr const char *InvalidName = "'%s' is not a valid component name";
inline constexpr const char *InvalidVarCast = "Invalid variant type conversion";
inline constexpr const char *InvalidVarOp = "Invalid variant operation";
inline constexpr const char *VarArrayBounds = "Variant array index out of bounds";
inline constexpr const char *AbstractError = "Abstract Error";
inline constexpr const char *FCreateError = "Cannot create file %s";
inline constexpr const char *FOpenError = "Cannot open file %s";
inline constexpr const char *ReadError = "Stream read error";
inline constexpr const char *WriteError = "Stream write error";
inline constexpr const char *FileNotFound = "File not found";
inline constexpr const char *InOutError = "I/O error %d";
}  // namespace PlatformText
