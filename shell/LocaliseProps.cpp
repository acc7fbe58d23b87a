/*
 * Reads and writes captions, hints and entry lists of components through their property
 * information, so callers need not know the single component classes. The bits of a negative Tag
 * choose the parts that take part; a Tag may also refer to another component, whose Tag then
 * counts. EntryList makes string lists, tree nodes and collections look alike. ReadItems takes the
 * first list that has entries, while WriteItems looks for the first whose length equals the number
 * of texts.
 */
#include "shell/LocaliseProps.h"

#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/gfx/graphic.h"
#include "platform/gfx/graphicsobject.h"
#include "platform/ui/views.h"

#include <functional>

namespace {

constexpr int MaxSubLevels = 2;

bool sameName(const String &a, const char *b) { return SameText(a, b); }

// The holder of a caption: the object itself or a sub-object at most two levels below.
TObject *captionHolder(TObject *object, int level)
{
    // A "Caption" that is not a string does not count, and the search goes on below the object.
    if (const TPropInfo *p = GetPropInfo(object, "Caption"); p && p->Kind == TPropKind::String)
        return object;
    if (level == MaxSubLevels)
        return nullptr;
    for (const TPropInfo *p : GetPropList(object)) {
        if (p->Kind != TPropKind::Object)
            continue;
        TPersistent *sub = p->GetObject(object);
        // Sub-objects that are components or graphics objects are not entered, so another
        // component's caption is not taken for this one's.
        if (!sub || dynamic_cast<TComponent *>(sub) || dynamic_cast<TGraphic *>(sub) ||
            dynamic_cast<TGraphicsObject *>(sub))
            continue;
        if (TObject *holder = captionHolder(sub, level + 1))
            return holder;
    }
    return nullptr;
}

// The text property of a collection's items: "Caption", else the first whose name holds "Text".
const TPropInfo *itemTextProperty(TCollectionItem *item)
{
    // Kept only as a fallback until the loop ends, so a "Caption" further on still wins. Pos minds
    // case: "DisplayText" matches, "Context" does not.
    const TPropInfo *byText = nullptr;
    for (const TPropInfo *p : GetPropList(item)) {
        if (p->Kind != TPropKind::String)
            continue;
        if (sameName(p->Name, "Caption"))
            return p;
        if (!byText && Pos("Text", p->Name) > 0)
            byText = p;
    }
    return byText;
}

// One list of entries: a string list, the nodes of a tree (depth-first, as the tree counts
// them) or a collection with a text property.
struct EntryList {
    TStrings *strings = nullptr;
    TTreeNodes *tree = nullptr;
    std::vector<TTreeNode *> nodes;
    TCollection *collection = nullptr;
    const TPropInfo *itemText = nullptr;

    // Relies on entryList having returned true: without strings or a tree, collection must be set.
    int count() const { return strings ? strings->Count() : tree ? int(nodes.size()) : collection->Count(); }
    String get(int i) const
    {
        if (strings)
            return strings->Strings(i);
        if (tree)
            return nodes[size_t(i)]->Text();
        return VarToStr(itemText->Get(collection->Items(i)));
    }
    // A collection property without a setter is passed over silently.
    void set(int i, const String &text) const
    {
        if (strings)
            strings->SetStrings(i, text);
        else if (tree)
            nodes[size_t(i)]->SetText(text);
        else if (itemText->Set)
            itemText->Set(collection->Items(i), Variant(text));
    }
    void beginUpdate() const
    {
        if (strings)
            strings->BeginUpdate();
        else if (tree)
            tree->BeginUpdate();
    }
    void endUpdate() const
    {
        if (strings)
            strings->EndUpdate();
        else if (tree)
            tree->EndUpdate();
    }
};

// False for null, for an empty list and for a collection whose items have no text property; the
// list must not be used then. The first item's property serves for all items.
bool entryList(TPersistent *object, EntryList &list)
{
    if (auto *strings = dynamic_cast<TStrings *>(object)) {
        list.strings = strings;
        return strings->Count() > 0;
    }
    if (auto *tree = dynamic_cast<TTreeNodes *>(object)) {
        list.tree = tree;
        for (TTreeNode *node = tree->GetFirstNode(); node; node = node->GetNext())
            list.nodes.push_back(node);
        return !list.nodes.empty();
    }
    if (auto *collection = dynamic_cast<TCollection *>(object); collection && collection->Count() > 0) {
        if (const TPropInfo *text = itemTextProperty(collection->Items(0))) {
            list.collection = collection;
            list.itemText = text;
            return true;
        }
    }
    return false;
}

// visit returns true to end the search and false to be offered the next list.
void forEachEntryList(TComponent *component, const std::function<bool(const EntryList &)> &visit)
{
    for (const TPropInfo *p : GetPropList(component)) {
        EntryList list;
        if (p->Kind == TPropKind::Object && entryList(p->GetObject(component), list) && visit(list))
            return;
    }
}

}  // namespace

