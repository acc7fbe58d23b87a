#pragma once
// The keyboard map of the test's X server.

#include <string>

namespace e2e {

// Gives every character of the text that the keyboard map lacks a key of its own, for good.
void addToKeyboardMap(const std::string &display, const std::u32string &text);

// How many times the keyboard map changed since the last call, by whichever client.
int keyboardMapChanges(const std::string &display);

}  // namespace e2e
