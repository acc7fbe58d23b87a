/*
 * Maps each error name to its Oracle number and message text, and builds or throws the error
 * object from them. One constant table holds everything; the numeric value of a name is its index
 * there, and a compile-time check keeps the two in step. Building an error looks up the entry,
 * writes the "ORA-" prefix and fills the caller's details into the wording. The reverse lookup
 * goes from a fixed wording back to its name by scanning the same table. Nothing here changes at
 * run time, so the functions need no order of calls.
 */
#include "oci/oraerror.h"

#include <cstdio>
#include <iterator>

namespace oci {

namespace {

// One row of the table. Rows are found by position, not by searching for the name or the number,
// so a row may not be moved, inserted or removed without the same change to the enumeration.
struct Entry {
    // Repeats the row's own index as a name. The order check compares it with the position, and
    // the reverse lookup returns it.
    Ora name;
    // The number without its sign or prefix. It is not unique: 600, 4043 and 20000 each stand in
    // two rows, so a number alone does not lead back to one name. The rows are not sorted by it
    // either: 1927 comes between 1031 and 1033.
    sb4 code;
    // The message without the "ORA-" prefix. "%s" marks the place of a detail and is the one
    // pattern replaced; the text is never used as a printf format, so any other percent sign would
    // be printed as it stands. A row whose wording is just "%s" leaves the whole message to the
    // caller.
    const char *wording;
};

// Every Oracle error of this client, in the order of the names.
constexpr Entry errors[] = {
    {Ora::UniqueConstraint, 1, "unique constraint %s violated"},
    {Ora::MaximumProcesses, 20, "maximum number of processes exceeded"},
    {Ora::ResourceBusy, 54, "resource busy and acquire with NOWAIT specified"},
    {Ora::Deadlock, 60, "deadlock detected while waiting for resource"},
    {Ora::InternalError, 600, "internal error code"},
    {Ora::InternalErrorArguments, 600, "internal error code, arguments: [%s]"},
    {Ora::InvalidStatement, 900, "invalid SQL statement"},
    {Ora::InvalidTableName, 903, "invalid table name"},
    {Ora::InvalidColumnName, 904, "invalid column name"},
    {Ora::InvalidCharacter, 911, "invalid character"},
    {Ora::TooManyValues, 913, "too many values"},
    {Ora::InvalidOption, 922, "missing or invalid option"},
    {Ora::InconsistentDatatypes, 932, "inconsistent datatypes"},
    {Ora::TableOrViewMissing, 942, "table or view does not exist"},
    {Ora::NotEnoughValues, 947, "not enough values"},
    {Ora::NameAlreadyUsed, 955, "name is already used by an existing object"},
    {Ora::IdentifierTooLong, 972, "identifier is too long"},
    {Ora::InvalidPassword, 988, "missing or invalid password(s)"},
    {Ora::InvalidPrivilege, 990, "missing or invalid privilege"},
    {Ora::InvalidCursor, 1001, "invalid cursor"},
    {Ora::FetchOutOfSequence, 1002, "fetch out of sequence"},
    {Ora::NotInSelectList, 1007, "variable not in select list"},
    {Ora::NotAllVariablesBound, 1008, "not all variables bound"},
    {Ora::NotLoggedOn, 1012, "not logged on"},
    {Ora::UserRequestedCancel, 1013, "user requested cancel of current operation"},
    {Ora::InvalidLogon, 1017, "invalid username/password; logon denied"},
    {Ora::InsufficientPrivileges, 1031, "insufficient privileges"},
    {Ora::RevokeNotGranted, 1927, "cannot REVOKE privileges you did not grant"},
    {Ora::StartupOrShutdown, 1033, "ORACLE initialization or shutdown in progress"},
    {Ora::IllegalVariable, 1036, "illegal variable name/number"},
    {Ora::NoCreateSession, 1045, "user lacks CREATE SESSION privilege; logon denied"},
    {Ora::SavepointNeverEstablished, 1086, "savepoint '%s' never established"},
    {Ora::CannotInsertNull, 1400, "cannot insert NULL into (%s)"},
    {Ora::ValueTooLarge, 1401, "inserted value too large for column"},
    {Ora::NoDataFound, 1403, "no data found"},
    {Ora::FetchedNull, 1405, "fetched column value is NULL"},
    {Ora::FetchedTruncated, 1406, "fetched column value was truncated"},
    {Ora::ExactFetchTooManyRows, 1422, "exact fetch returns more than requested number of rows"},
    {Ora::NumericOverflow, 1426, "numeric overflow"},
    {Ora::SubqueryTooManyRows, 1427, "single-row subquery returns more than one row"},
    {Ora::PrecisionTooLarge, 1438, "value larger than specified precision allows for this column"},
    {Ora::ColumnExists, 1430, "column being added already exists in table"},
    {Ora::ColumnNotEmptyForNewType, 1439, "column to be modified must be empty to change datatype"},
    {Ora::ColumnNotEmptyForLessPrecision, 1440, "column to be modified must be empty to decrease precision or scale"},
    {Ora::ValueTooBigForLength, 1441, "cannot decrease column length because some value is too big"},
    {Ora::ColumnAlreadyNotNull, 1442, "column to be modified to NOT NULL is already NOT NULL"},
    {Ora::ColumnCannotBecomeNull, 1451, "column to be modified to NULL cannot be modified to NULL"},
    {Ora::PublicSynonymMissing, 1432, "%s"},
    {Ora::PrivateSynonymMissing, 1434, "%s"},
    {Ora::SetTransactionNotFirst, 1453, "SET TRANSACTION must be first statement of transaction"},
    {Ora::IntegerOverflow, 1455, "converting column overflows integer datatype"},
    {Ora::ReadOnlyTransaction, 1456, "may not perform insert/delete/update operation inside a READ ONLY transaction"},
    {Ora::DivisorIsZero, 1476, "divisor is equal to zero"},
    {Ora::InvalidNumberFormat, 1481, "invalid number format model"},
    {Ora::InvalidNumber, 1722, "invalid number"},
    {Ora::VirtualColumn, 1733, "virtual column not allowed here"},
    {Ora::MissingDoubleQuote, 1740, "missing double quote in identifier"},
    {Ora::ZeroLengthIdentifier, 1741, "illegal zero-length identifier"},
    {Ora::UnterminatedString, 1756, "quoted string not properly terminated"},
    {Ora::MandatoryColumnOverRows, 1758, "table must be empty to add mandatory (NOT NULL) column"},
    {Ora::NotKeyPreserved, 1779, "cannot modify a column which maps to a non key-preserved table"},
    {Ora::SetOperandColumns, 1789, "query block has incorrect number of result columns"},
    {Ora::SetOperandTypes, 1790, "expression must have same datatype as corresponding expression"},
    {Ora::FormatCodeTwice, 1810, "format code appears twice"},
    {Ora::JulianPrecludesDayOfYear, 1811, "Julian date precludes use of day of year"},
    {Ora::YearTwice, 1812, "year may only be specified once"},
    {Ora::HourTwice, 1813, "hour may only be specified once"},
    {Ora::MeridianConflict, 1814, "AM/PM conflicts with use of A.M./P.M."},
    {Ora::EraConflict, 1815, "BC/AD conflicts with use of B.C./A.D."},
    {Ora::MonthTwice, 1816, "month may only be specified once"},
    {Ora::WeekdayTwice, 1817, "day of week may only be specified once"},
    {Ora::Hh24PrecludesMeridian, 1818, "'HH24' precludes use of meridian indicator"},
    {Ora::SignedYearPrecludesEra, 1819, "signed year precludes use of BC/AD"},
    {Ora::NotAnInputFormatCode, 1820, "format code cannot appear in date input format"},
    {Ora::DateFormatNotRecognized, 1821, "date format not recognized"},
    {Ora::FormatEndsBeforeInput, 1830, "date format picture ends before converting entire input string"},
    {Ora::YearConflictsWithJulian, 1831, "year conflicts with Julian date"},
    {Ora::MonthConflictsWithJulian, 1833, "month conflicts with Julian date"},
    {Ora::DayConflictsWithJulian, 1834, "day of month conflicts with Julian date"},
    {Ora::WeekdayConflictsWithJulian, 1835, "day of week conflicts with Julian date"},
    {Ora::HourConflictsWithSeconds, 1836, "hour conflicts with seconds in day"},
    {Ora::MinutesConflictWithSeconds, 1837, "minutes of hour conflicts with seconds in day"},
    {Ora::SecondsConflictWithSeconds, 1838, "seconds of minute conflicts with seconds in day"},
    {Ora::DateNotValidForMonth, 1839, "date not valid for month specified"},
    {Ora::InputTooShortForFormat, 1840, "input value not long enough for date format"},
    {Ora::YearOutOfRange, 1841, "(full) year must be between -4713 and +9999, and not be 0"},
    {Ora::NotAValidMonth, 1843, "not a valid month"},
    {Ora::NotAValidWeekday, 1846, "not a valid day of the week"},
    {Ora::DayOfMonthOutOfRange, 1847, "day of month must be between 1 and last day of month"},
    {Ora::DayOfYearOutOfRange, 1848, "day of year must be between 1 and 365 (366 for leap year)"},
    {Ora::Hour12OutOfRange, 1849, "hour must be between 1 and 12"},
    {Ora::Hour24OutOfRange, 1850, "hour must be between 0 and 23"},
    {Ora::MinutesOutOfRange, 1851, "minutes must be between 0 and 59"},
    {Ora::SecondsOutOfRange, 1852, "seconds must be between 0 and 59"},
    {Ora::SecondsInDayOutOfRange, 1853, "seconds in day must be between 0 and 86399"},
    {Ora::JulianOutOfRange, 1854, "julian date must be between 1 and 5373484"},
    {Ora::MeridianRequired, 1855, "AM/A.M. or PM/P.M. required"},
    {Ora::EraRequired, 1856, "BC/B.C. or AD/A.D. required"},
    {Ora::NotNumeric, 1858, "a non-numeric character was found where a numeric was expected"},
    {Ora::LiteralMismatch, 1861, "literal does not match format string"},
    {Ora::NumberLengthMismatch, 1862, "the numeric value does not match the length of the format item"},
    {Ora::UserMissing, 1918, "user '%s' does not exist"},
    {Ora::RoleMissing, 1919, "role '%s' does not exist"},
    {Ora::UserNameConflict, 1920, "user name '%s' conflicts with another user or role name"},
    {Ora::RoleNameConflict, 1921, "role name '%s' conflicts with another user or role name"},
    {Ora::CascadeRequired, 1922, "CASCADE must be specified to drop '%s'"},
    {Ora::MissingUserOrRole, 1935, "missing user or role name"},
    {Ora::InvalidRoleName, 1937, "missing or invalid role name"},
    {Ora::ConstraintNameUsed, 2264, "name already used by an existing constraint"},
    {Ora::SequenceNotAllowed, 2287, "sequence number not allowed here"},
    {Ora::CheckConstraint, 2290, "check constraint %s violated"},
    {Ora::ParentKeyNotFound, 2291, "integrity constraint %s violated - parent key not found"},
    {Ora::ChildRecordFound, 2292, "integrity constraint %s violated - child record found"},
    {Ora::CannotValidateCheck, 2293, "cannot validate %s - check constraint violated"},
    {Ora::CannotEnableNullsFound, 2296, "cannot enable %s - null values found"},
    {Ora::CannotValidateParentKeys, 2298, "cannot validate %s - parent keys not found"},
    {Ora::CannotValidateDuplicateKeys, 2299, "cannot validate %s - duplicate keys found"},
    {Ora::SessionsPerUser, 2391, "exceeded simultaneous SESSIONS_PER_USER limit"},
    {Ora::CannotEnableConstraint, 2430, "%s"},
    {Ora::CannotDisableConstraint, 2431, "%s"},
    {Ora::PrimaryKeyMissing, 2441, "%s"},
    {Ora::ConstraintMissing, 2443, "Cannot drop constraint  - nonexistent constraint"},
    {Ora::KeysReferenced, 2449, "unique/primary keys in table referenced by foreign keys"},
    {Ora::Unimplemented, 3001, "unimplemented feature: %s"},
    {Ora::EndOfFile, 3113, "end-of-file on communication channel"},
    {Ora::WouldBlock, 3123, "operation would block"},
    {Ora::NotConnected, 3114, "not connected to ORACLE"},
    {Ora::UnsupportedDatatype, 3115, "unsupported network datatype or representation"},
    {Ora::OutOfMemory, 4030, "out of process memory"},
    {Ora::ObjectMissing, 4043, "object %s does not exist"},
    {Ora::ServerObjectMissing, 4043, "%s"},
    {Ora::CurrvalNotDefined, 8002, "sequence %s.CURRVAL is not yet defined in this session"},
    {Ora::CannotSerialize, 8177, "can't serialize access for this transaction"},
    {Ora::CannotResolveService, 12154, "TNS:could not resolve service name"},
    {Ora::CannotResolveServiceName, 12514, "TNS:listener could not resolve SERVICE_NAME given in connect descriptor"},
    {Ora::NoListener, 12541, "TNS:no listener"},
    {Ora::ProtocolAdapter, 12560, "TNS:protocol adapter error"},
    {Ora::InvalidNlsParameter, 12702, "invalid NLS parameter string used in SQL function"},
    {Ora::ApplicationError, 20000, "%s"},
    // no Oracle twin: under the application-error number, as the server's own errors are
    {Ora::NestedTooDeep, 20000, "statement nested deeper than 255 levels of parentheses"},
    {Ora::InvalidLobLocator, 22275, "invalid LOB locator specified"},
    {Ora::LobRowNotLocked, 22920, "row containing the LOB value is not locked"},
    {Ora::LobNotOpen, 22289, "cannot perform operation on an unopened file or LOB"},
    {Ora::LobAlreadyOpen, 22293, "LOB already opened in the same transaction"},
    {Ora::TrimTooLong, 22926, "specified trim length is greater than current LOB value's length"},
    {Ora::IllegalAttribute, 24315, "illegal attribute type"},
    {Ora::ServiceNotInitialized, 24324, "service handle not initialized"},
    {Ora::NoDescriptor, 24334, "no descriptor for this position"},
    {Ora::NotPrepared, 24337, "statement handle not prepared"},
    {Ora::NotExecuted, 24338, "statement handle not executed"},
    {Ora::IllegalLobParameter, 24801, "illegal parameter value in OCI lob function"},
    {Ora::AccountLocked, 28000, "the account is locked"},
    {Ora::LockWaitTimedOut, 30006, "resource busy; acquire with WAIT timeout expired"},
    {Ora::DistinctNotAllowed, 30482, "DISTINCT option not allowed for this function"},
    {Ora::OrderByNotAllowed, 30487, "ORDER BY not allowed here"},
    {Ora::OnClauseColumnUpdated, 38104, "Columns referenced in the ON Clause cannot be updated: %s"},
};

// Runs in the compiler through the static_assert below, so a misplaced row stops the build instead
// of giving an error the number and text of its neighbour.
constexpr bool inNameOrder()
{
    // Casting the index to a name works as a comparison because the names are expected to count up
    // from 0 without gaps; a gap would make the check fail from that row on.
    for (size_t i = 0; i < std::size(errors); ++i)
        if (errors[i].name != Ora(i))
            return false;
    // The loop alone would accept a table that ends too early, since it looks only at rows that
    // exist. The size is therefore compared with the last name. When a name is added at the end of
    // the enumeration, it has to replace OnClauseColumnUpdated here, or its row is either refused
    // or not asked for.
    return std::size(errors) == size_t(Ora::OnClauseColumnUpdated) + 1;
}
static_assert(inNameOrder(), "one entry per name, in the order of the names");

// Constant-time lookup by position, relying on the check above. `name` must be one of the
// enumerators, as a value cast from elsewhere could index past the table. The reference stays
// valid for the whole run, because the table is static.
const Entry &entry(Ora name) { return errors[size_t(name)]; }

}  // namespace

sb4 oraCode(Ora name) { return entry(name).code; }

// Details replace the "%s" marks from left to right and are copied into the text, so the views
// need to live only until the call returns. Punctuation around a detail comes from the wording or
// from the caller: CannotInsertNull brings its own parentheses, while UniqueConstraint has none
// and shows the detail exactly as given.
OraError oraError(Ora name, std::initializer_list<std::string_view> details)
{
    const Entry &e = entry(name);
    char prefix[16];
    // Pads the number to five digits, as Oracle prints it: 1 becomes "ORA-00001: " and 12154
    // becomes "ORA-12154: ". The longest number in the table has five digits, so prefix and
    // terminator take 12 of the 16 bytes.
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", e.code);
    std::string text = prefix;
    const std::string_view wording = e.wording;
    auto detail = details.begin();
    // Walks the wording, not the growing result, so a "%s" inside a detail is kept as plain text
    // and does not use up the next detail.
    for (size_t i = 0; i < wording.size(); ++i) {
        // At the last character substr yields a single character, which cannot match, so no
        // separate bounds test is needed.
        if (wording.substr(i, 2) == "%s") {
            // With fewer details than marks, the remaining marks become nothing:
            // SavepointNeverEstablished without a detail reads "savepoint '' never established".
            // Details beyond the last mark are ignored.
            if (detail != details.end())
                text += *detail++;
            // Steps over the "s"; the loop's own increment has passed the percent sign.
            ++i;
        } else {
            text += wording[i];
        }
    }
    return OraError{e.code, std::move(text), 0};
}

// Finds the name for a message given without its "ORA-" prefix. The comparison is exact, including
// case and spacing, so "no data found" gives NoDataFound but "No data found" gives nothing.
std::optional<Ora> oraByWording(std::string_view words)
{
    // Wordings with a "%s" are passed over even when the text equals them literally, since a real
    // message would carry a detail in that place. This also keeps the several rows that are only
    // "%s" from matching. Among equal fixed wordings the first row would win.
    for (const Entry &e : errors)
        if (words == e.wording && words.find("%s") == std::string_view::npos)
            return e.name;
    return std::nullopt;
}

// Throws the OraError by value and so does not return; a handler for OraError receives the same
// object that oraError would have returned.
void raise(Ora name, std::initializer_list<std::string_view> details) { throw oraError(name, details); }

}  // namespace oci
