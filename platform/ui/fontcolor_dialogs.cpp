/*
 * Offers each dialog to Dialogs::Answer first, with the held value packed into the request, and
 * builds a Qt dialog only when no answerer replies. Execute returns true once the value has been
 * taken over, and before acceptance nothing is written to the held font or colour.
 */
#include "platform/ui/fontcolor_dialogs.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dialogs_p.h"

#include <QColorDialog>
#include <QFontDialog>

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
    QFontDialog dialog(askingWindow());
    dialog.setOptions(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle("Font");
    dialog.setCurrentFont(toQFont(font_));
    // A font the machine lacks is shown as a family and style the dialog picks in its place.
    // While the user leaves them as shown, the font keeps its own name, weight and slant.
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    const bool newFamily = chosen.family() != shown.family();
    if (newFamily)
        font_.SetName(fromQString(chosen.family()));
    // pointSize() is -1 for a QFont sized in pixels; the old size stays then.
    font_.SetSize(chosen.pointSize() > 0 ? chosen.pointSize() : font_.Size());
    // The intersection drops underline and strikeout, which are taken from the user's choice
    // below. A bold, underlined font whose underline is cleared in the dialog therefore ends as
    // bold alone.
    TFontStyles style = font_.Style() * TFontStyles{fsBold, fsItalic};
    if (newFamily || chosen.styleName() != shown.styleName()) {
        style = {};
        if (chosen.bold())
            style.Include(fsBold);
        if (chosen.italic())
            style.Include(fsItalic);
    }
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
    const QColor chosen =
        QColorDialog::getColor(toQColor(Color), askingWindow(), "Color", QColorDialog::DontUseNativeDialog);
    // getColor reports Cancel as an invalid colour, so this test must come before the conversion.
    if (!chosen.isValid())
        return false;
    Color = fromQColor(chosen);
    return true;
}
