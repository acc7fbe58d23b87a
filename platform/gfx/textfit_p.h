#pragma once
// Whether a line of text drawn from a point stays inside a rectangle: the question a clipped
// text asks before it clips, asked of most texts of a printed page.

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

class TTextFit {
public:
    // Measures with these metrics, which must outlive it.
    explicit TTextFit(const QFontMetrics &metrics);

    // Whether the glyphs of `text`, drawn with its base line's start at `origin`, lie inside
    // `box`. Most texts stand well inside theirs: a text of common letters is judged from each
    // letter's box, kept here, with room to spare for the pairs the font draws closer or wider;
    // a text near an edge, or with other characters, is laid out as it will be drawn.
    bool inside(const QString &text, QPoint origin, const QRect &box);

private:
    struct Letter {
        bool known = false;
        int advance = 0;
        QRect ink;  // from the letter's origin on the base line
    };
    // Letters of the Latin alphabets the program writes in (up to Latin Extended-A).
    static constexpr char16_t First = 0x20, End = 0x180;

    const Letter &letter(char16_t c);

    const QFontMetrics &metrics_;
    const int perPair_;  // what kerning may move a letter, at most
    std::array<Letter, End - First> letters_;
};
