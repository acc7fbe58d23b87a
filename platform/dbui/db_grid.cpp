#include "platform/dbui/db_grid.h"

#include "platform/core/qtstring.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid_editor.h"
#include "platform/dbui/db_grid_view.h"
#include "platform/dbui/field_control.h"
#include "platform/gfx/graphicsobject.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/misc.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

namespace {

constexpr int kIndicatorWidth = 11;
const QColor kLineColor(192, 192, 192);

// The platform's raised look of fixed cells: light top and left, dark bottom and right.
void drawFixedCell(QPainter &p, const QRect &r, TColor color)
{
    p.fillRect(r, toQColor(color));
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

Qt::Alignment horizontal(TAlignment alignment)
{
    return alignment == taRightJustify ? Qt::AlignRight
           : alignment == taCenter     ? Qt::AlignHCenter
                                       : Qt::AlignLeft;
}

QRect toQ(const TRect &r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

}  // namespace

TDBGrid::TDBGrid(TComponent *AOwner) : TWinControl(AOwner), view_(new GridView(this))
{
    setWidget(view_);
    SetTabStop(true);
    SetColor(clWindow);
    titleFont_.OnChange = [this](TObject *) { invalidate(); };
    SetBounds(0, 0, 320, 120);
}

TDBGrid::~TDBGrid()
{
    editorShown_ = false;
    link_.SetDataSource(nullptr);
}

// Properties --------------------------------------------------------------------------------------

void TDBGrid::SetDataSource(TDataSource *value)
{
    if (value == link_.DataSource())
        return;
    link_.SetDataSource(value);
    LinkActive(link_.Active());
}

void TDBGrid::SetOptions(TDBGridOptions value)
{
    options_ = value;
    if (!canEditCell())
        hideEditor();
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
    return QFontMetrics(const_cast<TDBGrid *>(this)->Font()->toQFont()).height() + 3;
}

int TDBGrid::rowPitch() const { return DefaultRowHeight() + (options_.Contains(dgRowLines) ? 1 : 0); }

int TDBGrid::titleHeight() const { return options_.Contains(dgTitles) ? rowPitch() : 0; }

int TDBGrid::indicatorWidth() const
{
    return options_.Contains(dgIndicator) ? kIndicatorWidth + (options_.Contains(dgColLines) ? 1 : 0) : 0;
}

// The viewport's size from the control's own, so that it is right before the peer was shown.
QSize TDBGrid::viewSize() const
{
    QSize size = view_->maximumViewportSize();
    const QScrollBar *across = view_->horizontalScrollBar();
    if (across->maximum() > across->minimum())
        size.rheight() -= across->sizeHint().height();
    return size;
}

int TDBGrid::VisibleRowCount() const
{
    return std::max(1, (viewSize().height() - titleHeight()) / rowPitch());
}

int TDBGrid::DefaultColumnWidth(const TField *field, const String &caption) const
{
    if (!field)
        return 64;
    const QFontMetrics data(const_cast<TDBGrid *>(this)->Font()->toQFont());
    int width = field->DisplayWidth() * data.averageCharWidth() + 4;
    if (options_.Contains(dgTitles))
        width = std::max(width, QFontMetrics(titleFont_.toQFont()).horizontalAdvance(toQString(caption)) + 6);
    return width;
}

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
    return row < link_.RecordCount() ? row : -1;
}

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
        cellModified_ = false;
    }
    if (columns_.State() == csDefault)
        columns_.RebuildColumns();
    updateBufferCount();
    ColumnsChanged();
}

void TDBGrid::ColumnsChanged()
{
    if (selected_ >= columns_.Count() || selected_ < 0 || !columns_.Items(selected_)->Showing()) {
        const int first = firstShowingColumn(std::max(0, std::min(selected_, columns_.Count() - 1)), 1);
        selected_ = first >= 0 ? first : firstShowingColumn(0, 1);
    }
    leftColumn_ = std::clamp(leftColumn_, 0, std::max(0, columns_.Count() - 1));
    if (editorShown_ && !canEditCell())
        hideEditor();
    updateScrollBars();
    placeEditor();
    invalidate();
}

