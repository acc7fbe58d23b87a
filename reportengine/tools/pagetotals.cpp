/*
 * Creates calculated texts for group footers and other bands, places them in the caller's box and
 * returns them for further settings.
 */
#include "reportengine/tools/pagetotals.h"

#include "reportengine/repBands.h"
#include "reportengine/repGroup.h"

TRepDBCalc *GroupTotal(TRepGroup *Group, TRepDataPipeline *Pipeline, TRepDBCalcType Type, const String &Field,
                       const TRect &Box)
{
    auto *calc = new TRepDBCalc(Group->Owner());
    calc->SetBand(Group->FooterBand());
    calc->SetBounds(Box.Left, Box.Top, Box.Width(), Box.Height());
    calc->SetAlignment(taRightJustify);
    calc->SetDataPipeline(Pipeline);
    calc->SetDataField(Field);
    calc->SetDBCalcType(Type);
    // Makes the total start again with each group instead of running on through the report.
    calc->SetResetGroup(Group);
    return calc;
}

TRepCalc *PageCalc(TRepBand *Band, TRepCalcType Type, const TRect &Box)
{
    auto *calc = new TRepCalc(Band->Owner());
    calc->SetBand(Band);
    calc->SetCalcType(Type);
    // Keeps the width of the box, which right alignment needs to line up at its edge.
    calc->SetAutoSize(false);
    calc->SetAlignment(taRightJustify);
    calc->SetBounds(Box.Left, Box.Top, Box.Width(), Box.Height());
    calc->Font()->SetSize(8);
    // Other types keep their default format.
    if (Type == ctPrintDateTime)
        calc->SetDisplayFormat("dd.mm.yyyy");
    return calc;
}
