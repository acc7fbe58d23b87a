/*
 * Builds a picture box, an editable tree, a month calendar and a file list on Qt widgets, passing
 * the widgets' signals to the controls' events through Application->SafeCall. The tree exists
 * twice: TTreeNode objects hold the texts and the order that walks follow, while Qt items draw
 * them and hold the expanded and current state. Node and item point to each other, so adding or
 * deleting must change both sides. To keep code's own changes from looking like the user's, text
 * and icon writes block the tree's signals, and the calendar and file list raise a flag while they
 * are being set.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/views_p.h"
#include "platform/ui/std_controls_p.h"
#include "platform/gfx/graphic_p.h"
#include "platform/gfx/imagelist_p.h"
#include "platform/ui/views.h"

#include "platform/core/qtstring_p.h"
#include "platform/ui/app.h"
#include "platform/ui/painted_widget_p.h"

#include <QCalendarWidget>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {
// The node a tree item stands for.
TTreeNode *nodeOf(const QTreeWidgetItem *item)
{
    // The item holds the node's address as an integer under UserRole. A null item (nothing is
    // current) and an item without an address both give null, so callers must allow for it.
    return item ? reinterpret_cast<TTreeNode *>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}
}  // namespace

// TImage -------------------------------------------------------------------------------------------

TImage::TImage(TComponent *AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>())
{
    // The widget has to exist before SetBounds and Invalidate have anything to act on. It paints
    // by calling back into paint, so the picture is read afresh at each repaint.
    TControlPrivate::get(this)->setWidget(new PaintedWidget([this](TPainter &p) { paint(p); }));
    SetBounds(0, 0, 105, 105);
    picture_->OnChange = [this](TObject *) {
        // An empty picture has width 0 and leaves the control's size alone, so clearing the
        // picture does not shrink the control to nothing.
        if (autoSize_ && picture_->Width() > 0)
            SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
        // Needed even after SetBounds: a new picture of the same size changes no bounds but must
        // still be drawn.
        Invalidate();
    };
}

TImage::~TImage() = default;

TCanvas *TImage::Canvas()
{
    TBitmap *bitmap = picture_->Bitmap();
    // An empty bitmap has no pixels to draw on, so it first gets the control's current size. A
    // bitmap that already has a size keeps it, even if the control was resized since.
    if (bitmap->Empty())
        bitmap->SetSize(Width(), Height());
    return bitmap->Canvas();
}

void TImage::SetStretch(bool value)
{
    stretch_ = value;
    Invalidate();
}
void TImage::SetCenter(bool value)
{
    center_ = value;
    Invalidate();
}
void TImage::SetTransparent(bool value)
{
    transparent_ = value;
    Invalidate();
}

void TImage::SetAutoSize(bool value)
{
    autoSize_ = value;
    // Turning AutoSize on fits the control to the present picture at once; turning it off keeps
    // the size reached and does not bring back the earlier one.
    if (value && picture_->Width() > 0)
        SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
}

void TImage::paint(TPainter &p)
{
    const TGraphic *graphic = picture_->Graphic();
    if (!graphic || graphic->Empty())
        return;
    QImage image = imageOf(graphic);
    // Works on a local QImage, and before the placing below, so that stretching cannot blend the
    // key colour into its neighbours before it is removed.
    if (transparent_) {
        // The bottom-left pixel's colour is the transparent one, as on the platform.
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Read after the conversion, so that the key and the pixels compared with it have the same
        // 32-bit form. The match is exact, alpha included: a shade one step off stays opaque.
        const QRgb key = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
    // Stretch wins over Center. It fills the whole control and does not keep the picture's
    // proportions.
    if (stretch_) {
        p.drawImage(QRect(0, 0, Width(), Height()), image);
    } else if (center_) {
        // In a control 105 wide, an image 45 wide starts at x = 30; one 205 wide starts at -50, so
        // it loses the same amount on both sides.
        p.drawImage((Width() - image.width()) / 2, (Height() - image.height()) / 2, image);
    } else {
        p.drawImage(0, 0, image);
    }
}

// Tree nodes ----------------------------------------------------------------------------------------

TTreeNode::TTreeNode(TTreeView *tree, TTreeNode *parent, TTreeNodeItem *item)
    : tree_(tree), parent_(parent), item_(item)
{
}

void TTreeNode::SetText(const String &text)
{
    text_ = text;
    // Changing the item's text makes the widget emit itemChanged, whose handler fires OnEdited.
    // The block keeps a text set from code from being reported as an edit.
    const QSignalBlocker block(treeWidgetOf(tree_));
    item_->setText(0, toQString(text));
}

void TTreeNode::SetImageIndex(int index)
{
    imageIndex_ = index;
    tree_->applyImage(this);
}

int TTreeNode::Level() const
{
    // Counts the ancestors: a root is at level 0, its children at 1.
    int level = 0;
    for (TTreeNode *p = parent_; p; p = p->parent_)
        ++level;
    return level;
}

int TTreeNode::Index() const
{
    const auto &siblings = parent_ ? parent_->children_ : tree_->Items()->roots_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

int TTreeNode::AbsoluteIndex() const
{
    // Walks from the first root until it meets this node. GetNext itself searches sibling lists,
    // so calling this for node after node is slow in a large tree.
    int index = 0;
    for (TTreeNode *n = tree_->Items()->GetFirstNode(); n; n = n->GetNext(), ++index)
        if (n == this)
            return index;
    return -1;
}

bool TTreeNode::Expanded() const { return item_->isExpanded(); }
void TTreeNode::SetExpanded(bool value) { item_->setExpanded(value); }

void TTreeNode::Expand(bool recursive)
{
    item_->setExpanded(true);
    if (recursive)
        for (TTreeNode *c : children_)
            c->Expand(true);
}

void TTreeNode::Collapse(bool recursive)
{
    // Without recursive the children keep their own expanded state and show it again when this
    // node is reopened.
    item_->setExpanded(false);
    if (recursive)
        for (TTreeNode *c : children_)
            c->Collapse(true);
}

bool TTreeNode::Selected() const { return tree_->Selected() == this; }

void TTreeNode::SetSelected(bool value)
{
    // Clearing acts only when this node is the current one; otherwise it would take the selection
    // away from another node.
    if (value)
        tree_->SetSelected(this);
    else if (Selected())
        tree_->SetSelected(nullptr);
}

void TTreeNode::MakeVisible() { treeWidgetOf(tree_)->scrollToItem(item_); }

TTreeNode *TTreeNode::GetNextSibling() const
{
    const auto &siblings = parent_ ? parent_->children_ : tree_->Items()->roots_;
    const int i = Index();
    // With three siblings, index 1 gives the one at 2, and index 2 gives null because 3 is past
    // the end.
    return i + 1 < int(siblings.size()) ? siblings[size_t(i + 1)] : nullptr;
}

TTreeNode *TTreeNode::GetNext() const
{
    if (!children_.empty())
        return children_.front();
    // A node without children is followed by its own next sibling or, failing that, by that of its
    // nearest ancestor that has one. With roots A and B and A1 under A, the order is A, A1, B:
    // from A1 the loop climbs to A and finds B.
    for (const TTreeNode *n = this; n; n = n->parent_)
        if (TTreeNode *s = n->GetNextSibling())
            return s;
    return nullptr;
}

void TTreeNode::Delete() { tree_->Items()->Delete(this); }

// TTreeNodes -----------------------------------------------------------------------------------------

TTreeNodes::TTreeNodes(TTreeView *tree) : tree_(tree) {}
TTreeNodes::~TTreeNodes() { Clear(); }

int TTreeNodes::Count() const
{
    int count = 0;
    for (TTreeNode *n = GetFirstNode(); n; n = n->GetNext())
        ++count;
    return count;
}

TTreeNode *TTreeNodes::Item(int absoluteIndex) const
{
    TTreeNode *n = GetFirstNode();
    // There is no index by position, so each call walks from the first root; a position past the
    // last node gives null. To visit all nodes, follow GetNext instead of counting up here.
    for (int i = 0; n && i < absoluteIndex; ++i)
        n = n->GetNext();
    return n;
}

TTreeNode *TTreeNodes::make(TTreeNode *parent, const String &text, void *data)
{
    auto *item = parent ? new TTreeNodeItem(parent->item_) : new TTreeNodeItem(treeWidgetOf(tree_));
    auto *node = new TTreeNode(tree_, parent, item);
    // The link from item to node, which nodeOf reads back in the signal handlers; item_ is the
    // link the other way. The address stays valid because Delete removes the item together with
    // its node.
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    item->setFlags(item->flags() | (tree_->ReadOnly() ? Qt::NoItemFlags : Qt::ItemIsEditable));
    node->Data = data;
    node->text_ = text;
    {
        const QSignalBlocker block(treeWidgetOf(tree_));
        item->setText(0, toQString(text));
    }
    (parent ? parent->children_ : roots_).push_back(node);
    return node;
}

TTreeNode *TTreeNodes::Add(TTreeNode *sibling, const String &text) { return AddObject(sibling, text, nullptr); }

TTreeNode *TTreeNodes::AddObject(TTreeNode *sibling, const String &text, void *data)
{
    return make(sibling ? sibling->parent_ : nullptr, text, data);
}

TTreeNode *TTreeNodes::AddChild(TTreeNode *parent, const String &text) { return AddChildObject(parent, text, nullptr); }

TTreeNode *TTreeNodes::AddChildObject(TTreeNode *parent, const String &text, void *data)
{
    return make(parent, text, data);
}

void TTreeNodes::forget(TTreeNode *node)
{
    // Frees the node objects of the whole subtree, children before their parent, and leaves the Qt
    // items alone; Delete removes those afterwards.
    while (!node->children_.empty()) {
        TTreeNode *child = node->children_.back();
        node->children_.pop_back();
        forget(child);
    }
    delete node;
}

void TTreeNodes::Delete(TTreeNode *node)
{
    if (!node)
        return;
    auto &siblings = node->parent_ ? node->parent_->children_ : roots_;
    // Taken out of its list before anything is freed, so that a walk started while Qt removes the
    // item, such as from OnChange, does not reach a deleted node.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    // Fetched now, because forget frees the node that holds this pointer.
    QTreeWidgetItem *item = node->item_;
    forget(node);
    delete item;  // Qt frees the child items with it
}

void TTreeNodes::Clear()
{
    while (!roots_.empty())
        Delete(roots_.back());
}

void TTreeNodes::BeginUpdate()
{
    // Calls nest: only the first switches painting off and only the matching last EndUpdate
    // switches it on. After two BeginUpdate calls, one EndUpdate leaves the count at 1 and the
    // view still frozen.
    if (updating_++ == 0)
        treeWidgetOf(tree_)->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, so the count never falls below zero and the
    // next pair still works.
    if (updating_ > 0 && --updating_ == 0)
        treeWidgetOf(tree_)->setUpdatesEnabled(true);
}

// TTreeView ----------------------------------------------------------------------------------------------

TTreeView::TTreeView(TComponent *AOwner) : TWinControl(AOwner), items_(std::make_unique<TTreeNodes>(this))
{
    TControlPrivate::get(this)->setWidget(new QTreeWidget);
    treeWidgetOf(this)->setHeaderHidden(true);
    treeWidgetOf(this)->setColumnCount(1);
    treeWidgetOf(this)->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    // The widget is also the context object of these connections, so they end with it and the
    // captured control is not called through a dead widget.
    QObject::connect(
        treeWidgetOf(this), &QTreeWidget::currentItemChanged, treeWidgetOf(this),
        [this](QTreeWidgetItem *item) { Application->SafeCall(this, [&] { fire(OnChange, this, nodeOf(item)); }); });
    // A click on a node (not on its expand mark) fires OnClick once the node is selected.
    QObject::connect(treeWidgetOf(this), &QTreeWidget::itemClicked, treeWidgetOf(this),
                     [this] { Application->SafeCall(this, [this] { Click(); }); });
    QObject::connect(treeWidgetOf(this), &QTreeWidget::itemExpanded, treeWidgetOf(this), [this](QTreeWidgetItem *item) {
        Application->SafeCall(this, [&] { fire(OnExpanded, this, nodeOf(item)); });
    });
    QObject::connect(treeWidgetOf(this), &QTreeWidget::itemChanged, treeWidgetOf(this), [this](QTreeWidgetItem *item) {
        TTreeNode *node = nodeOf(item);
        if (!node)
            return;
        String text = fromQString(item->text(0));
        // The handler gets the text by reference and may change it; SetText then stores the result
        // in both the node and the item. SetText blocks the widget's signals, so this write does
        // not bring us back here.
        Application->SafeCall(this, [&] { fire(OnEdited, this, node, text); });
        node->SetText(text);
    });
}

TTreeView::~TTreeView()
{
    // The nodes go while the owner may be half gone: a current node's removal fires nothing.
    treeWidgetOf(this)->blockSignals(true);
    // Emptied here while the widget's items can still be deleted. The destructor of TTreeNodes
    // clears again later, finds no roots and does not touch the widget.
    items_->Clear();
}

TTreeNode *TTreeView::Selected() const { return nodeOf(treeWidgetOf(this)->currentItem()); }

void TTreeView::SetSelected(TTreeNode *node) { treeWidgetOf(this)->setCurrentItem(node ? node->item_ : nullptr); }

void TTreeView::SetImages(TImageList *images)
{
    images_ = images;
    if (images)
        treeWidgetOf(this)->setIconSize(QSize(images->Width(), images->Height()));
    // Nodes that already exist need their icons redone. With a null list applyImage gives each an
    // empty icon, which removes the old ones.
    for (TTreeNode *n = items_->GetFirstNode(); n; n = n->GetNext())
        applyImage(n);
}

void TTreeView::applyImage(TTreeNode *node)
{
    // Setting an icon also emits itemChanged, which the handler would take for an edited text.
    const QSignalBlocker block(treeWidgetOf(this));
    const int i = node->ImageIndex();
    // An index outside the list, such as the default -1, means no icon: with three images only 0
    // to 2 show one.
    if (images_ && i >= 0 && i < images_->Count())
        node->item_->setIcon(0, QIcon(QPixmap::fromImage(imageOf(images_, i))));
    else
        node->item_->setIcon(0, QIcon());
}

void TTreeView::SetReadOnly(bool value)
{
    readOnly_ = value;
    treeWidgetOf(this)->setEditTriggers(value ? QAbstractItemView::NoEditTriggers
                                              : QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void TTreeView::SetHideSelection(bool value)
{
    hideSelection_ = value;
    QPalette pal = treeWidgetOf(this)->palette();
    // Hiding works by colour: the inactive highlight becomes the background colour, so the current
    // node stays selected but does not stand out. Showing copies the active highlight back.
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 value ? pal.color(QPalette::Inactive, QPalette::Base)
                       : pal.color(QPalette::Active, QPalette::Highlight));
    treeWidgetOf(this)->setPalette(pal);
}

// The editor of a node's text is a child of the view's viewport while it shows.
bool TTreeView::IsEditing() const
{
    const auto children = treeWidgetOf(this)->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // isHidden tells whether the child itself was hidden, so an editor still counts as open while
    // the window around it is not on screen.
    return std::any_of(children.begin(), children.end(), [](const QWidget *child) { return !child->isHidden(); });
}

void TTreeView::FullExpand() { treeWidgetOf(this)->expandAll(); }
void TTreeView::FullCollapse() { treeWidgetOf(this)->collapseAll(); }

// TMonthCalendar ---------------------------------------------------------------------------------------------

namespace {
// Day 0 of a TDateTime, whose whole part counts days from here: 1 January 1900 is day 2.
const QDate platformEpoch(1899, 12, 30);
}

TMonthCalendar::TMonthCalendar(TComponent *AOwner) : TWinControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new QCalendarWidget);
    calendarOf(this)->setFirstDayOfWeek(Qt::Sunday);
    calendarOf(this)->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendarOf(this)->setGridVisible(true);
    SetTabStop(true);
    SetBounds(0, 0, 191, 154);
    QObject::connect(calendarOf(this), &QCalendarWidget::selectionChanged, calendarOf(this), [this] {
        if (!settingDate_)
            Application->SafeCall(this, [this] { Change(); });
    });
    // Qt emits activated for Enter as well as for a double click on a day, so both end in
    // DblClick.
    QObject::connect(calendarOf(this), &QCalendarWidget::activated, calendarOf(this),
                     [this] { Application->SafeCall(this, [this] { DblClick(); }); });
}

TDateTime TMonthCalendar::Date() const
{
    return TDateTime(double(platformEpoch.daysTo(calendarOf(this)->selectedDate())));
}

void TMonthCalendar::SetDate(TDateTime date)
{
    // setSelectedDate emits selectionChanged before it returns; the flag makes the handler skip
    // Change for a date set from code.
    settingDate_ = true;
    // The fraction is the time of day and is dropped: 2.75 selects day 2, 1 January 1900.
    calendarOf(this)->setSelectedDate(platformEpoch.addDays(qint64(std::floor(date.Value))));
    settingDate_ = false;
}

// TFileListBox -------------------------------------------------------------------------------------------------

TFileListBox::TFileListBox(TComponent *AOwner) : TCustomListBox(AOwner)
{
    // The rows stay in the order Update adds them, which is already by name without regard to
    // case.
    listWidgetOf(this)->setSortingEnabled(false);
    QObject::connect(listWidgetOf(this), &QListWidget::currentRowChanged, listWidgetOf(this), [this] {
        if (!settingIndex_)
            Application->SafeCall(this, [this] { Change(); });
    });
}

void TFileListBox::SetDirectory(const String &directory)
{
    directory_ = directory;
    Update();
}

void TFileListBox::SetMask(const String &mask)
{
    mask_ = mask;
    Update();
}

void TFileListBox::Update()
{
    // Raised before the list is emptied and lowered only after EndUpdate, because removing and
    // adding rows can move the current row, which would otherwise call Change.
    settingIndex_ = true;
    Items()->BeginUpdate();
    Items()->Clear();
    // Without a directory the process's current folder is listed.
    QDir dir(toQString(directory_.IsEmpty() ? String(".") : directory_));
    // A mask such as "*.jpg;;*.png" gives two patterns, as empty pieces are dropped.
    const QStringList patterns = toQString(mask_).split(';', Qt::SkipEmptyParts);
    const QStringList files = dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &f : files)
        Items()->Add(fromQString(f));
    Items()->EndUpdate();
    settingIndex_ = false;
}

String TFileListBox::FileName() const
{
    const int i = ItemIndex();
    // Without a chosen row there is no name to join; returning the bare folder would look like a
    // chosen file.
    if (i < 0)
        return String();
    return fromQString(QDir(toQString(directory_)).filePath(toQString(Items()->Get(i))));
}
