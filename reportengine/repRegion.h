#pragma once
// Regions: a framed area of a band that holds other components and lays them out like a small
// band of its own. Its children print inside it, stretch with it and go on with it on the next
// page; a region that may stretch grows to cover them. The band treats a region as one
// stretchable component: its children are not in the band's position lists.
//
// Children keep their designed place in band measures; a region that moves takes them along.
// A region never lies in another region.
//
// The page record adds to the stretchable's 12 bytes where the children go on: the list
// (Int32 at 12) and the index in it (16), the highest designed top of the fixed children left
// over, from the region's top (20), and whether fixed children were left over (24): 28 bytes.

#include "platform/gfx/pen_brush.h"
#include "reportengine/repLayoutArea.h"
#include "reportengine/repStrtch.h"

#include <vector>

inline constexpr int RegionRecordSize = 28;

class TRepCustomRegion : public TRepStretchable, public TRepLayoutArea {
public:
    explicit TRepCustomRegion(TComponent *AOwner);

    // The frame: its line and its filling.
    TBrush *Brush() { return &brush_; }
    void SetBrush(TBrush *Value) { brush_.Assign(Value); }
    TPen *Pen() { return &pen_; }
    void SetPen(TPen *Value) { pen_.Assign(Value); }

    // The components inside, in the order they came.
    void AddChild(TRepComponent *Component);
    void RemoveChild(TRepComponent *Component);
    int ChildCount() const { return int(children_.size()); }
    TRepComponent *Child(int Index) const { return children_.at(size_t(Index)); }
    void MoveChild(TRepComponent *Component, int To);
    // Called by TRepComponent::SetRegion: the child moves into the region's band and, unless
    // loaded, right behind the region's other children; a stretching child makes the region
    // stretch.
    void ChildJoined(TRepComponent *Component);
    void ChildLeft(TRepComponent *Component);

    // A clear brush; a solid one of the colour.
    void SetTransparent(bool Value) override;
    void SetBackground(TColor Color, bool Transparent) override;
    // The frame's line: clear with None, else solid in the colour.
    void SetFontColor(TColor Color, bool None) override;
    void SetLineWidth(int Value) override;
    bool CanSetFontColor() override { return false; }
    // The frame, two bevels inside it and the caption at the top left.
    void PaintDesign(TCanvas *Canvas) override;

    // --- what its children read while they are placed ---
    int AreaLeft(int mmLeft) const override { return PrintRect.Left + mmLeft - this->mmLeft(); }
    int AreaTop(int mmTop) const override { return PrintRect.Top + mmTop - this->mmTop(); }
    int BottomLimit() const override { return childLimit_; }
    int CurrentBottom() const override { return currentBottom_; }
    TRepComponent *Tallest() const override { return tallest_; }
    bool PendingFixed() const override { return pendingFixed_; }
    int SmallestPendingTop() const override { return smallestPendingTop_; }
    int UsedHeight() const override { return usedHeight_; }
    int DesignHeight() const override { return mmHeight(); }
    bool Continuing() const override { return OverFlow; }

    // Lays the children out from where they stopped; a region that may stretch grows to the
    // lowest of them.
    void CalculateStretch() override;
    // The region and every child become pending.
    void BeginPrint() override;
    void PrepareForGeneration() override;
    // The frame, inset by half its line, with its children drawn after it.
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    // The children follow the region into the band, and in front or to the back of it.
    void SetBand(TRepBand *Band) override;
    void BringToFront() override;
    void SendToBack() override;
    // Does nothing: a region is never inside a region.
    void SetRegion(TRepCustomRegion *Region) override;
    // The children move with the region and follow its size where they take it.
    void BoundsChanged() override;
    void ConvertFromVersion(int Version) override;

    void GetChildren(const TGetChildProc &Proc, TComponent *Root) override;

protected:
    // The stretchable's menu with the parent's width and height and StretchWithParent.
    TRepDesignMenuItems DesignMenuItems() override;
    virtual void GraphicChanged();
    void walkRecord(TRepRecordWalk &Walk) override;
    void Loaded() override;
    void LinkNotify(TRepCommunicator *Communicator, int Operation) override;

private:
    void runList(int list, int from);
    void rememberBounds();

    TBrush brush_;
    TPen pen_;
    std::vector<TRepComponent *> children_;
    // Fixed, stretching, stretching with the region, shifting with the region.
    std::vector<TRepComponent *> lists_[4];
    TRepComponent *tallest_ = nullptr;
    int lastLeft_ = 0;
    int lastTop_ = 0;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    // --- the children on the current page ---
    int resumeList_ = 0;
    int resumeIndex_ = 0;
    bool complete_ = true;
    bool firstPending_ = false;
    bool firstPendingStretches_ = false;
    int smallestPendingTop_ = 0;
    bool pendingFixed_ = false;
    int childLimit_ = 0;
    int currentBottom_ = 0;
    int maxBottom_ = 0;
    int usedHeight_ = 0;
};

class TRepRegion : public TRepCustomRegion {
public:
    // Takes its band's width.
    explicit TRepRegion(TComponent *AOwner);
};
