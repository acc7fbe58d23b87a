#pragma once
// A banded report compiled to a report of the engine, in thousandths of a millimetre (pixels at
// 96 per inch):
//
//   bands           the engine's band of the same kind; a child band is laid out directly below
//                   its parent, in the parent's engine band, so it prints right after it wherever
//                   the parent prints (also after each record or group)
//   groups          engine groups breaking on the column, with their header and footer bands
//   labels, data texts, memos     the engine's labels, data texts and memos; a memo that does not
//                   break its lines has the band's width beside it for them
//   expressions     page numbers, counts and sums of a column, data texts or fixed texts
//                   (PRExpression.h); a count or sum reset after printing in a group footer starts
//                   again with each group
//   frames, band colours          rules and boxes of the engine
//   options         the page header's first page, the page footer's last page, and whether a
//                   report over no records prints
//
// The report's counters join the engine's page cache with the engine's own objects.

#include "platform/db/datasource.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repReport.h"

class TPRBand;
class TPRCustomControl;
class TPRReport;
class TRepBand;
class TRepComponent;
class TRepGroup;
struct TPRFrame;

class TPRCompiledReport : public TRepReport {
public:
    explicit TPRCompiledReport(TPRReport *From);

    void GetCacheableObjects(std::vector<TRepCacheable *> &Objects) override;
    // The page and column footers print after the page's state was saved: the counters they
    // counted with are saved again, so that the next page, and the page made again, start from
    // what the footers left.
    void EnginePageEnded() override;

    TDataSource Source;
    TRepDSPipeline Pipeline{nullptr};

private:
    void setPage();
    void compileBands();
    // The band and, below it, its child band, into Target; ResetGroup is the group whose
    // footer Target is.
    void compileBand(TPRBand *Band, TRepBand *Target, TRepGroup *ResetGroup = nullptr);
    // One band's colour, frame and controls from Top (pixels) down.
    void compileStrip(TPRBand *Band, TRepBand *Target, int Top, TRepGroup *ResetGroup);
    void compileControl(TPRCustomControl *Control, TRepBand *Target, int Top, TRepGroup *ResetGroup);
    // Rules along the drawn sides of a box (thousandths of a millimetre).
    void frameLines(const TPRFrame &Frame, TRepBand *Target, const TRect &Box);
    static void widenToBand(TRepComponent *Component, TRepBand *Target, TAlignment Alignment);
    bool isColumn(const String &Name) const;

    TPRReport *from_;
};

// Thousandths of a millimetre of a length in pixels at 96 per inch.
int MMThousandthsOf(double Pixels);
