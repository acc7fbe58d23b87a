/*
 * Builds a panel of ten navigation buttons and keeps them in step with the data set behind a data
 * source. A mouse click, a repeat tick or the space bar ends in BtnClick(), which runs the data
 * set operation between the BeforeAction and OnClick events. In the other direction the data link
 * reports changes to ActiveChanged(), DataChanged() and EditingChanged(), which enable or disable
 * buttons. Changes of captions, layout or visible buttons go through relayout() into SetBounds(),
 * which is put off while the form is loading.
 */
#include "shell/FSDBNav.h"

#include "platform/core/lists.h"
#include "platform/db/dataset.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/misc.h"

#include <bit>
#include <vector>

namespace {

constexpr int MinButtonWidth = 20;
constexpr int MinButtonHeight = 18;
constexpr int CaptionMargin = 4;  // the tool button's frame beside its caption
constexpr int GlyphSize = 16;
constexpr int FirstRepeat = 400;
constexpr int NextRepeats = 100;

// Entry i belongs to the button whose TNavigateBtn value is i, so this table and DefaultCaptions
// must keep the same order.
const char *const DefaultHints[NavButtonCount] = {
    "Prvi slog",  "Prethodni slog", "Naredni slog",     "Zadnji slog",     "Novi slog",
    "Briši slog", "Izmjeni slog",   "Prihvati izmjene", "Poništi izmjene", "Osvježi podatke"};
const char *const DefaultCaptions[NavButtonCount] = {"Prvi",     "Prethodni", "Naredni",  "Zadnji",  "Novi",
                                                     "Brisanje", "Izmjene",   "Prihvati", "Poništi", "Osvježi"};
const char *const DeleteQuestion = "Jeste li sigurni da želite obrisati slog?";

// The glyph pictures: line segments in a 16 x 16 box, drawn once in black (normal) and
// once in grey (disabled) side by side. Triangles are filled with vertical strokes.
struct Segment {
    int x1, y1, x2, y2;
};
using Glyph = std::vector<Segment>;

// The strokes grow by one pixel up and down for each column away from the tip. triangle(6, 10)
// begins with {6, 8, 6, 8} and ends with {10, 4, 10, 12}, so it points left; swapped arguments
// make it point right.
Glyph triangle(int tipX, int baseX)
{
    Glyph g;
    const int step = tipX < baseX ? 1 : -1;
    for (int x = tipX, h = 0; x != baseX + step; x += step, ++h)
        g.push_back({x, 8 - h, x, 8 + h});
    return g;
}

Glyph withBar(Glyph g, int x)
{
    g.push_back({x, 4, x, 12});
    return g;
}

Glyph glyphPicture(TNavigateBtn button)
{
    switch (button) {
    case nbFirst: return withBar(triangle(6, 10), 4);
    case nbPrior: return triangle(6, 10);
    case nbNext: return triangle(10, 6);
    case nbLast: return withBar(triangle(10, 6), 12);
    case nbInsert: return {{8, 3, 8, 13}, {3, 8, 13, 8}};
    case nbDelete: return {{3, 8, 13, 8}, {3, 9, 13, 9}};
    case nbEdit: return {{4, 12, 12, 4}, {5, 12, 12, 5}, {3, 13, 5, 13}};
    case nbPost: return {{3, 8, 6, 11}, {6, 11, 13, 4}, {3, 9, 6, 12}, {6, 12, 13, 5}};
    case nbCancel: return {{4, 4, 12, 12}, {12, 4, 4, 12}, {5, 4, 12, 11}, {11, 4, 4, 11}};
    case nbRefresh: return {{4, 4, 12, 4}, {12, 4, 12, 12}, {12, 12, 4, 12}, {4, 12, 4, 7}, {3, 8, 5, 6}};
    }
    return {};
}

void drawGlyph(TBitmap *bitmap, TNavigateBtn button)
{
    bitmap->SetSize(32, 16);
    TCanvas *canvas = bitmap->Canvas();
    canvas->Brush()->SetColor(clWhite);  // the corner colour shows through
    canvas->FillRect(Rect(0, 0, 32, 16));
    for (int picture = 0; picture < 2; ++picture) {
        canvas->Pen()->SetColor(picture == 0 ? clBlack : clGray);
        for (const Segment &s : glyphPicture(button)) {
            // The grey picture is the same drawing moved 16 pixels right: a point at x 4 lands on
            // 20.
            canvas->MoveTo(s.x1 + 16 * picture, s.y1);
            canvas->LineTo(s.x2 + 16 * picture, s.y2);
        }
    }
}

// Goes through a TStringList so that the defaults get the same line breaks as the Text() that
// storeCustom() compares them with.
String defaultText(const char *const (&texts)[NavButtonCount])
{
    TStringList list;
    for (const char *t : texts)
        list.Add(t);
    return list.Text();
}

// Takes the custom lines, or none when they equal the defaults.
void storeCustom(TStringList *custom, TStrings *value, const char *const (&defaults)[NavButtonCount])
{
    // A null list also means a return to the defaults. Nothing is applied here, because the list's
    // OnChange handler updates the buttons.
    if (!value || value->Text() == defaultText(defaults))
        custom->Clear();
    else
        custom->Assign(value);
}

}  // namespace

