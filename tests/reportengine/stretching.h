#pragma once
// Reports whose content grows over pages: a dynamic detail band over records in memory, memos of
// numbered lines, and what each output page holds: every text, memo and frame with its
// rectangle and lines, as a reader of the printout would see them.

#include "generating.h"

#include "reportengine/repMemo.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repWrap.h"

#include <vector>

// The page's printable area starts 10 mm down.
inline constexpr int PageTop = 10000;

struct Drawn {
    TRect rect;
    // A memo's lines, a text's text; none for a frame.
    std::vector<String> lines;
    bool frame = false;

    int bottom() const { return rect.Bottom; }
};

struct Stretching : Generating {
    explicit Stretching(std::initializer_list<const char *> values = {"x"}) : Generating(values)
    {
        usePipeline();
        detail = band<TRepDetailBand>();
        detail->SetmmHeight(20000);
        detail->SetPrintHeight(phDynamic);
        log.OnReceivePage = [this](TObject *, TRepPage *page) {
            if (!page->Calculating)
                pages.push_back(drawnOn(page));
        };
    }

    // A stretching memo of lines `prefix`1 … `prefix`count, at the top of the band.
    TRepMemo *memo(const String &prefix, int count, int top = 0, TRepBand *in = nullptr)
    {
        auto *m = component<TRepMemo>(in ? in : detail);
        fill(m, prefix, count);
        m->SetBounds(0, top, 80000, 10000);
        m->SetStretch(true);
        return m;
    }

    // Lines `prefix`1 … `prefix`count.
    static void fill(TRepMemo *m, const String &prefix, int count)
    {
        TStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.Add(prefix + IntToStr(i));
        m->SetLines(&lines);
    }

    // The pitch of a memo's lines, as the printer measures them.
    static int lineHeight(TRepCustomMemo *m)
    {
        int height = 0;
        LinesFittingHeight(m->Font(), m->mmLeading(), 1 << 20, height, m->GetPrinter());
        return height;
    }

    // The commands of a page holding `line` among their lines.
    static const Drawn *find(const std::vector<Drawn> &page, const String &line)
    {
        for (const Drawn &d : page)
            for (const String &l : d.lines)
                if (l == line)
                    return &d;
        return nullptr;
    }

    // Every line printed, in page order.
    std::vector<String> allLines() const
    {
        std::vector<String> result;
        for (const auto &page : pages)
            for (const Drawn &d : page)
                result.insert(result.end(), d.lines.begin(), d.lines.end());
        return result;
    }

    static std::vector<Drawn> drawnOn(TRepPage *page)
    {
        std::vector<Drawn> drawn;
        for (int i = 0; i < page->DrawCommandCount(); ++i) {
            TRepDrawCommand *c = page->DrawCommands(i);
            Drawn d{Bounds(c->Left, c->Top, c->Width, c->Height), {}, dynamic_cast<TRepDrawShape *>(c) != nullptr};
            if (auto *text = dynamic_cast<TRepDrawText *>(c)) {
                if (text->IsMemo)
                    for (int l = 0; l < text->WrappedText()->Count(); ++l)
                        d.lines.push_back(text->WrappedText()->Get(l));
                else
                    d.lines.push_back(text->Text);
            }
            drawn.push_back(d);
        }
        return drawn;
    }

    TRepDetailBand *detail;
    std::vector<std::vector<Drawn>> pages;
};

inline std::vector<String> numbered(const String &prefix, int from, int to)
{
    std::vector<String> lines;
    for (int i = from; i <= to; ++i)
        lines.push_back(prefix + IntToStr(i));
    return lines;
}
