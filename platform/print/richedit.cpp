#include "platform/print/richedit.h"

#include "platform/core/codepage.h"
#include "platform/core/qtstring_p.h"
#include "platform/core/stream.h"
#include "platform/gfx/canvas_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/print/rtfreader_p.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <string>

class TRichEditPrivate {
public:
    QTextDocument document;
    // The document's bytes as read or set, written back as they are.
    std::string source;

    // The text of block b starts at control position position + b: each separator before it
    // is CR LF there, one character here. Both characters of a separator map onto it.
    int toDocument(int position) const
    {
        int b = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++b) {
            const int start = block.position() + b;
            const int text = block.length() - 1;
            if (position <= start + text + 1)
                return block.position() + std::min(std::max(position - start, 0), text);
        }
        return document.characterCount() - 1;
    }
    int toControl(int position) const { return position + document.findBlock(position).blockNumber(); }
};

TRichEdit::TRichEdit(TComponent *AOwner) : TComponent(AOwner), d_(std::make_unique<TRichEditPrivate>())
{
    // The documents name the fonts of the platform they were written on.
    InstallFontSubstitutes();
    Clear();
}

TRichEdit::~TRichEdit() = default;

void TRichEdit::LoadFromStream(TStream *Stream)
{
    std::string bytes(size_t(std::max<Int64>(Stream->Size() - Stream->Position(), 0)), '\0');
    bytes.resize(size_t(Stream->Read(bytes.data(), Int64(bytes.size()))));
    d_->source.clear();
    if (IsRichText(bytes))
        ReadRichText(bytes, d_->document);
    else
        ReadPlainText(bytes, d_->document);
    d_->source = std::move(bytes);
}

void TRichEdit::SaveToStream(TStream *Stream) { Stream->WriteBuffer(d_->source.data(), Int64(d_->source.size())); }

void TRichEdit::Clear()
{
    d_->source.clear();
    ReadPlainText({}, d_->document);
}

void TRichEdit::SetText(const String &Value)
{
    d_->source = ToCp1250(Value);
    ReadPlainText(d_->source, d_->document);
}

int TRichEdit::LineCount() const { return TextLength() == 0 ? 0 : d_->document.blockCount(); }

String TRichEdit::Text() const
{
    QString text;
    for (QTextBlock block = d_->document.begin(); block.isValid(); block = block.next()) {
        if (block != d_->document.begin())
            text += QStringLiteral("\r\n");
        text += block.text();
    }
    return fromQString(text);
}

int TRichEdit::TextLength() const { return d_->document.characterCount() - 1 + d_->document.blockCount() - 1; }

double TRichEdit::FontSizeAt(int Position) const
{
    const int at = d_->toDocument(std::clamp(Position, 0, std::max(TextLength() - 1, 0)));
    QTextCursor cursor(const_cast<QTextDocument *>(&d_->document));
    // The format of the character after the position.
    cursor.setPosition(at);
    if (!cursor.atBlockEnd())
        cursor.setPosition(at + 1);
    return cursor.charFormat().property(QTextFormat::FontPixelSize).toDouble() / 20;
}

int TRichEdit::FormatRange(int First, int End, int Width, int Height, TCanvas *Canvas, const TRect &Target) const
{
    const int length = TextLength();
    First = std::clamp(First, 0, length);
    End = std::clamp(End, First, length);
    if (First == End)
        return End;
    if (Width <= 0 || Height <= 0)
        return First;
    const int from = d_->toDocument(First), to = d_->toDocument(End);

    // The range alone, its first paragraph keeping its look when the range starts inside it.
    std::unique_ptr<QTextDocument> part(d_->document.clone());
    const QTextBlockFormat firstFormat = d_->document.findBlock(from).blockFormat();
    QTextCursor cursor(part.get());
    cursor.setPosition(to);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setPosition(0);
    cursor.setPosition(from, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setBlockFormat(firstFormat);
    part->setDocumentMargin(0);
    // The layout leaves out the first paragraph's space before: the frame keeps it above the
    // document's first paragraph.
    if (from == 0) {
        QTextFrameFormat frame = part->rootFrame()->frameFormat();
        frame.setTopMargin(firstFormat.topMargin());
        part->rootFrame()->setFrameFormat(frame);
    }
    part->setUseDesignMetrics(true);
    part->setDefaultTextOption(d_->document.defaultTextOption());
    part->setTextWidth(Width);

    // The first line whose bottom is below the rectangle, or that a page break puts on the next
    // page, does not fit; nor does anything after it.
    QAbstractTextDocumentLayout *layout = part->documentLayout();
    // A long document is laid out a part at a time while the program idles: the lines past the
    // first part would have no place yet, and would neither print nor count as not fitting.
    layout->documentSize();
    int next = End;
    qreal fitBottom = 0;
    for (QTextBlock block = part->begin(); block.isValid() && next == End; block = block.next()) {
        if (block != part->begin() && (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
            next = d_->toControl(from + block.position());
            break;
        }
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal bottom = lines->position().y() + line.y() + line.height();
            if (bottom > Height + 0.5) {
                next = std::min(d_->toControl(from + block.position() + line.textStart()), End);
                break;
            }
            fitBottom = bottom;
        }
    }

    if (Canvas && fitBottom > 0)
        TCanvasPrivate::get(Canvas)->paint(
            [&](QPainter &painter) {
                painter.save();
                painter.translate(Target.Left, Target.Top);
                painter.scale(double(Target.Width()) / Width, double(Target.Height()) / Height);
                const QRectF fitting(0, 0, Width, fitBottom);
                painter.setClipRect(fitting, Qt::IntersectClip);
                QAbstractTextDocumentLayout::PaintContext context;
                context.clip = fitting;
                context.palette.setColor(QPalette::Text, Qt::black);
                layout->draw(&painter, context);
                painter.restore();
            },
            false, false);
    return next;
}
