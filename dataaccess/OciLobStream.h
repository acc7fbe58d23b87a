#pragma once
// Streams over the LOB of the current record's field: read, written, sought and sized on the
// server through the row's locator. TOCIILOBStream (CLOB, BLOB) can write; TOCIFILEStream
// (BFILE, CFILE) only reads. A stream over no row, or over a record being inserted, is empty.

#include "dataaccess/OciWrapperDescribe.h"
#include "platform/core/stream.h"
#include "platform/db/dbcommon.h"

#include <memory>

class TField;
class TOCIDataSet;

class TOCILOBStream : public TStream {
public:
    ~TOCILOBStream() override;

    Int64 Read(void *buffer, Int64 count) override;
    Int64 Write(const void *buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    void SetSize(Int64 size) override;
    Int64 Size() override;
    void Truncate() { SetSize(0); }
    bool Empty();

protected:
    TOCILOBStream(TField *field, TBlobStreamMode mode, bool internal);
    // Whether the stream can write at all (external files cannot).
    virtual bool CanWrite() const = 0;
    void checkWritable();
    void ensureOpen();

    TField *FField;
    TOCIDataSet *FDataSet;
    TBlobStreamMode FMode;
    std::unique_ptr<TOCILobLocator> FLocator;
    Int64 FPosition = 0;
    bool FOpened = false;
    bool FModified = false;
};

class TOCIILOBStream : public TOCILOBStream {
public:
    TOCIILOBStream(TField *field, TBlobStreamMode mode);
    void SetSize(Int64 size) override;

protected:
    bool CanWrite() const override { return true; }
};

class TOCIFILEStream : public TOCILOBStream {
public:
    TOCIFILEStream(TField *field, TBlobStreamMode mode) : TOCILOBStream(field, mode, false) {}

protected:
    bool CanWrite() const override { return false; }
};
