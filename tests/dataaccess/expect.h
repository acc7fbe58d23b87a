#pragma once
// Checks shared by the tests of the data-access layer.

#include "dataaccess/OciShowException.h"
#include "platform/core/ansistring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::string text(const String &s) { return s.toUtf8(); }

// `call` must raise an `Error` with exactly `message`.
template <typename Error, typename Call>
void expectError(Call &&call, const std::string &message)
{
    try {
        call();
        ADD_FAILURE() << "nothing raised; expected: " << message;
    } catch (const Error &e) {
        EXPECT_EQ(text(e.Message), message);
    }
}

// Records what would reach the application's exception handler.
class ShownErrors {
public:
    ShownErrors()
    {
        saved_ = SetOCIExceptionHandler([this](const Exception &e) { messages.push_back(e.Message.toUtf8()); });
    }
    ~ShownErrors() { SetOCIExceptionHandler(saved_); }
    std::vector<std::string> messages;

private:
    TOCIExceptionHandler saved_;
};
