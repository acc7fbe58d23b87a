#pragma once
// Byte streams: TStream with the platform's Read/Write/Seek/Size, a growable memory stream and
// a file stream. File names go through the path mapping of files.h.

#include "platform/core/ansistring.h"
#include "platform/core/numeric.h"
#include "platform/core/object.h"

#include <bit>
#include <cstdio>
#include <vector>

// The system's binary files (archives, component streams) are little-endian, as the machines it
// runs on are: numbers go to and from streams as they lie in memory.
static_assert(std::endian::native == std::endian::little);

enum TSeekOrigin { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

// A persistent object here (on the platform a plain object) so that stream classes can take
// "assign from another stream" through Assign and its error.
class TStream : public TPersistent {
public:
    virtual Int64 Read(void *buffer, Int64 count) = 0;
    virtual Int64 Write(const void *buffer, Int64 count) = 0;
    virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;
    virtual void SetSize(Int64 size) = 0;

    // Like Read and Write, but a short transfer raises EReadError / EWriteError.
    void ReadBuffer(void *buffer, Int64 count);
    void WriteBuffer(const void *buffer, Int64 count);
    // Copies count bytes from source's position, or the whole source when count is 0.
    Int64 CopyFrom(TStream *source, Int64 count);

    Int64 Position() { return Seek(0, soFromCurrent); }
    void SetPosition(Int64 position) { Seek(position, soFromBeginning); }
    virtual Int64 Size();
};

class TMemoryStream : public TStream {
public:
    Int64 Read(void *buffer, Int64 count) override;
    Int64 Write(const void *buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    void SetSize(Int64 size) override;
    Int64 Size() override { return Int64(data_.size()); }

    void *Memory() { return data_.data(); }
    const void *Memory() const { return data_.data(); }
    void Clear();
    void LoadFromStream(TStream *stream);
    void SaveToStream(TStream *stream);
    void LoadFromFile(const String &fileName);
    void SaveToFile(const String &fileName);

private:
    std::vector<unsigned char> data_;
    Int64 position_ = 0;
};

// Open modes; the sharing flags are accepted and have no effect here.
enum : unsigned {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFFFF,
};

class TFileStream : public TStream {
public:
    // Raises EFCreateError "Cannot create file %s" or EFOpenError "Cannot open file %s".
    TFileStream(const String &fileName, unsigned mode);
    ~TFileStream() override;

    Int64 Read(void *buffer, Int64 count) override;
    Int64 Write(const void *buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    void SetSize(Int64 size) override;
    const String &FileName() const { return fileName_; }

private:
    String fileName_;
    std::FILE *file_ = nullptr;
};
