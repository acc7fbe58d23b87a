#pragma once
// Reading and writing the texts of live components through their published properties:
// the caption (also one held by a sub-object), the hint and one list of entries. The
// component's Tag can switch each of the three off.

#include "platform/core/ansistring.h"

#include <vector>

class TComponent;

struct TTextParts {
    bool Caption = true;
    bool Hint = true;
    bool Items = true;
};

// Data-access components (their SQL is a string list) are never touched.
bool IsLocalisable(const TComponent *component);
// A negative Tag switches parts off: odd the caption, bit 1 of -Tag the hint, bit 2 the
// list. A Tag holding another component of the same form stands for that one's Tag.
TTextParts LocalisedParts(const TComponent *component);
// The component of the same owner whose address the Tag holds, or null.
TComponent *TagReference(const TComponent *component);

bool ReadCaption(TComponent *component, String &caption);
void WriteCaption(TComponent *component, const String &caption);
String ReadHint(TComponent *component);
void WriteHint(TComponent *component, const String &hint);
// The entries of the first list property that has any.
std::vector<String> ReadItems(TComponent *component);
// Writes into the first list property whose entry count equals the texts' count; an empty
// text leaves its entry alone.
void WriteItems(TComponent *component, const std::vector<String> &texts);
