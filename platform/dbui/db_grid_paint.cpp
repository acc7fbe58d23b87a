// Painting the grid: titles, the indicator and the cells of the record window.
#include "platform/dbui/db_grid.h"
#include "platform/ui/painted_widget_p.h"
#include "platform/gfx/canvas_p.h"
#include "platform/gfx/graphicsobject_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid_editor_p.h"
#include "platform/dbui/db_grid_view_p.h"
#include "platform/gfx/graphicsobject.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kLineColor(192, 192, 192);

// The platform's raised look of fixed cells: light top and left, dark bottom and right.
void drawFixedCell(QPainter &p, const QRect &r, TColor color)
{
    p.fillRect(r, toQColor(color));
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The dark lines come after the white ones and so take the two corners they share, top right
    // and bottom left.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Whether a text of that many pixels shows whole in a cell that wide.
bool fitsIn(int textWidth, int cellWidth) { return textWidth + 5 <= cellWidth; }

Qt::Alignment horizontal(TAlignment alignment)
{
    // Whatever is neither right nor centred counts as left.
    return alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

}  // namespace

// Lends the painter to canvas_ for the length of this call, so that cell drawing and
// OnDrawColumnCell handlers reach the same surface.
void TDBGrid::Paint(TPainter &painter)
{
    // The whole viewport is filled first, since the rows and columns may not reach its right and
    // bottom edges.
    painter.fillRect(view_->viewport()->rect(), toQColor(Color()));
    TCanvasPrivate::get(&canvas_)->painter = &painter;
    try {
        if (options_.Contains(dgTitles))
            paintTitles(painter);
        // An inactive link paints no rows, but the titles still show.
        const int rows = link_.Active() ? link_.RecordCount() : 0;
        for (int row = 0; row < rows; ++row)
            paintRow(painter, row);
    } catch (...) {
        // The painter belongs to the caller and ends with the paint event, so the canvas must let
        // go of it on this way out as well.
        TCanvasPrivate::get(&canvas_)->painter = nullptr;
        throw;
    }
    TCanvasPrivate::get(&canvas_)->painter = nullptr;
}

void TDBGrid::paintTitles(TPainter &p)
{
    const int height = DefaultRowHeight();
    // One pixel is left free between columns for the line paintRow draws there; titles and cells
    // have to advance by the same amount to stay aligned.
    const int line = options_.Contains(dgColLines) ? 1 : 0;
    if (options_.Contains(dgIndicator))
        drawFixedCell(p, QRect(0, 0, IndicatorWidth, height), fixedColor_);
    int x = indicatorWidth();
    // Painting starts at the first column scrolled into view. Hidden columns take no room, so x
    // moves on only for those that show: after a 50 pixel column with lines on, the next title
    // starts 51 further right.
    for (int i = leftColumn_; i < columns_.Count(); ++i) {
        TColumn *column = columns_.Items(i);
        if (!column->Showing())
            continue;
        const QRect cell(x, 0, column->Width(), height);
        drawFixedCell(p, cell, column->Title()->Color());
        // Save and restore keep the clip, font and pen of one title from reaching the next. The
        // clip is one pixel smaller on each side, so that a long caption can't run over the raised
        // edges.
        p.save();
        p.setClipRect(cell.adjusted(1, 1, -1, -1));
        p.setFont(toQFont(*column->Title()->Font()));
        p.setPen(toQColor(column->Title()->Font()->Color()));
        p.drawText(cell.adjusted(2, 0, -3, 0), horizontal(column->Title()->Alignment()) | Qt::AlignVCenter,
                   toQString(column->Title()->Caption()));
        p.restore();
        x += column->Width() + line;
    }
}

void TDBGrid::paintIndicator(TPainter &p, const TRect &rect, bool current)
{
    const QRect r(rect.Left, rect.Top, rect.Width(), rect.Height());
    drawFixedCell(p, r, fixedColor_);
    // Rows other than the current one get the empty raised cell only.
    if (!current)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint c = r.center();
    // Without a data source the state counts as inactive, which ends in the plain arrow below. An
    // edit shows a text caret and an insert a star.
    const TDataSetState state = link_.DataSource() ? link_.DataSource()->State() : dsInactive;
    if (state == dsEdit) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(c.x(), c.y() - 4, c.x(), c.y() + 4);
        p.drawLine(c.x() - 2, c.y() - 4, c.x() + 2, c.y() - 4);
        p.drawLine(c.x() - 2, c.y() + 4, c.x() + 2, c.y() + 4);
    } else if (state == dsInsert) {
        p.setFont(QFont(p.font().family(), 9, QFont::Bold));
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, "*");
    } else {
        QPainterPath arrow;
        arrow.moveTo(c.x() - 2, c.y() - 4);
        arrow.lineTo(c.x() + 2, c.y());
        arrow.lineTo(c.x() - 2, c.y() + 4);
        arrow.closeSubpath();
        p.fillPath(arrow, Qt::black);
    }
    p.restore();
}

