// The grid's moves and input: columns, rows, scroll bars, the mouse and the keys.
#include "platform/dbui/db_grid.h"

#include "platform/core/qtstring_p.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid_editor_p.h"
#include "platform/dbui/db_grid_view_p.h"
#include "platform/dbui/field_control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/misc.h"

#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

// Moving ------------------------------------------------------------------------------------------

bool TDBGrid::canEditCell() const
{
    if (!dataSet() || readOnly_ || !options_.Contains(dgEditing) || options_.Contains(dgRowSelect))
        return false;
    // selected_ is -1 without a current column, and Items throws on a bad index, so this test must
    // come before the column is fetched.
    if (selected_ < 0 || selected_ >= columns_.Count())
        return false;
    const TColumn *column = columns_.Items(selected_);
    const TField *field = column->Field();
    return field && column->Showing() && !column->ReadOnly() && field->CanModify();
}

// Judges the data set and the grid, not the current column, so a read-only column does not stop
// rows from being added. KeyDown asks this for inserting and deleting too.
bool TDBGrid::canAppend() const
{
    TDataSet *data = dataSet();
    return data && data->CanModify() && !readOnly_ && options_.Contains(dgEditing);
}

void TDBGrid::leaveCell()
{
    // The field holds the cell's text before the column's exit handler looks at it.
    UpdateData();
    // An exception from the handler passes through moveColumn before the editor or selected_ has
    // changed, so the cell stays current.
    fire(OnColExit, this);
}

void TDBGrid::moveColumn(int index)
{
    // Callers pass the result of firstShowingColumn unchecked; -1, meaning no such column, ends
    // here without leaving the cell.
    if (index == selected_ || index < 0 || index >= columns_.Count())
        return;
    leaveCell();
    // Read before the editor is hidden, so that a user who was editing goes on editing in the new
    // column.
    const bool editing = editorShown_;
    hideEditor();
    selected_ = index;
    scrollToSelected();
    if (editing || options_.Contains(dgAlwaysShowEditor))
        showEditor();
    fire(OnColEnter, this);
    updateScrollBars();
    invalidate();
}

void TDBGrid::tab(bool forward)
{
    const int step = forward ? 1 : -1;
    int next = firstShowingColumn(selected_ + step, step);
    // No showing column is left in this direction: wrap to the far end first, then change the row.
    // If OnColExit refuses by raising, the row does not change either.
    if (next < 0) {
        next = forward ? firstShowingColumn(0, 1) : firstShowingColumn(columns_.Count() - 1, -1);
        moveColumn(next);
        if (forward)
            nextRow();
        else
            priorRow();
        return;
    }
    moveColumn(next);
}

void TDBGrid::nextRow()
{
    TDataSet *data = dataSet();
    // A new, untouched record is not followed by another one.
    if (data->State() == dsInsert && !data->Modified() && !cellModified_) {
        // In the middle of the data the untouched record is dropped; at the end it simply stays,
        // so repeated Down keys do not pile up empty records.
        if (!data->Eof())
            data->Cancel();
        return;
    }
    data->Next();
    // Eof after Next means there was no further record, which is when a new one is appended.
    if (data->Eof() && canAppend())
        data->Append();
}

void TDBGrid::priorRow()
{
    TDataSet *data = dataSet();
    // An untouched new record at the end is given up with Cancel in place of Prior; one that has
    // been typed in takes the ordinary move.
    if (data->State() == dsInsert && !data->Modified() && !cellModified_ && data->Eof())
        data->Cancel();
    else
        data->Prior();
}

void TDBGrid::WheelSteps(int steps)
{
    if (TDataSet *data = dataSet())
        data->MoveBy(-steps);
}

