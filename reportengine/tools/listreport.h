#pragma once
// A list of any data set's records, as the fund's simplest print forms are laid out: on A4 with
// 10 mm margins, a page header with the title and the names of the fields, one 6 mm detail band
// with a data text per field side by side, optionally a group per value of a field with that
// value above its records and its count of records (and the sum of a field) below them, and a
// page footer with the title, the date printed and "Page x of y". The tests print queries of the
// database with it.

#include "platform/db/datasource.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repReport.h"

class TDataSet;

class TListReport : public TComponent {
public:
    // The columns are the data set's fields, which it must have open or at hand by name.
    TListReport(TDataSet *Data, const String &Title, const std::vector<String> &Fields,
                const String &GroupField = String(), const String &SumField = String());

    // Measures of the layout, thousandths of a millimetre.
    static constexpr int DetailHeight = 6000;
    static constexpr int GroupHeaderHeight = 8000;
    static constexpr int GroupFooterHeight = 7000;
    static constexpr int PrintableWidth = 190000;

    TDataSource Source;
    TRepDSPipeline Pipeline{nullptr};
    TRepReport *Report;
};