// --- TNavButton ------------------------------------------------------------------------------

TNavButton::TNavButton(TFSDBNavigator *navigator, TNavigateBtn index)
    : TSpeedButton(navigator), navigator_(navigator), index_(index)
{
}

// The timer has no owner, so the button must delete it; it stays null if the button never
// repeated.
TNavButton::~TNavButton() { delete repeatTimer_; }

void TNavButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TSpeedButton::MouseDown(button, shift, x, y);
    pressed_ = true;
    navigator_->buttonMouseDown(this);
    if (!repeats_)
        return;
    if (!repeatTimer_) {
        repeatTimer_ = new TTimer(nullptr);
        repeatTimer_->OnTimer = [this](TObject *) { timerExpired(); };
    }
    // Needed at each press, because an earlier hold may have left the timer at the shorter
    // NextRepeats.
    repeatTimer_->SetInterval(FirstRepeat);
    repeatTimer_->SetEnabled(true);
}

void TNavButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Repeating stops before the base class handles the release, so no tick can add a step while
    // that handling runs.
    pressed_ = false;
    if (repeatTimer_)
        repeatTimer_->SetEnabled(false);
    TSpeedButton::MouseUp(button, shift, x, y);
}

void TNavButton::Paint()
{
    if (!navigator_->Focused() || navigator_->FocusedButton() != index_)
        return;
    TRect r = Rect(3, 3, Width() - 3, Height() - 3);
    if (pressed_)
        r = Rect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1);
    Canvas()->Font()->SetColor(clBtnShadow);
    Canvas()->DrawFocusRect(r);
}

// Each tick acts as one more click while the button is held. A hold of 650 ms gives ticks at about
// 400, 500 and 600 ms.
void TNavButton::timerExpired()
{
    repeatTimer_->SetInterval(NextRepeats);
    if (!pressed_)
        return;
    try {
        Click();
    } catch (...) {
        // Otherwise a click that fails, for example with a data set error, would fail again at
        // every tick.
        repeatTimer_->SetEnabled(false);
        throw;
    }
}

// --- TNavDataLink ----------------------------------------------------------------------------

void TNavDataLink::ActiveChanged()
{
    if (navigator_)
        navigator_->ActiveChanged();
}

void TNavDataLink::DataSetChanged()
{
    if (navigator_)
        navigator_->DataChanged();
}

void TNavDataLink::EditingChanged()
{
    if (navigator_)
        navigator_->EditingChanged();
}

// --- TFSDBNavigator --------------------------------------------------------------------------

TFSDBNavigator::TFSDBNavigator(TComponent *AOwner)
    : TCustomPanel(AOwner), dataLink_(this), captions_(new TStringList), hints_(new TStringList)
{
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    SetFullRepaint(false);
    SetCaption("");
    for (int i = 0; i < NavButtonCount; ++i) {
        const auto index = TNavigateBtn(i);
        visibleButtons_.Include(index);
        // The navigator becomes the owner and frees the buttons, so its destructor deletes only
        // the two lists.
        auto *button = new TNavButton(this, index);
        button->SetFlat(flat_);
        button->SetLayout(layout_);
        drawGlyph(button->Glyph(), index);
        button->SetNumGlyphs(2);
        button->SetRepeats(index == nbPrior || index == nbNext);
        button->OnClick = [this, index](TObject *) { BtnClick(index); };
        button->SetParent(this);
        buttons_[size_t(i)] = button;
    }
    // Attached after the loop, because both handlers index the whole button array and would meet
    // null pointers earlier.
    captions_->OnChange = [this](TObject *) { applyCaptions(); };
    hints_->OnChange = [this](TObject *) { applyHints(); };
    applyCaptions();
    applyHints();
    SetBounds(Left(), Top(), 241, 36);
    ActiveChanged();
}

TFSDBNavigator::~TFSDBNavigator()
{
    delete captions_;
    delete hints_;
}

TDataSource *TFSDBNavigator::DataSource() const { return dataLink_.DataSource(); }

