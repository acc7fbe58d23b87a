// The picture loader on any bytes, as a blob field or a form's picture hands them over: JPEG by
// its signature (our own decoding), anything else through the platform's readers. It refuses
// them with its own error or gives a picture of some size, which converts to a bitmap of that
// size and draws.

#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/testkit/uiapp.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    testkit::uiApplication();
    TPicture picture;
    try {
        picture.LoadFromBytes(std::string(reinterpret_cast<const char *>(data), size));
    } catch (const EInvalidGraphic &) {
        check(!picture.Graphic());
        return 0;
    }
    if (size == 0) {
        check(!picture.Graphic());
        return 0;
    }
    const int width = picture.Width(), height = picture.Height();
    check(width > 0 && height > 0);
    TBitmap *bitmap = picture.Bitmap();
    check(bitmap->Width() == width && bitmap->Height() == height);
    TBitmap page;
    page.SetSize(16, 16);
    page.Canvas()->StretchDraw(Rect(0, 0, 16, 16), bitmap);
    return 0;
}
