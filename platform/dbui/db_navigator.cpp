/*
 * Shows up to ten buttons that move through and edit the linked data set. A click goes through
 * SafeCall to BtnClick, which acts on the data set and then tells OnClick. updateButtons decides
 * which buttons are enabled and arrange where they stand. The number of a TNavigateBtn is the
 * index into the hints, the button array and the table of enabled states, so their orders must
 * agree.
 */
#include "platform/ui/control_p.h"
#include "platform/dbui/db_navigator.h"

#include "platform/db/dataset.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"

#include <array>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

// In the order of TNavigateBtn, because the constructor picks the hint by number.
const char *const kHints[] = {"First record",  "Prior record", "Next record", "Last record", "Insert record",
                              "Delete record", "Edit record",  "Post edit",   "Cancel edit", "Refresh data"};

// The button pictures, drawn rather than loaded: arrows, plus, minus, a caret, a tick, a cross
// and a circular arrow.
QPixmap glyph(TNavigateBtn button)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 0);
    // Fills an arrow head 5 wide and 10 high whose left edge is x. triangle(true, 6) has its tip
    // at (6, 8) and its base at x = 11; with false the tip is on the right.
    auto triangle = [&](bool left, int x) {
        QPainterPath path;
        path.moveTo(left ? x + 5 : x, 3);
        path.lineTo(left ? x : x + 5, 8);
        path.lineTo(left ? x + 5 : x, 13);
        path.closeSubpath();
        p.fillPath(path, ink);
    };
    switch (button) {
    case nbFirst:
        p.fillRect(3, 3, 2, 10, ink);
        triangle(true, 6);
        break;
    case nbPrior: triangle(true, 5); break;
    case nbNext: triangle(false, 6); break;
    case nbLast:
        triangle(false, 5);
        p.fillRect(11, 3, 2, 10, ink);
        break;
    case nbInsert:
        p.fillRect(3, 7, 10, 2, ink);
        p.fillRect(7, 3, 2, 10, ink);
        break;
    case nbDelete: p.fillRect(3, 7, 10, 2, ink); break;
    case nbEdit: {
        QPainterPath path;
        path.moveTo(3, 11);
        path.lineTo(8, 4);
        path.lineTo(13, 11);
        p.setPen(QPen(ink, 2));
        p.drawPath(path);
        break;
    }
    case nbPost:
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawPolyline(QPolygon({{3, 8}, {6, 12}, {13, 4}}));
        break;
    case nbCancel:
        p.setPen(QPen(QColor(128, 0, 0), 2));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    case nbRefresh:
        p.setPen(QPen(ink, 2));
        // Qt counts arc angles in sixteenths of a degree: the arc starts at 30 degrees and runs
        // 280 counterclockwise, which leaves a gap of 80. The small square below marks the
        // starting end as the arrow head.
        p.drawArc(QRect(3, 3, 10, 10), 30 * 16, 280 * 16);
        p.fillRect(10, 2, 4, 4, ink);
        break;
    }
    return pixmap;
}

}  // namespace

class TDBNavigatorPrivate {
public:
    // Filled once by the constructor. The buttons belong to their Qt parent, so nothing here
    // deletes them.
    std::array<QToolButton *, 10> buttons{};
};

TDBNavigator::TDBNavigator(TComponent *AOwner) : TCustomPanel(AOwner), d_(std::make_unique<TDBNavigatorPrivate>())
{
    SetBevelOuter(bvNone);
    SetCaption("");
    for (int i = 0; i < 10; ++i) {
        auto *b = new QToolButton(clientWidgetOf(this));
        // A click leaves the focus where it was, for example in the control being edited.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(glyph(TNavigateBtn(i)));
        b->setToolTip(kHints[i]);
        QObject::connect(b, &QToolButton::clicked, b,
                         [this, i] { Application->SafeCall(this, [this, i] { BtnClick(TNavigateBtn(i)); }); });
        d_->buttons[size_t(i)] = b;
    }
    // The size is set after the loop, because a resize leads to arrange(), which uses all ten
    // buttons.
    SetBounds(0, 0, 240, 25);
    updateButtons();
}

// The link is detached while the buttons and the other members still exist.
TDBNavigator::~TDBNavigator() { link_.SetDataSource(nullptr); }

void TDBNavigator::SetDataSource(TDataSource *value)
{
    link_.SetDataSource(value);
    updateButtons();
}

