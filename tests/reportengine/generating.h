#pragma once
// Reports that make their pages through the engine: a layout over records in memory whose data
// texts print where their band puts them, and a device that keeps what every page it received
// held, so that a test reads the pages as a reader of the printout would.

#include "layout.h"
#include "records.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "reportengine/repDevice.h"
#include "reportengine/repEngine.h"
#include "reportengine/repPage.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

struct PrintedText {
    int top;
    int left;
    String text;
};

struct PageSeen {
    int no;
    int count;
    bool complete;
    bool calculating;
    bool last;
    std::vector<PrintedText> texts;
    // Within the group that numbers the pages, when there is one.
    int pageNo = 0;
    int groupBreakNo = 0;

    // The texts in the order they stand on the page.
    std::vector<String> lines() const
    {
        std::vector<String> result;
        for (const PrintedText &t : texts)
            result.push_back(t.text);
        return result;
    }
};

class PageLog : public TRepDevice {
public:
    using TRepDevice::TRepDevice;

    std::vector<PageSeen> pages;

    void ReceivePage(TRepPage *Page) override
    {
        TRepDevice::ReceivePage(Page);
        PageSeen seen{Page->AbsolutePageNo, Page->AbsolutePageCount,  Page->Complete,
                      Page->Calculating,    Page->LastPage,           {},
                      Page->PageNo,         Page->ControlGroupBreakNo};
        for (int i = 0; i < Page->DrawCommandCount(); ++i)
            if (auto *text = dynamic_cast<TRepDrawText *>(Page->DrawCommands(i)))
                seen.texts.push_back({text->Top, text->Left, text->Text});
        pages.push_back(seen);
    }

    // The pages drawn: those output, in the order received.
    std::vector<PageSeen> output() const
    {
        std::vector<PageSeen> result;
        for (const PageSeen &page : pages)
            if (!page.calculating)
                result.push_back(page);
        return result;
    }
    std::vector<int> numbers(bool outputOnly) const
    {
        std::vector<int> result;
        for (const PageSeen &page : outputOnly ? output() : pages)
            result.push_back(page.no);
        return result;
    }
};

// Lines of a text that grows with its band: as many as fit print on each page, the rest on the
// next ("3-5" names the lines printed).
class Lines : public TRepComponent {
public:
    Lines(TComponent *owner, int count, int lineHeight) : TRepComponent(owner), count_(count), lineHeight_(lineHeight)
    {
        DrawCommandClass = NewDrawCommand<TRepDrawText>;
        SetRecordSize(sizeof(State));
    }

    bool IsStretching() override { return true; }
    void PrepareForGeneration() override
    {
        TRepComponent::PrepareForGeneration();
        done_ = 0;
    }
    void ComputeSize() override
    {
        auto *band = static_cast<TRepCustomBand *>(Band());
        const int top = band->BandPrintRect().Top + (band->Continuing() ? 0 : mmTop());
        const int fit = std::min(count_ - done_, std::max(band->BottomLimit() - top, 0) / lineHeight_);
        first_ = done_ + 1;
        done_ += fit;
        PrintRect = Bounds(band->BandPrintRect().Left + mmLeft(), top, mmWidth(), fit * lineHeight_);
        SetPrintedHeight(fit * lineHeight_);
        Printed = done_ == count_;
        OverFlow = !Printed;
    }
    void FillDrawCommand(TRepDrawCommand *Command) override
    {
        Command->Left = PrintRect.Left;
        Command->Top = PrintRect.Top;
        static_cast<TRepDrawText *>(Command)->Text = IntToStr(first_) + "-" + IntToStr(done_);
    }
    // What is left to print, as the page cache keeps it.
    void SaveToCache(int Page) override
    {
        State state{done_, PrintPending};
        WriteCacheRecord(Page, &state);
    }
    void RestoreFromCache(int Page) override
    {
        State state{done_, PrintPending};
        ReadCacheRecord(Page, &state);
        done_ = state.done;
        PrintPending = state.pending;
    }

private:
    struct State {
        int done;
        bool pending;
    };

    int count_;
    int lineHeight_;
    int done_ = 0;
    int first_ = 1;
};

// A layout whose report reads records of text columns (one column NAZIV unless given).
struct Generating : Layout {
    explicit Generating(std::initializer_list<const char *> values = {}) : records(values)
    {
        log.SetPublisher(report->Publisher());
    }
    Generating(std::initializer_list<const char *> columns, const std::vector<Records::Row> &rows)
        : records(columns, rows)
    {
        log.SetPublisher(report->Publisher());
    }

    // A band of the height with a data text of the field (or a text of its own) at the top.
    template <typename Band>
    Band *bandWith(int height, const String &field = "NAZIV", const String &caption = String())
    {
        auto *b = band<Band>();
        b->SetmmHeight(height);
        text(b, 0, height, field, caption);
        return b;
    }

    DataText *text(TRepBand *b, int top, int height, const String &field, const String &caption = String())
    {
        auto *t = component<DataText>(b);
        t->SetBounds(0, top, 10000, height);
        if (!field.IsEmpty()) {
            t->SetDataPipeline(&records.pipeline);
            t->SetDataField(field);
        } else {
            t->SetText(caption);
        }
        return t;
    }

    void usePipeline() { report->SetDataPipeline(&records.pipeline); }

    // Asks for pages as a device does, and lets the report make them.
    void print(TRepPageSettingType setting = psAllPages, int pageNo = 1, std::vector<int> list = {})
    {
        log.SetPageSetting(setting);
        log.SetPageNo(pageNo);
        log.PageList()->Clear();
        for (const int n : list)
            log.PageList()->Add(IntToStr(n));
        report->Produce();
    }

    TRepEngine *engine() { return report->Engine(); }

    Records records;
    PageLog log{nullptr};
};
