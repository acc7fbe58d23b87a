#pragma once
// A form with components whose texts are published properties, for the localisation tests.

#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "platform/ui/form.h"

// Holds a caption of its own, like a grid column's title.
class TNaslov : public TPersistent {
public:
    String Caption;
};

// An entry of a collection, like a grid column (not the grid's own TColumn: one name, one class).
class TKolona : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    String HeaderText;
};

// A component with a caption, a hint and a list of entries.
class TTekst : public TComponent {
public:
    TTekst(TComponent *owner, const char *name, const char *caption, const char *hint = "")
        : TComponent(owner), Caption(caption), Hint(hint)
    {
        SetName(name);
    }
    String Caption;
    String Hint;
    TStringList Items;
};

// A caption only inside a sub-object, and entries in a collection.
class TKolone : public TComponent {
public:
    TKolone(TComponent *owner, const char *name) : TComponent(owner) { SetName(name); }
    TNaslov Title;
    TCollection Columns{TCollection::itemClass<TKolona>()};
};

void PublishTestClasses();

class TFormGlavna : public TForm {
public:
    explicit TFormGlavna(TComponent *owner);
    TTekst *btnIzlaz, *btnKraj, *lblBroj, *N1, *znak, *lista, *skriven, *bezImena;
};

// No caption: never recorded.
class TFormPrazna : public TForm {
public:
    explicit TFormPrazna(TComponent *owner);
};

class TFormDruga : public TForm {
public:
    explicit TFormDruga(TComponent *owner);
};
