#pragma once
// TDBGrid: rows of a data set in columns. The grid shows a window of the data set's records (as
// many as fit), and the data set's current record is the grid's current row: moving in the grid
// moves the data set (with its scroll events), and moving the data set moves the grid.
//
// Editing happens in a cell editor: typing in a cell puts the data set into edit and opens the
// editor with the character; the cell's text goes into the field when the column or row is left,
// on Enter, when the focus leaves the grid, or when the data set asks for pending values. A post
// of the row while the focus is in the grid leaves the current cell first (OnColExit).
// Keys: arrows, PgUp/PgDn, Ctrl+Home/End; Tab and Shift+Tab move between cells (with
// dgTabs) and on to the next or previous row; Down (and Tab) at the last row appends a record,
// Insert inserts one, Ctrl+Delete deletes (asking "Delete record?" with dgConfirmDelete); Esc
// takes back the cell's text, or cancels the record's edit when there is none; Ctrl+Enter
// presses the ellipsis button. Enter and Esc the grid has no use for go on to the form.

#include "platform/dbui/db_grid_columns.h"
#include "platform/dbui/db_grid_link.h"
#include "platform/gfx/canvas.h"

#include <functional>
#include <memory>

class GridInplaceEditor;
class GridView;
class TPainter;

enum TDBGridOption {
    dgEditing,
    dgAlwaysShowEditor,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgRowSelect,
    dgAlwaysShowSelection,
    dgConfirmDelete,
    dgCancelOnExit,
    dgMultiSelect
};
using TDBGridOptions = TSet<TDBGridOption>;

enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateItem>;

using TDrawColumnCellEvent =
    std::function<void(TObject *Sender, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn *Column)>;

class TDBGrid : public TWinControl {
public:
    explicit TDBGrid(TComponent *AOwner);
    ~TDBGrid() override;

    TDataSource *DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource *value);
    TDBGridColumns *Columns() { return &columns_; }
    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor value);
    TFont *TitleFont() { return &titleFont_; }
    // The canvas cells are drawn on (valid inside OnDrawColumnCell).
    TCanvas *Canvas() { return &canvas_; }
    // Draw each cell's text before OnDrawColumnCell.
    bool DefaultDrawing = true;

    // The current column, as an index into Columns (-1 when there is none).
    int SelectedIndex() const { return selected_; }
    // Moves to the column as the keys do (the old column's OnColExit may refuse).
    void SetSelectedIndex(int index);
    TField *SelectedField() const;
    void SetSelectedField(TField *field);
    int FieldCount() const { return columns_.Count(); }
    TField *Fields(int index) const { return columns_.Items(index)->Field(); }

    bool EditorMode() const { return editorShown_; }
    void SetEditorMode(bool value);
    // The area of the cells: the grid less its frame and scroll bars.
    int ClientWidth() const override;
    int ClientHeight() const override;
    // Rows that fit in the grid (the size of the record window).
    int VisibleRowCount() const;
    int DefaultRowHeight() const;
    // The cell rectangle of a column's cell in a window row; empty when not on view.
    TRect CellRect(int column, int row) const;

    // Draws the field's text into the cell with the canvas's current brush and font.
    void DefaultDrawColumnCell(const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State);

    TDrawColumnCellEvent OnDrawColumnCell;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;
    TNotifyEvent OnEditButtonClick;
    TDBGridClickEvent OnTitleClick;

    void KeyDown(WORD &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void DoExit() override;
    // A post of the row leaves the cell being edited as a move to another column does: its text
    // goes into the field and OnColExit runs (and may refuse by raising); the editor stays.
    void DoExitInPlace() override;

    // The indicator column's width in pixels.
    static constexpr int IndicatorWidth = 11;
    // A column without a width shows at most this many characters of a text; where the other
    // columns leave room the long texts share it. A cut text is shown whole as the cell's hint.
    static constexpr int MaxDefaultChars = 40;

    // The link to the data set: the window of buffered records the grid shows.
    TGridDataLink *DataLink() { return &link_; }
    const TGridDataLink *DataLink() const { return &link_; }
    // Writes the cell editor's text into the field when it was changed.
    void UpdateData();

protected:
    void applyColor() override;
    void applyFont() override;

private:
    friend class TGridDataLink;
    friend class TColumn;
    friend class TDBGridColumns;
    friend class GridView;
    // What the data link, the columns and the view tell the grid.
    int DefaultColumnWidth(const TField *field, const String &caption) const;
    // The pixels a title needs to show whole (0 without titles).
    int TitleWidth(const String &caption, const TFont &font) const;
    // The whole text of the title or cell under a point when it does not fit, and that title's
    // or cell's rectangle; empty otherwise.
    String CutTextAt(int x, int y, TRect &cell);
    void ColumnsChanged();
    void LinkActive(bool active);
    void DataChanged();
    void EditingChanged();
    void LayoutChanged();
    void RecordChanged(TField *field);
    void Paint(TPainter &painter);
    void ViewResized();
    void MouseDownAt(int x, int y);
    void MouseUpAt(int x, int y);
    // A move of the mouse over the grid; returns whether it is over a column edge that can be dragged.
    bool MouseMoveAt(int x, int y);
    void WheelSteps(int steps);
    void VerticalScroll(int action, int position);
    void HorizontalScroll(int value);

    TDataSet *dataSet() const;
    bool canEditCell() const;
    bool canAppend() const;
    int titleHeight() const;
    int indicatorWidth() const;
    int rowPitch() const;
    // The column and window row under a point (-1 when none).
    int columnAt(int x) const;
    int rowAt(int y) const;
    int firstShowingColumn(int from, int step) const;
    // The column whose right edge in the title row lies under the point, when columns may be
    // resized (-1 when none).
    int sizingEdgeAt(int x, int y) const;
    // The cell's text into the field, then OnColExit, which may refuse by raising.
    void leaveCell();
    void moveColumn(int index);
    void tab(bool forward);
    void nextRow();
    void priorRow();
    // Shows the cell editor; a typed character (not 0) starts its text.
    void showEditor(char16_t typed = 0);
    void hideEditor();
    void cellEdited();
    void placeEditor();
    void loadEditor();
    void resetCell();
    void editButtonClick();
    void updateBufferCount();
    void updateScrollBars();
    // Hands the pixels the columns leave free to the long texts of columns without a width.
    void stretchLongColumns();
    void scrollToSelected();
    void paintTitles(TPainter &painter);
    void paintRow(TPainter &painter, int row);
    void paintIndicator(TPainter &painter, const TRect &rect, bool current);
    void invalidate();

    GridView *view_;
    GridInplaceEditor *editor_ = nullptr;
    TGridDataLink link_{this};
    TDBGridColumns columns_{this};
    TDBGridOptions options_{dgEditing,  dgTitles, dgIndicator,     dgColumnResize, dgColLines,
                            dgRowLines, dgTabs,   dgConfirmDelete, dgCancelOnExit};
    TCanvas canvas_;
    TFont titleFont_;
    TColor fixedColor_ = clBtnFace;
    bool readOnly_ = false;
    int selected_ = -1;
    int leftColumn_ = 0;
    int titleDown_ = -1;
    int sizing_ = -1;       // the column being resized with the mouse
    int sizingOffset_ = 0;  // the press position minus that column's width
    bool editorShown_ = false;
    bool cellModified_ = false;
};
