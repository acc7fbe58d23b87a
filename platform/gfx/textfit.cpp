#include "platform/gfx/textfit_p.h"

const TTextFit::Letter &TTextFit::letter(char16_t c)
{
    Letter &l = letters_[c - First];
    if (!l.known)
        l = {true, metrics_.horizontalAdvance(QChar(c)), metrics_.boundingRect(QChar(c))};
    return l;
}

bool TTextFit::inside(const QString &text, QPoint origin, const QRect &box)
{
    // The letters' boxes side by side, each where its advance puts it, and widened by what
    // kerning may move it: a small part of the font's height for each pair before it, a
    // sixteenth being more than any text font takes.
    const int perPair = metrics_.height() / 16;
    QRect ink;
    int pen = 0, moved = 0;
    bool common = true;
    for (const QChar c : text) {
        if (c.unicode() < First || c.unicode() >= End) {
            common = false;
            break;
        }
        const Letter &l = letter(c.unicode());
        if (!l.ink.isEmpty())
            ink |= l.ink.translated(pen, 0).adjusted(-moved, 0, moved, 0);
        pen += l.advance;
        moved += perPair;
    }
    // A pixel more on every side for the boxes' rounding.
    if (common && !ink.isEmpty() && box.contains(ink.translated(origin).adjusted(-1, -1, 1, 1)))
        return true;
    const QRect laidOut = metrics_.boundingRect(text);
    return !laidOut.isEmpty() && box.contains(laidOut.translated(origin));
}