void TFSDBNavigator::SetDataSource(TDataSource *value)
{
    dataLink_.SetDataSource(value);
    // Asks for word of the source's destruction, so that Notification() can drop the pointer
    // before it dangles.
    if (value)
        value->FreeNotification(this);
    if (!IsLoading())
        ActiveChanged();
}

void TFSDBNavigator::Notification(TComponent *AComponent, TOperation Operation)
{
    TCustomPanel::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == DataSource())
        SetDataSource(nullptr);
}

void TFSDBNavigator::Loaded()
{
    TCustomPanel::Loaded();
    // Makes up for the layouts that SetBounds() passed over during loading. The base call has to
    // come first, as it ends the loading state.
    relayout();
    applyHints();
    ActiveChanged();
}

void TFSDBNavigator::SetVisibleButtons(const TButtonSet &value)
{
    // visibleCount() counts the bits of this set, while layoutButtons() asks each button for
    // Visible(). Both must change together, or the width would be divided by the wrong number.
    visibleButtons_ = value;
    for (TNavButton *b : buttons_)
        b->SetVisible(value.Contains(b->Index()));
    relayout();
}

void TFSDBNavigator::SetFlat(bool value)
{
    flat_ = value;
    for (TNavButton *b : buttons_)
        b->SetFlat(value);
}

void TFSDBNavigator::SetGlyphsVisible(bool value)
{
    glyphsVisible_ = value;
    for (TNavButton *b : buttons_) {
        if (value)
            drawGlyph(b->Glyph(), b->Index());
        else
            b->Glyph()->SetSize(0, 0);
        b->SetNumGlyphs(2);
        b->SetLayout(layout_);
    }
    relayout();
    Invalidate();
}

void TFSDBNavigator::SetLayout(TButtonLayout value)
{
    layout_ = value;
    for (TNavButton *b : buttons_)
        b->SetLayout(value);
    relayout();
}

void TFSDBNavigator::SetTwoRows(bool value)
{
    twoRows_ = value;
    relayout();
}

TStrings *TFSDBNavigator::Captions() const { return captions_; }
TStrings *TFSDBNavigator::Hints() const { return hints_; }

void TFSDBNavigator::SetCaptions(TStrings *value) { storeCustom(captions_, value, DefaultCaptions); }
void TFSDBNavigator::SetHints(TStrings *value) { storeCustom(hints_, value, DefaultHints); }

void TFSDBNavigator::SetCaptions(std::initializer_list<const char *> captions)
{
    TStringList list;
    for (const char *caption : captions)
        list.Add(caption);
    SetCaptions(&list);
}

// Restores the defaults, then lays the custom lines over them. With the lines A, empty and C, the
// first button shows A, the second has no caption, the third shows C and the other seven keep
// their defaults. Lines past the tenth are ignored.
void TFSDBNavigator::applyCaptions()
{
    for (int i = 0; i < NavButtonCount; ++i)
        buttons_[size_t(i)]->SetCaption(DefaultCaptions[i]);
    for (int i = 0; i < std::min(captions_->Count(), NavButtonCount); ++i)
        buttons_[size_t(i)]->SetCaption(captions_->Strings(i));
    relayout();
}

// Unlike in applyCaptions(), an empty line keeps the default hint, so a list can replace the third
// hint alone.
void TFSDBNavigator::applyHints()
{
    for (int i = 0; i < NavButtonCount; ++i)
        buttons_[size_t(i)]->SetHint(DefaultHints[i]);
    for (int i = 0; i < std::min(hints_->Count(), NavButtonCount); ++i)
        if (!hints_->Strings(i).IsEmpty())
            buttons_[size_t(i)]->SetHint(hints_->Strings(i));
}

// An exception from the BeforeAction handler or from the data set leaves the method at once, so
// OnClick does not fire then.
void TFSDBNavigator::BtnClick(TNavigateBtn Index)
{
    TDataSource *source = DataSource();
    if (source && source->State() != dsInactive) {
        if (!IsDesigning())
            fire(BeforeAction, this, Index);
        TDataSet *dataSet = source->DataSet();
        switch (Index) {
        case nbFirst: dataSet->First(); break;
        case nbPrior: dataSet->Prior(); break;
        case nbNext: dataSet->Next(); break;
        case nbLast: dataSet->Last(); break;
        case nbInsert: dataSet->Insert(); break;
        case nbEdit: dataSet->Edit(); break;
        case nbPost: dataSet->Post(); break;
        case nbCancel: dataSet->Cancel(); break;
        case nbRefresh: dataSet->Refresh(); break;
        case nbDelete:
            // Without ConfirmDelete the question is never asked. Cancelling it skips Delete(), but
            // OnClick below still fires.
            if (!ConfirmDelete || MessageDlg(DeleteQuestion, mtConfirmation, mbOKCancel) == mrOk)
                dataSet->Delete();
            break;
        }
    }
    if (!IsDesigning())
        fire(OnClick, this, Index);
}

