#pragma once
// Streams over the LOB of the current record's field: read, written, sought and sized on the
// server through the row's locator. TOCIILOBStream (CLOB, BLOB) can write; TOCIFILEStream
// (BFILE, CFILE) only reads. A stream over no row, or over a record being inserted, is empty.
// Over a parameter element the stream works on the element's locator. A character LOB's text
// is in code page 1250 here, one byte a character, so that positions and sizes count its
// characters as the client does; a BLOB's bytes pass as they are.

#include "dataaccess/OciWrapperDescribe.h"
#include "platform/core/stream.h"
#include "platform/db/dbcommon.h"

#include <memory>

class TField;
class TOCIDataSet;
class TOciParam;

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
    // From another LOB stream a parameter's locator takes the source's LOB; from any other
    // stream, or into a field, the whole content is written; anything else is the platform's
    // assignment error.
    void Assign(TPersistent *Source) override;
    // A row whose LOB locators are renewed (TOCIDataSet::ResetLOBLocators) offers each old one
    // here: the streams over it keep it, and the last of them frees it. False when none is.
    static bool KeepLocator(void *locator);

protected:
    TOCILOBStream(TField *field, TBlobStreamMode mode, bool internal);
    TOCILOBStream(TOciParam *param, int index, TBlobStreamMode mode, bool internal);
    // Whether the stream can write at all (external files cannot).
    virtual bool CanWrite() const = 0;
    void checkWritable();
    void ensureOpen();
    // Closes the LOB when this stream opened it.
    void close();
    void makeLocator(TOCIService *service, void *locator, bool internal);
    String name() const;

    TField *FField = nullptr;
    TOciParam *FParam = nullptr;
    int FIndex = 0;
    TOCIDataSet *FDataSet;
    TBlobStreamMode FMode;
    // shared by the streams over one locator once they keep it (KeepLocator)
    std::shared_ptr<TOCILobLocator> FLocator;
    Int64 FPosition = 0;
    bool FText = false;
    bool FOpened = false;
    bool FModified = false;
};

class TOCIILOBStream : public TOCILOBStream {
public:
    TOCIILOBStream(TField *field, TBlobStreamMode mode);
    TOCIILOBStream(TOciParam *param, int index, TBlobStreamMode mode) : TOCILOBStream(param, index, mode, true) {}
    void SetSize(Int64 size) override;

protected:
    bool CanWrite() const override { return true; }
};

class TOCIFILEStream : public TOCILOBStream {
public:
    TOCIFILEStream(TField *field, TBlobStreamMode mode) : TOCILOBStream(field, mode, false) {}
    TOCIFILEStream(TOciParam *param, int index, TBlobStreamMode mode) : TOCILOBStream(param, index, mode, false) {}

protected:
    bool CanWrite() const override { return false; }
};
