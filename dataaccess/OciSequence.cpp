/*
 * Reads sequence values with a one-row select from dual and keeps the last one in FValue.
 * GetNextValue leaves its NEXTVAL query prepared for reuse, while Refresh borrows the same query
 * for CURRVAL.
 */
#include "dataaccess/OciSequence.h"

#include "platform/db/fields.h"

TOCISequence::TOCISequence(TComponent *AOwner) : TComponent(AOwner) { FQuery.SetDisconnectable(true); }

TOCISequence::~TOCISequence() = default;

void TOCISequence::PrepareValueQuery(const char *kind)
{
    FQuery.Unprepare();
    FQuery.SetDatabaseName(DatabaseName);
    FQuery.SQL().Clear();
    FQuery.SQL().Add("select " + SequenceName + "." + kind + " from dual");
    FQuery.Prepare();
}

void TOCISequence::readValue()
{
    try {
        FQuery.Open();
        FValue = FQuery.Fields(0)->AsFloat();
    } catch (...) {
        FQuery.Close();
        throw;
    }
    FQuery.Close();
}

double TOCISequence::GetNextValue()
{
    if (FFetchAnew) {
        if (!FQuery.Prepared())
            PrepareValueQuery("NEXTVAL");
        readValue();
        FFetchAnew = false;
    }
    return FValue;
}

void TOCISequence::Refresh()
{
    try {
        try {
            PrepareValueQuery("CURRVAL");
            readValue();
        } catch (...) {
            // Unprepared on both paths, because GetNextValue takes a prepared query to be the
            // NEXTVAL one; left prepared, the fallback below would run CURRVAL again.
            FFetchAnew = true;
            FQuery.Close();
            FQuery.Unprepare();
            throw;
        }
        FFetchAnew = true;
        FQuery.Close();
        FQuery.Unprepare();
    } catch (const std::exception &) {
        // no value of the sequence on this connection yet: take a new one
        GetNextValue();
    }
}

double TOCISequence::GetCurrentValue()
{
    // Zero stands for "not read yet".
    if (FValue == 0)
        Refresh();
    return FValue;
}
