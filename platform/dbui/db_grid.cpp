/*
 * Keeps a grid of columns and record rows in step with a data link: it works out cell positions,
 * tracks the selected and leftmost columns, runs the in-place editor and sets the scroll bars. The
 * link's news arrives in methods such as LinkActive, DataChanged and EditingChanged, which refresh
 * the editor and repaint. Typed text waits in the editor, marked by cellModified_, until
 * UpdateData moves it into the field. The row height and the view's height decide how many records
 * the link buffers, so a change to either must reach updateBufferCount.
 */
#include "platform/ui/control_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/dbui/db_grid.h"

#include "platform/core/qtstring_p.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid_editor_p.h"
#include "platform/dbui/db_grid_view_p.h"
#include "platform/ui/app.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>
#include <vector>

TDBGrid::TDBGrid(TComponent *AOwner) : TWinControl(AOwner), view_(new GridView(this))
{
    TControlPrivate::get(this)->setWidget(view_);
    TControlPrivate::get(this)->takesTab = [this] { return options_.Contains(dgTabs); };
    // The in-place editor while it is shown, else the grid's own window.
    TControlPrivate::get(this)->focusTarget = [this]() -> QWidget * {
        return editorShown_ && editor_ ? static_cast<QWidget *>(editor_) : view_;
    };
    SetTabStop(true);
    SetColor(clWindow);
    titleFont_.OnChange = [this](TObject *) { invalidate(); };
    SetBounds(0, 0, 320, 120);
}

TDBGrid::~TDBGrid()
{
    // Cleared first, so that news sent while the link lets go of its source leaves the editor
    // alone.
    editorShown_ = false;
    link_.SetDataSource(nullptr);
}

// Properties --------------------------------------------------------------------------------------

void TDBGrid::SetDataSource(TDataSource *value)
{
    if (value == link_.DataSource())
        return;
    link_.SetDataSource(value);
    // Called outright, so that default columns are rebuilt even when the old and the new data set
    // are both open and the active state stays the same.
    LinkActive(link_.Active());
}

void TDBGrid::SetOptions(TDBGridOptions value)
{
    options_ = value;
    if (!canEditCell())
        hideEditor();
    // Titles and row lines change how many rows fit, so the count is renewed before the bars and
    // the editor are placed.
    updateBufferCount();
    updateScrollBars();
    placeEditor();
    invalidate();
}

void TDBGrid::SetReadOnly(bool value)
{
    readOnly_ = value;
    if (value)
        hideEditor();
    invalidate();
}

void TDBGrid::SetFixedColor(TColor value)
{
    fixedColor_ = value;
    invalidate();
}

TField *TDBGrid::SelectedField() const
{
    return selected_ >= 0 && selected_ < columns_.Count() ? columns_.Items(selected_)->Field() : nullptr;
}

void TDBGrid::SetSelectedIndex(int index) { moveColumn(index); }

void TDBGrid::SetSelectedField(TField *field)
{
    // A null field, or one that no column shows, leaves the selection where it is.
    for (int i = 0; field && i < columns_.Count(); ++i)
        if (columns_.Items(i)->Field() == field) {
            moveColumn(i);
            return;
        }
}

void TDBGrid::SetEditorMode(bool value)
{
    if (value)
        showEditor();
    else
        hideEditor();
}

// Geometry ----------------------------------------------------------------------------------------

int TDBGrid::DefaultRowHeight() const
{
    return QFontMetrics(toQFont(*const_cast<TDBGrid *>(this)->Font())).height() + 3;
}

// With a font height of 16 a row is 19 pixels high, and 20 from one row to the next when lines are
// drawn.
int TDBGrid::rowPitch() const { return DefaultRowHeight() + (options_.Contains(dgRowLines) ? 1 : 0); }

int TDBGrid::titleHeight() const { return options_.Contains(dgTitles) ? rowPitch() : 0; }

int TDBGrid::indicatorWidth() const
{
    return options_.Contains(dgIndicator) ? IndicatorWidth + (options_.Contains(dgColLines) ? 1 : 0) : 0;
}

int TDBGrid::ClientWidth() const { return view_->viewSize().width(); }

int TDBGrid::ClientHeight() const { return view_->viewSize().height(); }

// Only whole rows count: a height of 115 with a title and pitch of 20 gives 95 / 20 = 4. At least
// one is kept, even in a view too small for any.
int TDBGrid::VisibleRowCount() const { return std::max(1, (view_->viewSize().height() - titleHeight()) / rowPitch()); }

