#pragma once
// The calculated texts the demo reports end their groups and pages with, placed in a box of
// thousandths of a millimetre.

#include "platform/gfx/types.h"
#include "reportengine/repCalc.h"

class TRepGroup;

// A count or sum of the group's records, right-aligned in its footer.
TRepDBCalc *GroupTotal(TRepGroup *Group, TRepDataPipeline *Pipeline, TRepDBCalcType Type, const String &Field,
                       const TRect &Box);
// The date printed or the page's number, small and right-aligned.
TRepCalc *PageCalc(TRepBand *Band, TRepCalcType Type, const TRect &Box);