void TDBGrid::paintRow(TPainter &p, int row)
{
    const int height = DefaultRowHeight();
    // With titles 20 high and a row pitch of 18, row 2 starts at 20 + 2 * 18 = 56.
    const int top = titleHeight() + row * rowPitch();
    // This has to be read before AtRow, which makes `row` the active record; inside it the test
    // would hold for every row.
    const bool current = row == link_.ActiveRecord();
    if (options_.Contains(dgIndicator))
        paintIndicator(p, Rect(0, top, IndicatorWidth, top + height), current);
    // Focus inside the in-place editor counts as the grid's own, so the current cell keeps its
    // highlight while the user types.
    const bool focused = view_->hasFocus() || (editor_ && editor_->isAncestorOf(QApplication::focusWidget()));
    const bool showSelection = focused || options_.Contains(dgAlwaysShowSelection);
    const int line = options_.Contains(dgColLines) ? 1 : 0;
    // The whole row is drawn inside one AtRow, so the fields that the default drawing and the
    // handlers read hold this row's values. The current record comes back even when a handler
    // throws.
    link_.AtRow(row, [&] {
        int x = indicatorWidth();
        for (int i = leftColumn_; i < columns_.Count(); ++i) {
            TColumn *column = columns_.Items(i);
            if (!column->Showing())
                continue;
            const TRect cell = Rect(x, top, x + column->Width(), top + height);
            TGridDrawState state;
            // With dgRowSelect every cell of the current row is selected, yet only the one in
            // column selected_ can also get gdFocused.
            const bool selected = current && (options_.Contains(dgRowSelect) || i == selected_);
            if (selected)
                state.Include(gdSelected);
            if (selected && focused && i == selected_)
                state.Include(gdFocused);
            // The state passed to handlers says selected even when the highlight is held back
            // because the grid has no focus.
            const bool highlight = selected && showSelection;
            // Font and brush are set afresh for each cell, since the highlight or a handler may
            // have changed them for the cell before.
            canvas_.Font()->Assign(Font());
            canvas_.Brush()->SetColor(highlight ? clHighlight : column->Color());
            if (highlight)
                canvas_.Font()->SetColor(clHighlightText);
            if (DefaultDrawing)
                DefaultDrawColumnCell(cell, i, column, state);
            // The handler runs after the default drawing and can paint over it; with
            // DefaultDrawing off it starts from the bare background.
            fire(OnDrawColumnCell, this, cell, i, column, state);
            // The pen is set after the handler, which draws with the same painter and may leave
            // another pen behind. The lines come last so that cell drawing doesn't cover them.
            p.setPen(kLineColor);
            if (line)
                p.drawLine(cell.Right, top, cell.Right, top + height);
            if (options_.Contains(dgRowLines))
                p.drawLine(cell.Left, cell.Bottom, cell.Right, cell.Bottom);
            // A cell from x = 12 with width 50 has its line at 62, its Right, and the next cell
            // starts at 63.
            x += column->Width() + line;
        }
    });
}

// Reads the field's value as it stands, so the data set must already be at the row to draw, as it
// is inside paintRow's AtRow. A missing column or field gives an empty text.
void TDBGrid::DefaultDrawColumnCell(const TRect &Rect, int, TColumn *Column, TGridDrawState)
{
    const TField *field = Column ? Column->Field() : nullptr;
    const String text = field ? field->DisplayText() : String();
    const int width = canvas_.TextWidth(text);
    // In a cell from 100 to 160, a text 40 wide starts at 102 when left aligned, at 160 - 40 - 3 =
    // 117 when right aligned and at 100 + 20 / 2 = 110 when centred. The margins of 2 and 3 are
    // together the 5 that fitsIn adds.
    int x = Rect.Left + 2;
    const TAlignment alignment = Column ? Column->Alignment() : taLeftJustify;
    // a text wider than its cell shows its first characters, whatever its alignment
    const bool fits = fitsIn(width, Rect.Width());
    if (fits && alignment == taRightJustify)
        x = Rect.Right - width - 3;
    else if (fits && alignment == taCenter)
        x = Rect.Left + (Rect.Width() - width) / 2;
    canvas_.TextRect(Rect, x, Rect.Top + 2, text);
}

// Gives the full text under a point when its cell is too narrow for it, and an empty string
// otherwise. The caller may use `cell` only with a text that isn't empty, because the early
// returns leave it unset.
String TDBGrid::CutTextAt(int x, int y, TRect &cell)
{
    const int index = columnAt(x);
    if (index < 0)
        return String();
    TColumn *column = columns_.Items(index);
    if (y < titleHeight()) {
        // The title has the same left and right edges as the cells below it, so those come from
        // row 0 and only the height is its own.
        const TRect below = CellRect(index, 0);
        cell = Rect(below.Left, 0, below.Right, titleHeight());
        const String caption = column->Title()->Caption();
        return TitleWidth(caption, *column->Title()->Font()) > column->Width() ? caption : String();
    }
    const int row = rowAt(y);
    const TField *field = column->Field();
    if (row < 0 || !field)
        return String();
    cell = CellRect(index, row);
    String text;
    // The mouse may be over a row other than the current one, so the text is read with that row
    // active for a moment.
    link_.AtRow(row, [&] { text = field->DisplayText(); });
    // Measured in the grid's font and judged by fitsIn, as the default drawing does: a text of 56
    // in a column of 60 needs 61 and counts as cut.
    const int width = QFontMetrics(toQFont(*Font())).horizontalAdvance(toQString(text));
    return fitsIn(width, column->Width()) ? String() : text;
}
