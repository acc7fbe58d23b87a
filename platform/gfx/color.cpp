/*
 * Translates TColor values to plain RGB and to and from text. Two constant tables drive it:
 * namedColors is searched from the top in both directions, by value in ColorToIdent and by name in
 * IdentToColor, while systemColors is indexed directly by ColorToRGB. ColorToString and
 * StringToColor try the name lookup first and fall back to a number, so a colour without a name
 * still survives being written out and read back.
 */
#include "platform/gfx/color.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

#include <array>

namespace {

struct NamedColor {
    TColor value;
    const char *name;
};

// ColorToIdent returns the first entry whose value matches, so a value listed twice would be
// written under the earlier name. The values here are all different.
constexpr NamedColor namedColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

// Indexed by the system colour index (0 to 24).
constexpr std::array<TColor, 25> systemColors = {
    RGB(212, 208, 200),  // scroll bar
    RGB(58, 110, 165),   // desktop
    RGB(10, 36, 106),    // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(212, 208, 200),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(212, 208, 200),  // active border
    RGB(212, 208, 200),  // inactive border
    RGB(128, 128, 128),  // application work space
    RGB(10, 36, 106),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(212, 208, 200),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(212, 208, 200),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(64, 64, 64),     // 3-D dark shadow
    RGB(212, 208, 200),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};

}  // namespace

// The top bit marks a system colour and the low byte is its index: clBtnFace is 0x8000000F, so
// entry 15 gives RGB(212, 208, 200). clNone and clDefault lack that bit and come back unchanged,
// so a caller that treats them specially must test for them itself.
TColor ColorToRGB(TColor color)
{
    if (color & clSystemColor) {
        const unsigned index = unsigned(color) & 0xFF;
        // The low byte can reach 255 but the table ends at 24; a higher index gives black instead
        // of a read past the end.
        return index < systemColors.size() ? systemColors[index] : clBlack;
    }
    return color;
}

// When no name matches, ident keeps its old content, so callers must look at the result first.
bool ColorToIdent(TColor color, String &ident)
{
    for (const auto &c : namedColors) {
        if (c.value == color) {
            ident = c.name;
            return true;
        }
    }
    return false;
}

bool IdentToColor(const String &ident, TColor &color)
{
    for (const auto &c : namedColors) {
        if (SameText(ident, c.name)) {
            color = c.value;
            return true;
        }
    }
    return false;
}

String ColorToString(TColor color)
{
    String name;
    if (ColorToIdent(color, name))
        return name;
    // A system colour is negative as a TColor; the cast hands on its bits as a positive number.
    // Index 25, which has no name, gives "$80000019".
    return "$" + IntToHex(std::uint32_t(color), 8);
}

TColor StringToColor(const String &text)
{
    // Left unset on purpose: it is read only after IdentToColor has returned true and filled it.
    TColor color;
    if (IdentToColor(text, color))
        return color;
    // Parsed as 64 bits because "$80000019" is too large for a signed 32-bit number; the cast then
    // brings back the negative TColor.
    return TColor(StrToInt64(text));
}
