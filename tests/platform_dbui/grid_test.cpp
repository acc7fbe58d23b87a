// The data grid: the record window over a large data set, the current row and the data set's
// cursor, columns (hidden, titles, pick lists, buttons), cell editing and drawing.
#include "platform/ui/control_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "fixture.h"

#include "platform/core/qtstring_p.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

// Counts the records the grid makes the data set fetch.
class CountingDataSet : public TMemDataSet {
public:
    int fetches = 0;

protected:
    // Counts each request for a record, including one that finds none at either end, so limits on
    // the count need some room beyond the rows shown.
    TGetResult GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) override
    {
        ++fetches;
        return TMemDataSet::GetRecord(buffer, mode, doCheck);
    }
};

// In a Qt scroll area the mouse events and the painting belong to the viewport, so input for the
// cells is sent there and not to the grid's outer widget.
QWidget *viewport(TDBGrid *grid) { return static_cast<QAbstractScrollArea *>(widgetOf(grid))->viewport(); }

void clickAt(TDBGrid *grid, int x, int y)
{
    QWidget *target = viewport(grid);
    const QPointF at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // On release the list of held buttons is already empty, while the button that caused the event
    // is still the left one. Qt keeps the two apart, and the press above names the left button in
    // both.
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    testkit::pump();
}

// Presses the left button at one point, drags it to another and lets it go there.
void dragAt(TDBGrid *grid, int fromX, int toX, int y)
{
    QWidget *target = viewport(grid);
    // A move is caused by no button but has the left one held, which is how a drag differs from
    // plain hovering. The press and the release name the left button as their cause.
    const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons held) {
        const QPointF at(x, y);
        QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, fromX, Qt::LeftButton);
    // The stop half way makes the drag more than one jump, as with a real mouse.
    send(QEvent::MouseMove, (fromX + toX) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, toX, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, toX, Qt::NoButton);
    testkit::pump();
}

