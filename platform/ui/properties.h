#pragma once
// The controls' published properties (Caption, Hint, Text and the item lists), readable and
// writable by name through platform/core/rtti.h, as the localisation reads them.

// Registers them; TApplication::Initialize calls it, and calling it again changes nothing.
void RegisterControlProperties();