bool IsLocalisable(const TComponent *component)
{
    const String name = component->ClassName();
    return name != String("TOCIQuery") && name != String("TOCIUpdateSQL");
}

TComponent *TagReference(const TComponent *component)
{
    // A Tag up to 1024 is not taken for a reference. A larger one is only compared with the
    // addresses of the owner's components and never followed itself, so an ordinary large number
    // does no harm.
    if (component->Tag <= 1024 || !component->Owner())
        return nullptr;
    TComponent *owner = component->Owner();
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent *other = owner->Components(i);
        if (other != component && reinterpret_cast<intptr_t>(other) == component->Tag)
            return other;
    }
    return nullptr;
}

TTextParts LocalisedParts(const TComponent *component)
{
    intptr_t tag = component->Tag;
    if (const TComponent *referenced = TagReference(component))
        tag = referenced->Tag;
    if (tag >= 0)
        return {};
    // A set bit switches a part off. A tag of -2 gives 2, so the hint is left out and caption and
    // items stay; -8 gives 8, which leaves all three on.
    const intptr_t off = -tag;
    return {(off & 1) == 0, (off & 2) == 0, (off & 4) == 0};
}

// Without a holder the result is false and caption keeps its value.
bool ReadCaption(TComponent *component, String &caption)
{
    TObject *holder = captionHolder(component, 0);
    if (!holder)
        return false;
    caption = GetStrProp(holder, "Caption");
    return true;
}

void WriteCaption(TComponent *component, const String &caption)
{
    if (TObject *holder = captionHolder(component, 0))
        SetStrProp(holder, "Caption", caption);
}

String ReadHint(TComponent *component)
{
    const TPropInfo *p = GetPropInfo(component, "Hint");
    return p && p->Kind == TPropKind::String ? GetStrProp(component, "Hint") : String();
}

// Components without a string "Hint", or with one that cannot be written, are skipped.
void WriteHint(TComponent *component, const String &hint)
{
    const TPropInfo *p = GetPropInfo(component, "Hint");
    if (p && p->Kind == TPropKind::String && p->Set)
        SetStrProp(component, "Hint", hint);
}

std::vector<String> ReadItems(TComponent *component)
{
    std::vector<String> texts;
    forEachEntryList(component, [&](const EntryList &list) {
        for (int i = 0; i < list.count(); ++i)
            texts.push_back(list.get(i));
        return true;
    });
    return texts;
}

void WriteItems(TComponent *component, const std::vector<String> &texts)
{
    forEachEntryList(component, [&](const EntryList &list) {
        // A list of another length is passed over, so texts cannot slip onto the wrong entries:
        // three texts leave a list of four untouched.
        if (list.count() != int(texts.size()))
            return false;
        list.beginUpdate();
        // An empty text leaves the entry as it stands.
        for (int i = 0; i < list.count(); ++i)
            if (!texts[size_t(i)].IsEmpty())
                list.set(i, texts[size_t(i)]);
        list.endUpdate();
        return true;
    });
}