void TDBGrid::DataChanged()
{
    if (editorShown_ && !cellModified_)
        loadEditor();
    placeEditor();
    updateScrollBars();
    invalidate();
}

void TDBGrid::EditingChanged()
{
    if (!link_.Editing())
        cellModified_ = false;
    if (editorShown_ && !cellModified_)
        loadEditor();
    invalidate();
}

void TDBGrid::LayoutChanged()
{
    if (columns_.State() == csDefault)
        columns_.RebuildColumns();
    DataChanged();
}

void TDBGrid::RecordChanged(TField *field)
{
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
    cellModified_ = false;
}

// Moving ------------------------------------------------------------------------------------------

bool TDBGrid::canEditCell() const
{
    if (!dataSet() || readOnly_ || !options_.Contains(dgEditing) || options_.Contains(dgRowSelect))
        return false;
    if (selected_ < 0 || selected_ >= columns_.Count())
        return false;
    const TColumn *column = columns_.Items(selected_);
    const TField *field = column->Field();
    return field && column->Showing() && !column->ReadOnly() && field->CanModify();
}

bool TDBGrid::canAppend() const
{
    TDataSet *data = dataSet();
    return data && data->CanModify() && !readOnly_ && options_.Contains(dgEditing);
}

void TDBGrid::moveColumn(int index)
{
    if (index == selected_ || index < 0 || index >= columns_.Count())
        return;
    // The field holds the cell's text before the column's exit handler looks at it; the handler
    // may refuse the move by raising.
    UpdateData();
    fire(OnColExit, this);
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
        if (!data->Eof())
            data->Cancel();
        return;
    }
    data->Next();
    if (data->Eof() && canAppend())
        data->Append();
}

void TDBGrid::priorRow()
{
    TDataSet *data = dataSet();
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
    const int width = viewSize().width();
    while (leftColumn_ < selected_ && CellRect(selected_, 0).Right > width)
        ++leftColumn_;
}

// Input -------------------------------------------------------------------------------------------

void TDBGrid::MouseDownAt(int x, int y)
{
    titleDown_ = -1;
    if (y < titleHeight()) {
        titleDown_ = columnAt(x);
        return;
    }
    TDataSet *data = dataSet();
    const int row = rowAt(y);
    if (!data || row < 0)
        return;
    const int column = columnAt(x);
    const bool sameCell = row == link_.ActiveRecord() && column == selected_;
    if (column >= 0 && !options_.Contains(dgRowSelect))
        moveColumn(column);
    if (row != link_.ActiveRecord())
        data->MoveBy(row - link_.ActiveRecord());
    if (sameCell && canEditCell())
        showEditor();
}

void TDBGrid::MouseUpAt(int x, int y)
{
    const int column = titleDown_;
    titleDown_ = -1;
    if (column >= 0 && y >= 0 && y < titleHeight() && columnAt(x) == column && OnTitleClick)
        OnTitleClick(columns_.Items(column));
}

void TDBGrid::KeyDown(WORD &key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    TDataSet *data = dataSet();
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
            moveColumn(key == VK_HOME ? firstShowingColumn(0, 1)
                                      : firstShowingColumn(columns_.Count() - 1, -1));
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
        if (!wantsTab() || ctrl)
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
            if (editorShown_ && canEditCell())
                link_.Edit();
            return;
        }
        if (!canAppend() || data->IsEmpty())
            return;
        if (!options_.Contains(dgConfirmDelete)
            || MessageDlg("Delete record?", mtConfirmation, mbOKCancel) != mrCancel)
            data->Delete();
        break;
    case VK_ESCAPE:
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
    if (!key || key == 9 || key == 13 || key == 27 || !IsEditingChar(key) || !canEditCell())
        return;
    const TField *field = SelectedField();
    if (key >= 32 && !field->IsValidChar(key)) {
        MessageBeep();
        key = 0;
        return;
    }
    if (!link_.Edit()) {
        key = 0;
        return;
    }
    if (editorShown_)
        return;  // the editor takes the key
    if (key >= 32) {
        const QString typed = QString(QChar(key));
        showEditor(&typed);
    } else {
        showEditor();
    }
    key = 0;
}

