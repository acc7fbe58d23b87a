#pragma once
// Text alignment, shared by fields (display) and controls (drawing).

enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
