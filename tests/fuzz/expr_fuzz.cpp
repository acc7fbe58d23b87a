// The expression parser on any text, as a filter (the first byte chooses the parser's flags):
// it either refuses the text with its own error or gives an expression that evaluates on every
// row of a small table, or refuses a row with its own error.

#include "dataaccess/OciExprParser.h"

#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/db/fieldtypes.h"
#include "platform/db/memdataset.h"

#include <cstdint>
#include <memory>

namespace {

TMemDataSet &table()
{
    static TMemDataSet *ds = [] {
        auto *d = new TMemDataSet(nullptr);
        d->SetName("Tabela");
        d->FieldDefs().Add("ID", ftInteger);
        d->FieldDefs().Add("NAZIV", ftString, 20);
        d->FieldDefs().Add("IZNOS", ftFloat);
        d->FieldDefs().Add("DATUM", ftDateTime);
        d->FieldDefs().Add("OPIS", ftMemo);
        d->Open();
        d->AppendRecord({1, "Abc", 1.5, EncodeDate(2026, 1, 31), "prvi"});
        d->AppendRecord({2, Null, Null, Null, Null});
        return d;
    }();
    return *ds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const TOCIParserFlags flags = data[0] & (pfArithmetic | pfWordMode | pfAggregate | pfDefaultValue);
    const String text = String(std::string(reinterpret_cast<const char *>(data) + 1, size - 1));
    TMemDataSet &ds = table();
    std::unique_ptr<TOCIExpression> expression;
    try {
        TOCIExpressionParser parser;
        expression = parser.Parse(&ds, text, (flags & pfDefaultValue) ? String("NAZIV") : String(), flags, {});
    } catch (const Exception &) {
        return 0;
    }
    if (flags & (pfAggregate | pfDefaultValue))
        return 0;  // those need a data set that aggregates or takes values
    for (ds.First(); !ds.Eof(); ds.Next()) {
        try {
            expression->Evaluate();
        } catch (const Exception &) {
        }
    }
    return 0;
}
