#pragma once
// The bands of a banded report. In the designer a band is a strip of the report, as wide as the
// page's printable width and as high as its Height (pixels), holding its controls as child
// controls; the report stacks its bands in the order they print.
//
// A band's name is a free text (blanks and diacritics allowed) kept in its Hint: the report's
// readers give every band its name there and find bands by it, since a component Name cannot
// hold such a text.
//
//   TPRBand       a band of a kind; with HasChild it gets a child band that prints right after it
//   TPRChildBand  the child band
//   TPRGroup      the header of a group: it breaks when the value of its Expression (a column)
//                 changes, and has a footer band of its own

#include "banded/PRFrame.h"
#include "platform/ui/containers.h"

#include <functional>
#include <vector>

class TPRChildBand;
class TPRCustomControl;
class TPRReport;

enum TPRBandType {
    rbTitle,
    rbPageHeader,
    rbDetail,
    rbPageFooter,
    rbSummary,
    rbGroupHeader,
    rbGroupFooter,
    rbSubDetail,
    rbColumnHeader,
    rbOverlay,
    rbChild,
};
// "Title", "Page Header", ... "Child", in the order of the kinds.
extern const char *const PRBandTypeNames[rbChild + 1];

// Print is true when the band (or report) is about to print; a handler may set it false.
using TPRBeforePrintEvent = std::function<void(TObject *Sender, bool &Print)>;

class TPRBand : public TCustomPanel {
public:
    explicit TPRBand(TComponent *AOwner);
    ~TPRBand() override;

    TPRBandType BandType() const { return bandType_; }
    void SetBandType(TPRBandType Value);
    // The report the band is placed on; none while its parent is no report.
    TPRReport *Report() const;
    void SetParent(TWinControl *parent) override;
    void SetBounds(int left, int top, int width, int height) override;

    TPRFrame &Frame() { return frame_; }
    void SetFrame(const TPRFrame &Value) { frame_ = Value; }
    bool ForceNewPage = false;
    bool ForceNewColumn = false;

    bool HasChild() const { return childBand_ != nullptr; }
    // On, it makes the child band (owned as the band is, placed on the same report); off, it
    // frees it.
    void SetHasChild(bool Value);
    TPRChildBand *ChildBand() const { return childBand_; }

    // The controls placed in the band, in the order they were placed.
    std::vector<TPRCustomControl *> PRControls() const;

    TPRBeforePrintEvent BeforePrint;

private:
    friend class TPRChildBand;
    TPRBandType bandType_ = rbDetail;
    TPRFrame frame_;
    TPRChildBand *childBand_ = nullptr;
};

class TPRChildBand : public TPRBand {
public:
    TPRChildBand(TComponent *AOwner, TPRBand *ParentBand);
    ~TPRChildBand() override;
    TPRBand *ParentBand() const { return parentBand_; }

private:
    friend class TPRBand;
    TPRBand *parentBand_;
};

class TPRGroup : public TPRBand {
public:
    explicit TPRGroup(TComponent *AOwner);

    const String &Expression() const { return expression_; }
    void SetExpression(const String &Value) { expression_ = Value; }
    TPRReport *Master = nullptr;
    // The band printed after the group's last record; none for a group without one.
    TPRBand *FooterBand() const { return footerBand_; }
    void SetFooterBand(TPRBand *Band);

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    String expression_;
    TPRBand *footerBand_ = nullptr;
};
