// The rich text reader on any bytes: it reads them (as plain text when they are not rich text)
// or refuses them with its own error, leaving the control empty; what it read is laid out in a
// rectangle and drawn, and every range it answers lies within the text.

#include "platform/core/stream.h"
#include "platform/gfx/graphic.h"
#include "platform/print/richedit.h"
#include "platform/ui/app.h"

#include <cstdint>
#include <cstdlib>

extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = {name, nullptr};
    if (!Application) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        TApplication::Initialize(argc, argv);
    }
    TRichEdit edit(nullptr);
    TMemoryStream stream;
    stream.WriteBuffer(data, Int64(size));
    stream.SetPosition(0);
    try {
        edit.LoadFromStream(&stream);
    } catch (const ERichTextError &) {
        if (edit.TextLength() != 0)
            std::abort();
        return 0;
    }
    const int length = edit.TextLength();
    if (edit.Text().Length() != length)
        std::abort();
    TBitmap page;
    page.SetSize(200, 120);
    // A rectangle of 2 by 1 inches, and the range of the rest when it does not fit.
    const int next = edit.FormatRange(0, length, 2880, 1440, page.Canvas(), Rect(0, 0, 200, 100));
    if (next < 0 || next > length)
        std::abort();
    if (next < length && edit.FormatRange(next, length, 2880, 1440) < next)
        std::abort();
    edit.FontSizeAt(next);
    return 0;
}
