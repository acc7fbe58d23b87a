#pragma once
// The messages of the expression engine (parser, typing and the function library), as the
// layer's string table gives them. "%s" in the parser's messages is the offending token between
// single quotes, or SExprNothing at the end of the text.

inline constexpr const char *SExprNothing = "nothing";
inline constexpr const char *SExprUnterminatedFieldName = "Unterminated field name";
inline constexpr const char *SExprUnterminatedString = "Unterminated string constant";
inline constexpr const char *SExprInvalidChar = "Invalid filter expression character: '%s'";
inline constexpr const char *SExprKeywordMisuse = "Nepravilna upotreba ključnih riječi";
inline constexpr const char *SExprLParenExpected = "'(' je očekivan ali je %s pronađen";
inline constexpr const char *SExprEmptyInList = "IN predicate list may not be empty";
inline constexpr const char *SExprRParenOrCommaExpected = "')' or ',' je očekivan ali je %s pronađen";
inline constexpr const char *SExprRParenExpected = "')' expected but %s found";
inline constexpr const char *SExprExpected = "Expression expected but %s found";
inline constexpr const char *SExprNoArithmetic = "Arithmetic in filter expressions not supported";
inline constexpr const char *SExprAggregateMix = "Operation cannot mix aggregate value with record-varying value";
inline constexpr const char *SExprTypeMismatch = "Type mismatch in expression";
inline constexpr const char *SExprTermination = "Filter expression incorrectly terminated";
inline constexpr const char *SExprNotAggregate = "Expression is not an aggregate expression";
inline constexpr const char *SExprNoAggregates = "Aggregate expressions not allowed in filters";
inline constexpr const char *SExprIncorrectlyFormed = "Incorrectly formed filter expression";
inline constexpr const char *SExprAggregatesNotReady = "Aggregate functions jet not ready !";
