// The layer's column types for the OCI types, by the data-format switches.
#include "dataaccess/OciWrapperDescribe.h"

#include <gtest/gtest.h>

TEST(ColumnDataType, FollowsTheSwitches)
{
    // The default switches are the baseline, and each object below turns on a single switch, so a
    // row shows the effect of that switch alone.
    const TOCITypeSwitches none;
    TOCITypeSwitches longString;
    longString.EnableLongString = true;
    TOCITypeSwitches fixed;
    fixed.EnableFixedString = true;
    TOCITypeSwitches integers;
    integers.EnableInteger = true;
    TOCITypeSwitches bcd;
    bcd.EnableBCD = true;
    TOCITypeSwitches number;
    number.EnableNumber = true;

    // Character rows are decided by size, number rows by precision and scale. A SQLT_CHR of 4000
    // is otLong by default and otString with long strings enabled, but 9000 stays otLong even
    // then, and 255 needs no switch to be otString.
    struct Case {
        ub4 type;
        int size, precision, scale;
        const TOCITypeSwitches &switches;
        TOCIVarDataType expected;
    } cases[] = {
        {SQLT_CHR, 4000, 0, 0, none, otLong},       {SQLT_CHR, 4000, 0, 0, longString, otString},
        {SQLT_CHR, 9000, 0, 0, longString, otLong}, {SQLT_CHR, 255, 0, 0, none, otString},
        {SQLT_AFC, 300, 0, 0, none, otLong},        {SQLT_AFC, 300, 0, 0, longString, otString},
        {SQLT_AFC, 300, 0, 0, fixed, otChar},       {SQLT_NUM, 0, 5, 0, integers, otSmallInt},
        {SQLT_NUM, 0, 10, 0, integers, otInteger},  {SQLT_NUM, 0, 12, 2, bcd, otBCD},
        {SQLT_NUM, 0, 0, -127, number, otNumber},   {SQLT_NUM, 0, 12, 2, none, otFloat},
        {SQLT_NUM, 0, 0, -127, none, otFloat},      {SQLT_DAT, 7, 0, 0, none, otDateTime},
        {SQLT_LNG, 0, 0, 0, none, otLong},          {SQLT_RID, 0, 0, 0, none, otROWID},
        {SQLT_CLOB, 0, 0, 0, none, otCLOB},         {200, 0, 0, 0, none, otUnknown},
    };
    // The switches member refers to the named objects above, which live until the end of the test.
    for (const Case &c : cases)
        EXPECT_EQ(OCITypeToVarDataType(c.type, c.size, c.precision, c.scale, c.switches), c.expected)
            << "type " << c.type << " size " << c.size << " precision " << c.precision;
}
