#pragma once
// Views: TImage, TTreeView with its nodes, the month calendar (weeks from Sunday), and the
// file list box.

#include "platform/core/datetime.h"
#include "platform/core/lists.h"
#include "platform/gfx/graphic.h"
#include "platform/gfx/imagelist.h"
#include "platform/ui/control.h"
#include "platform/ui/std_controls.h"

#include <memory>
#include <vector>

class TPainter;
class TTreeNodeItem;

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent *AOwner);
    ~TImage() override;

    TPicture *Picture() const { return picture_.get(); }
    // The picture's bitmap, created when the picture holds none (code draws on it).
    TCanvas *Canvas();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

private:
    void paint(TPainter &painter);
    std::unique_ptr<TPicture> picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
};

class TTreeView;
class TTreeNodes;

class TTreeNode {
public:
    const String &Text() const { return text_; }
    void SetText(const String &text);
    void *Data = nullptr;
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    int SelectedIndex = -1;
    TTreeNode *Parent() const { return parent_; }
    int Count() const { return int(children_.size()); }
    TTreeNode *Item(int index) const { return children_.at(size_t(index)); }
    bool HasChildren() const { return !children_.empty(); }
    int Level() const;
    int Index() const;
    // The position among all nodes, counted depth-first from the first root.
    int AbsoluteIndex() const;
    bool Expanded() const;
    void SetExpanded(bool value);
    void Expand(bool recursive);
    void Collapse(bool recursive);
    bool Selected() const;
    void SetSelected(bool value);
    void MakeVisible();
    TTreeNode *GetFirstChild() const { return children_.empty() ? nullptr : children_.front(); }
    TTreeNode *GetNextSibling() const;
    // The next node depth-first (children first); null after the last.
    TTreeNode *GetNext() const;
    void Delete();
    TTreeView *TreeView() const { return tree_; }

private:
    friend class TTreeNodes;
    friend class TTreeView;
    friend class TTreeNodeItem;
    TTreeNode(TTreeView *tree, TTreeNode *parent, TTreeNodeItem *item);
    TTreeView *tree_;
    TTreeNode *parent_;
    TTreeNodeItem *item_;
    String text_;
    int imageIndex_ = -1;
    std::vector<TTreeNode *> children_;
};

// The nodes of a tree view; a published property of it ("Items"), so that code working on
// published properties reaches the node texts.
class TTreeNodes : public TPersistent {
public:
    explicit TTreeNodes(TTreeView *tree);
    ~TTreeNodes() override;
    TTreeNodes(const TTreeNodes &) = delete;
    TTreeNodes &operator=(const TTreeNodes &) = delete;

    int Count() const;  // all nodes
    TTreeNode *Item(int absoluteIndex) const;
    TTreeNode *GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front(); }
    // Adds a node after the last sibling of `sibling` (a new root when it is null).
    TTreeNode *Add(TTreeNode *sibling, const String &text);
    TTreeNode *AddObject(TTreeNode *sibling, const String &text, void *data);
    TTreeNode *AddChild(TTreeNode *parent, const String &text);
    TTreeNode *AddChildObject(TTreeNode *parent, const String &text, void *data);
    void Delete(TTreeNode *node);
    void Clear();
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TTreeNode;
    void forget(TTreeNode *node);
    TTreeNode *make(TTreeNode *parent, const String &text, void *data);
    TTreeView *tree_;
    std::vector<TTreeNode *> roots_;
    int updating_ = 0;
};

using TTVChangedEvent = std::function<void(TObject *Sender, TTreeNode *Node)>;
using TTVEditedEvent = std::function<void(TObject *Sender, TTreeNode *Node, String &S)>;

class TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent *AOwner);
    ~TTreeView() override;

    TTreeNodes *Items() const { return items_.get(); }
    TTreeNode *Selected() const;
    void SetSelected(TTreeNode *node);
    TImageList *Images() const { return images_; }
    void SetImages(TImageList *images);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    // Whether a node's text is being edited: its editor shows (F2 on the selected node starts it).
    bool IsEditing() const;
    void FullExpand();
    void FullCollapse();

    // OnChange fires when the selection changes (also from code); OnClick when the user clicks a
    // node, after it became the selected one.
    TTVChangedEvent OnChange;
    TTVChangedEvent OnExpanded;
    TTVEditedEvent OnEdited;

    void applyImage(TTreeNode *node);

private:
    std::unique_ptr<TTreeNodes> items_;
    TImageList *images_ = nullptr;
    bool readOnly_ = false;
    bool hideSelection_ = true;
};

// The month calendar: one month as a grid of days, the week beginning on Sunday.
class TMonthCalendar : public TWinControl {
public:
    explicit TMonthCalendar(TComponent *AOwner);
    TDateTime Date() const;
    // Shows and selects the day (the time of day is dropped); fires nothing.
    void SetDate(TDateTime date);

private:
    bool settingDate_ = false;
};

// The files of a folder that match a mask, as a list box.
class TFileListBox : public TCustomListBox {
public:
    explicit TFileListBox(TComponent *AOwner);
    const String &Directory() const { return directory_; }
    void SetDirectory(const String &directory);
    // One or more patterns separated by ";", matched without regard to case ("zepik*.jpg").
    const String &Mask() const { return mask_; }
    void SetMask(const String &mask);
    // The chosen file with its folder; empty when none is chosen.
    String FileName() const;
    void Update();

private:
    String directory_;
    String mask_ = "*.*";
};
