#pragma once
// TOCILongStream: the value of a LONG, LONG RAW or text column of the current record in
// memory; a stream that was written puts its bytes back into the record when it is freed.
// Texts are code-page-1250 bytes here, as memo fields hold them.

#include "platform/core/stream.h"
#include "platform/db/dbcommon.h"

class TField;
class TOCIDataSet;

class TOCILongStream : public TMemoryStream {
public:
    TOCILongStream(TField *field, TBlobStreamMode mode);
    ~TOCILongStream() override;

    Int64 Write(const void *buffer, Int64 count) override;
    void SetSize(Int64 size) override;

private:
    void checkWritable() const;

    TField *FField;
    TOCIDataSet *FDataSet;
    TBlobStreamMode FMode;
    bool FModified = false;
    bool FText = false;
};
