/*
 * Saves the texts of a form model to a binary language file and loads them back into it. The file
 * has a header, a table of numbered texts, and then the forms with their components, which refer
 * to the texts by number. Saving walks the model twice in the same order, first to number the
 * texts and then to write the records. Loading reads the whole table first and then updates or
 * adds records in the model as it meets them, with the signature deciding how each reference is
 * read.
 */
#include "shell/LanguageFile.h"

#include "shell/LocaliseModel.h"

#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The loader checks each count against its limit before it resizes or loops, so a damaged count
// ends the load instead of asking for a huge amount of memory.
constexpr int MaxStrings = 4999;
constexpr std::uint32_t MaxForms = 500;
constexpr std::uint32_t MaxComponents = 2000;
constexpr std::uint32_t MaxItems = 1000;
// A reference packs three things: the text number in the low 24 bits, the accelerator in bits 24
// to 30 and the new mark in bit 31. Text 5 with accelerator S (0x53) and the mark is written as
// 0xD3000005.
constexpr std::uint32_t NewMark = 0x80000000u;
constexpr std::uint32_t NumberBits = 0x00FFFFFFu;
constexpr const char *Signature = "LFv01.3";

// A text as the file holds it: in code page 1250, at most 255 bytes.
std::string fileBytes(const String &text)
{
    // Code page 1250 has one byte per character, so cutting at 255 cannot split a character. The
    // limit comes from the single length byte.
    std::string s = ToCp1250(text);
    s.resize(std::min<size_t>(s.size(), 255));
    return s;
}

// Numbers are written byte by byte, lowest first, so the file does not depend on the machine's
// byte order: 0x0102 becomes 02 01.
class Writer {
public:
    explicit Writer(std::ofstream &out) : out_(out) {}

    void u16(std::uint16_t v) { bytes({char(v & 0xFF), char(v >> 8)}); }
    void u32(std::uint32_t v) { bytes({char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)}); }
    void plain(std::string s)
    {
        s.resize(std::min<size_t>(s.size(), 255));
        out_.put(char(s.size()));
        out_.write(s.data(), std::streamsize(s.size()));
    }
    void scrambled(const String &text) { scrambled(fileBytes(text)); }
    // The bytes are taken by value because EncodeString changes them in place; the table's own
    // copy has to stay readable.
    void scrambled(std::string bytes)
    {
        EncodeString(bytes);
        plain(std::move(bytes));
    }
    std::streampos tell() { return out_.tellp(); }
    // Writes over a number put down earlier, then returns to the end so that the next write
    // continues there.
    void patch(std::streampos at, std::uint32_t v)
    {
        const std::streampos end = out_.tellp();
        out_.seekp(at);
        u32(v);
        out_.seekp(end);
    }

private:
    void bytes(std::initializer_list<char> b) { out_.write(b.begin(), std::streamsize(b.size())); }
    std::ofstream &out_;
};

// Each method returns false when the file ends too early, and the loader gives up at the first
// false. The byte order mirrors that of Writer.
class Reader {
public:
    explicit Reader(std::ifstream &in) : in_(in) {}

    bool u16(std::uint16_t &v)
    {
        unsigned char b[2];
        if (!in_.read(reinterpret_cast<char *>(b), 2))
            return false;
        v = std::uint16_t(b[0] | b[1] << 8);
        return true;
    }
    bool u32(std::uint32_t &v)
    {
        unsigned char b[4];
        if (!in_.read(reinterpret_cast<char *>(b), 4))
            return false;
        v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
        return true;
    }
    // A length byte and that many bytes; a length of 255 is refused where the format says so.
    bool plain(std::string &s, bool refuse255)
    {
        // get returns an int, which keeps the end of the file apart from a byte of 255. A length
        // of 0 is valid and gives an empty text.
        const int length = in_.get();
        if (length == EOF || (refuse255 && length == 255))
            return false;
        s.resize(size_t(length));
        return bool(in_.read(s.data(), length));
    }
    bool scrambled(String &text, bool refuse255)
    {
        std::string s;
        if (!plain(s, refuse255))
            return false;
        DecodeString(s);
        text = FromCp1250(s);
        return true;
    }

private:
    std::ifstream &in_;
};

