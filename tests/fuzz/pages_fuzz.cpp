// The print dialog's page ranges ("1,3,5-12") on any text: the pages it lists replace what the
// list held and are numbers from 0 to the highest page number, each once and in ascending order;
// every number typed is among them (a larger one as the highest page number), and a text
// without a digit lists none. The list is a page list of the target's own that checks each line
// as it is added: a range to the highest page adds a hundred thousand lines, which a string
// list under the sanitizers keeps too slowly for a real run.

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "reportengine/repUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The page a line names; the line is a number as IntToStr writes it.
int page(const String &line)
{
    const std::u16string &s = line.utf16();
    check(!s.empty() && s.size() <= 5 && (s[0] != u'0' || s.size() == 1));
    int n = 0;
    for (const char16_t c : s) {
        check(c >= u'0' && c <= u'9');
        n = n * 10 + (c - u'0');
    }
    return n;
}

class TPageList : public TStrings {
public:
    TPageList() : listed(MaxPageNumber + 1) { pages_.push_back(-1); }  // a line held before

    int Count() const override { return int(pages_.size()); }
    String Get(int index) const override { return IntToStr(pages_.at(size_t(index))); }
    void Insert(int index, const String &s) override
    {
        check(index == Count());
        const int p = page(s);
        check(p <= MaxPageNumber && (pages_.empty() || p > pages_.back()));
        pages_.push_back(p);
        listed[size_t(p)] = true;
    }
    void Delete(int) override { std::abort(); }
    void Clear() override
    {
        for (const int p : pages_)
            if (p >= 0)
                listed[size_t(p)] = false;
        pages_.clear();
    }

    std::vector<bool> listed;

private:
    std::vector<int> pages_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const String text(std::string(reinterpret_cast<const char *>(data), size));
    TPageList list;
    ParsePageRanges(text, &list);

    check(list.Count() == 0 || list[0] != "-1");
    long typed = -1;
    for (const char16_t c : text.utf16() + u' ') {
        if (c >= u'0' && c <= u'9') {
            typed = std::min<long>(MaxPageNumber, std::max(typed, 0L) * 10 + (c - u'0'));
        } else if (typed >= 0) {
            check(list.listed[size_t(typed)]);
            typed = -1;
        }
    }
    check(list.Count() > 0 || text.utf16().find_first_of(u"0123456789") == std::u16string::npos);
    return 0;
}