void TDBNavigator::SetVisibleButtons(TButtonSet value)
{
    visible_ = value;
    arrange();
}

void TDBNavigator::SetFlat(bool value)
{
    flat_ = value;
    // A flat button shows its frame only under the mouse.
    for (QToolButton *b : d_->buttons)
        b->setAutoRaise(value);
}

void TDBNavigator::SetEnabled(bool enabled)
{
    // The base class goes first, since updateButtons reads Enabled().
    TCustomPanel::SetEnabled(enabled);
    updateButtons();
}

void TDBNavigator::BtnClick(TNavigateBtn button)
{
    TDataSource *source = link_.DataSource();
    // Without an open data set neither BeforeAction nor the action runs, but OnClick at the end
    // still does.
    if (source && source->State() != dsInactive) {
        // A handler that throws here stops the action, and OnClick with it.
        if (BeforeAction)
            BeforeAction(this, button);
        TDataSet *data = source->DataSet();
        switch (button) {
        case nbFirst: data->First(); break;
        case nbPrior: data->Prior(); break;
        case nbNext: data->Next(); break;
        case nbLast: data->Last(); break;
        case nbInsert: data->Insert(); break;
        case nbEdit: data->Edit(); break;
        case nbPost: data->Post(); break;
        case nbCancel: data->Cancel(); break;
        case nbRefresh: data->Refresh(); break;
        case nbDelete:
            // With ConfirmDelete off the question is skipped; otherwise Cancel keeps the record.
            if (!ConfirmDelete || MessageDlg("Delete record?", mtConfirmation, mbOKCancel) != mrCancel)
                data->Delete();
            break;
        }
    }
    if (OnClick)
        OnClick(this, button);
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const { return d_->buttons[size_t(button)]->isEnabled(); }

void TDBNavigator::updateButtons()
{
    // data is null while the link is inactive. The later tests ask `active` or `canModify` first,
    // so they never reach a null data set.
    TDataSet *data = link_.Active() ? link_.DataSet() : nullptr;
    const bool active = Enabled() && data;
    const bool up = active && !data->Bof();
    const bool down = active && !data->Eof();
    const bool canModify = active && data->CanModify();
    const bool editing = link_.Editing();
    // In the order of TNavigateBtn. Bof and Eof both hold on an empty data set: if it can be
    // modified and isn't being edited, only insert, edit and refresh are enabled, as there is
    // nothing to move to or delete.
    const bool enabled[10] = {up,
                              up,
                              down,
                              down,
                              canModify,
                              canModify && !(data->Bof() && data->Eof()),
                              canModify && !editing,
                              canModify && editing,
                              canModify && editing,
                              active};
    for (int i = 0; i < 10; ++i)
        d_->buttons[size_t(i)]->setEnabled(enabled[i]);
}

void TDBNavigator::boundsChanged(bool resized)
{
    TCustomPanel::boundsChanged(resized);
    // A mere move keeps the layout, as the buttons are placed relative to the navigator.
    if (resized)
        arrange();
}

// The platform's arrangement: equal widths, and the pixels left over spread one by one over
// the buttons from the middle out.
void TDBNavigator::arrange()
{
    int count = 0;
    for (int i = 0; i < 10; ++i)
        count += visible_.Contains(TNavigateBtn(i));
    const int width = Width();
    // With no visible button this avoids a division by zero, and the loop below just hides them
    // all.
    const int buttonWidth = count ? width / count : 0;
    int remain = width - buttonWidth * count;
    int spread = count / 2;
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        QToolButton *b = d_->buttons[size_t(i)];
        if (!visible_.Contains(TNavigateBtn(i))) {
            b->hide();
            continue;
        }
        int space = 0;
        // remain is below count, so adding count once brings spread back to zero or more. At 243
        // pixels with ten buttons the width is 24, remain 3 and spread starts at 5; it runs 2, -1,
        // 6, 3, 0, -3 and so on, and the buttons at index 1, 5 and 8 get the extra pixel.
        if (remain != 0) {
            spread -= remain;
            if (spread < 0) {
                spread += count;
                space = 1;
            }
        }
        b->setGeometry(x, 0, buttonWidth + space, Height());
        b->show();
        // The next button starts where this one ends, extra pixel included, so the row fills the
        // width exactly.
        x += buttonWidth + space;
    }
}
