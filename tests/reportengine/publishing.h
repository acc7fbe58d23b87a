#pragma once
// A report in miniature for the publisher: it makes numbered pages on request, each with a
// "Page x of y" text and a text that lies beyond the page; texts for the text export; and a
// device that records what it receives and draws.

#include "platform/core/text.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"
#include "reportengine/repPublisher.h"

#include <functional>
#include <vector>

inline constexpr int BeyondThePage = 999999;

inline void fillPage(TRepPage &page, int number, int count, bool last)
{
    page.AbsolutePageNo = page.PageNo = number;
    page.AbsolutePageCount = page.PageCount = count;
    page.FirstPage = number == 1;
    page.LastPage = last;
    page.Complete = true;
    auto *counter = new TRepDrawCalc(&page);
    counter->CalcType = ctPageSetDesc;
    counter->Left = 1000;
    counter->SetPage(&page);
    counter->UpdateText();
    auto *outside = new TRepDrawText(&page);
    outside->Left = BeyondThePage;
    outside->SetPage(&page);
}

// A text the export takes: saved with its band and its component.
inline TRepDrawText *savedText(TRepPage &page, const String &text, int band, int component)
{
    auto *command = new TRepDrawText(&page);
    command->Text = text;
    command->BandSave = command->ComponentSave = true;
    command->BandSaveNo = band;
    command->ComponentSaveNo = component;
    command->SetPage(&page);
    return command;
}

class MiniReport {
public:
    TRepPublisher publisher{nullptr};
    int pages = 3;
    // The page count a page knows when it is made (one pass: it grows).
    std::function<int(int page)> countOf = [this](int) { return pages; };
    std::function<void(TRepPage &)> adjust;  // a test's change to each page
    int requests = 0;
    TRepPageSettingType lastSetting = psAllPages;
    int lastPageNo = 0;
    std::vector<String> lastList;

    MiniReport()
    {
        publisher.OnPageRequest = [this](TObject *, TRepPageSettingType setting, int pageNo, TStrings *list) {
            ++requests;
            lastSetting = setting;
            lastPageNo = pageNo;
            lastList.clear();
            for (int i = 0; i < list->Count(); ++i)
                lastList.push_back(list->Get(i));
            generate();
        };
    }

    // Pages from the first, until the request is met.
    void generate()
    {
        for (int n = 1; n <= pages; ++n) {
            TRepPage page(nullptr);
            fillPage(page, n, countOf(n), n == pages);
            if (adjust)
                adjust(page);
            publisher.PublishPage(&page);
            if (publisher.RequestSatisfied())
                break;
        }
    }
};

class RecordingDevice : public TRepDevice {
public:
    using TRepDevice::TRepDevice;

    std::vector<int> received;
    std::vector<int> drawn;
    std::vector<int> commandsDrawnAt;  // the Left of each command drawn
    int jobs = 0;

    void StartJob() override
    {
        ++jobs;
        TRepDevice::StartJob();
    }
    void ReceivePage(TRepPage *Page) override
    {
        TRepDevice::ReceivePage(Page);
        received.push_back(Page->AbsolutePageNo);
        if (!Busy() || !PageInRange() || SkipDrawing())
            return;
        drawn.push_back(Page->AbsolutePageNo);
        DrawPage(Page);
    }
    bool DrawCommand(TRepDrawCommand *Command) override
    {
        commandsDrawnAt.push_back(Command->Left);
        return true;
    }

    void ask(TRepPageSettingType setting, int pageNo = 1, std::vector<int> list = {})
    {
        SetPageSetting(setting);
        SetPageNo(pageNo);
        PageList()->Clear();
        for (const int n : list)
            PageList()->Add(IntToStr(n));
    }
};
