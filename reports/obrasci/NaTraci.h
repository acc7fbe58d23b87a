#pragma once
// A component of a printed form, made on its band at a place given in whole millimetres, and the
// forms' letters.

#include "platform/gfx/font.h"
#include "reportengine/repBands.h"

template <typename Komponenta>
Komponenta *naTraci(TComponent *owner, TRepBand *band, int lijevo, int gore, int sirina, int visina)
{
    constexpr int mm = 1000;  // the engine measures in thousandths of a millimetre
    auto *k = new Komponenta(owner);
    k->SetBand(band);
    k->SetBounds(lijevo * mm, gore * mm, sirina * mm, visina * mm);
    return k;
}

// Arial in black, of that size in points.
inline void slovaObrasca(TFont *font, int velicina, bool masna)
{
    font->SetName("Arial");
    font->SetSize(velicina);
    font->SetColor(clBlack);
    font->SetStyle(masna ? TFontStyles{fsBold} : TFontStyles{});
}
