#pragma once
// Records for pipelines in memory: a data set with one text column NAZIV (10 characters)
// holding the given values, behind a data source and a pipeline, on its first record.

#include "platform/db/datasource.h"
#include "platform/db/memdataset.h"
#include "reportengine/repDBDS.h"

#include <initializer_list>

struct Records {
    explicit Records(std::initializer_list<const char *> values)
    {
        data.SetName("qryOsig");
        data.FieldDefs().Add("NAZIV", ftString, 10);
        data.Open();
        for (const char *value : values)
            data.AppendRecord({value});
        data.First();
        source.SetDataSet(&data);
        pipeline.SetDataSource(&source);
    }

    TMemDataSet data;
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};
};