int TDBGrid::DefaultColumnWidth(const TField *field, const String &caption) const
{
    if (!field)
        return 64;
    const QFontMetrics data(toQFont(*const_cast<TDBGrid *>(this)->Font()));
    // Ten characters averaging 7 pixels give 74, provided MaxDefaultChars allows ten; a wider
    // title then wins. With titles off TitleWidth is 0 and the caption has no say.
    const int width = std::min(field->DisplayWidth(), MaxDefaultChars) * data.averageCharWidth() + 4;
    return std::max(width, TitleWidth(caption, titleFont_));
}

int TDBGrid::TitleWidth(const String &caption, const TFont &font) const
{
    return options_.Contains(dgTitles) ? QFontMetrics(toQFont(font)).horizontalAdvance(toQString(caption)) + 6 : 0;
}

// The result is empty for a hidden column or one scrolled off to the left, which placeEditor takes
// as the sign to hide. Neither the row nor the right edge of the view is checked.
TRect TDBGrid::CellRect(int column, int row) const
{
    if (column < leftColumn_ || column >= columns_.Count() || !columns_.Items(column)->Showing())
        return TRect();
    const int line = options_.Contains(dgColLines) ? 1 : 0;
    int x = indicatorWidth();
    for (int i = leftColumn_; i < column; ++i)
        if (columns_.Items(i)->Showing())
            x += columns_.Items(i)->Width() + line;
    const int y = titleHeight() + row * rowPitch();
    return Rect(x, y, x + columns_.Items(column)->Width(), y + DefaultRowHeight());
}

int TDBGrid::columnAt(int x) const
{
    const int line = options_.Contains(dgColLines) ? 1 : 0;
    x -= indicatorWidth();
    if (x < 0)
        return -1;
    for (int i = leftColumn_; i < columns_.Count(); ++i) {
        if (!columns_.Items(i)->Showing())
            continue;
        // The line belongs to the column on its left: a 50 pixel column with a line answers for x
        // 0 to 50, and the next one starts at 51.
        const int width = columns_.Items(i)->Width() + line;
        if (x < width)
            return i;
        x -= width;
    }
    return -1;
}

int TDBGrid::rowAt(int y) const
{
    if (y < titleHeight())
        return -1;
    const int row = (y - titleHeight()) / rowPitch();
    // The blank area below the last buffered record is no row.
    return row < link_.RecordCount() ? row : -1;
}

// Searches from the given index in the direction of step, which must not be 0; a start outside the
// columns gives -1 at once.
int TDBGrid::firstShowingColumn(int from, int step) const
{
    for (int i = from; i >= 0 && i < columns_.Count(); i += step)
        if (columns_.Items(i)->Showing())
            return i;
    return -1;
}

// The data link's news ----------------------------------------------------------------------------

TDataSet *TDBGrid::dataSet() const { return link_.Active() ? link_.DataSet() : nullptr; }

void TDBGrid::LinkActive(bool active)
{
    if (!active) {
        hideEditor();
        // Text typed for a data set that has closed must not be written into the next one.
        cellModified_ = false;
    }
    if (columns_.State() == csDefault)
        columns_.RebuildColumns();
    updateBufferCount();
    ColumnsChanged();
}

void TDBGrid::ColumnsChanged()
{
    // A lost selection moves to the nearest showing column on the right, or else to the first
    // showing one. With 4 selected and three columns left, the search starts at 2; with no columns
    // at all selected_ becomes -1.
    if (selected_ >= columns_.Count() || selected_ < 0 || !columns_.Items(selected_)->Showing()) {
        const int first = firstShowingColumn(std::max(0, std::min(selected_, columns_.Count() - 1)), 1);
        selected_ = first >= 0 ? first : firstShowingColumn(0, 1);
    }
    // The upper bound is held at 0 or more because std::clamp needs it not to be below the lower
    // one.
    leftColumn_ = std::clamp(leftColumn_, 0, std::max(0, columns_.Count() - 1));
    if (editorShown_ && !canEditCell())
        hideEditor();
    updateScrollBars();
    placeEditor();
    invalidate();
}

void TDBGrid::DataChanged()
{
    // Reloading would wipe out typing that is not yet in the field, so a modified cell is left
    // alone.
    if (editorShown_ && !cellModified_)
        loadEditor();
    placeEditor();
    updateScrollBars();
    invalidate();
}

