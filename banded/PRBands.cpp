/*
 * Keeps the bands of a designed report linked and stacked while they are edited. A change of kind,
 * parent or height makes the report arrange its bands again, and a change of width realigns the
 * band's controls. A band and its child point at each other, a group points at its footer, and
 * whichever side is destroyed first has its pointer cleared.
 */
#include "banded/PRBands.h"

#include "banded/PRControls.h"
#include "banded/PRReport.h"

const char *const PRBandTypeNames[rbChild + 1] = {"Title",         "Page Header",  "Detail",       "Page Footer",
                                                  "Summary",       "Group Header", "Group Footer", "Sub Detail",
                                                  "Column Header", "Overlay",      "Child"};

TPRBand::TPRBand(TComponent *AOwner) : TCustomPanel(AOwner)
{
    SetBevelOuter(bvNone);
    SetColor(clWhite);
    SetShowHint(true);
}

TPRBand::~TPRBand()
{
    // Cutting the child's link first keeps its destructor from writing back into this band, which
    // is itself being destroyed.
    if (childBand_) {
        childBand_->parentBand_ = nullptr;
        delete childBand_;
    }
}

void TPRBand::SetBandType(TPRBandType Value)
{
    bandType_ = Value;
    if (TPRReport *report = Report())
        report->ArrangeBands();
}

TPRReport *TPRBand::Report() const { return dynamic_cast<TPRReport *>(Parent()); }

void TPRBand::SetParent(TWinControl *parent)
{
    // Read before the parent changes, since Report() looks at the current parent; the report left
    // behind has to close the gap.
    TPRReport *old = Report();
    TCustomPanel::SetParent(parent);
    if (old)
        old->ArrangeBands();
    if (TPRReport *report = Report())
        report->ArrangeBands();
}

void TPRBand::SetBounds(int left, int top, int width, int height)
{
    // Compared before the base call overwrites the old size. A band that merely moves causes no
    // new arrangement.
    const bool resized = height != Height(), widened = width != Width();
    TCustomPanel::SetBounds(left, top, width, height);
    if (widened)
        for (TPRCustomControl *control : PRControls())
            control->alignInBand();
    if (TPRReport *report = Report(); report && resized)
        report->ArrangeBands();
}

void TPRBand::SetHasChild(bool Value)
{
    if (Value == HasChild())
        return;
    if (Value) {
        childBand_ = new TPRChildBand(Owner(), this);
        childBand_->SetParent(Parent());
    } else {
        // The child's destructor sets childBand_ to null, so HasChild() is false afterwards
        // without an assignment here.
        delete childBand_;
    }
}

std::vector<TPRCustomControl *> TPRBand::PRControls() const
{
    std::vector<TPRCustomControl *> controls;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto *control = dynamic_cast<TPRCustomControl *>(Controls(i)))
            controls.push_back(control);
    return controls;
}

TPRChildBand::TPRChildBand(TComponent *AOwner, TPRBand *ParentBand) : TPRBand(AOwner), parentBand_(ParentBand)
{
    SetBandType(rbChild);
}

TPRChildBand::~TPRChildBand()
{
    if (parentBand_)
        parentBand_->childBand_ = nullptr;
}

TPRGroup::TPRGroup(TComponent *AOwner) : TPRBand(AOwner) { SetBandType(rbGroupHeader); }

void TPRGroup::SetFooterBand(TPRBand *Band)
{
    if (footerBand_)
        footerBand_->RemoveFreeNotification(this);
    footerBand_ = Band;
    if (Band) {
        // Asks to be told when the footer is freed, so that Notification can drop the pointer
        // before it dangles.
        Band->FreeNotification(this);
        Band->SetBandType(rbGroupFooter);
    }
    if (TPRReport *report = Report())
        report->ArrangeBands();
}

void TPRGroup::Notification(TComponent *AComponent, TOperation Operation)
{
    TPRBand::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == footerBand_)
        footerBand_ = nullptr;
}
