/*
 * Copies and looks up the column descriptions of a query, and translates between OCI variable
 * types and platform field types in both directions.
 */
#include "dataaccess/OciFieldDefs.h"

#include <iterator>

void TOCIFieldDef::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TOCIFieldDef *>(Source);
    if (!source) {
        TCollectionItem::Assign(Source);
        return;
    }
    Name = source->Name;
    Nullable = source->Nullable;
    DataType = source->DataType;
    DataSize = source->DataSize;
    Scale = source->Scale;
    Precision = source->Precision;
    Position = source->Position;
}

// A linear scan by the stored Position, which need not match the item's index; null when no column
// has it.
TOCIFieldDef *TOCIFieldDefs::FindByPosition(int position) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Position == position)
            return Items(i);
    return nullptr;
}

// The table is indexed by the enumerator itself, so its entries must stay in enum order and type
// must lie within 0..otROWID.
TFieldType OCITypeToFieldType(TOCIVarDataType type)
{
    static const TFieldType map[] = {ftUnknown, ftSmallint, ftInteger,  ftFloat,    ftBCD,  ftString,
                                     ftString,  ftString,   ftVarBytes, ftDateTime, ftMemo, ftBlob,
                                     ftCursor,  ftMemo,     ftBlob,     ftMemo,     ftBlob, ftString};
    static_assert(std::size(map) == otROWID + 1);
    return map[type];
}

// Not an inverse of OCITypeToFieldType: ftDate, ftTime and ftDateTime all become otDateTime, which
// cannot be told apart again.
TOCIVarDataType FieldTypeToOCIType(TFieldType type)
{
    switch (type) {
    case ftString: return otString;
    case ftSmallint: return otSmallInt;
    case ftInteger:
    case ftWord:
    case ftAutoInc: return otInteger;
    case ftFloat: return otFloat;
    case ftCurrency:
    case ftBCD: return otBCD;
    case ftDate:
    case ftTime:
    case ftDateTime: return otDateTime;
    case ftBytes:
    case ftVarBytes: return otRaw;
    case ftBlob: return otLongRaw;
    case ftMemo: return otLong;
    case ftCursor: return otCursor;
    default: return otUnknown;
    }
}
