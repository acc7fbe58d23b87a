#include "platform/ui/fontcolor_dialogs.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dialogs_p.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>

namespace {

DialogFont dialogFont(const TFont &font) { return {font.Name(), font.Size(), font.Style(), font.Color()}; }

}  // namespace

bool TFontDialog::Execute()
{
    DialogRequest request;
    request.kind = DialogRequest::Font;
    request.font = dialogFont(font_);
    DialogAnswer answer;
    if (Dialogs::Answer(request, answer)) {
        if (!answer.accepted)
            return false;
        font_.SetName(answer.font.name);
        font_.SetSize(answer.font.size);
        font_.SetStyle(answer.font.style);
        font_.SetColor(answer.font.color);
        return true;
    }
    bool ok = false;
    const QFont shown = toQFont(font_);
    const QFont chosen = QFontDialog::getFont(&ok, shown, askingWindow(), "Font", QFontDialog::DontUseNativeDialog);
    if (!ok)
        return false;
    // A font the machine lacks shows as its substitute: left alone, it keeps its own name.
    if (chosen.family() != QFontInfo(shown).family())
        font_.SetName(fromQString(chosen.family()));
    font_.SetSize(chosen.pointSize() > 0 ? chosen.pointSize() : font_.Size());
    TFontStyles style;
    if (chosen.bold())
        style.Include(fsBold);
    if (chosen.italic())
        style.Include(fsItalic);
    if (chosen.underline())
        style.Include(fsUnderline);
    if (chosen.strikeOut())
        style.Include(fsStrikeOut);
    font_.SetStyle(style);
    return true;
}

bool TColorDialog::Execute()
{
    DialogRequest request;
    request.kind = DialogRequest::Color;
    request.color = Color;
    DialogAnswer answer;
    if (Dialogs::Answer(request, answer)) {
        if (answer.accepted)
            Color = answer.color;
        return answer.accepted;
    }
    const QColor chosen = QColorDialog::getColor(toQColor(Color), askingWindow(), "Color",
                                                 QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return false;
    Color = fromQColor(chosen);
    return true;
}
