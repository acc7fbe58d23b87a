/*
 * Turns the marked texts of the received pages into lines on the device's stream. ReceivePage
 * hands a page to WritePage, which gets its sorted texts from CollectSavedTexts, cuts them into
 * runs with the same band number and passes each run to writeLine. The position members are shared
 * with the OnSaveText handler, which can ask during a call where the text stands. They are cleared
 * when a job starts and ends, not between pages, so lineNo_ counts through the whole job.
 */
#include "reportengine/repTextFileDevice.h"

#include "platform/core/codepage.h"
#include "platform/core/rtti.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"
#include "reportengine/repUtils.h"

#include <algorithm>
#include <string>

namespace {

// The flag exists to run the registration during static initialization.
const bool repTextFileDeviceRegistered = [] {
    RegisterClass<TRepTextFileDevice>();
    return true;
}();

}  // namespace

// A call while the device is busy is silently ignored, so one job does not mix separators.
void TRepTextFileDevice::SetFileType(TRepFileType Value)
{
    if (!Busy())
        fileType_ = Value;
}

void TRepTextFileDevice::clearPosition()
{
    lastColumn_ = lastLineOfPage_ = firstPageLine_ = lastLineOfReport_ = firstColumn_ = firstLineOfPage_ = false;
    columnNo_ = lineNo_ = 0;
}

void TRepTextFileDevice::StartJob()
{
    clearPosition();
    TRepFileDevice::StartJob();
}

void TRepTextFileDevice::EndJob()
{
    clearPosition();
    TRepFileDevice::EndJob();
}

void TRepTextFileDevice::ReceivePage(TRepPage *Page)
{
    if (pageToWrite(Page))
        WritePage(Page);
}

std::vector<TRepDrawText *> TRepTextFileDevice::CollectSavedTexts(TRepPage *Page)
{
    std::vector<TRepDrawText *> saved;
    for (int i = 0; i < Page->DrawCommandCount(); ++i)
        if (auto *text = dynamic_cast<TRepDrawText *>(Page->DrawCommands(i));
            text && text->BandSave && text->ComponentSave)
            saved.push_back(text);
    // WritePage needs the texts of a band side by side, which this order gives. The stable sort
    // keeps texts with equal keys in the order they were drawn.
    std::stable_sort(saved.begin(), saved.end(),
                     [](TRepDrawText *a, TRepDrawText *b) { return a->GetSaveKey() < b->GetSaveKey(); });
    return saved;
}

void TRepTextFileDevice::WritePage(TRepPage *Page)
{
    const std::vector<TRepDrawText *> saved = CollectSavedTexts(Page);
    if (saved.empty())
        return;
    firstLineOfPage_ = true;
    lastLineOfPage_ = false;
    firstPageLine_ = Page->AbsolutePageNo == 1;
    const String separator = fileType_ == ftComma ? "," : fileType_ == ftTab ? "\t" : "";
    for (auto run = saved.begin(); run != saved.end();) {
        // The texts of one printed band make one line.
        const auto end =
            std::find_if(run, saved.end(), [&](TRepDrawText *t) { return t->BandSaveNo != (*run)->BandSaveNo; });
        columnNo_ = 0;
        firstColumn_ = true;
        lastColumn_ = false;
        lastLineOfReport_ = Page->LastPage && end == saved.end();
        String line;
        for (auto command = run; command != end; ++command) {
            lastColumn_ = command + 1 == end;
            if (command + 1 == saved.end())
                lastLineOfPage_ = true;
            String text = (*command)->Text;
            // Fitting comes before the handler, so a handler that changes the length of a
            // fixed-length text shifts the columns after it.
            if (fileType_ == ftFixedLength)
                text = FitTextToLength(text, (*command)->SaveLength, (*command)->Alignment);
            if (OnSaveText)
                OnSaveText(this, (*command)->SourceComponent, text);
            firstLineOfPage_ = false;
            if (firstColumn_)
                firstColumn_ = false;
            else
                line += separator;
            line += text;
            // Counted after the handler ran: for a line of three texts it sees 0, 1 and 2.
            ++columnNo_;
        }
        writeLine(line, !lastLineOfReport_ && fileType_ != ftCustom);
        firstPageLine_ = false;
        ++lineNo_;
        run = end;
    }
}

// Three empty texts in comma form still make a line, because it holds ",,".
void TRepTextFileDevice::writeLine(const String &line, bool lineEnd)
{
    if (line.IsEmpty())
        return;
    const std::string bytes = ToCp1250(line) + (lineEnd ? "\r\n" : "");
    Stream()->WriteBuffer(bytes.data(), Int64(bytes.size()));
}