void TDBGrid::EditingChanged()
{
    // Once editing has ended the typed text no longer counts, and the reload below shows the
    // field's value again.
    if (!link_.Editing())
        cellModified_ = false;
    if (editorShown_ && !cellModified_)
        loadEditor();
    invalidate();
}

void TDBGrid::LayoutChanged()
{
    // The columns are rebuilt first, since DataChanged places the editor and sizes the bars by
    // them.
    if (columns_.State() == csDefault)
        columns_.RebuildColumns();
    DataChanged();
}

void TDBGrid::RecordChanged(TField *field)
{
    // A null field stands for a change that may touch any field, so the cell is reloaded then too.
    if (editorShown_ && !cellModified_ && (!field || field == SelectedField()))
        loadEditor();
    invalidate();
}

void TDBGrid::UpdateData()
{
    if (!cellModified_ || !editor_)
        return;
    if (TField *field = SelectedField())
        field->SetText(fromQString(editor_->text()));
    // Reached only if SetText did not throw, so a refused text stays pending in the editor.
    cellModified_ = false;
}

// The cell editor ---------------------------------------------------------------------------------

void TDBGrid::showEditor(char16_t typed)
{
    if (!canEditCell())
        return;
    if (!editor_) {
        editor_ = new GridInplaceEditor(view_->viewport());
        editor_->onEdited = [this] { Application->SafeCall(this, [this] { cellEdited(); }); };
        editor_->onButtonClick = [this] { Application->SafeCall(this, [this] { editButtonClick(); }); };
    }
    TColumn *column = columns_.Items(selected_);
    QStringList pickList;
    for (int i = 0; i < column->PickList()->Count(); ++i)
        pickList << toQString(column->PickList()->Get(i));
    editor_->configure(pickList, column->ButtonStyle() == cbsEllipsis);
    const bool hadFocus = view_->hasFocus();
    editorShown_ = true;
    loadEditor();
    if (typed) {
        editor_->startWith(QString(QChar(typed)));
        cellModified_ = true;
    } else {
        editor_->selectAll();
    }
    // Placed and shown before the focus is passed on, as a hidden widget cannot hold it. The focus
    // moves only if the view had it.
    placeEditor();
    if (hadFocus)
        editor_->setFocus(Qt::OtherFocusReason);
}

// The user changed the cell's text (a value picked from the list changes it without a key):
// the data set goes into edit first, keeping the new text.
void TDBGrid::cellEdited()
{
    if (!link_.Editing()) {
        // Saved because Edit can lead to EditingChanged, which reloads an unmodified cell from the
        // field; startWith then puts the text back. If edit is refused, the field's own text
        // returns.
        const QString chosen = editor_->text();
        if (!canEditCell() || !link_.Edit()) {
            loadEditor();
            return;
        }
        editor_->startWith(chosen);
    }
    cellModified_ = true;
}

// Does not store or drop typed text: cellModified_ stays as it is, so UpdateData can still write
// the text from the hidden editor.
void TDBGrid::hideEditor()
{
    if (!editorShown_)
        return;
    // The grid takes the focus back before the editor hides: Qt would hand a hidden widget's focus
    // to the next control, which leaves the grid and drops an untouched new record.
    if (editor_->isAncestorOf(QApplication::focusWidget()))
        view_->setFocus(Qt::OtherFocusReason);
    editorShown_ = false;
    editor_->hide();
}

void TDBGrid::placeEditor()
{
    if (!editorShown_)
        return;
    const TRect cell = CellRect(selected_, link_.ActiveRecord());
    // The cell is out of view. editorShown_ stays true, so the editor comes back once the cell has
    // a place again.
    if (cell.Width() <= 0) {
        editor_->hide();
        return;
    }
    editor_->setGeometry(cell.Left, cell.Top, cell.Width(), cell.Height());
    editor_->show();
}

// Needs an existing editor, which callers ensure by testing editorShown_ or by coming from the
// editor itself.
void TDBGrid::loadEditor()
{
    const TField *field = SelectedField();
    editor_->setText(field ? toQString(field->Text()) : QString());
    editor_->setReadOnly(!link_.Editing() || !canEditCell());
}

void TDBGrid::resetCell()
{
    cellModified_ = false;
    loadEditor();
    editor_->selectAll();
}

void TDBGrid::editButtonClick() { fire(OnEditButtonClick, this); }