// --- enabling --------------------------------------------------------------------------------

void TFSDBNavigator::ActiveChanged()
{
    if (Enabled() && dataLink_.Active()) {
        DataChanged();
        EditingChanged();
    } else {
        for (TNavButton *b : buttons_)
            b->SetEnabled(false);
    }
}

// Sets the buttons that depend on the cursor. In an empty data set Bof() and Eof() are both true,
// which turns off the four moves and Delete. Without an active link dataSet is null and each test
// stops there.
void TFSDBNavigator::DataChanged()
{
    const bool active = Enabled() && dataLink_.Active();
    TDataSet *dataSet = active ? dataLink_.DataSet() : nullptr;
    const bool upEnabled = dataSet && !dataSet->Bof();
    const bool downEnabled = dataSet && !dataSet->Eof();
    buttons_[nbFirst]->SetEnabled(upEnabled);
    buttons_[nbPrior]->SetEnabled(upEnabled);
    buttons_[nbNext]->SetEnabled(downEnabled);
    buttons_[nbLast]->SetEnabled(downEnabled);
    buttons_[nbDelete]->SetEnabled(dataSet && dataSet->CanModify() && !(dataSet->Bof() && dataSet->Eof()));
}

// Sets the buttons that depend on the edit state. Edit is never enabled together with Post and
// Cancel, and data that cannot be modified turns off all five.
void TFSDBNavigator::EditingChanged()
{
    const bool active = Enabled() && dataLink_.Active();
    const bool canModify = active && dataLink_.DataSet()->CanModify();
    buttons_[nbInsert]->SetEnabled(canModify);
    buttons_[nbRefresh]->SetEnabled(canModify);
    buttons_[nbEdit]->SetEnabled(canModify && !dataLink_.Editing());
    buttons_[nbPost]->SetEnabled(canModify && dataLink_.Editing());
    buttons_[nbCancel]->SetEnabled(canModify && dataLink_.Editing());
}

void TFSDBNavigator::SetEnabled(bool enabled)
{
    TCustomPanel::SetEnabled(enabled);
    if (!IsLoading())
        ActiveChanged();
}

// --- size and layout -------------------------------------------------------------------------

int TFSDBNavigator::visibleCount() const { return std::max(1, std::popcount(visibleButtons_.Bits())); }

// A button is never narrower than the widest caption of the visible ones: narrower, the
// caption would be cut.
int TFSDBNavigator::buttonWidth() const
{
    int widest = 0;
    for (TNavButton *b : buttons_)
        if (b->Visible() && !b->Caption().IsEmpty()) {
            // TextWidth() measures with the canvas font, so that font must first match the
            // button's own.
            b->Canvas()->Font()->Assign(b->Font());
            widest = std::max(widest, b->Canvas()->TextWidth(b->Caption()) + CaptionMargin);
        }
    // a glyph beside the caption takes its room too
    if (widest > 0 && glyphsVisible_ && (layout_ == blGlyphLeft || layout_ == blGlyphRight))
        widest += GlyphSize + CaptionMargin;
    // A widest caption of 50 pixels gives 54 with its margin, and 74 when a glyph stands beside
    // it.
    return std::max(MinButtonWidth, widest);
}

void TFSDBNavigator::adjustSize(int &w, int &h) const
{
    const int count = visibleCount();
    // Rounds up, so an odd button goes to the first row: 9 visible buttons make rows of 5 and 4.
    const int perRow = twoRows_ ? (count + 1) / 2 : count;
    w = std::max(w, perRow * buttonWidth());
    h = std::max(h, (twoRows_ ? 2 : 1) * MinButtonHeight);
    // In a single row of ten buttons, a width of 241 becomes 240, so all are equally wide. An
    // aligned navigator keeps the width it was given.
    if (Align() == alNone)
        w = count * (w / count);
}

