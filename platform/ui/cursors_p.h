#pragma once
// Platform side: the Qt cursor shape for a platform cursor number.

#include "platform/ui/control.h"

#include <Qt>

Qt::CursorShape qtCursorShape(TCursor cursor);
