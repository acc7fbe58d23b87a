#pragma once
// Platform side: small helpers the control implementations share.

#include "platform/core/qtstring_p.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/std_controls.h"

#include <QString>

// The text in the edit's character case (code-page-1250 letters included).
inline QString cased(const QString &text, TEditCharCase charCase)
{
    switch (charCase) {
    case ecUpperCase: return toQString(AnsiUpperCase(fromQString(text)));
    case ecLowerCase: return toQString(AnsiLowerCase(fromQString(text)));
    case ecNormal: break;
    }
    return text;
}

// A user's change: OnChange runs guarded, as every handler Qt starts.
inline void guardedChange(TWinControl *control)
{
    Application->SafeCall(control, [control] { control->Change(); });
}
