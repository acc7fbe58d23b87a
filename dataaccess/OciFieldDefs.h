#pragma once
// What a query knows of each select-list column, and the maps between the layer's value types
// and the platform's field types.

#include "dataaccess/OciWrapperVariable.h"
#include "platform/core/lists.h"
#include "platform/db/dbcommon.h"

class TOCIFieldDef : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    String Name;
    bool Nullable = true;
    TOCIVarDataType DataType = otUnknown;
    int DataSize = 0;
    int Scale = 0;
    int Precision = 0;
    int Position = 0;  // from 1

    void Assign(TPersistent *Source) override;
};

class TOCIFieldDefs : public TCollection {
public:
    TOCIFieldDefs() : TCollection(itemClass<TOCIFieldDef>()) {}

    TOCIFieldDef *Items(int index) const { return static_cast<TOCIFieldDef *>(TCollection::Items(index)); }
    TOCIFieldDef *Add() { return static_cast<TOCIFieldDef *>(TCollection::Add()); }
    TOCIFieldDef *FindByPosition(int position) const;
};

TFieldType OCITypeToFieldType(TOCIVarDataType type);
TOCIVarDataType FieldTypeToOCIType(TFieldType type);
