#pragma once
// The layer's dialogs are built in code: each control is created in its parent and placed at
// fixed pixels there.

#include "platform/ui/control.h"

template <typename T>
T *PlaceControl(TWinControl *parent, int left, int top, int width, int height)
{
    auto *control = new T(parent);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}
