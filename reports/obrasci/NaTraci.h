#pragma once
// A component of a printed form, made on its band at a place given in whole millimetres.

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