struct Version {
    bool legacyTexts = false;  // texts carry their "&", references carry no accelerator
    bool longHint = false;
    bool marks = false;
};

// The two digits after LFv are the major number and the seventh character is the minor one; the
// character between them is not checked. LFv01.3 gives 1 and 3: long hints and marks, no legacy
// texts. LFv01.1 gives legacy texts and long hints but no marks, and LFv01.0 has neither hints nor
// marks.
bool parseSignature(const std::string &s, Version &v)
{
    auto digit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    if (s.compare(0, 3, "LFv") != 0 || !digit(3) || !digit(4) || !digit(6))
        return false;
    const int major = (s[3] - '0') * 10 + (s[4] - '0');
    const int minor = s[6] - '0';
    v.legacyTexts = major < 2 && minor < 2;
    v.longHint = major > 1 || minor > 0;
    v.marks = major >= 2 || minor >= 3;
    return true;
}

// The table holds the texts of what is written, in the order they are first referred to, so
// that reading the file back gives the same table again; texts written as the same bytes share
// their number, as they share one string when read.
class Table {
public:
    // Has to run for each slot that reference is later asked about. A slot without a text takes no
    // number, and a string object seen before keeps the one it has.
    void use(const TCompInfo *record, int slot)
    {
        const TItemString *s = record->Item(slot);
        if (!s || numbers_.count(s))
            return;
        std::string bytes = fileBytes(s->Text);
        // Numbers start at 1 because 0 stands for no text. Open, Close and another Open get 1, 2
        // and 1: emplace finds the bytes of the third already there and returns their old number.
        auto [at, added] = byBytes_.emplace(bytes, std::uint32_t(texts_.size() + 1));
        if (added)
            texts_.push_back(std::move(bytes));
        numbers_.emplace(s, at->second);
    }
    const std::vector<std::string> &texts() const { return texts_; }

    std::uint32_t reference(const TCompInfo *record, int slot, bool withAccelerator) const
    {
        const TItemString *s = record->Item(slot);
        if (!s)
            return 0;  // a slot without a text: its accelerator and mark are not read back either
        // at throws for a string that was never passed to use, so the numbering pass and the
        // writing pass must select the same records and slots.
        std::uint32_t ref = numbers_.at(s);
        if (withAccelerator)
            ref |= std::uint32_t(record->GetAccelerator(slot) & 0x7F) << 24;
        if (record->IsNew(slot))
            ref |= NewMark;
        return ref;
    }

private:
    std::unordered_map<const TItemString *, std::uint32_t> numbers_;
    std::unordered_map<std::string, std::uint32_t> byBytes_;
    std::vector<std::string> texts_;
};

// Applies the file to the model while reading. When run returns false, the language id and the
// forms read up to that point may already be in the model.
class Loader {
public:
    Loader(TFormList &model, Reader &in) : model_(model), in_(in) {}

    bool run()
    {
        std::string signature;
        if (!in_.plain(signature, true) || !parseSignature(signature, version_))
            return false;
        // The stored file name is read only to get past it.
        std::string fileName;
        if (!in_.u16(model_.LanguageId) || !in_.plain(fileName, true))
            return false;
        std::uint32_t count;
        if (!in_.u32(count) || count > MaxStrings)
            return false;
        strings_.resize(count);
        for (String &s : strings_)
            if (!in_.scrambled(s, false))
                return false;
        if (!in_.u32(count) || count > MaxForms)
            return false;
        for (std::uint32_t i = 0; i < count; ++i)
            if (!readForm())
                return false;
        return true;
    }

private:
    // Turns a number of the file into its text. Zero and numbers beyond the table give null, which
    // callers take as no text instead of an error.
    const String *text(std::uint32_t number) const
    {
        return number >= 1 && number <= strings_.size() ? &strings_[number - 1] : nullptr;
    }

