/*
 * Implements three kinds of list. TList stores bare pointers in order. TStrings builds its text,
 * name=value, comma and stream forms on primitives such as Get, Insert and Delete, which
 * TStringList backs with a vector of text and object pairs, adding a sorted mode and change
 * events. TCollection deletes its items, yet they enter and leave its vector themselves through
 * SetCollection. TStrings and TCollection both count nested BeginUpdate and EndUpdate calls, so
 * that a batch of changes is announced as one.
 */
#include "platform/core/lists.h"

#include "platform/core/codepage.h"
#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"

#include <algorithm>

// --- TList ---------------------------------------------------------------------------------

void TList::check(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(Format(PlatformText::ListIndexError, {index}));
}

void *TList::Items(int index) const
{
    check(index);
    return items_[size_t(index)];
}

void TList::SetItems(int index, void *item)
{
    check(index);
    items_[size_t(index)] = item;
}

int TList::Add(void *item)
{
    items_.push_back(item);
    return Count() - 1;
}

void TList::Insert(int index, void *item)
{
    if (index < 0 || index > Count())
        throw EListError(Format(PlatformText::ListIndexError, {index}));
    items_.insert(items_.begin() + index, item);
}

// Removes the pointer only; the object it points to is not freed.
void TList::Delete(int index)
{
    check(index);
    items_.erase(items_.begin() + index);
}

int TList::IndexOf(void *item) const
{
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

int TList::Remove(void *item)
{
    const int index = IndexOf(item);
    if (index >= 0)
        Delete(index);
    return index;
}

void TList::Exchange(int a, int b)
{
    check(a);
    check(b);
    std::swap(items_[size_t(a)], items_[size_t(b)]);
}

// The target is the position after the removal: with A, B, C, Move(0, 2) gives B, C, A. Both
// indexes are checked before the erase, so a bad one raises with the list unchanged.
void TList::Move(int from, int to)
{
    if (from == to)
        return;
    check(to);
    void *item = Items(from);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, item);
}

void TList::Pack() { std::erase(items_, nullptr); }

void TList::Sort(const std::function<int(void *, void *)> &compare)
{
    std::stable_sort(items_.begin(), items_.end(), [&](void *a, void *b) { return compare(a, b) < 0; });
}

// --- TStrings ------------------------------------------------------------------------------

void TStrings::DefineProperties(TFiler *Filer)
{
    const auto write = [this](TWriter &Writer) {
        Writer.WriteListBegin();
        for (int i = 0; i < Count(); ++i)
            Writer.WriteString(Get(i));
        Writer.WriteListEnd();
    };
    const auto read = [this](TReader &Reader) {
        Clear();
        Reader.ReadListBegin();
        while (!Reader.EndOfList())
            Add(Reader.ReadString());
        Reader.ReadListEnd();
    };
    // With an ancestor the strings are written only when they differ from it, so an emptied list
    // is still stored against a filled ancestor. Without one, only a list with entries is written.
    const auto *ancestor = dynamic_cast<TStrings *>(Filer->Ancestor());
    Filer->DefineProperty("Strings", read, write, ancestor ? !Equals(ancestor) : Count() > 0);
}

// General version built from Delete and InsertObject. The object has to be read first, so that the
// entry keeps it under its new text.
void TStrings::Put(int index, const String &s)
{
    TObject *object = GetObject(index);
    Delete(index);
    InsertObject(index, s, object);
}

// A list that keeps this and PutObject as they are holds text only; an object given to AddObject
// is dropped.
TObject *TStrings::GetObject(int) const { return nullptr; }

void TStrings::PutObject(int, TObject *) {}

int TStrings::Add(const String &s)
{
    const int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const String &s, TObject *object)
{
    const int index = Add(s);
    PutObject(index, object);
    return index;
}

void TStrings::InsertObject(int index, const String &s, TObject *object)
{
    Insert(index, s);
    PutObject(index, object);
}

void TStrings::AddStrings(const TStrings *strings)
{
    const TUpdateGuard guard(*this);
    for (int i = 0; i < strings->Count(); ++i)
        AddObject(strings->Get(i), strings->GetObject(i));
}

void TStrings::Exchange(int a, int b)
{
    const TUpdateGuard guard(*this);
    const String sa = Get(a);
    TObject *oa = GetObject(a);
    // Put keeps the object already at the index, so texts and objects are swapped in separate
    // steps, after the first pair is saved.
    Put(a, Get(b));
    PutObject(a, GetObject(b));
    Put(b, sa);
    PutObject(b, oa);
}

