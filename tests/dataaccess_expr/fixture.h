#pragma once
// A small table for the expression tests, on an in-memory data set that also plays the
// layer's data set: it records the fields that expressions use and hands out sequences.

#include "dataaccess/OciExprParser.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/db/fieldtypes.h"
#include "platform/db/memdataset.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

inline std::string S(const String &s) { return s.toUtf8(); }

// Draws 1, 2, 3 ... : the value stays until Invalidate, as the layer's sequences do.
class TestSequence : public IOCIExprSequence {
public:
    double GetNextValue() override
    {
        if (fetchAnew_) {
            ++value_;
            fetchAnew_ = false;
        }
        return value_;
    }
    double GetCurrentValue() override { return value_; }
    void Invalidate() override { fetchAnew_ = true; }

private:
    double value_ = 0;
    bool fetchAnew_ = true;
};

class TestOCIDataSet : public TMemDataSet, public IOCIExprDataSet {
public:
    void NoteFieldUse(TField *field) override { usedFields.push_back(S(field->FieldName())); }
    IOCIExprSequence *GetSequence(const String &name, bool refetchAfterPost) override
    {
        refetchRequests.push_back(refetchAfterPost);
        return &sequences[S(name)];
    }

    std::vector<std::string> usedFields;
    std::vector<bool> refetchRequests;
    std::map<std::string, TestSequence> sequences;
};

// Rows: ID 1..5, STA_STATUS, NAZIV, IZNOS, DATUM, OPIS (a memo).
class ExprTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.SetName("Tabela");
        ds.FieldDefs().Add("ID", ftInteger);
        ds.FieldDefs().Add("STA_STATUS", ftString, 1);
        ds.FieldDefs().Add("NAZIV", ftString, 20);
        ds.FieldDefs().Add("IZNOS", ftFloat);
        ds.FieldDefs().Add("DATUM", ftDateTime);
        ds.FieldDefs().Add("OPIS", ftMemo);
        ds.Open();
        ds.AppendRecord({1, "1", "Abc", 1.5, EncodeDate(2026, 1, 31), "prvi"});
        ds.AppendRecord({2, "0", "ABCD", 2.5, EncodeDate(2026, 2, 1), "drugi"});
        ds.AppendRecord({3, "1", "ab*", Null, EncodeDate(2026, 2, 28), Null});
        ds.AppendRecord({4, Null, "xab", 4.0, Null, "a%c"});
        ds.AppendRecord({5, "1", Null, 5.5, EncodeDate(2026, 3, 1) + EncodeTime(10, 30, 15, 0), "5"});
        ds.First();
    }

    std::unique_ptr<TOCIExpression> Parse(const String &text, TOCIParserFlags flags = pfArithmetic,
                                          TFilterOptions options = {}, const String &fieldName = String())
    {
        TOCIExpressionParser parser;
        return parser.Parse(&ds, text, fieldName, flags, options);
    }

    // The IDs of the rows for which the filter is true.
    std::vector<int> Matching(const String &filter, TOCIParserFlags flags = pfArithmetic, TFilterOptions options = {})
    {
        auto expr = Parse(filter, flags, options);
        std::vector<int> ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (expr->Evaluate().AsBoolean())
                ids.push_back(ds.FieldByName("ID")->AsInteger());
        return ids;
    }

    // The value of a non-Boolean expression on the current row.
    Variant Value(const String &text, TOCIParserFlags flags = pfArithmetic)
    {
        return Parse(text, flags | pfDefaultValue)->Evaluate();
    }

    // The message that parsing raises, or "" when it parses.
    std::string ParseError(const String &text, TOCIParserFlags flags = pfArithmetic, const String &fieldName = String())
    {
        try {
            Parse(text, flags, {}, fieldName);
        } catch (const Exception &e) {
            return S(e.Message);
        }
        return "";
    }

    TestOCIDataSet ds;
};
