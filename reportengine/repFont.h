#pragma once
// TRepFont: the font of printable objects and draw commands. A stored layout keeps its point
// size; the pixel height is derived from it and never stored.

#include "platform/gfx/font.h"

class TRepFont : public TFont {};