void TStrings::Move(int from, int to)
{
    if (from == to)
        return;
    const TUpdateGuard guard(*this);
    const String s = Get(from);
    TObject *object = GetObject(from);
    Delete(from);
    InsertObject(to, s, object);
}

int TStrings::CompareStrings(const String &a, const String &b) const { return AnsiCompareText(a, b); }

int TStrings::IndexOf(const String &s) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), s) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfName(const String &name) const
{
    for (int i = 0; i < Count(); ++i) {
        const String line = Get(i);
        const int eq = Pos("=", line);
        if (eq > 0 && CompareStrings(Copy(line, 1, eq - 1), name) == 0)
            return i;
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject *object) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == object)
            return i;
    return -1;
}

String TStrings::Names(int index) const
{
    const String line = Get(index);
    const int eq = Pos("=", line);
    return eq > 0 ? Copy(line, 1, eq - 1) : String();
}

String TStrings::Values(const String &name) const
{
    const int index = IndexOfName(name);
    if (index < 0)
        return String();
    const String line = Get(index);
    // The value starts after the name and its "=": for the line "Port=80" the copy begins at 4 + 2
    // = 6 and gives "80".
    return Copy(line, Length(name) + 2, Length(line));
}

void TStrings::SetValues(const String &name, const String &value)
{
    const int index = IndexOfName(name);
    // An empty value removes the line instead of leaving "name=" behind; if there is no such line,
    // nothing happens.
    if (value.IsEmpty()) {
        if (index >= 0)
            Delete(index);
    } else if (index < 0) {
        Add(name + "=" + value);
    } else {
        Put(index, name + "=" + value);
    }
}

String TStrings::Text() const
{
    String out;
    for (int i = 0; i < Count(); ++i)
        out += Get(i) + "\r\n";
    return out;
}

void TStrings::SetText(const String &text)
{
    const TUpdateGuard guard(*this);
    Clear();
    const std::u16string &u = text.utf16();
    size_t start = 0;
    while (start < u.size()) {
        size_t end = start;
        while (end < u.size() && u[end] != u'\r' && u[end] != u'\n')
            ++end;
        Add(String(u.substr(start, end - start)));
        // CR, LF and CRLF each count as one break, so two CRLF between "a" and "b" give an empty
        // line between them. A break at the very end adds no line, which matches the one Text()
        // puts after its last entry.
        if (end < u.size() && u[end] == u'\r')
            ++end;
        if (end < u.size() && u[end] == u'\n')
            ++end;
        start = end;
    }
}

String TStrings::CommaText() const
{
    String out;
    for (int i = 0; i < Count(); ++i) {
        const String s = Get(i);
        // Quotes go around whatever SetCommaText would split or lose. That includes an empty
        // string, since a bare "a," reads back as one entry, not two.
        const bool quote = s.IsEmpty() || std::any_of(s.utf16().begin(), s.utf16().end(),
                                                      [](char16_t c) { return c <= u' ' || c == u',' || c == u'"'; });
        if (i > 0)
            out += u',';
        out += quote ? AnsiQuotedStr(s, u'"') : s;
    }
    return out;
}

