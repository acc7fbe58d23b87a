#pragma once
// Field definitions (the columns a data set offers, from which default fields are made) and
// record constraints (stored for the data-access layer, which checks them).

#include "platform/core/ansistring.h"
#include "platform/db/dbcommon.h"

#include <memory>
#include <vector>

class TComponent;
class TDataSet;
class TField;

class TFieldDef {
public:
    TFieldDef(const String &name, TFieldType dataType, int size, bool required, int fieldNo)
        : Name(name), DataType(dataType), Size(size), Required(required), FieldNo(fieldNo)
    {
    }

    String Name;
    TFieldType DataType;
    int Size;
    int Precision = 0;
    bool Required;
    int FieldNo;  // from 1

    // A field of the definition's class, bound to nothing yet; nullptr for types without one.
    TField *CreateField(TComponent *AOwner) const;
};

class TFieldDefs {
public:
    explicit TFieldDefs(TDataSet *dataSet) : dataSet_(dataSet) {}

    // Appends a definition; its FieldNo is its position from 1.
    TFieldDef &Add(const String &name, TFieldType dataType, int size = 0, bool required = false);
    void Clear() { items_.clear(); }
    int Count() const { return int(items_.size()); }
    TFieldDef &operator[](int index) const { return *items_.at(size_t(index)); }
    TFieldDef &Items(int index) const { return (*this)[index]; }
    // Case-insensitive; -1 / nullptr when absent. Find raises "Field definition '%s' not found".
    int IndexOf(const String &name) const;
    TFieldDef *FindDef(const String &name) const;
    TFieldDef &Find(const String &name) const;
    // Asks the data set for its definitions when they are not up to date.
    void Update();
    bool Updated() const { return updated_; }
    void SetUpdated(bool value) { updated_ = value; }

private:
    TDataSet *dataSet_;
    std::vector<std::unique_ptr<TFieldDef>> items_;
    bool updated_ = false;
};

class TCheckConstraint {
public:
    String CustomConstraint;
    String ImportedConstraint;
    String ErrorMessage;
    bool FromDictionary = true;
};

class TCheckConstraints {
public:
    TCheckConstraint &Add();
    void Clear() { items_.clear(); }
    int Count() const { return int(items_.size()); }
    TCheckConstraint &operator[](int index) const { return *items_.at(size_t(index)); }
    TCheckConstraint &Items(int index) const { return (*this)[index]; }

private:
    std::vector<std::unique_ptr<TCheckConstraint>> items_;
};