// The row counts from the top of the visible window and not from the start of the data set, so a
// record outside the window cannot be clicked this way.
void clickCell(TDBGrid *grid, int column, int row)
{
    const TRect r = grid->CellRect(column, row);
    clickAt(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

class GridTest : public DbFormTest {
protected:
    // A grid without columns of its own, so it makes one for each field. The form is shown before
    // it is returned, because the number of visible rows and the cell positions depend on the
    // layout.
    TDBGrid *grid(int height = 200)
    {
        auto *g = make<TDBGrid>(0, 0, 400, height);
        g->SetDataSource(&source);
        show();
        return g;
    }
    // The persons in three columns, the name hidden.
    TDBGrid *gridWithHiddenName()
    {
        auto *g = make<TDBGrid>(0, 0, 400, 200);
        const std::pair<const char *, const char *> columns[] = {{"ID", "Šifra"}, {"IME", "Ime"}, {"SPOL", "Spol"}};
        for (auto [name, caption] : columns) {
            TColumn *c = g->Columns()->Add();
            c->SetFieldName(name);
            c->Title()->SetCaption(caption);
        }
        g->Columns()->Items(0)->SetAlignment(taRightJustify);
        // Width 0 is what hides a column. It keeps its place in the list, so SPOL stays at index
        // 2.
        g->Columns()->Items(1)->SetWidth(0);
        g->SetDataSource(&source);
        show();
        return g;
    }
};

TEST_F(GridTest, ALargeDataSetOpensInItsWindowAndScrollsToTheEndFetchingOnlyThat)
{
    CountingDataSet big;
    big.FieldDefs().Add("ID", ftInteger);
    big.FieldDefs().Add("NAZIV", ftString, 20);
    big.Open();
    // The data set is filled with its notifications off, and it is put on the first record before
    // they are on again. The grid thus meets it in its final state.
    big.DisableControls();
    for (int i = 1; i <= 100000; ++i)
        big.AppendRecord({i, "red"});
    big.First();
    big.EnableControls();
    source.SetDataSet(&big);

    // Filling the data set has fetched records as well, so the counter starts here and measures
    // the grid's opening alone.
    big.fetches = 0;
    auto *g = grid();
    const int window = g->VisibleRowCount();
    EXPECT_GT(window, 5);
    EXPECT_EQ(g->DataLink()->BufferCount(), window);
    EXPECT_EQ(g->DataLink()->RecordCount(), window);
    // The two extra fetches leave room for looking beyond the window. The limit does not grow with
    // the 100000 records, so reading the whole result would fail here.
    EXPECT_LE(big.fetches, window + 2) << "opening reads one window, not the result";

    focus(g);
    big.fetches = 0;
    // The jump to the end is held to the same limit: the grid reads the last window directly and
    // does not scroll through the records in between.
    testkit::pressKey(VK_END, {ssCtrl});
    EXPECT_EQ(big.RecNo(), 100000);
    EXPECT_EQ(g->DataLink()->ActiveRecord(), window - 1) << "the last record is the bottom row";
    EXPECT_LE(big.fetches, window + 2);

    big.fetches = 0;
    // Grabbing the widget makes it paint. Any fetch during that would mean that painting moves the
    // data set.
    widgetOf(g)->grab();
    EXPECT_EQ(big.fetches, 0) << "painting reads the buffered window";
    const QScrollBar *bar = static_cast<QAbstractScrollArea *>(widgetOf(g))->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(GridTest, TheCurrentRowIsTheDataSetsRecord)
{
    auto *g = grid();
    int scrolls = 0;
    osobe.AfterScroll = [&](TDataSet *) { ++scrolls; };
    osobe.MoveBy(2);
    EXPECT_EQ(g->DataLink()->ActiveRecord(), 2);
    // The move above was made by code, so it is left out of the count. The three that follow are
    // made through the grid: Up from 3 to 2, the click to 1, and the scroll bar to 3.
    scrolls = 0;

    focus(g);
    testkit::pressKey(VK_UP);
    EXPECT_EQ(osobe.RecNo(), 2);
    clickCell(g, 0, 0);
    EXPECT_EQ(osobe.RecNo(), 1);
    // An action of the scroll bar is used and not a plain value, because it behaves as if the user
    // had dragged it to the bottom.
    static_cast<QAbstractScrollArea *>(widgetOf(g))
        ->verticalScrollBar()
        ->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(osobe.RecNo(), 3);
    EXPECT_EQ(scrolls, 3) << "every move of the grid scrolls the data set with its events";
    EXPECT_EQ(g->DataLink()->ActiveRecord(), 2);

    int doubleClicks = 0;
    g->OnDblClick = [&](TObject *) { ++doubleClicks; };
    const TRect cell = g->CellRect(0, 1);
    const QPointF at((cell.Left + cell.Right) / 2.0, (cell.Top + cell.Bottom) / 2.0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport(g)->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport(g), &dbl);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(GridTest, DefaultColumnsFollowTheFields)
{
    auto *g = grid();
    ASSERT_EQ(g->Columns()->Count(), 5);
    EXPECT_EQ(g->Columns()->State(), csDefault);
    EXPECT_EQ(g->Columns()->Items(1)->Title()->Caption(), "IME");
    EXPECT_EQ(g->Columns()->Items(0)->Alignment(), taRightJustify) << "numbers align right";
    // Default columns exist as long as the data set is open. Closing removes them and opening
    // makes one for each of the five fields again.
    osobe.Close();
    EXPECT_EQ(g->Columns()->Count(), 0);
    osobe.Open();
    EXPECT_EQ(g->Columns()->Count(), 5);
}

TEST_F(GridTest, AHiddenColumnStaysWithItsFieldAndTitleClicksReachTheHandler)
{
    auto *g = gridWithHiddenName();
    TColumn *clicked = nullptr;
    g->OnTitleClick = [&](TColumn *c) { clicked = c; };
    // Hiding takes the column's room but not its index or its field: column 1 still reads the
    // first person's name.
    EXPECT_EQ(g->CellRect(1, 0).Width(), 0);
    EXPECT_EQ(g->Columns()->Items(1)->Field()->AsString(), "Amra");
    EXPECT_EQ(g->Fields(1), osobe.FieldByName("IME"));

    // The cell of the first row gives the horizontal place of the column, and a height of 5 pixels
    // lies in the title row above it.
    const TRect spol = g->CellRect(2, 0);
    clickAt(g, (spol.Left + spol.Right) / 2, 5);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->FieldName(), "SPOL");

    focus(g);
    EXPECT_EQ(g->SelectedIndex(), 0);
    testkit::pressKey(VK_RIGHT);
    EXPECT_EQ(g->SelectedIndex(), 2) << "the hidden column is skipped";
    // The field is found by its column, so selecting by field leads back to index 0.
    g->SetSelectedField(osobe.FieldByName("ID"));
    EXPECT_EQ(g->SelectedIndex(), 0);
}

TEST_F(GridTest, DraggingATitleEdgeResizesItsColumnWithoutATitleClick)
{
    auto *g = grid();
    int titleClicks = 0;
    g->OnTitleClick = [&](TColumn *) { ++titleClicks; };
    TColumn *first = g->Columns()->Items(0);
    const int width = first->Width();
    // The right edge of the first column, where the drag must begin. One pixel of grid line
    // follows, so after a drag of 30 the next column starts at edge + 31.
    const int edge = g->CellRect(0, 0).Right;

    dragAt(g, edge, edge + 30, 5);
    EXPECT_EQ(first->Width(), width + 30);
    EXPECT_EQ(g->CellRect(1, 0).Left, edge + 30 + 1) << "the next column moves along";

    // The drag ends at the left border of the grid, which would leave the column no width at all.
    // It stops at 1, since 0 would hide the column and leave no edge to drag back.
    dragAt(g, edge + 30, 0, 5);
    EXPECT_EQ(first->Width(), 1) << "a column dragged shut stays one pixel wide, not hidden";
    EXPECT_EQ(titleClicks, 0);

    // With the old width back the edge is again where it was first measured, so the same drag can
    // be repeated with the option off.
    first->SetWidth(width);
    g->SetOptions(g->Options() - TDBGridOptions{dgColumnResize});
    dragAt(g, edge, edge + 30, 5);
    EXPECT_EQ(first->Width(), width) << "without the option the edge does not move";
}

TEST_F(GridTest, TypingEditsTheCellAndLeavingTheColumnWritesTheField)
{
    auto *g = grid();
    g->SetSelectedIndex(1);
    String seenOnExit;
    g->OnColExit = [&](TObject *) { seenOnExit = g->SelectedField()->AsString(); };
    focus(g);
    // The first letter opens the cell's editor and replaces its text. As in a plain edit, the
    // field keeps its old value until the cell is left.
    testkit::typeText("Mirza");
    EXPECT_TRUE(g->EditorMode());
    EXPECT_EQ(osobe.State(), dsEdit);
    EXPECT_EQ(field("IME"), "Amra");
    // Leaving the column runs in a fixed order: the text is written to the field, then OnColExit
    // runs, then the selection moves. A handler can therefore compute from the new value.
    testkit::pressKey(VK_TAB);
    EXPECT_EQ(field("IME"), "Mirza");
    EXPECT_EQ(seenOnExit, "Mirza") << "the exit handler sees the cell's value in the field";
    EXPECT_EQ(g->SelectedIndex(), 2);

    g->OnColExit = [&](TObject *) {
        // The handler runs after the write. Aborting stops the move to the other column, but the
        // field already holds "X".
        if (g->SelectedField()->AsString() == "X")
            Abort();
    };
    testkit::typeText("X");
    testkit::pressKey(VK_LEFT, {ssCtrl});
    EXPECT_EQ(g->SelectedIndex(), 2) << "an exit handler that aborts keeps the column";
    EXPECT_EQ(field("SPOL"), "X");

    // The first Esc undoes the letter in the editor and returns to the "X" already in the record.
    // The second cancels the record, and with it the name "Mirza", which was written to the field
    // but never posted.
    testkit::typeText("Q");
    testkit::pressKey(VK_ESCAPE);
    EXPECT_EQ(field("SPOL"), "X") << "Esc takes the cell's text back";
    testkit::pressKey(VK_ESCAPE);
    EXPECT_EQ(osobe.State(), dsBrowse) << "a second Esc cancels the record";
    EXPECT_EQ(field("IME"), "Amra");
}

TEST_F(GridTest, DownAtTheEndAppendsAndInsertInserts)
{
    auto *g = grid();
    focus(g);
    osobe.Last();
    // Down on the last record appends a new one. As long as nothing is typed in it, Down adds no
    // further record, and Up drops it, so the count is back at 3.
    testkit::pressKey(VK_DOWN);
    EXPECT_EQ(osobe.State(), dsInsert);
    testkit::pressKey(VK_DOWN);
    EXPECT_EQ(osobe.State(), dsInsert) << "no second record after an untouched new one";
    testkit::pressKey(VK_UP);
    EXPECT_EQ(osobe.State(), dsBrowse);
    EXPECT_EQ(osobe.RecordCount(), 3);

    osobe.First();
    testkit::pressKey(VK_INSERT);
    EXPECT_EQ(osobe.State(), dsInsert);
    // The digit goes into the selected ID column. Return writes it to the field, and the record
    // itself is saved by the Post below.
    testkit::typeText("7");
    testkit::pressKey(VK_RETURN);
    EXPECT_EQ(osobe.FieldByName("ID")->AsInteger(), 7);
    osobe.Post();
    EXPECT_EQ(osobe.RecordCount(), 4);

    // A read-only grid ignores both Insert and typing, although the data set itself could still be
    // edited.
    g->SetReadOnly(true);
    testkit::pressKey(VK_INSERT);
    testkit::typeText("9");
    EXPECT_EQ(osobe.State(), dsBrowse);
}

TEST_F(GridTest, PickListsAndEllipsisButtons)
{
    auto *g = gridWithHiddenName();
    // The name column is hidden by the helper and needs a width before its button can be used.
    g->Columns()->Items(1)->SetWidth(80);
    g->Columns()->Items(2)->PickList()->Add("M");
    g->Columns()->Items(2)->PickList()->Add("Z");
    g->Columns()->Items(1)->SetButtonStyle(cbsEllipsis);
    int buttonClicks = 0;
    g->OnEditButtonClick = [&](TObject *) { ++buttonClicks; };
    focus(g);
    g->SetSelectedIndex(1);
    g->SetEditorMode(true);
    testkit::pump();
    // Ctrl+Enter in the editor works as a click on the ellipsis button.
    testkit::pressKey(VK_RETURN, {ssCtrl});
    EXPECT_EQ(buttonClicks, 1);

    // The editor stays open when the column changes, so it is now the editor of the pick list
    // column.
    g->SetSelectedIndex(2);
    ASSERT_TRUE(g->EditorMode());
    QComboBox *pick = nullptr;
    // A combo box may exist in the grid without being shown, so the visible one is taken as the
    // current editor.
    for (QComboBox *c : widgetOf(g)->findChildren<QComboBox *>())
        if (c->isVisibleTo(widgetOf(g)))
            pick = c;
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->count(), 2);
    EXPECT_EQ(pick->currentText(), "Z");
    // Setting the index is no user's choice for Qt, so activated is emitted as well. The picked
    // value puts the record into edit, and Return writes it to the field.
    pick->setCurrentIndex(0);
    emit pick->activated(0);
    EXPECT_EQ(osobe.State(), dsEdit) << "a value picked from the list edits the record";
    testkit::pressKey(VK_RETURN);
    EXPECT_EQ(field("SPOL"), "M");
}

TEST_F(GridTest, CellsAreDrawnRowByRowWithTheSelectionState)
{
    auto *g = grid();
    g->SetOptions(g->Options() + TDBGridOptions{dgRowSelect, dgAlwaysShowSelection});
    osobe.Next();
    std::vector<int> ids;
    int selected = 0;
    // While a row is drawn the fields read from that row, so a handler can use the data set as if
    // the row were current. Column 0 is met once per row and gives the order of the rows.
    g->OnDrawColumnCell = [&](TObject *, const TRect &, int column, TColumn *, TGridDrawState state) {
        if (column == 0)
            ids.push_back(osobe.FieldByName("ID")->AsInteger());
        if (state.Contains(gdSelected)) {
            ++selected;
            EXPECT_EQ(osobe.FieldByName("ID")->AsInteger(), 2);
            EXPECT_EQ(g->Canvas()->Brush()->Color(), clHighlight) << "the handler sees the selection colours";
        }
    };
    widgetOf(g)->grab();
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    // With row select on, each of the five columns of the current row is drawn as selected, and no
    // cell of another row.
    EXPECT_EQ(selected, 5);
    EXPECT_EQ(osobe.RecNo(), 2) << "drawing leaves the current record where it was";
}

TEST_F(GridTest, Screenshot)
{
    // Nine more records join the three persons, so the picture shows a grid with twelve rows of
    // data.
    for (int i = 4; i <= 12; ++i)
        osobe.AppendRecord({i, i % 2 ? "Edin" : "Lejla", i % 2 ? "M" : "Z", "1", 1});
    osobe.First();
    auto *g = gridWithHiddenName();
    g->SetColor(TColor(0xDBDBDB));
    g->SetOptions(g->Options() + TDBGridOptions{dgRowSelect, dgAlwaysShowSelection});
    g->SetOptions(g->Options() - TDBGridOptions{dgEditing});
    osobe.MoveBy(2);
    const std::string file = testkit::screenshot(g, "dbgrid");
    // The picture is read back from its file, which shows that it was written and has the grid's
    // own width.
    QImage shot(QString::fromStdString(file));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 400);
}

}  // namespace

