#pragma once
// The font and colour dialogs. Each shows modally with the value it holds and takes the chosen
// one when the user confirms; Cancel leaves it as it was. Both go through the dialogs' seam
// (dialogs.h), so tests answer them from a script.

#include "platform/core/object.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent *AOwner) : TComponent(AOwner) {}
    // Shown when the dialog opens and set from the choice; the dialog offers name, size and
    // style, and keeps the font's colour.
    TFont *Font() { return &font_; }
    bool Execute();

private:
    TFont font_;
};

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent *AOwner) : TComponent(AOwner) {}
    TColor Color = clBlack;
    bool Execute();
};
