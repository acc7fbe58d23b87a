#pragma once
// The keyboard map of the test's X server.

#include <string>

namespace e2e {

// Gives every character of the text that the keyboard map lacks a key of its own, for good.
void addToKeyboardMap(const std::string &display, const std::u32string &text);

}  // namespace e2e
