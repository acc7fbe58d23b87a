#pragma once
// TOCILongStream: the value of a LONG, LONG RAW or text column of the current record in
// memory; a stream that was written puts its bytes back into the record when it is freed.
// Over a parameter element the stream holds the element's value and puts it back the same way.
// Texts are code-page-1250 bytes here, as memo fields hold them.

#include "platform/core/stream.h"
#include "platform/db/dbcommon.h"

#include <string>

class TField;
class TOCIDataSet;
class TOciParam;

class TOCILongStream : public TMemoryStream {
public:
    TOCILongStream(TField *field, TBlobStreamMode mode);
    TOCILongStream(TOciParam *param, int index, TBlobStreamMode mode);
    ~TOCILongStream() override;

    Int64 Write(const void *buffer, Int64 count) override;
    void SetSize(Int64 size) override;
    // Takes another stream's whole content; anything else is the platform's assignment error.
    void Assign(TPersistent *Source) override;

private:
    void checkWritable() const;
    void load(const void *data, int length);
    std::string value() const;
    void writeBack();
    String name() const;

    TField *FField = nullptr;
    TOciParam *FParam = nullptr;
    int FIndex = 0;
    TOCIDataSet *FDataSet = nullptr;
    TBlobStreamMode FMode;
    bool FModified = false;
    bool FText = false;
};