// Scroll bars and the window size ----------------------------------------------------------------

void TDBGrid::updateBufferCount() { link_.SetBufferCount(VisibleRowCount()); }

void TDBGrid::ViewResized()
{
    // The count and the column widths are settled before scrolling to the selected column, which
    // depends on the room they leave.
    updateBufferCount();
    stretchLongColumns();
    scrollToSelected();
    updateScrollBars();
    placeEditor();
    invalidate();
}

namespace {

// A text shown in fewer characters than its field holds.
bool longText(const TField *field)
{
    return field && field->DataType() == ftString &&
           std::min(field->DisplayWidth(), TDBGrid::MaxDefaultChars) < field->Size();
}

}  // namespace

// Shares the unused width among showing columns that have no width of their own and whose text
// field is cut short. No column gets more than its longest text is reckoned to need.
void TDBGrid::stretchLongColumns()
{
    struct Long {
        TColumn *column;
        int room;  // the pixels it takes to show the field's longest text
    };
    std::vector<Long> longs;
    const int average = QFontMetrics(toQFont(*Font())).averageCharWidth();
    int used = indicatorWidth();
    for (int i = 0; i < columns_.Count(); ++i) {
        TColumn *column = columns_.Items(i);
        // Every pass starts from no stretch, so a column that no longer qualifies loses its old
        // share.
        column->stretch_ = 0;
        if (!column->Showing())
            continue;
        used += column->Width() + 1;  // and its line, as the scroll bar counts it
        if (const TField *field = column->Field(); !column->width_ && longText(field))
            longs.push_back({column, std::max(0, field->Size() * average + 4 - column->Width())});
    }
    // The narrowest first, so that what one cannot use goes to the wider ones.
    std::sort(longs.begin(), longs.end(), [](const Long &a, const Long &b) { return a.room < b.room; });
    // This is the size the viewport would have without scroll bars, so a bar that comes or goes
    // does not change the shares.
    int spare = view_->maximumViewportSize().width() - used;
    for (size_t i = 0; i < longs.size() && spare > 0; ++i) {
        // With 150 spare and rooms of 10, 100 and 100, the first takes 10 of its possible 50, and
        // the other two get 70 each.
        const int share = std::min(longs[i].room, spare / int(longs.size() - i));
        longs[i].column->stretch_ = share;
        spare -= share;
    }
}

void TDBGrid::updateScrollBars()
{
    stretchLongColumns();
    QScrollBar *across = view_->horizontalScrollBar();
    {
        // Setting the range and value here must not be taken for the user's scrolling.
        const QSignalBlocker block(across);
        int total = indicatorWidth();
        for (int i = 0; i < columns_.Count(); ++i)
            if (columns_.Items(i)->Showing())
                total += columns_.Items(i)->Width() + 1;
        const bool wide = total > view_->maximumViewportSize().width();
        // The bar counts columns, not pixels: its value is the index of the leftmost column, and
        // it has no range when everything fits.
        across->setRange(0, wide ? std::max(0, columns_.Count() - 1) : 0);
        across->setValue(leftColumn_);
    }
    // The horizontal bar takes room from the rows.
    updateBufferCount();

    QScrollBar *bar = view_->verticalScrollBar();
    const QSignalBlocker block(bar);
    TDataSet *data = dataSet();
    if (!data || data->IsEmpty()) {
        bar->setRange(0, 0);
    } else if (data->IsSequenced()) {
        // Record numbers start at 1 and the bar at 0: 100 records give 0 to 99, with record 1 at
        // 0. A RecNo below 1 is held at 0.
        bar->setRange(0, std::max(0, data->RecordCount() - 1));
        bar->setPageStep(VisibleRowCount());
        bar->setValue(std::max(0, data->RecNo() - 1));
    } else {
        // Without cheap record numbers: top, somewhere in the middle, or the end.
        bar->setRange(0, 4);
        bar->setPageStep(1);
        // Bof is asked first, so a data set at both ends shows the top.
        bar->setValue(data->Bof() ? 0 : data->Eof() ? 4 : 2);
    }
}

void TDBGrid::invalidate() { view_->viewport()->update(); }

void TDBGrid::applyColor()
{
    TWinControl::applyColor();
    invalidate();
}

void TDBGrid::applyFont()
{
    TWinControl::applyFont();
    // Another font changes the row height, and with it the number of records to buffer.
    updateBufferCount();
    invalidate();
}
