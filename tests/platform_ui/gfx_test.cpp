// Colours, fonts and pictures: names and system colours, point sizes at 96 dpi, the canvas and
// which of its texts need a clip, JPEG decoding, how large a picture its bytes may claim, and image
// lists.
#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic_p.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/graphic.h"
#include "platform/gfx/imagelist.h"
#include "platform/gfx/textfit_p.h"
#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QImage>

namespace {

// Rectangles and points are written both ways in the forms; a bare aggregate would take
// parentheses under GCC only.
static_assert(TRect(0, 0, 64, 28) == Rect(0, 0, 64, 28) && TRect(0, 0, 64, 28).Bottom == 28);
static_assert(TPoint(3, 4) == Point(3, 4) && TRect() == TRect{0, 0, 0, 0});

TEST(Gfx, ColourNamesNumbersAndSystemColours)
{
    struct Case {
        TColor color;
        const char *text;
    };
    for (const Case &c : {Case{clRed, "clRed"}, Case{clBtnFace, "clBtnFace"}, Case{clNone, "clNone"},
                          Case{TColor(0x00C2F5F4), "$00C2F5F4"}}) {
        EXPECT_EQ(ColorToString(c.color), String(c.text));
        EXPECT_EQ(StringToColor(c.text), c.color);
    }
    EXPECT_EQ(StringToColor("CLNAVY"), clNavy);
    EXPECT_EQ(StringToColor("12776948"), TColor(12776948));
    EXPECT_THROW(StringToColor("plava"), EConvertError);
    EXPECT_EQ(RGB(1, 2, 3), TColor(0x030201));
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clHighlight), RGB(10, 36, 106));
    EXPECT_EQ(ColorToRGB(clTeal), clTeal);
}

TEST(Gfx, FontSizeAndHeightAtNinetySixDots)
{
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject *) { ++changes; };
    font.SetSize(8);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(font.Height(), -11);
    font.SetHeight(-16);
    EXPECT_EQ(font.Size(), 12);
    font.SetStyle({fsBold, fsUnderline});
    EXPECT_EQ(changes, 2);
    TFont copy;
    copy.Assign(&font);
    EXPECT_TRUE(copy.SameAs(font));
    EXPECT_THROW(copy.Assign(nullptr), EConvertError);
}

TEST(Gfx, CanvasDrawsOnABitmapAndCopiesWithSourceAnd)
{
    testkit::uiApplication();
    TBitmap bitmap;
    bitmap.SetSize(20, 10);
    TCanvas *canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(canvas->Pixel(5, 5), clRed);
    EXPECT_EQ(canvas->Pixel(15, 5), clWhite);
    canvas->Pen()->SetColor(clBlue);
    canvas->MoveTo(0, 9);
    canvas->LineTo(20, 9);
    EXPECT_EQ(canvas->Pixel(15, 9), clBlue);

    TBitmap target;
    target.SetSize(10, 10);
    target.Canvas()->Brush()->SetColor(clYellow);
    target.Canvas()->FillRect(Rect(0, 0, 10, 10));
    target.Canvas()->SetCopyMode(cmSrcAnd);
    target.Canvas()->CopyRect(Rect(0, 0, 10, 10), canvas, Rect(0, 0, 10, 10));
    EXPECT_EQ(target.Canvas()->Pixel(5, 5), clRed);  // yellow AND red
}

TEST(Gfx, TabbedTextWidthExpandsTabsToTheirStops)
{
    testkit::uiApplication();
    TCanvas canvas;
    EXPECT_EQ(canvas.TabbedTextWidth("abc", {}), canvas.TextWidth("abc"));
    // Widths of a text layout round up, a character's advance to the nearest: a pixel apart.
    const int b = canvas.TextWidth("b");
    EXPECT_NEAR(canvas.TabbedTextWidth("a\tb", {120}), 120 + b, 1);  // a stop every 120 pixels
    EXPECT_NEAR(canvas.TabbedTextWidth("a\tb\tb", {120}), 240 + b, 1);
    EXPECT_NEAR(canvas.TabbedTextWidth("a\tb\tb", {50, 70}), 70 + b, 1);        // stops at 50 and 70
    EXPECT_GT(canvas.TabbedTextWidth("a\tb", {}), canvas.TextWidth("aaaaaa"));  // eight characters
}

TEST(Gfx, TextFitSaysInsideOnlyOfTextsWhoseGlyphsAreInside)
{
    // Whether a text stays inside a box decides whether it is clipped: the answer from the
    // letters' boxes must never say inside where the laid-out glyphs reach out, not even by a
    // pixel, and a text with room around it is inside, also one that starts at its box's edge.
    // Kerned pairs, letters that reach under the next, accents and a letter outside the kept
    // alphabets; a screen's font size and a printer's.
    testkit::uiApplication();
    const char *const texts[] = {"Avdić", "AVATAR", "Jasmin", "fjord", "Šehić", "12345,67", "To Wa", "x→y"};
    for (const int pixelSize : {11, 83}) {
        for (const bool bold : {false, true}) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(pixelSize);
            font.setBold(bold);
            const QFontMetrics metrics(font);
            TTextFit fit(metrics);
            for (const char *text : texts) {
                const QString s = QString::fromUtf8(text);
                const QPoint origin(100, 50 + metrics.ascent());
                const QRect ink = metrics.tightBoundingRect(s).translated(origin);
                const auto where = [&](const QRect &box) {
                    return testing::Message()
                           << text << " at " << pixelSize << (bold ? " bold" : "") << " in " << box.left() << ","
                           << box.top() << " " << box.width() << "x" << box.height();
                };
                for (const QRect &shortOfInk : {ink.adjusted(1, 0, 0, 0), ink.adjusted(0, 1, 0, 0),
                                                ink.adjusted(0, 0, -1, 0), ink.adjusted(0, 0, 0, -1)})
                    EXPECT_FALSE(fit.inside(s, origin, shortOfInk)) << where(shortOfInk);
                const QRect roomy(std::min(origin.x(), ink.left()), 50, ink.right() + 10 - origin.x(),
                                  2 * metrics.height());
                EXPECT_TRUE(fit.inside(s, origin, roomy)) << where(roomy);
            }
        }
    }
}

