#pragma once
// TRichEdit: the platform's rich edit control as reports use it, without a window: it holds a
// document read from rich text format (or plain text), counts its characters as the control
// does (each paragraph but the last ends with CR LF), and lays out a range of characters in a
// rectangle measured in twips, drawing it onto a canvas when asked.

#include "platform/core/ansistring.h"
#include "platform/core/errors.h"
#include "platform/core/object.h"
#include "platform/gfx/types.h"

#include <memory>

class TCanvas;
class TStream;
class TRichEditPrivate;

// Twips in an inch.
inline constexpr int TwipsPerInch = 1440;

// A document the control cannot read.
class ERichTextError : public Exception {
public:
    using Exception::Exception;
};

class TRichEdit : public TComponent {
public:
    explicit TRichEdit(TComponent *AOwner);
    ~TRichEdit() override;

    // Reads the document from the stream's position to its end: rich text when it begins
    // "{\rtf", else plain text in the system's code page. A document whose groups nest too
    // deeply raises ERichTextError and leaves the control empty.
    void LoadFromStream(TStream *Stream);
    // Writes the document as it was read or set.
    void SaveToStream(TStream *Stream);
    void Clear();
    // Replaces the document by plain text.
    void SetText(const String &Value);
    // Adds a paragraph of plain text.
    void AddLine(const String &Value);

    // The paragraphs; none when the document has no text.
    int LineCount() const;
    String Text() const;
    int TextLength() const;
    // The size, in points, of the character at the position (the last one beyond the end).
    double FontSizeAt(int Position) const;

    // Lays out the characters First to End (End not included) from the top of a rectangle
    // Width by Height twips and answers the first character whose line does not fit (End when
    // all do). With a canvas, the lines that fit are drawn, the rectangle mapped onto Target.
    int FormatRange(int First, int End, int Width, int Height, TCanvas *Canvas = nullptr,
                    const TRect &Target = TRect()) const;

private:
    std::unique_ptr<TRichEditPrivate> d_;
};
