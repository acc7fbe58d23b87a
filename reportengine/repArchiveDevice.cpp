/*
 * Writes a job into two streams and joins them at its end. Each accepted page adds eight bytes of
 * directory to the output stream and its record to a temporary file; closing appends that file to
 * the directory and fills in the four bytes left free at the start. StartJob must come first, as
 * both streams must exist before a page arrives.
 */
#include "reportengine/repArchiveDevice.h"

#include "platform/core/files.h"
#include "platform/core/rtti.h"
#include "platform/stream/componentwriter.h"
#include "reportengine/repPage.h"
#include "reportengine/repUtils.h"

#include <cstdint>

namespace {

const bool repArchiveDeviceRegistered = [] {
    RegisterClass<TRepArchiveDevice>();
    return true;
}();

void writeInt32(TStream *stream, std::int32_t value) { stream->WriteBuffer(&value, 4); }

}  // namespace

TRepArchiveDevice::TRepArchiveDevice(TComponent *AOwner) : TRepFileDevice(AOwner), tempPath_(TempFolder()) {}

TRepArchiveDevice::~TRepArchiveDevice()
{
    // A job still open ends with what was written; a failure to write it cannot be reported now.
    try {
        TRepArchiveDevice::closeFile();
    } catch (const Exception &) {
        removePageStream();
    }
}

void TRepArchiveDevice::StartJob()
{
    TRepFileDevice::StartJob();
    try {
        // The name is kept before the stream is created, so the error can name the file, or the
        // folder when no name was obtained.
        pageFileName_ = TempFileName(tempPath_, "arc");
        pageStream_ = std::make_unique<TFileStream>(pageFileName_, fmCreate);
    } catch (const Exception &) {
        throw EPrintError(FileErrorText(pageFileName_.IsEmpty() ? tempPath_ : pageFileName_));
    }
    // The directory starts after DataStart, which is known at the end.
    Stream()->SetPosition(4);
}

void TRepArchiveDevice::ReceivePage(TRepPage *Page)
{
    if (pageToWrite(Page))
        WritePageRecord(Page);
}

void TRepArchiveDevice::WritePageRecord(TRepPage *Page)
{
    // The position before the record is written is its offset: the first page gets 0.
    writeInt32(Stream(), std::int32_t(pageStream_->Position()));
    writeInt32(Stream(), Page->AbsolutePageNo);
    TComponentWriter(pageStream_.get()).WriteRootComponent(Page);
}

void TRepArchiveDevice::closeFile()
{
    if (Stream() && pageStream_) {
        // The directory is complete here: after three pages the position is 4 + 3 × 8 = 28.
        const auto dataStart = std::int32_t(Stream()->Position());
        pageStream_->SetPosition(0);
        Stream()->CopyFrom(pageStream_.get(), 0);
        Stream()->SetPosition(0);
        writeInt32(Stream(), dataStart);
    }
    removePageStream();
    TRepFileDevice::closeFile();
}

void TRepArchiveDevice::removePageStream()
{
    // The stream closes first, so the file is no longer open when it is deleted.
    pageStream_.reset();
    if (!pageFileName_.IsEmpty())
        DeleteFile(pageFileName_);
    pageFileName_ = String();
}
