#pragma once
// A control made in code and placed where its form lays it out: the pieces of the shared
// builder and the windows that build their controls one by one use it.

#include "platform/ui/control.h"

// A control of that kind on the parent at that place, named when a name is given.
template <typename Kontrola>
Kontrola *NovaKontrola(TComponent *owner, TWinControl *parent, const char *name, int left, int top, int width,
                       int height)
{
    auto *k = new Kontrola(owner);
    if (name)
        k->SetName(name);
    k->SetParent(parent);
    k->SetBounds(left, top, width, height);
    return k;
}
