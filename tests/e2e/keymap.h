#pragma once
// The keyboard map of the test's X server.

#include <string>
#include <vector>

namespace e2e {

// A letter and the one Shift makes of it (the same letter where it has no other case).
struct KeyLetters {
    char32_t Plain;
    char32_t Shifted;
};

// Gives every pair of letters that the keyboard map lacks a key of its own, for good: the plain
// letter on its first level, the shifted on its second, as a national keyboard has them.
void addToKeyboardMap(const std::string &display, const std::vector<KeyLetters> &letters);

// How many times the keyboard map changed since the last call, by whichever client.
int keyboardMapChanges(const std::string &display);

}  // namespace e2e
