#include "platform/gfx/textfit_p.h"

TTextFit::TTextFit(const QFontMetrics &metrics) : metrics_(metrics), perPair_(metrics.height() / 16) {}

const TTextFit::Letter &TTextFit::letter(char16_t c)
{
    Letter &l = letters_[c - First];
    if (!l.known)
        l = {true, metrics_.horizontalAdvance(QChar(c)), metrics_.boundingRect(QChar(c))};
    return l;
}

bool TTextFit::inside(const QString &text, QPoint origin, const QRect &box)
{
    // The letters' boxes side by side, each where its advance puts it. The first letter's box is
    // where the laid-out text has it, to the pixel: nothing moves it. Every later one is widened
    // by what kerning may move it, a small part of the font's height for each pair before it (a
    // sixteenth being more than any text font takes), and by a pixel for the rounding of the
    // advances; every box by a pixel up and down for the rounding of the boxes.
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
            ink |= l.ink.translated(pen, 0).adjusted(-moved, -1, moved, 1);
        pen += l.advance;
        moved = moved ? moved + perPair_ : perPair_ + 1;
    }
    if (common && !ink.isEmpty() && box.contains(ink.translated(origin)))
        return true;
    const QRect laidOut = metrics_.boundingRect(text);
    return !laidOut.isEmpty() && box.contains(laidOut.translated(origin));
}