void TDBGrid::DoExit()
{
    if (TDataSet *data = dataSet()) {
        if (options_.Contains(dgCancelOnExit) && data->State() == dsInsert && !data->Modified()
            && !cellModified_)
            data->Cancel();
        else
            UpdateData();
    }
    hideEditor();
    TWinControl::DoExit();
}

QWidget *TDBGrid::focusWidget() const
{
    return editorShown_ && editor_ ? static_cast<QWidget *>(editor_) : view_;
}

// The cell editor ---------------------------------------------------------------------------------

void TDBGrid::showEditor(const QString *typed)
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
        editor_->startWith(*typed);
        cellModified_ = true;
    } else {
        editor_->selectAll();
    }
    placeEditor();
    if (hadFocus)
        editor_->setFocus(Qt::OtherFocusReason);
}

// The user changed the cell's text (a value picked from the list changes it without a key):
// the data set goes into edit first, keeping the new text.
void TDBGrid::cellEdited()
{
    if (!link_.Editing()) {
        const QString chosen = editor_->text();
        if (!canEditCell() || !link_.Edit()) {
            loadEditor();
            return;
        }
        editor_->startWith(chosen);
    }
    cellModified_ = true;
}

void TDBGrid::hideEditor()
{
    if (!editorShown_)
        return;
    const bool hadFocus = editor_->isAncestorOf(QApplication::focusWidget());
    editorShown_ = false;
    editor_->hide();
    if (hadFocus)
        view_->setFocus(Qt::OtherFocusReason);
}

void TDBGrid::placeEditor()
{
    if (!editorShown_)
        return;
    const TRect cell = CellRect(selected_, link_.ActiveRecord());
    if (cell.Width() <= 0) {
        editor_->hide();
        return;
    }
    editor_->setGeometry(toQ(cell));
    editor_->show();
}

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

// Painting and scroll bars ------------------------------------------------------------------------

void TDBGrid::updateBufferCount() { link_.SetBufferCount(VisibleRowCount()); }

void TDBGrid::ViewResized()
{
    updateBufferCount();
    scrollToSelected();
    updateScrollBars();
    placeEditor();
    invalidate();
}

