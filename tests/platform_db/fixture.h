#pragma once
// A small in-memory table for the data-set tests: ID, NAZIV, IZNOS, DATUM, with a log of
// every data-set event in order.

#include "platform/core/errors.h"
#include "platform/db/datasource.h"
#include "platform/db/fieldtypes.h"
#include "platform/db/memdataset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline std::string S(const String &s) { return s.toUtf8(); }

class Table {
public:
    explicit Table(int rows = 0)
    {
        ds.SetName("Tabela");
        ds.FieldDefs().Add("ID", ftInteger, 0, true);
        ds.FieldDefs().Add("NAZIV", ftString, 20);
        ds.FieldDefs().Add("IZNOS", ftFloat);
        ds.FieldDefs().Add("DATUM", ftDateTime);
        ds.Open();
        for (int i = 1; i <= rows; ++i)
            ds.AppendRecord({i, String("Red ") + char16_t(u'0' + i % 10), i * 1.5, Null});
        ds.First();
    }

    // Records every event of the data set into log, by name.
    void LogEvents()
    {
        auto note = [this](const char *name) { return [this, name](TDataSet *) { log.push_back(name); }; };
        ds.BeforeOpen = note("BeforeOpen");
        ds.AfterOpen = note("AfterOpen");
        ds.BeforeClose = note("BeforeClose");
        ds.AfterClose = note("AfterClose");
        ds.BeforeInsert = note("BeforeInsert");
        ds.AfterInsert = note("AfterInsert");
        ds.BeforeEdit = note("BeforeEdit");
        ds.AfterEdit = note("AfterEdit");
        ds.BeforePost = note("BeforePost");
        ds.AfterPost = note("AfterPost");
        ds.BeforeCancel = note("BeforeCancel");
        ds.AfterCancel = note("AfterCancel");
        ds.BeforeDelete = note("BeforeDelete");
        ds.AfterDelete = note("AfterDelete");
        ds.BeforeScroll = note("BeforeScroll");
        ds.AfterScroll = note("AfterScroll");
        ds.OnNewRecord = note("OnNewRecord");
    }

    // The IDs from first to last, read by navigation.
    std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            ids.push_back(F("ID")->AsInteger());
        return ids;
    }

    TField *F(const char *name) { return ds.FieldByName(name); }

    TMemDataSet ds;
    std::vector<std::string> log;
};