TEST(Gfx, JpegDecodesAndBadDataRaises)
{
    testkit::uiApplication();
    QImage source(32, 16, QImage::Format_RGB32);
    source.fill(QColor(0, 128, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "JPG", 95));
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(std::string(bytes.constData(), size_t(bytes.size())));
    EXPECT_EQ(jpeg.Width(), 32);
    EXPECT_EQ(jpeg.Height(), 16);
    const QColor pixel = imageOf(&jpeg).pixelColor(10, 10);
    EXPECT_NEAR(pixel.blue(), 255, 8);
    EXPECT_NEAR(pixel.red(), 0, 8);

    TPicture picture;
    picture.SetGraphic(&jpeg);
    TBitmap *bitmap = picture.Bitmap();
    EXPECT_EQ(bitmap->Width(), 32);
    EXPECT_THROW(jpeg.LoadFromBytes("not a picture"), EInvalidGraphic);
    EXPECT_EQ(jpeg.Width(), 32) << "a failed load keeps the old picture";

    // A header may claim any size: one larger than Qt's readers allocate is refused before its
    // pixels are made (this one would take 160 MB).
    std::string huge(bytes.constData(), size_t(bytes.size()));
    const size_t frame = huge.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    huge.replace(frame + 5, 4, std::string("\x0F\xA0\x27\x10", 4));  // 4000 rows of 10000
    EXPECT_THROW(jpeg.LoadFromBytes(huge), EInvalidGraphic);
    EXPECT_EQ(jpeg.Width(), 32);
}

// A picture's bytes as Qt writes them in `format`.
std::string encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Writes `value` as a little-endian 32-bit number at `at`.
void putLittleEndian(std::string &bytes, size_t at, quint32 value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

TEST(Gfx, APictureClaimingFarMorePixelsThanItsBytesHoldIsRefused)
{
    testkit::uiApplication();
    // Large but real: a blank page a little past the size any picture may have, in formats that
    // compress it hardest.
    QImage blank(2500, 1800, QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (const char *format : {"PNG", "JPG"}) {
        TPicture picture;
        picture.LoadFromBytes(encoded(blank, format));
        EXPECT_EQ(picture.Width(), 2500) << format;
    }

    // Headers of a few dozen bytes claiming millions of pixels, each within what Qt allocates
    // for a picture, whose decoding and conversion took seconds.
    QImage mono(8, 8, QImage::Format_Mono);
    mono.fill(0);
    std::string bmp = encoded(mono, "BMP");
    putLittleEndian(bmp, 18, 2359299);  // the width; 8 rows
    const std::string gif("GIF89a\x01\xfb\xfe\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00\x21\xf9\x04\x01\x00\x00\x00"
                          "\x00\x2c\xff\x00\x00\x00\x21\xf9\x04\x01\x00\x00\x02\x01\x00\x3b",
                          42);  // 64257 by 254
    std::string jpg = encoded(blank.copy(0, 0, 32, 16), "JPG");
    jpg.replace(jpg.find("\xFF\xC0") + 5, 4, std::string("\x07\xD0\x09\x60", 4));  // 2000 rows of 2400
    // A progressive JPEG of 97 bytes claiming 19980 by 65312, which took 25 s under the sanitizers.
    const std::string progressive(
        "\xff\xd8\x00\x60\xff\xdb\x00\x43\x00\x10\x0b\x0c\x18\x0e\x0d\x0e\x12\x11\x10\x13\x18\x28\x1a\x18"
        "\x65\x31\x16\x16\x23\x25\x1d\x28\x3a\x33\x3d\x3c\x39\x33\x38\x36\x00\x00\x00\x74\x40\x44\x09\x00"
        "\x00\x00\x00\x00\x00\x00\x74\x62\x67\x68\x67\x3e\x4d\x71\xff\xd8\xff\x79\x70\x64\x78\x5c\x65\x67"
        "\x63\xff\xc2\x00\x0b\x08\xff\x20\x4e\x0c\x01\x01\x11\x00\x01\xfa\xff\xda\x00\x08\x01\x01\x00\x00"
        "\x00",
        97);
    for (const std::string &claim : {bmp, gif, jpg, progressive}) {
        TPicture picture;
        EXPECT_THROW(picture.LoadFromBytes(claim), EInvalidGraphic) << claim.substr(0, 3);
        EXPECT_FALSE(picture.Graphic());
    }
}

TEST(Gfx, ImageListCutsStripsAndHandsOutCopies)
{
    testkit::uiApplication();
    TImageList list(nullptr);
    list.SetWidth(64);
    list.SetHeight(28);
    TBitmap strip;
    strip.SetSize(128, 28);
    strip.Canvas()->Brush()->SetColor(clGreen);
    strip.Canvas()->FillRect(Rect(64, 0, 128, 28));
    EXPECT_EQ(list.Add(&strip), 0);
    EXPECT_EQ(list.Count(), 2);
    TBitmap second;
    ASSERT_TRUE(list.GetBitmap(1, &second));
    EXPECT_EQ(second.Width(), 64);
    EXPECT_EQ(second.Canvas()->Pixel(3, 3), clGreen);
    EXPECT_FALSE(list.GetBitmap(2, &second));
}

}  // namespace