void TDBGrid::VerticalScroll(int action, int position)
{
    TDataSet *data = dataSet();
    if (!data)
        return;
    QScrollBar *bar = view_->verticalScrollBar();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: data->Next(); break;
    case QAbstractSlider::SliderSingleStepSub: data->Prior(); break;
    case QAbstractSlider::SliderPageStepAdd: data->MoveBy(VisibleRowCount()); break;
    case QAbstractSlider::SliderPageStepSub: data->MoveBy(-VisibleRowCount()); break;
    case QAbstractSlider::SliderToMinimum: data->First(); break;
    case QAbstractSlider::SliderToMaximum: data->Last(); break;
    case QAbstractSlider::SliderMove:
        // The ends use First and Last, which also work when the data set has no record numbers.
        // Between them the position counts from 0 and RecNo from 1, so position 4 goes to record
        // 5; an unsequenced data set does not move while dragging.
        if (position >= bar->maximum())
            data->Last();
        else if (position <= bar->minimum())
            data->First();
        else if (data->IsSequenced())
            data->SetRecNo(position + 1);
        break;
    default: break;
    }
    updateScrollBars();
}

void TDBGrid::HorizontalScroll(int value)
{
    if (value == leftColumn_)
        return;
    // Without columns the upper limit is 0, so the range given to clamp stays valid.
    leftColumn_ = std::clamp(value, 0, std::max(0, columns_.Count() - 1));
    placeEditor();
    invalidate();
}

void TDBGrid::scrollToSelected()
{
    if (selected_ < 0)
        return;
    if (selected_ < leftColumn_)
        leftColumn_ = selected_;
    const int width = view_->viewSize().width();
    // Columns are scrolled off one at a time until the selected one fits. The first test ends the
    // loop for a column wider than the view, which is then shown from its left edge.
    while (leftColumn_ < selected_ && CellRect(selected_, 0).Right > width)
        ++leftColumn_;
}

// Input -------------------------------------------------------------------------------------------

int TDBGrid::sizingEdgeAt(int x, int y) const
{
    if (y < 0 || y >= titleHeight() || !options_.Contains(dgColumnResize))
        return -1;
    constexpr int Grip = 2;
    for (int i = leftColumn_; i < columns_.Count(); ++i) {
        const TRect cell = CellRect(i, 0);
        // Cells not on view have an empty rectangle and are passed over. With an edge at 100,
        // positions 98 to 102 take hold of it.
        if (cell.Width() > 0 && std::abs(x - cell.Right) <= Grip)
            return i;
    }
    return -1;
}

void TDBGrid::MouseDownAt(int x, int y)
{
    titleDown_ = -1;
    sizing_ = sizingEdgeAt(x, y);
    if (sizing_ >= 0) {
        // Keeps the drag relative to the press: pressing at 150 on a column 80 wide gives 70, and
        // moving to 160 then sets the width to 90.
        sizingOffset_ = x - columns_.Items(sizing_)->Width();
        return;
    }
    if (y < titleHeight()) {
        titleDown_ = columnAt(x);
        return;
    }
    TDataSet *data = dataSet();
    const int row = rowAt(y);
    if (!data || row < 0)
        return;
    const int column = columnAt(x);
    // Noted before the moves below, which would make it true for any cell. The first click thus
    // selects a cell and only a click on the current one opens the editor.
    const bool sameCell = row == link_.ActiveRecord() && column == selected_;
    if (column >= 0 && !options_.Contains(dgRowSelect))
        moveColumn(column);
    // The active row is asked for again because the column events may have moved the data set.
    // From window row 2, a click on row 5 moves by 3.
    if (row != link_.ActiveRecord())
        data->MoveBy(row - link_.ActiveRecord());
    if (sameCell && canEditCell())
        showEditor();
}

bool TDBGrid::MouseMoveAt(int x, int y)
{
    if (sizing_ < 0)
        return sizingEdgeAt(x, y) >= 0;
    // A column keeps at least one pixel: width 0 would hide it for good.
    columns_.Items(sizing_)->setWidth(std::max(1, x - sizingOffset_), true);
    return true;
}

void TDBGrid::MouseUpAt(int x, int y)
{
    if (sizing_ >= 0) {
        // Ending a resize returns here, so releasing the button over a title does not count as a
        // title click.
        sizing_ = -1;
        return;
    }
    const int column = titleDown_;
    titleDown_ = -1;
    // The press and the release must fall on the same title; sliding off it before releasing
    // cancels the click.
    if (column >= 0 && y >= 0 && y < titleHeight() && columnAt(x) == column && OnTitleClick)
        OnTitleClick(columns_.Items(column));
}

