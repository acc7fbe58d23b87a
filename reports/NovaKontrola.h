#pragma once
// The report forms' controls (the query wizard's, the expression builder's, the layout designer's),
// placed as their forms lay them out.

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