namespace {

TEST_F(GridTest, LeavingTheGridWritesTheCellOrDropsAnUntouchedNewRecord)
{
    auto *g = grid();
    auto *other = make<TEdit>(0, 210, 100, 21);
    other->SetTabOrder(1);
    g->SetSelectedIndex(1);
    focus(g);
    testkit::typeText("Nermin");
    // Leaving the grid writes the typed cell to its field and closes the editor, but does not
    // post: the record stays in edit until the Post below.
    focus(other);
    EXPECT_EQ(field("IME"), "Nermin");
    EXPECT_FALSE(g->EditorMode());
    osobe.Post();

    focus(g);
    // Nothing is typed in this record, so leaving the grid cancels it and does not save an empty
    // row.
    testkit::pressKey(VK_INSERT);
    EXPECT_EQ(osobe.State(), dsInsert);
    focus(other);
    EXPECT_EQ(osobe.State(), dsBrowse) << "an untouched new record is dropped on exit";

    g->SetOptions(g->Options() - TDBGridOptions{dgTabs});
    focus(g);
    testkit::pressKey(VK_TAB);
    EXPECT_TRUE(other->Focused()) << "without dgTabs, Tab leaves the grid";
}

TEST_F(GridTest, AnUntouchedNewRecordStaysWhileTheEditorMovesAcrossItsColumns)
{
    auto *other = make<TEdit>(0, 210, 100, 21);  // first in the form: where a lost focus would go
    auto *g = grid();
    focus(g);
    testkit::pressKey(VK_INSERT);
    clickCell(g, 0, g->DataLink()->ActiveRecord());  // the selected cell again: its editor
    ASSERT_TRUE(g->EditorMode());
    ASSERT_EQ(osobe.State(), dsInsert);

    // Moving to another column changes the editor's place. If the focus left the grid on the way,
    // the untouched record would be dropped as on leaving the grid; the checks on the state and on
    // the other control would show it.
    testkit::pressKey(VK_TAB);
    EXPECT_EQ(g->SelectedIndex(), 1);
    EXPECT_EQ(osobe.State(), dsInsert) << "Tab to the next column keeps the new record";
    testkit::pressKey(VK_RIGHT, {ssCtrl});
    EXPECT_EQ(g->SelectedIndex(), 2);
    EXPECT_EQ(osobe.State(), dsInsert) << "so does Ctrl+Right";
    EXPECT_TRUE(g->EditorMode());
    EXPECT_FALSE(other->Focused());

    testkit::typeText("M");
    // Shift+Tab goes back one column and writes the typed letter to SPOL on the way.
    testkit::pressKey(VK_TAB, {ssShift});
    EXPECT_EQ(field("SPOL"), "M") << "the line's typed cell is in the record";
    osobe.Cancel();
    testkit::pressKey(VK_INSERT);
    focus(other);
    EXPECT_EQ(osobe.State(), dsBrowse) << "left untouched, it goes when the grid is left";
}

}  // namespace

