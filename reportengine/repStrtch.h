#pragma once
// TRepStretchable: the base of the components whose height depends on what they hold and that
// go on on the next page when it does not fit: memos, rich text, regions, sub-reports. It
// places the component (the subclass computes the content of each page in CalculateStretch),
// keeps a gap below it (BottomOffset), starts a continuation lower (OverFlowOffset), and prints
// the components that shift relative to it directly below it, however far it grew.
//
// A component with ShiftRelativeTo set is its anchor's dependent: the band leaves it to the
// anchor, which places it below itself on every page and follows it onto the next one.
//
// The page record, which memos, rich text and regions extend after its 12 bytes:
//   0 PrintPending, 1 dependents pending, 4 resume index (Int32), 8 OverFlow,
//   9 dependents with fixed content pending.

#include "reportengine/repComponent.h"

#include <map>
#include <vector>

class TRepRecordWalk;

inline constexpr int StretchableRecordSize = 12;

class TRepStretchable : public TRepComponent {
public:
    // An anchor and its dependents forget each other through their link when one goes.
    explicit TRepStretchable(TComponent *AOwner);

    // Grows with its content where its parent allows it; a static band becomes dynamic, a
    // region stretches.
    bool Stretch() const { return stretch_; }
    virtual void SetStretch(bool Value);
    // The component it prints directly below. A choice that would close a loop of anchors
    // raises EInvalidPropertyError "Cyclic assignment of ShiftRelativeTo property." and
    // changes nothing.
    TRepComponent *ShiftRelativeTo() const override;
    void SetShiftRelativeTo(TRepStretchable *Value);
    // The space kept free below it, and the distance a continuation starts below the top of
    // its page's part of the band; thousandths, and in the report's unit.
    int mmBottomOffset() const { return mmBottomOffset_; }
    void SetmmBottomOffset(int Value);
    int mmOverFlowOffset() const { return mmOverFlowOffset_; }
    void SetmmOverFlowOffset(int Value);
    float BottomOffset();
    void SetBottomOffset(float Value);
    float OverFlowOffset();
    void SetOverFlowOffset(float Value);

    // Switched on, each of these leaves the anchor and stops stretching.
    void SetReprintOnOverFlow(bool Value) override;
    void SetShiftWithParent(bool Value) override;
    void SetStretchWithParent(bool Value) override;

    // The components that shift relative to it, in the order they chose it.
    int DependentCount() const { return int(dependents_.size()); }
    TRepStretchable *Dependent(int Index) const { return dependents_.at(size_t(Index)); }
    virtual void AddDependent(TRepStretchable *Component);
    virtual void RemoveDependent(TRepStretchable *Component);

    // The parent (a dynamic band, or a stretching region in one) lets it grow.
    bool StretchAllowed() const;
    // The parent goes on from the page before.
    bool ParentContinuing() const;

    bool IsStretchable() override { return true; }
    bool IsStretching() override { return stretch_; }

    // Places the component and lets it compute its content for the page; then the dependents
    // below it. It is printed once it and its dependents have no content left.
    void ComputeSize() override;
    // The subclass's content of the current page: PrintedHeight, OverFlow and Printed.
    virtual void CalculateStretch() {}
    // Its own command, then the dependents printed below it, in band order.
    void DrawToPage(TRepPage *Page) override;
    void ResetPrintState() override;
    void EndPrint() override;
    void PrepareForGeneration() override;
    void SaveToCache(int Page) override;
    void RestoreFromCache(int Page) override;
    // A caption that is the old name becomes the new one.
    void SetName(const String &NewName) override;
    // In a region it shifts with no other component.
    void SetRegion(TRepCustomRegion *Region) override;
    // The position dialog also keeps the space below and above a continuation.
    TRepCustomPositionDialog *CreatePositionDialog() override;
    void ApplyPositionDialog(TRepForm *Dialog) override;
    // The shift dialog: "<None>" and the band's stretchable components that may be chosen.
    void ShowShiftDialog();

protected:
    void LinkNotify(TRepCommunicator *Communicator, int Operation) override;
    // Order, position, the flags that exclude each other, ShiftRelativeTo and Stretch.
    TRepDesignMenuItems DesignMenuItems() override;
    // Stores the offsets as "mmBottomOffset" and "mmOverFlowOffset", in thousandths.
    void DefineProperties(TFiler *Filer) override;
    // The fields of the page record; subclasses add theirs after these.
    virtual void walkRecord(TRepRecordWalk &Walk);
    // Loaded or made by a designer: setters then have no side effects.
    bool quiet() const;
    // Where the component may reach on the page (the parent's limit less BottomOffset).
    int bottomLimit() const { return bottomLimit_; }
    // The components drawn after it on this page, keyed by band order.
    void addPrinted(TRepComponent *Component);
    int printedCount() const { return int(printed_.size()); }

private:
    // Sets PrintRect and PrintedHeight for the page; false when the component does not fit.
    bool placeOnPage();
    int placeTop(bool printing, int &parentLimit);
    void printDependents(int From);
    void setAnchor(TRepStretchable *anchor);

    int mmBottomOffset_ = 0;
    int mmOverFlowOffset_ = 0;
    std::vector<TRepStretchable *> dependents_;
    TRepStretchable *anchor_ = nullptr;
    bool stretch_ = false;
    // --- the dependents on the current page ---
    bool dependentsComplete_ = true;
    int dependentsTop_ = 0;
    bool dependentsPending_ = false;
    int resumeIndex_ = 0;
    bool firstPendingStretches_ = false;
    bool resumeIndexSet_ = false;
    int bottomLimit_ = 0;
    bool dependentsFixedPending_ = false;
    std::map<int, TRepComponent *> printed_;
};
