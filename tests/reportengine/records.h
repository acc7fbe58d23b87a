#pragma once
// Records for pipelines in memory: a data set of text columns (by default one column NAZIV of
// 10 characters) holding the given rows, behind a data source and a pipeline, on its first
// record.

#include "platform/core/variant.h"
#include "platform/db/datasource.h"
#include "platform/db/memdataset.h"
#include "reportengine/repDBDS.h"

#include <initializer_list>
#include <vector>

struct Records {
    using Row = std::vector<const char *>;

    explicit Records(std::initializer_list<const char *> values) : Records({"NAZIV"}, rowsOf(values)) {}

    Records(std::initializer_list<const char *> columns, const std::vector<Row> &rows)
    {
        data.SetName("qryOsig");
        for (const char *column : columns)
            data.FieldDefs().Add(column, ftString, 10);
        data.Open();
        for (const Row &row : rows)
            data.AppendRecord(std::vector<Variant>(row.begin(), row.end()));
        data.First();
        source.SetDataSet(&data);
        pipeline.SetDataSource(&source);
    }

    TMemDataSet data;
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};

private:
    static std::vector<Row> rowsOf(std::initializer_list<const char *> values)
    {
        std::vector<Row> rows;
        for (const char *value : values)
            rows.push_back({value});
        return rows;
    }
};