namespace {

class CutTextTest : public GridTest {};

// Codes that differ only in their first digit stay apart in a column too narrow for them, right
// aligned or not: the cell shows a text's first characters and cuts its last ones.
TEST_F(CutTextTest, ACellTooNarrowShowsTheFirstCharacters)
{
    TMemDataSet kodovi;
    kodovi.FieldDefs().Add("KOD", ftString, 20);
    kodovi.Open();
    // The last two codes differ in the first digit alone. If the cell cut the start of a
    // right-aligned text, both would show the same ending and look alike.
    for (const char *kod : {"9", "1101001", "5101001"})
        kodovi.AppendRecord({kod});
    kodovi.First();  // the current row, drawn in its own colours, is another
    source.SetDataSet(&kodovi);
    auto *g = make<TDBGrid>(0, 0, 300, 120);
    TColumn *c = g->Columns()->Add();
    c->SetFieldName("KOD");
    // Five digits fit with a small margin, while the codes have seven, so every alignment has to
    // cut.
    c->SetWidth(g->Canvas()->TextWidth("10100") + 6);
    g->SetDataSource(&source);
    show();
    for (TAlignment alignment : {taRightJustify, taCenter, taLeftJustify}) {
        c->SetAlignment(alignment);
        g->Invalidate();
        testkit::pump();
        const QImage shot = viewport(g)->grab().toImage();
        // Copies the picture of one cell. Both compared rows are ordinary ones, so a difference
        // can come from their text and not from the colours of the current row.
        const auto cell = [&](int row) {
            const TRect r = g->CellRect(0, row);
            return shot.copy(r.Left, r.Top, r.Width(), r.Height());
        };
        ASSERT_FALSE(cell(1).isNull());
        EXPECT_NE(cell(1), cell(2)) << "alignment " << alignment;
    }
    testkit::screenshot(form, "grid_cut_codes");
}

}  // namespace