    // A form is matched by its class name, and one that the model lacks is added. Its caption has
    // no accelerator, so only the mark bit is removed from the reference, and only in versions
    // that have marks.
    bool readForm()
    {
        String name, className;
        std::uint32_t caption, components;
        if (!in_.scrambled(name, true) || !in_.scrambled(className, true) || !in_.u32(caption))
            return false;
        const bool mark = version_.marks && (caption & NewMark);
        if (version_.marks)
            caption &= ~NewMark;
        if (!in_.u32(components) || components > MaxComponents)
            return false;
        TFormInfo *form = model_.FindForm(className);
        if (!form)
            form = model_.AddForm(nullptr);
        form->Name = name;
        form->ClassName = className;
        if (const String *t = text(caption)) {
            form->LoadText(slotCaption, *t, version_.legacyTexts, false);
            if (version_.marks)
                form->SetNew(slotCaption, mark);
        }
        for (std::uint32_t i = 0; i < components; ++i)
            if (!readComponent(form))
                return false;
        return true;
    }

    // Puts one referenced text into a slot, with its accelerator and mark where the version has
    // them. A reference without a text leaves an existing slot as it was.
    void load(TCompInfo *record, int slot, std::uint32_t ref, bool withAccelerator)
    {
        const bool mark = version_.marks && (ref & NewMark);
        int accelerator = 0;
        std::uint32_t number = ref;
        // In legacy files a reference that could have an accelerator is a plain number, because
        // the accelerator is still inside the text as its &. It is therefore used whole, without
        // masking.
        if (!version_.legacyTexts || !withAccelerator) {
            accelerator = withAccelerator ? int((ref >> 24) & 0x7F) : 0;
            number = ref & NumberBits;
        }
        // An empty text goes in only where the item would be the next one of the list. If item 0
        // has no text and item 1 has one, item 1 still lands in slot 1.
        if (slot >= 0 && slot == record->ItemCount() && !text(number))
            record->SetText(slot, String(), false);  // keeps the item numbering
        if (const String *t = text(number)) {
            record->LoadText(slot, *t, version_.legacyTexts, false);
            if (!version_.legacyTexts)
                record->SetAccelerator(slot, accelerator);
            if (version_.marks)
                record->SetNew(slot, mark);
            received_ = true;
        }
    }

    // The fields are read before the model is touched, so a record cut off in them adds nothing.
    // The long hint is read only in versions that have it; otherwise the following numbers would
    // shift by four bytes.
    bool readComponent(TFormInfo *form)
    {
        String name, className;
        std::uint32_t caption, shortHint, longHint = 0, items;
        if (!in_.scrambled(name, true) || !in_.scrambled(className, true) || !in_.u32(caption) || !in_.u32(shortHint) ||
            (version_.longHint && !in_.u32(longHint)) || !in_.u32(items) || items > MaxItems)
            return false;
        TCompInfo *record = form->FindComponent(name);
        const bool appended = !record;
        if (appended)
            record = form->AddComponent(nullptr);
        record->Name = name;
        record->ClassName = className;
        // Starts afresh for each component; load sets it once a reference leads to a text.
        received_ = false;
        load(record, slotCaption, caption, true);
        load(record, slotShortHint, shortHint, false);
        if (version_.longHint)
            load(record, slotLongHint, longHint, false);
        bool ok = true;
        for (std::uint32_t i = 0; i < items && ok; ++i) {
            std::uint32_t ref;
            ok = in_.u32(ref);
            if (ok)
                load(record, int(i), ref, true);
        }
        // A component added just now that got no text is taken out again. One that was already in
        // the model stays, whatever the file brought.
        if (appended && !received_)
            form->RemoveComponent(record);
        return ok;
    }

    TFormList &model_;
    Reader &in_;
    Version version_;
    std::vector<String> strings_;
    bool received_ = false;
};

}  // namespace

