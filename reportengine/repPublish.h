#pragma once
// Published properties that many component classes share, in the order stored layouts list
// them.

#include "platform/core/rtti.h"

// The box in the report's unit; stored layouts end with it.
template <typename C>
void publishBounds(TPropertyPublisher<C> &properties)
{
    properties.floating("Height", &C::Height, &C::SetHeight)
        .floating("Left", &C::Left, &C::SetLeft)
        .floating("Top", &C::Top, &C::SetTop)
        .floating("Width", &C::Width, &C::SetWidth);
}