namespace {

// The hint the grid shows with the mouse resting on a point of its cells ("" for none).
String hintAt(TDBGrid *grid, int x, int y)
{
    // The help event is sent by hand, because Qt sends it itself when the mouse has rested for a
    // while.
    QWidget *target = viewport(grid);
    QHelpEvent help(QEvent::ToolTip, QPoint(x, y), target->mapToGlobal(QPoint(x, y)));
    QApplication::sendEvent(target, &help);
    // an event no one took shows nothing
    return help.isAccepted() && QToolTip::isVisible() ? fromQString(QToolTip::text()) : String();
}

String hintAtCell(TDBGrid *grid, int column, int row)
{
    const TRect r = grid->CellRect(column, row);
    return hintAt(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// Measures with the same font as the control, so the expected widths hold for whatever font the
// machine has.
int textWidth(const TFont &font, const String &text)
{
    return QFontMetrics(toQFont(font)).horizontalAdvance(toQString(text));
}

// Wider than the default limit for a text column, so a narrow grid cuts it, yet short enough to be
// shown whole once the grid is wide.
const char *const DugiNaziv = "Zavod zdravstvenog osiguranja i reosiguranja Federacije Bosne i Hercegovine";

class LongTextTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        prijave.FieldDefs().Add("KOD", ftString, 6);
        prijave.FieldDefs().Add("NAZIV", ftString, 150);
        // Far longer than any screen is wide: a column sized by the field's length alone would
        // take all the room.
        prijave.FieldDefs().Add("OPIS", ftString, 4000);
        prijave.Open();
        prijave.AppendRecord({"10000", DugiNaziv, "OSIG_ULICAIBR: Titova 8 -> Ferhadija 12"});
        // A short name beside the long one, to show that the hint depends on the text in the cell
        // and not on the column.
        prijave.AppendRecord({"10101", "Područni ured Bihać", ""});
        prijave.First();
        source.SetDataSet(&prijave);
    }
    TMemDataSet prijave;
};

// A long text takes at most so many characters, and what the grid has spare beside its columns:
// a narrow grid scrolls across and hints the cut text whole; a wide one is filled, no long text
// wider than its field needs.
TEST_F(LongTextTest, ALongTextIsCappedTakesTheRoomLeftAndHintsWhatItCuts)
{
    auto *g = make<TDBGrid>(0, 0, 300, 120);
    g->SetDataSource(&source);
    show();
    const int average = QFontMetrics(toQFont(*g->Font())).averageCharWidth();
    TColumn *naziv = g->Columns()->Items(1);
    // The default width is the limit in average characters plus 4 pixels, although the field could
    // hold 150 characters.
    EXPECT_EQ(naziv->Width(), TDBGrid::MaxDefaultChars * average + 4);
    auto *view = static_cast<QAbstractScrollArea *>(widgetOf(g));
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0) << "the rest is reached across";
    EXPECT_EQ(hintAtCell(g, 1, 0), String(DugiNaziv));
    EXPECT_EQ(hintAtCell(g, 0, 0), String()) << "a code that fits has no hint";
    EXPECT_EQ(hintAtCell(g, 1, 1), String()) << "nor has a short name";
    // A point in the bottom right corner, where no row is drawn: no cell, so no hint.
    EXPECT_EQ(hintAt(g, g->ClientWidth() - 2, g->ClientHeight() - 2), String()) << "below the rows";