void TFSDBNavigator::layoutButtons(int &w, int &h)
{
    adjustSize(w, h);
    const int count = visibleCount();
    const int rows = twoRows_ ? 2 : 1;
    const int perRow = twoRows_ ? (count + 1) / 2 : count;
    const int buttonWidth = w / perRow;
    const int buttonHeight = h / rows;
    if (Align() == alNone)
        w = perRow * buttonWidth;
    // Pixels left over are handed out one at a time, spread over the buttons and rows.
    const int spareWidth = w - perRow * buttonWidth;
    const int spareHeight = h - rows * buttonHeight;
    // widthError works like the error term of Bresenham's line. Ten buttons in an aligned row of
    // 245 pixels are 24 wide with 5 to spare; the term starts at 5 and loses 5 per button, so
    // every second button drops it below zero, gets 25 pixels and adds 10 back. Five of 24 and
    // five of 25 make 245.
    int widthError = twoRows_ ? perRow / 4 : perRow / 2;
    int heightError = twoRows_ ? 2 : 1;
    int x = 0, y = 0;
    for (TNavButton *b : buttons_) {
        if (!b->Visible()) {
            b->SetBounds(Width() + 1, 0, buttonWidth, buttonHeight);
            continue;
        }
        int width = buttonWidth;
        widthError -= spareWidth;
        if (widthError < 0) {
            widthError += perRow;
            ++width;
        }
        b->SetBounds(x, y, width, buttonHeight);
        x += width;
        // The row is full. By now widthError is back at its starting value, so a second row gets
        // the same column widths as the first.
        if (x >= w - 2) {
            x = 0;
            y += buttonHeight;
            heightError -= spareHeight;
            if (heightError < 0) {
                heightError += rows;
                ++y;
            }
        }
    }
}

// The present width serves as the request, so longer captions can widen the panel, but shorter
// ones do not bring the old width back.
void TFSDBNavigator::relayout() { SetBounds(Left(), Top(), Width(), Height()); }

void TFSDBNavigator::SetBounds(int left, int top, int width, int height)
{
    // The bounds pass straight through during a layout already under way, before the buttons
    // exist, and while loading.
    if (layingOut_ || !buttons_[0] || IsLoading()) {
        TCustomPanel::SetBounds(left, top, width, height);
        return;
    }
    layingOut_ = true;
    int w = width, h = height;
    layoutButtons(w, h);
    TCustomPanel::SetBounds(left, top, w, h);
    // Cleared before widenWindow(), so that a SetBounds() caused by the wider window gets a full
    // layout.
    layingOut_ = false;
    if (w > width)
        widenWindow(w - width);
}

// A navigator that fills the width of its window takes the room its captions need; a window too
// narrow would hide its last buttons under whatever lies beside it (the state picture), so the
// window grows instead. A navigator placed by hand, or inside a box of fixed width, stays as it is.
void TFSDBNavigator::widenWindow(int missing)
{
    // The climb starts at the navigator itself, so one aligned alNone or alLeft stops at once. The
    // window grows only if every control on the way up fills its parent's width and the window is
    // in its normal state.
    for (TControl *c = this; c; c = c->Parent()) {
        if (auto *form = dynamic_cast<TCustomForm *>(c)) {
            if (form->WindowState() == wsNormal)
                form->SetWidth(form->Width() + missing);
            return;
        }
        if (c->Align() != alClient && c->Align() != alTop && c->Align() != alBottom)
            return;
    }
}

// --- keyboard and focus ----------------------------------------------------------------------

void TFSDBNavigator::setFocusedButton(TNavigateBtn index)
{
    if (index == focusedButton_)
        return;
    const TNavigateBtn old = focusedButton_;
    // Stored before the repaints, because Paint() compares its own index with FocusedButton().
    focusedButton_ = index;
    buttons_[old]->Invalidate();
    buttons_[index]->Invalidate();
}

void TFSDBNavigator::KeyDown(WORD &key, TShiftState shift)
{
    TCustomPanel::KeyDown(key, shift);
    const int step = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
    if (step != 0) {
        // Skips hidden buttons and does not wrap: with button 1 hidden, the right arrow goes from
        // 0 to 2. A disabled button can be reached, but the space bar does nothing on it.
        for (int i = focusedButton_ + step; i >= 0 && i < NavButtonCount; i += step) {
            if (buttons_[size_t(i)]->Visible()) {
                setFocusedButton(TNavigateBtn(i));
                break;
            }
        }
    } else if (key == VK_SPACE && buttons_[focusedButton_]->Enabled()) {
        buttons_[focusedButton_]->Click();
    }
}

void TFSDBNavigator::WMSetFocus() { buttons_[focusedButton_]->Invalidate(); }

void TFSDBNavigator::WMKillFocus() { buttons_[focusedButton_]->Invalidate(); }

void TFSDBNavigator::buttonMouseDown(TNavButton *button)
{
    // A navigator that is no tab stop leaves the keyboard focus where it was, yet still remembers
    // the clicked button.
    if (TabStop() && !Focused() && CanFocus())
        SetFocus();
    setFocusedButton(button->Index());
}
