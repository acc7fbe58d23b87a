/*
 * Moves bytes between callers, memory and files. Concrete streams supply Read, Write and Seek,
 * where a short transfer is merely a smaller return value; ReadBuffer, WriteBuffer and CopyFrom
 * build on them and turn it into an exception. Reading and writing share one position, so reading
 * back what was just written takes a seek first.
 */
#include "platform/core/stream.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

// --- TStream -------------------------------------------------------------------------------

Int64 TStream::Size()
{
    // Measured by seeking to the end and back, so the stream must be seekable.
    const Int64 position = Seek(0, soFromCurrent);
    const Int64 size = Seek(0, soFromEnd);
    Seek(position, soFromBeginning);
    return size;
}

void TStream::ReadBuffer(void *buffer, Int64 count)
{
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError(PlatformText::ReadError);
}

void TStream::WriteBuffer(const void *buffer, Int64 count)
{
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError(PlatformText::WriteError);
}

Int64 TStream::CopyFrom(TStream *source, Int64 count)
{
    // A computed length of 0 therefore copies everything, from the start. 100000 bytes go in two
    // rounds, 65536 and 34464; if a later round throws, the earlier ones stay written.
    if (count == 0) {
        source->SetPosition(0);
        count = source->Size();
    }
    const Int64 total = count;
    char buffer[65536];
    while (count > 0) {
        const Int64 n = std::min<Int64>(count, sizeof buffer);
        source->ReadBuffer(buffer, n);
        WriteBuffer(buffer, n);
        count -= n;
    }
    return total;
}

// --- TMemoryStream -------------------------------------------------------------------------

Int64 TMemoryStream::Read(void *buffer, Int64 count)
{
    // With 10 bytes, position 8 and count 5 this gives 2; a position past the end gives 0. The
    // inner max keeps clamp's upper bound from falling below its lower one.
    const Int64 n = std::clamp<Int64>(Size() - position_, 0, std::max<Int64>(count, 0));
    if (n > 0)
        std::memcpy(buffer, data_.data() + position_, size_t(n));
    position_ += n;
    return n;
}

Int64 TMemoryStream::Write(const void *buffer, Int64 count)
{
    if (count <= 0)
        return 0;
    // Seek may have gone past the end: size 4, position 6 and 3 bytes give size 9, with bytes 4
    // and 5 zero.
    if (position_ + count > Size())
        data_.resize(size_t(position_ + count));
    std::memcpy(data_.data() + position_, buffer, size_t(count));
    position_ += count;
    return count;
}

Int64 TMemoryStream::Seek(Int64 offset, TSeekOrigin origin)
{
    switch (origin) {
    case soFromBeginning: position_ = offset; break;
    case soFromCurrent: position_ += offset; break;
    case soFromEnd: position_ = Size() + offset; break;
    }
    position_ = std::max<Int64>(position_, 0);
    return position_;
}

void TMemoryStream::SetSize(Int64 size)
{
    data_.resize(size_t(std::max<Int64>(size, 0)));
    position_ = std::min(position_, Size());
}

void TMemoryStream::Clear()
{
    data_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream *stream)
{
    stream->SetPosition(0);
    SetSize(stream->Size());
    // The buffer must already have its full size here, since ReadBuffer writes straight into it.
    stream->ReadBuffer(data_.data(), Size());
    position_ = 0;
}

// Writes the whole content whatever the position, and leaves that position alone.
void TMemoryStream::SaveToStream(TStream *stream) { stream->WriteBuffer(data_.data(), Size()); }

void TMemoryStream::LoadFromFile(const String &fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file);
}

void TMemoryStream::SaveToFile(const String &fileName)
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(&file);
}

// --- TFileStream ---------------------------------------------------------------------------

TFileStream::TFileStream(const String &fileName, unsigned mode) : fileName_(fileName)
{
    const std::string path = MapPath(fileName).toUtf8();
    // Tested before masking, because the low bits of fmCreate are set too and would pass for an
    // open mode.
    if (mode == fmCreate) {
        file_ = std::fopen(path.c_str(), "w+b");
        if (!file_)
            throw EFCreateError(Format(PlatformText::FCreateError, {fileName}));
        return;
    }
    const char *how = (mode & 3) == fmOpenRead ? "rb" : "r+b";
    file_ = std::fopen(path.c_str(), how);
    if (!file_)
        throw EFOpenError(Format(PlatformText::FOpenError, {fileName}));
}

TFileStream::~TFileStream()
{
    if (file_)
        std::fclose(file_);
}

Int64 TFileStream::Read(void *buffer, Int64 count)
{
    return count > 0 ? Int64(std::fread(buffer, 1, size_t(count), file_)) : 0;
}

Int64 TFileStream::Write(const void *buffer, Int64 count)
{
    return count > 0 ? Int64(std::fwrite(buffer, 1, size_t(count), file_)) : 0;
}

Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin)
{
    const int whence = origin == soFromBeginning ? SEEK_SET : origin == soFromCurrent ? SEEK_CUR : SEEK_END;
    // A target before the start fails with -1, where the memory stream stops at 0.
    if (fseeko(file_, off_t(offset), whence) != 0)
        return -1;
    return Int64(ftello(file_));
}

void TFileStream::SetSize(Int64 size)
{
    // Buffered bytes must reach the file first, or a later flush could write them beyond the new
    // end.
    std::fflush(file_);
    if (ftruncate(fileno(file_), off_t(size)) != 0)
        throw EWriteError(PlatformText::WriteError);
    if (Position() > size)
        SetPosition(size);
}