    for (int width : {900, 2000}) {
        g->SetWidth(width);
        testkit::pump();
        // Adds up the indicator and the columns, each with its grid line of one pixel. The sum
        // must match the viewport exactly: less would leave a gap, more would need a scroll bar.
        int used = TDBGrid::IndicatorWidth + 1;
        for (int i = 0; i < g->Columns()->Count(); ++i)
            used += g->Columns()->Items(i)->Width() + 1;
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << width;
        // The name column grows with the grid but stops at what its 150 characters need. Room
        // beyond that goes to the longer text column.
        EXPECT_LE(naziv->Width(), 150 * average + 4) << width;
        EXPECT_EQ(used, view->maximumViewportSize().width()) << width << ": the long texts fill the grid";
    }
    EXPECT_EQ(hintAtCell(g, 1, 0), String()) << "shown whole, the name has no hint";

    // A width set by the program ends the automatic sizing of this column.
    naziv->SetWidth(120);
    EXPECT_EQ(naziv->Width(), 120) << "a width given is kept";
    testkit::screenshot(form, "grid_long_texts");
}

// A width the program gives never cuts the title; a width the user drags is taken as it is, and
// the title it cuts is the hint.
TEST_F(LongTextTest, AGivenWidthShowsTheWholeTitle)
{
    auto *g = make<TDBGrid>(0, 0, 400, 120);
    TColumn *kod = g->Columns()->Add();
    kod->SetFieldName("KOD");
    kod->Title()->SetCaption("Prvi dan bolovanja");
    // Far too little for the title, so the column becomes at least as wide as the title's text
    // with 5 pixels to spare.
    kod->SetWidth(20);
    g->SetDataSource(&source);
    show();
    const int title = textWidth(*kod->Title()->Font(), kod->Title()->Caption());
    EXPECT_GE(kod->Width(), title + 5);
    const int x = g->CellRect(0, 0).Left + 5;
    EXPECT_EQ(hintAt(g, x, 5), String());

    const int edge = g->CellRect(0, 0).Right;
    // The edge is dropped 30 pixels from the column's left side, so the width is exactly 30. The
    // title is cut now, and resting on it shows the whole caption.
    dragAt(g, edge, g->CellRect(0, 0).Left + 30, 5);
    EXPECT_EQ(kod->Width(), 30);
    EXPECT_EQ(hintAt(g, x, 5), String("Prvi dan bolovanja"));
    // The rule that a given width leaves room for the title does not apply to 0, which keeps its
    // meaning of hiding the column.
    kod->SetWidth(0);
    EXPECT_FALSE(kod->Showing()) << "width 0 still hides";
}

}  // namespace
