#pragma once
// The Oracle errors this client reports, by name. Each name has Oracle's number and wording in
// the one table of oraerror.cpp; code raises a name, never a number or a text of its own. A
// wording's "%s" takes the error's details in order (a constraint, a user, a feature); an entry
// whose wording is only "%s" carries the server's own words under Oracle's number.

#include "oci/oci.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace oci {

enum class Ora {
    UniqueConstraint,
    MaximumProcesses,
    ResourceBusy,
    Deadlock,
    InternalError,
    InternalErrorArguments,
    InvalidStatement,
    InvalidTableName,
    InvalidColumnName,
    InvalidCharacter,
    TooManyValues,
    InvalidOption,
    InconsistentDatatypes,
    TableOrViewMissing,
    NotEnoughValues,
    NameAlreadyUsed,
    IdentifierTooLong,
    InvalidPassword,
    InvalidPrivilege,
    InvalidCursor,
    FetchOutOfSequence,
    NotInSelectList,
    NotAllVariablesBound,
    NotLoggedOn,
    UserRequestedCancel,
    InvalidLogon,
    InsufficientPrivileges,
    RevokeNotGranted,
    StartupOrShutdown,
    IllegalVariable,
    NoCreateSession,
    SavepointNeverEstablished,
    CannotInsertNull,
    ValueTooLarge,
    NoDataFound,
    FetchedNull,
    FetchedTruncated,
    ExactFetchTooManyRows,
    NumericOverflow,
    SubqueryTooManyRows,
    PrecisionTooLarge,
    ColumnExists,
    ColumnNotEmptyForNewType,
    ColumnNotEmptyForLessPrecision,
    ValueTooBigForLength,
    ColumnAlreadyNotNull,
    ColumnCannotBecomeNull,
    PublicSynonymMissing,
    PrivateSynonymMissing,
    SetTransactionNotFirst,
    IntegerOverflow,
    ReadOnlyTransaction,
    DivisorIsZero,
    InvalidNumberFormat,
    InvalidNumber,
    VirtualColumn,
    MissingDoubleQuote,
    ZeroLengthIdentifier,
    UnterminatedString,
    MandatoryColumnOverRows,
    NotKeyPreserved,
    SetOperandColumns,
    SetOperandTypes,
    FormatCodeTwice,
    JulianPrecludesDayOfYear,
    YearTwice,
    HourTwice,
    MeridianConflict,
    EraConflict,
    MonthTwice,
    WeekdayTwice,
    Hh24PrecludesMeridian,
    SignedYearPrecludesEra,
    NotAnInputFormatCode,
    DateFormatNotRecognized,
    FormatEndsBeforeInput,
    YearConflictsWithJulian,
    MonthConflictsWithJulian,
    DayConflictsWithJulian,
    WeekdayConflictsWithJulian,
    HourConflictsWithSeconds,
    MinutesConflictWithSeconds,
    SecondsConflictWithSeconds,
    DateNotValidForMonth,
    InputTooShortForFormat,
    YearOutOfRange,
    NotAValidMonth,
    NotAValidWeekday,
    DayOfMonthOutOfRange,
    DayOfYearOutOfRange,
    Hour12OutOfRange,
    Hour24OutOfRange,
    MinutesOutOfRange,
    SecondsOutOfRange,
    SecondsInDayOutOfRange,
    JulianOutOfRange,
    MeridianRequired,
    EraRequired,
    NotNumeric,
    LiteralMismatch,
    NumberLengthMismatch,
    UserMissing,
    RoleMissing,
    UserNameConflict,
    RoleNameConflict,
    CascadeRequired,
    MissingUserOrRole,
    InvalidRoleName,
    ConstraintNameUsed,
    SequenceNotAllowed,
    CheckConstraint,
    ParentKeyNotFound,
    ChildRecordFound,
    CannotValidateCheck,
    CannotEnableNullsFound,
    CannotValidateParentKeys,
    CannotValidateDuplicateKeys,
    SessionsPerUser,
    CannotEnableConstraint,
    CannotDisableConstraint,
    PrimaryKeyMissing,
    ConstraintMissing,
    KeysReferenced,
    Unimplemented,
    EndOfFile,
    WouldBlock,
    NotConnected,
    UnsupportedDatatype,
    OutOfMemory,
    ObjectMissing,
    ServerObjectMissing,
    CurrvalNotDefined,
    CannotSerialize,
    CannotResolveService,
    CannotResolveServiceName,
    NoListener,
    ProtocolAdapter,
    InvalidNlsParameter,
    ApplicationError,
    NestedTooDeep,
    InvalidLobLocator,
    LobRowNotLocked,
    LobNotOpen,
    LobAlreadyOpen,
    TrimTooLong,
    IllegalAttribute,
    ServiceNotInitialized,
    NoDescriptor,
    NotPrepared,
    NotExecuted,
    IllegalLobParameter,
    AccountLocked,
    LockWaitTimedOut,
    DistinctNotAllowed,
    OrderByNotAllowed,
    OnClauseColumnUpdated,
};

// An Oracle error on its way to the caller's error handle.
struct OraError {
    sb4 code = 0;
    std::string text;  // "ORA-nnnnn: ..."
    ub2 offset = 0;    // parse-error offset in the statement text, when known
};

// Oracle's number for the error.
sb4 oraCode(Ora name);

// The error with its wording's "%s" filled with `details` in order.
OraError oraError(Ora name, std::initializer_list<std::string_view> details = {});

// The error whose wording (one without details) is `words`: what the server's library raises in
// Oracle's own words (the errors of TO_DATE and TO_CHAR).
std::optional<Ora> oraByWording(std::string_view words);

// Throws oraError(name, details).
[[noreturn]] void raise(Ora name, std::initializer_list<std::string_view> details = {});

}  // namespace oci