void TDBGrid::updateScrollBars()
{
    QScrollBar *across = view_->horizontalScrollBar();
    {
        const QSignalBlocker block(across);
        int total = indicatorWidth();
        for (int i = 0; i < columns_.Count(); ++i)
            if (columns_.Items(i)->Showing())
                total += columns_.Items(i)->Width() + 1;
        const bool wide = total > view_->maximumViewportSize().width();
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
        bar->setRange(0, std::max(0, data->RecordCount() - 1));
        bar->setPageStep(VisibleRowCount());
        bar->setValue(std::max(0, data->RecNo() - 1));
    } else {
        // Without cheap record numbers: top, somewhere in the middle, or the end.
        bar->setRange(0, 4);
        bar->setPageStep(1);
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
    updateBufferCount();
    invalidate();
}

void TDBGrid::Paint(QPainter &painter)
{
    painter.fillRect(view_->viewport()->rect(), toQColor(Color()));
    canvas_.setPainter(&painter);
    try {
        if (options_.Contains(dgTitles))
            paintTitles(painter);
        const int rows = link_.Active() ? link_.RecordCount() : 0;
        for (int row = 0; row < rows; ++row)
            paintRow(painter, row);
    } catch (...) {
        canvas_.setPainter(nullptr);
        throw;
    }
    canvas_.setPainter(nullptr);
}

void TDBGrid::paintTitles(QPainter &p)
{
    const int height = DefaultRowHeight();
    const int line = options_.Contains(dgColLines) ? 1 : 0;
    if (options_.Contains(dgIndicator))
        drawFixedCell(p, QRect(0, 0, kIndicatorWidth, height), fixedColor_);
    int x = indicatorWidth();
    for (int i = leftColumn_; i < columns_.Count(); ++i) {
        TColumn *column = columns_.Items(i);
        if (!column->Showing())
            continue;
        const QRect cell(x, 0, column->Width(), height);
        drawFixedCell(p, cell, column->Title()->Color());
        p.save();
        p.setClipRect(cell.adjusted(1, 1, -1, -1));
        p.setFont(column->Title()->Font()->toQFont());
        p.setPen(toQColor(column->Title()->Font()->Color()));
        p.drawText(cell.adjusted(2, 0, -3, 0), horizontal(column->Title()->Alignment()) | Qt::AlignVCenter,
                   toQString(column->Title()->Caption()));
        p.restore();
        x += column->Width() + line;
    }
}

void TDBGrid::paintIndicator(QPainter &p, const TRect &rect, bool current)
{
    const QRect r = toQ(rect);
    drawFixedCell(p, r, fixedColor_);
    if (!current)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint c = r.center();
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

void TDBGrid::paintRow(QPainter &p, int row)
{
    const int height = DefaultRowHeight();
    const int top = titleHeight() + row * rowPitch();
    const bool current = row == link_.ActiveRecord();
    if (options_.Contains(dgIndicator))
        paintIndicator(p, Rect(0, top, kIndicatorWidth, top + height), current);
    const bool focused = view_->hasFocus() || (editor_ && editor_->isAncestorOf(QApplication::focusWidget()));
    const bool showSelection = focused || options_.Contains(dgAlwaysShowSelection);
    const int line = options_.Contains(dgColLines) ? 1 : 0;
    link_.AtRow(row, [&] {
        int x = indicatorWidth();
        for (int i = leftColumn_; i < columns_.Count(); ++i) {
            TColumn *column = columns_.Items(i);
            if (!column->Showing())
                continue;
            const TRect cell = Rect(x, top, x + column->Width(), top + height);
            TGridDrawState state;
            const bool selected = current && (options_.Contains(dgRowSelect) || i == selected_);
            if (selected)
                state.Include(gdSelected);
            if (selected && focused && i == selected_)
                state.Include(gdFocused);
            const bool highlight = selected && showSelection;
            canvas_.Font()->Assign(Font());
            canvas_.Brush()->SetColor(highlight ? clHighlight : column->Color());
            if (highlight)
                canvas_.Font()->SetColor(clHighlightText);
            if (DefaultDrawing)
                DefaultDrawColumnCell(cell, i, column, state);
            fire(OnDrawColumnCell, this, cell, i, column, state);
            p.setPen(kLineColor);
            if (line)
                p.drawLine(cell.Right, top, cell.Right, top + height);
            if (options_.Contains(dgRowLines))
                p.drawLine(cell.Left, cell.Bottom, cell.Right, cell.Bottom);
            x += column->Width() + line;
        }
    });
}

void TDBGrid::DefaultDrawColumnCell(const TRect &Rect, int, TColumn *Column, TGridDrawState)
{
    const TField *field = Column ? Column->Field() : nullptr;
    const String text = field ? field->DisplayText() : String();
    const int width = canvas_.TextWidth(text);
    int x = Rect.Left + 2;
    const TAlignment alignment = Column ? Column->Alignment() : taLeftJustify;
    if (alignment == taRightJustify)
        x = Rect.Right - width - 3;
    else if (alignment == taCenter)
        x = Rect.Left + (Rect.Width() - width) / 2;
    canvas_.TextRect(Rect, x, Rect.Top + 2, text);
}
