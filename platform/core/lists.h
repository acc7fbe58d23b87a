#pragma once
// TList (pointers), TStrings/TStringList (texts with attached objects), TCollection.

#include "platform/core/events.h"
#include "platform/core/object.h"

#include <functional>
#include <vector>

#include <algorithm>
#include <exception>

class TStream;

// BeginUpdate now, EndUpdate at the end of the scope. When the scope is left by an exception,
// an exception from EndUpdate's own announcement is dropped so the first one passes on.
template <typename List>
class TUpdateGuard {
public:
    explicit TUpdateGuard(List &list) : list_(list), exceptions_(std::uncaught_exceptions()) { list_.BeginUpdate(); }
    ~TUpdateGuard() noexcept(false)
    {
        if (std::uncaught_exceptions() == exceptions_) {
            list_.EndUpdate();
            return;
        }
        try {
            list_.EndUpdate();
        } catch (...) {
        }
    }
    TUpdateGuard(const TUpdateGuard &) = delete;
    TUpdateGuard &operator=(const TUpdateGuard &) = delete;

private:
    List &list_;
    int exceptions_;
};

class TList : public TObject {
public:
    int Count() const { return int(items_.size()); }
    void *Items(int index) const;  // raises EListError "List index out of bounds (%d)"
    void SetItems(int index, void *item);
    void *operator[](int index) const { return Items(index); }
    int Add(void *item);
    void Insert(int index, void *item);
    void Delete(int index);
    int Remove(void *item);  // the removed index, -1 when absent
    int IndexOf(void *item) const;
    void *First() const { return Items(0); }
    void *Last() const { return Items(Count() - 1); }
    void Exchange(int a, int b);
    void Move(int from, int to);
    void Pack();  // drops null entries
    void Clear() { items_.clear(); }
    void Sort(const std::function<int(void *, void *)> &compare);
    int Capacity() const { return int(items_.capacity()); }
    void SetCapacity(int capacity) { items_.reserve(size_t(std::max(capacity, 0))); }

private:
    void check(int index) const;
    std::vector<void *> items_;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
public:
    virtual int Count() const = 0;
    virtual String Get(int index) const = 0;
    virtual void Put(int index, const String &s);
    virtual TObject *GetObject(int index) const;
    virtual void PutObject(int index, TObject *object);
    virtual void Insert(int index, const String &s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual int Add(const String &s);
    virtual int AddObject(const String &s, TObject *object);
    void InsertObject(int index, const String &s, TObject *object);
    void Append(const String &s) { Add(s); }
    void AddStrings(const TStrings *strings);
    void Exchange(int a, int b);
    void Move(int from, int to);

    String Strings(int index) const { return Get(index); }
    void SetStrings(int index, const String &s) { Put(index, s); }
    String operator[](int index) const { return Get(index); }
    TObject *Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, TObject *object) { PutObject(index, object); }

    // Compared as the list compares (without regard to case by default); -1 when absent.
    virtual int IndexOf(const String &s) const;
    int IndexOfName(const String &name) const;
    int IndexOfObject(const TObject *object) const;

    // "name=value" lines.
    String Names(int index) const;
    String Values(const String &name) const;
    void SetValues(const String &name, const String &value);  // "" removes the line

    // Lines joined with CR LF after each; setting splits at CR LF, LF or CR.
    String Text() const;
    void SetText(const String &text);
    // Items separated by commas, quoted with '"' when they hold blanks, commas or quotes.
    String CommaText() const;
    void SetCommaText(const String &text);

    // While the update count is above zero, changes do not announce themselves.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    void Assign(TPersistent *Source) override;
    bool Equals(const TStrings *other) const;

    // Files and streams hold the system's code page and CR LF line ends. Paths of the system's
    // Windows folders are mapped (see files.h). Failures raise EFOpenError / EFCreateError.
    virtual void LoadFromFile(const String &fileName);
    virtual void SaveToFile(const String &fileName) const;
    virtual void LoadFromStream(TStream *stream);
    virtual void SaveToStream(TStream *stream) const;

protected:
    virtual void SetUpdateState(bool) {}
    virtual int CompareStrings(const String &a, const String &b) const;
    // Streamed as the property Strings: the list of its lines.
    void DefineProperties(TFiler *Filer) override;

private:
    int updateCount_ = 0;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    ~TStringList() override = default;

    int Count() const override { return int(items_.size()); }
    String Get(int index) const override;
    void Put(int index, const String &s) override;
    TObject *GetObject(int index) const override;
    void PutObject(int index, TObject *object) override;
    int Add(const String &s) override;
    int AddObject(const String &s, TObject *object) override;
    void Insert(int index, const String &s) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(const String &s) const override;

    // Binary search of a sorted list: true and the index when found, else false and the
    // index where the text would go.
    bool Find(const String &s, int &index) const;
    void Sort();
    void CustomSort(const std::function<int(TStringList *list, int a, int b)> &compare);

    int Capacity() const { return int(items_.capacity()); }
    void SetCapacity(int capacity) { items_.reserve(size_t(std::max(capacity, 0))); }

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);
    // Only a sorted list checks duplicates: dupIgnore keeps the old line, dupError raises
    // EStringListError "String list does not allow duplicates".
    TDuplicates Duplicates = dupIgnore;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool updating) override;
    int CompareStrings(const String &a, const String &b) const override;
    virtual void Changed();
    virtual void Changing();

private:
    struct Item {
        String text;
        TObject *object = nullptr;
    };
    void check(int index) const;
    void insertItem(int index, const String &s, TObject *object);

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
};

class TCollection;

class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection *collection);
    ~TCollectionItem() override;

    TCollection *Collection() const { return collection_; }
    void SetCollection(TCollection *collection);
    int Index() const;
    void SetIndex(int index);
    int ID() const { return id_; }
    virtual String DisplayName() const;

protected:
    // Tells the collection that this item changed.
    void Changed(bool allItems);
    TPersistent *GetOwner() const override;

private:
    friend class TCollection;
    TCollection *collection_ = nullptr;
    int id_ = 0;
};

class TCollection : public TPersistent {
public:
    using ItemFactory = std::function<TCollectionItem *(TCollection *)>;

    // The item class, as a factory: TCollection(TCollection::itemClass<TMyItem>()).
    explicit TCollection(ItemFactory itemClass, TPersistent *owner = nullptr);
    ~TCollection() override;

    template <typename Item>
    static ItemFactory itemClass()
    {
        return [](TCollection *c) -> TCollectionItem * { return new Item(c); };
    }

    int Count() const { return int(items_.size()); }
    TCollectionItem *Items(int index) const;
    TCollectionItem *operator[](int index) const { return Items(index); }
    TCollectionItem *Add();
    TCollectionItem *Insert(int index);
    void Delete(int index);
    void Clear();
    TCollectionItem *FindItemID(int id) const;
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // Clears this collection and copies each item of a collection source.
    void Assign(TPersistent *Source) override;

    // Called after a change: for one item, or with null for the whole collection.
    std::function<void(TCollectionItem *Item)> OnUpdate;

protected:
    virtual void Update(TCollectionItem *item);
    TPersistent *GetOwner() const override { return owner_; }

private:
    friend class TCollectionItem;
    void changed(TCollectionItem *item);

    ItemFactory itemClass_;
    TPersistent *owner_;
    std::vector<TCollectionItem *> items_;
    int nextId_ = 0;
    int updateCount_ = 0;
};