void TDBGrid::KeyDown(WORD &key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    TDataSet *data = dataSet();
    // The inherited call comes first and may use up the key by setting it to 0. Below, returning
    // leaves the key for the editor or the form, while break marks it as handled.
    if (!key || !data)
        return;
    const bool ctrl = shift.Contains(ssCtrl);
    const bool rowSelect = options_.Contains(dgRowSelect);
    switch (key) {
    case VK_UP: priorRow(); break;
    case VK_DOWN: nextRow(); break;
    case VK_PRIOR: data->MoveBy(-VisibleRowCount()); break;
    case VK_NEXT: data->MoveBy(VisibleRowCount()); break;
    case VK_HOME:
    case VK_END:
        if (ctrl)
            key == VK_HOME ? data->First() : data->Last();
        else if (editorShown_ || rowSelect)
            return;
        else
            moveColumn(key == VK_HOME ? firstShowingColumn(0, 1) : firstShowingColumn(columns_.Count() - 1, -1));
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        if ((editorShown_ && !ctrl) || rowSelect)
            return;
        const int step = key == VK_LEFT ? -1 : 1;
        moveColumn(firstShowingColumn(selected_ + step, step));
        break;
    }
    case VK_TAB:
        if (!options_.Contains(dgTabs) || ctrl)
            return;
        tab(!shift.Contains(ssShift));
        break;
    case VK_INSERT:
        if (ctrl || shift.Contains(ssShift) || !canAppend())
            return;
        data->Insert();
        break;
    case VK_DELETE:
        if (!ctrl) {
            // Plain Delete belongs to the editor's text. The data set is only put into edit here,
            // and the key is passed on to do the deleting.
            if (editorShown_ && canEditCell())
                link_.Edit();
            return;
        }
        if (!canAppend() || data->IsEmpty())
            return;
        if (!options_.Contains(dgConfirmDelete) || MessageDlg("Delete record?", mtConfirmation, mbOKCancel) != mrCancel)
            data->Delete();
        break;
    case VK_ESCAPE:
        // One press undoes one level: first the cell's changed text, and only with none pending
        // the whole record's edit.
        if (cellModified_)
            resetCell();
        else if (data->State() == dsEdit || data->State() == dsInsert)
            data->Cancel();
        else
            return;
        if (!options_.Contains(dgAlwaysShowEditor))
            hideEditor();
        break;
    case VK_RETURN:
        if (ctrl) {
            if (!editorShown_ || !editor_->hasButton())
                return;
            editButtonClick();
            break;
        }
        if (!editorShown_)
            return;  // the form's default button may want it
        UpdateData();
        if (!options_.Contains(dgAlwaysShowEditor))
            hideEditor();
        break;
    default: return;
    }
    key = 0;
}

void TDBGrid::KeyPress(char16_t &key)
{
    TWinControl::KeyPress(key);
    // Tab, Enter and Esc are dealt with in KeyDown and must not start an edit as characters.
    if (!key || key == 9 || key == 13 || key == 27 || !IsEditingChar(key) || !canEditCell())
        return;
    const TField *field = SelectedField();
    // Control characters such as Backspace (8) skip the field's character check.
    if (key >= 32 && !field->IsValidChar(key)) {
        MessageBeep();
        key = 0;
        return;
    }
    // The data set must accept the edit before the editor opens; if it does not, the key is
    // dropped.
    if (!link_.Edit()) {
        key = 0;
        return;
    }
    if (editorShown_)
        return;  // the editor takes the key
    // The typed character becomes the start of the new text, while a control character opens the
    // editor without one.
    if (key >= 32) {
        showEditor(key);
    } else {
        showEditor();
    }
    key = 0;
}

void TDBGrid::DoExit()
{
    if (TDataSet *data = dataSet()) {
        // A new record nobody typed in is dropped when the focus leaves; otherwise the pending
        // cell text is written to the field.
        if (options_.Contains(dgCancelOnExit) && data->State() == dsInsert && !data->Modified() && !cellModified_)
            data->Cancel();
        else
            UpdateData();
    }
    // Comes after UpdateData, which still needs the editor's text.
    hideEditor();
    TWinControl::DoExit();
}

void TDBGrid::DoExitInPlace() { leaveCell(); }