// Stores the first byte less 31 and subtracts that stored value from the others, wrapping at 256.
// AB, which is 65 and 66, becomes 34 and 32. Empty strings and those over 127 bytes stay as they
// are.
void EncodeString(std::string &bytes)
{
    if (bytes.empty() || bytes.size() > 127)
        return;
    const unsigned char first = static_cast<unsigned char>(bytes[0] - 31);
    bytes[0] = char(first);
    for (size_t i = 1; i < bytes.size(); ++i)
        bytes[i] = char(static_cast<unsigned char>(bytes[i]) - first);
}

// Undoes EncodeString: 34 and 32 give 34 + 31 = 65 and 32 + 34 = 66. The length does not change in
// encoding, so the same strings are skipped on both sides, and the two limits must stay equal.
void DecodeString(std::string &bytes)
{
    if (bytes.empty() || bytes.size() > 127)
        return;
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    for (size_t i = 1; i < bytes.size(); ++i)
        bytes[i] = char(static_cast<unsigned char>(bytes[i]) + first);
    bytes[0] = char(first + 31);
}

// The table comes before the records in the file, so the texts are collected in a first pass and
// the records are written in a second. An existing file is emptied on opening; false means that it
// could not be opened.
bool SaveLanguageFile(const TFormList &model, const String &path)
{
    std::ofstream file(MapPath(path).toUtf8(), std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    Writer out(file);
    out.plain(Signature);
    out.u16(model.LanguageId);
    out.plain(ToCp1250(ExtractFileName(path)));

    // Components without a name or a text are not written: they could not be read back.
    auto inFile = [](const TCompInfo *c) { return !c->Name.IsEmpty() && c->HasTexts(); };
    // Numbered in the order in which the records below refer to them.
    Table table;
    // This loop and the writing loop below must visit the same components and slots in the same
    // order: caption, short hint, long hint, items. The order gives the numbering, and a slot
    // missed here would make reference throw.
    for (const TFormInfo *form : model.Forms()) {
        table.use(form, slotCaption);
        for (const TCompInfo *c : form->Components()) {
            if (!inFile(c))
                continue;
            for (int slot : {int(slotCaption), int(slotShortHint), int(slotLongHint)})
                table.use(c, slot);
            for (int i = 0; i < c->ItemCount(); ++i)
                table.use(c, i);
        }
    }
    out.u32(std::uint32_t(table.texts().size()));
    for (const std::string &bytes : table.texts())
        out.scrambled(bytes);

    out.u32(std::uint32_t(model.Forms().size()));
    for (const TFormInfo *form : model.Forms()) {
        out.scrambled(form->Name);
        out.scrambled(form->ClassName);
        out.u32(table.reference(form, slotCaption, false));
        // The number of components written is known only after the filter has run, so the full
        // count holds the place. With ten components of which four are left out, it is overwritten
        // with 6; otherwise the reader would take the next form for components.
        const std::streampos countAt = out.tell();
        out.u32(std::uint32_t(form->Components().size()));
        std::uint32_t written = 0;
        for (const TCompInfo *c : form->Components()) {
            if (!inFile(c))
                continue;
            out.scrambled(c->Name);
            out.scrambled(c->ClassName);
            out.u32(table.reference(c, slotCaption, true));
            out.u32(table.reference(c, slotShortHint, false));
            out.u32(table.reference(c, slotLongHint, false));
            out.u32(std::uint32_t(c->ItemCount()));
            for (int i = 0; i < c->ItemCount(); ++i)
                out.u32(table.reference(c, i, true));
            ++written;
        }
        out.patch(countAt, written);
    }
    return true;
}

// Marking comes before the file is opened, so the texts count as new even when the file is
// missing. What the file does not mention keeps that mark, while the loader sets the mark of each
// text it brings if the version has marks.
bool LoadLanguageFile(TFormList &model, const String &path)
{
    for (TFormInfo *form : model.Forms()) {
        form->MarkAllNew();
        for (TCompInfo *c : form->Components())
            c->MarkAllNew();
    }
    std::ifstream file(MapPath(path).toUtf8(), std::ios::binary);
    if (!file)
        return false;
    Reader in(file);
    return Loader(model, in).run();
}
