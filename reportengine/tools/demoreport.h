#pragma once
// The grouped report of repdemo: the insured persons of three cantons, over records in memory,
// with a title, a page header, a group per canton that starts again on every page, details, a
// closing line per canton with its count of persons and sum of contributions, a page footer with
// the date printed and "Page x of y", and a summary. repdemo prints it to PDF; the tests
// read its pages.

#include "platform/db/datasource.h"
#include "platform/db/memdataset.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repReport.h"

class TDemoReport : public TComponent {
public:
    // Persons per canton: 24 make three A4 pages.
    explicit TDemoReport(int PersonsPerCanton = 24);

    TMemDataSet Data;
    TDataSource Source;
    TRepDSPipeline Pipeline{nullptr};
    TRepReport *Report;

private:
    void fill(int personsPerCanton);
    void layOut();
};