// Commas and blanks both separate entries: "a b,c" gives three, and "a,,b" gives "a", an empty
// entry and "b".
void TStrings::SetCommaText(const String &text)
{
    const TUpdateGuard guard(*this);
    Clear();
    const std::u16string &u = text.utf16();
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < u.size() && u[i] <= u' ')
            ++i;
    };
    skipBlanks();
    while (i < u.size()) {
        std::u16string item;
        if (u[i] == u'"') {
            ++i;
            while (i < u.size()) {
                if (u[i] == u'"') {
                    // A doubled quote stands for one, so "x""y" yields x"y, while a single one
                    // ends the entry. Without a closing quote the entry runs to the end of the
                    // text.
                    if (i + 1 < u.size() && u[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += u[i++];
            }
        } else {
            while (i < u.size() && u[i] > u' ' && u[i] != u',')
                item += u[i++];
        }
        Add(String(std::move(item)));
        skipBlanks();
        if (i < u.size() && u[i] == u',') {
            ++i;
            skipBlanks();
        }
    }
}

void TStrings::BeginUpdate()
{
    // Only the outermost pair of calls reaches SetUpdateState; nested ones just move the counter.
    if (updateCount_++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    if (updateCount_ > 0 && --updateCount_ == 0)
        SetUpdateState(false);
}

void TStrings::Assign(TPersistent *Source)
{
    if (auto *source = dynamic_cast<TStrings *>(Source)) {
        const TUpdateGuard guard(*this);
        Clear();
        AddStrings(source);
        return;
    }
    TPersistent::Assign(Source);
}

// Attached objects are not compared, so DefineProperties does not see a difference in them either.
bool TStrings::Equals(const TStrings *other) const
{
    if (Count() != other->Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other->Get(i))
            return false;
    return true;
}

void TStrings::LoadFromFile(const String &fileName)
{
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&stream);
}

void TStrings::SaveToFile(const String &fileName) const
{
    TFileStream stream(fileName, fmCreate);
    SaveToStream(&stream);
}

void TStrings::LoadFromStream(TStream *stream)
{
    // Reads from the current position, not from the start: a stream of 10 bytes at position 4
    // gives 6.
    std::string bytes(size_t(stream->Size() - stream->Position()), '\0');
    stream->ReadBuffer(bytes.data(), Int64(bytes.size()));
    SetText(FromCp1250(bytes));
}

void TStrings::SaveToStream(TStream *stream) const
{
    const std::string bytes = ToCp1250(Text());
    stream->WriteBuffer(bytes.data(), Int64(bytes.size()));
}

// --- TStringList ---------------------------------------------------------------------------

void TStringList::check(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError(Format(PlatformText::ListIndexError, {index}));
}

String TStringList::Get(int index) const
{
    check(index);
    return items_[size_t(index)].text;
}

void TStringList::Put(int index, const String &s)
{
    // A new text could break the order that Find relies on, so a sorted list takes text only
    // through Add and AddObject.
    if (sorted_)
        throw EStringListError(PlatformText::SortedListError);
    check(index);
    Changing();
    items_[size_t(index)].text = s;
    Changed();
}

TObject *TStringList::GetObject(int index) const
{
    check(index);
    return items_[size_t(index)].object;
}

void TStringList::PutObject(int index, TObject *object)
{
    check(index);
    Changing();
    items_[size_t(index)].object = object;
    Changed();
}

int TStringList::Add(const String &s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const String &s, TObject *object)
{
    int index = Count();
    // In a sorted list Find sets index to the place where the string belongs, present or not; an
    // unsorted list appends. With dupIgnore the existing index is returned and the passed object
    // is not stored.
    if (sorted_ && Find(s, index)) {
        if (Duplicates == dupIgnore)
            return index;
        if (Duplicates == dupError)
            throw EStringListError(PlatformText::DuplicateString);
    }
    insertItem(index, s, object);
    return index;
}

void TStringList::Insert(int index, const String &s)
{
    if (sorted_)
        throw EStringListError(PlatformText::SortedListError);
    if (index < 0 || index > Count())
        throw EStringListError(Format(PlatformText::ListIndexError, {index}));
    insertItem(index, s, nullptr);
}

void TStringList::insertItem(int index, const String &s, TObject *object)
{
    Changing();
    items_.insert(items_.begin() + index, Item{s, object});
    Changed();
}

void TStringList::Delete(int index)
{
    check(index);
    Changing();
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    if (items_.empty())
        return;
    Changing();
    items_.clear();
    Changed();
}

int TStringList::CompareStrings(const String &a, const String &b) const
{
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

// Binary search that needs the entries ordered by CompareStrings. Without a match, index receives
// the insertion point: looking for b in a, c ends with index 1.
bool TStringList::Find(const String &s, int &index) const
{
    int lo = 0;
    int hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = CompareStrings(items_[size_t(mid)].text, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // When duplicates are accepted, the search goes on to the left for the first equal
                // entry: in a, b, b, c, looking for b hits 1, then passes 0 and returns 1.
                // Otherwise the first hit is enough, and lo = mid ends the loop because hi is
                // already mid - 1.
                if (Duplicates != dupAccept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

int TStringList::IndexOf(const String &s) const
{
    if (!sorted_)
        return TStrings::IndexOf(s);
    int index;
    return Find(s, index) ? index : -1;
}

void TStringList::CustomSort(const std::function<int(TStringList *list, int a, int b)> &compare)
{
    if (Count() < 2)
        return;
    Changing();
    // Sort positions, then rearrange, so the comparison can read the list by index.
    std::vector<int> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Entries that compare equal keep their order, and items_ stays unchanged until the sort is
    // done, because a and b are indexes into it.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    for (int i : order)
        sorted.push_back(items_[size_t(i)]);
    items_ = std::move(sorted);
    Changed();
}

void TStringList::Sort()
{
    CustomSort([](TStringList *list, int a, int b) {
        return list->CompareStrings(list->items_[size_t(a)].text, list->items_[size_t(b)].text);
    });
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted_ == sorted)
        return;
    // Find needs ordered entries, so they are sorted before the flag turns on; turning it off
    // leaves the order as it is.
    if (sorted)
        Sort();
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive_ == caseSensitive)
        return;
    // Must be set before Sort, which compares through CompareStrings and so reads this flag.
    caseSensitive_ = caseSensitive;
    if (sorted_)
        Sort();
}

// Fires one pair of events for a whole batch; Changing and Changed stay silent while the count is
// above zero.
void TStringList::SetUpdateState(bool updating)
{
    if (updating)
        fire(OnChanging, this);
    else
        fire(OnChange, this);
}

void TStringList::Changing()
{
    if (UpdateCount() == 0)
        fire(OnChanging, this);
}

void TStringList::Changed()
{
    if (UpdateCount() == 0)
        fire(OnChange, this);
}

// --- TCollection ---------------------------------------------------------------------------

TCollectionItem::TCollectionItem(TCollection *collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

// Keeps collection_ and the collection's items_ in step: the item leaves the old collection, then
// joins the new one at its end. The id comes from a counter that only goes up, so a deleted item's
// id is not handed out again, and an item that changes collection gets a new one.
void TCollectionItem::SetCollection(TCollection *collection)
{
    if (collection_ == collection)
        return;
    if (collection_) {
        std::erase(collection_->items_, this);
        collection_->changed(nullptr);
    }
    collection_ = collection;
    if (collection_) {
        id_ = collection_->nextId_++;
        collection_->items_.push_back(this);
        collection_->changed(nullptr);
    }
}

int TCollectionItem::Index() const
{
    if (!collection_)
        return -1;
    const auto &items = collection_->items_;
    return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index)
{
    const int current = Index();
    // An index out of range is ignored without an error. Otherwise it means the position after the
    // move, as in TList::Move.
    if (current < 0 || index == current || index < 0 || index >= collection_->Count())
        return;
    auto &items = collection_->items_;
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, this);
    collection_->changed(nullptr);
}

String TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::Changed(bool allItems)
{
    if (collection_)
        collection_->changed(allItems ? nullptr : this);
}

TPersistent *TCollectionItem::GetOwner() const { return collection_; }

TCollection::TCollection(ItemFactory itemClass, TPersistent *owner) : itemClass_(std::move(itemClass)), owner_(owner) {}

TCollection::~TCollection()
{
    // Clear's guard then takes the count from 1 to 2 and back to 1, so it does not reach the zero
    // at which EndUpdate announces.
    ++updateCount_;  // no announcements while going away
    Clear();
}

TCollectionItem *TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(Format(PlatformText::ListIndexError, {index}));
    return items_[size_t(index)];
}

// Nothing is stored here: the TCollectionItem constructor enrols the item, so the factory must
// pass on the collection it is given.
TCollectionItem *TCollection::Add() { return itemClass_(this); }

TCollectionItem *TCollection::Insert(int index)
{
    TCollectionItem *item = Add();
    // Add puts the item last and SetIndex moves it; an index out of range leaves it at the end.
    item->SetIndex(index);
    return item;
}

void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Clear()
{
    if (items_.empty())
        return;
    const TUpdateGuard guard(*this);
    // Each delete shortens items_ through the item's destructor, which is what ends this loop.
    while (!items_.empty())
        delete items_.back();
}

// Ids stay with their items when positions change, so they cannot serve as indexes and the list is
// searched.
TCollectionItem *TCollection::FindItemID(int id) const
{
    for (TCollectionItem *item : items_)
        if (item->id_ == id)
            return item;
    return nullptr;
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate()
{
    if (updateCount_ > 0 && --updateCount_ == 0)
        changed(nullptr);
}

void TCollection::Assign(TPersistent *Source)
{
    if (auto *source = dynamic_cast<TCollection *>(Source)) {
        const TUpdateGuard guard(*this);
        Clear();
        // Each copy comes from this collection's own factory and takes its id from this
        // collection's counter before Assign fills it.
        for (TCollectionItem *item : source->items_)
            Add()->Assign(item);
        return;
    }
    TPersistent::Assign(Source);
}

// A null item stands for the whole collection. Calls during an update are dropped, not queued; the
// outermost EndUpdate sends a single null one instead.
void TCollection::changed(TCollectionItem *item)
{
    if (updateCount_ == 0)
        Update(item);
}

void TCollection::Update(TCollectionItem *item) { fire(OnUpdate, item); }
