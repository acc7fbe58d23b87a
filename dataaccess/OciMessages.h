/*
 * Supplies the texts of the data-access layer's errors and of the expression engine as
 * compile-time strings, shared by the including sources as inline constants. The placeholders are
 * filled by position, so a caller must pass as many arguments as the text has, in the same order
 * and of the matching kind. The number at the start of a text repeats the one in its constant's
 * name, and both must change together. Several texts hold letters outside ASCII, so the encoding
 * of this header must be kept when it is saved.
 */
#pragma once
// The layer's own messages: "NOE", the number, "/", the area, " - " and the text.

inline constexpr const char *SNOE1 = "NOE1/INIT - OCI nije pravilno instaliran na ovom računaru";
// The argument is the version found, shown between the brackets; the required version is fixed in
// the text and has to be edited here if the requirement changes.
inline constexpr const char *SNOE2 = "NOE2/INIT - OCI verzija [%s]. ROVOR8 zahtjeva verziju 8.0.3 ili noviju";
// The argument is the detail of the load failure and ends the message, so it needs no punctuation
// of its own.
inline constexpr const char *SNOE3 = "NOE3/INIT - Greška kod učitavanja OCI dll. %s";
inline constexpr const char *SNOE4 = "NOE4/VAR - Index izvan opsega matrice";
inline constexpr const char *SNOE5 = "NOE5/VAR - Loša ili nedefinirana veličina vrijednosti varijable";
inline constexpr const char *SNOE6 = "NOE6/VAR - Loša ili nedefinirana veličina matrice (variable array length)";
// Takes the variable's name first and its type as a number second; swapped arguments would not
// match %s and %d.
inline constexpr const char *SNOE7 = "NOE7/VAR - Loša ili nedefinirana varijabla [%s]  tipa %d";
inline constexpr const char *SNOE8 = "NOE8/VAR - Nepodržan tip varijable";
inline constexpr const char *SNOE10 = "NOE10/VAR - Podatak prevelik za varijablu";
// The trailing space belongs to the text, so anything appended needs no separator.
inline constexpr const char *SNOE11 = "NOE11/VAR - Varijabla zahtjeva pripremljenu naredbu ";
inline constexpr const char *SNOE12 = "NOE12/VAR - Loš ili nedefiniran tip parametra za varijablu";
inline constexpr const char *SNOE13 = "NOE13/STMT - Piece wise operation for unknown variable";
inline constexpr const char *SNOE14 = "NOE14/STMT - Piece wise operation for invalid variable";
inline constexpr const char *SNOE15 = "NOE15/INIT - Entry point [%s] not found in OCI DLL ";
// The first number is the limit and the second the actual length: 64 and 70 give "Maximum length
// (64) of GTRID exceeded - 70". The next two messages take their arguments in the same order.
inline constexpr const char *SNOE18 = "NOE18/TX - Maximum length (%d) of GTRID exceeded - %d";
inline constexpr const char *SNOE19 = "NOE19/TX - Maximum length (%d) of BQUAL exceeded - %d";
inline constexpr const char *SNOE20 = "NOE20/TX - Maksimalna veličina (%d) imena transakcije prekoračena - %d";
inline constexpr const char *SNOE100 = "NOE100/DB - Baza podataka mora biti aktivna";
inline constexpr const char *SNOE101 = "NOE101/DB - Baza podataka mora biti zatvorena";
// The argument is the number of connection attempts made, not an error code.
inline constexpr const char *SNOE102 = "NOE102/DB -I nakon %d pokušaja nije uspjelo spajanje na ORACLE bazu podataka";
inline constexpr const char *SNOE103 = "NOE103/DB - Baza podataka [%s] je nepoznata";
inline constexpr const char *SNOE136 = "NOE136/TX - Transakcija mora bit zatvorena (neaktivna)";
// Both arguments are database names of the same kind, so a swapped pair still formats without
// complaint.
inline constexpr const char *SNOE137 = "NOE137/TX - Neodgovarajuće ime baze podataka - [%s] i [%s]";
inline constexpr const char *SNOE138 = "NOE138/TX - For Suspend transaction must be started explicitly";
inline constexpr const char *SNOE139 = "NOE139/TX - Can't connect other TM because current have active transaction";

// The messages of the expression engine (parser, typing and the function library), as the
// layer's string table gives them. "%s" in the parser's messages is the offending token between
// single quotes, or SExprNothing at the end of the text.

inline constexpr const char *SExprNothing = "nothing";
inline constexpr const char *SExprUnterminatedFieldName = "Unterminated field name";
inline constexpr const char *SExprUnterminatedString = "Unterminated string constant";
// The quotes are part of this text, so the character is passed bare; a token already quoted would
// appear in doubled quotes.
inline constexpr const char *SExprInvalidChar = "Invalid filter expression character: '%s'";
inline constexpr const char *SExprKeywordMisuse = "Nepravilna upotreba ključnih riječi";
// Here the quotes come with the argument: a found ")" is passed as ')' with its quotes, while the
// end of the text is passed as the bare word of SExprNothing.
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
// The argument is the permitted depth, not the depth that was reached.
inline constexpr const char *SExprTooDeep = "Expression nested deeper than %d levels";
inline constexpr const char *SExprAggregatesNotReady = "Aggregate functions jet not ready !";

// Writes, update SQL, constraints and default values.
inline constexpr const char *SNOE112 = "NOE112/DS - Found uncompiled expression. Reopen dataset";
// The argument closes the sentence with the reason or the constraint's own text. The texts from
// here to SNOE118 follow the same pattern, each with one trailing %s.
inline constexpr const char *SNOE113 = "NOE113/DS - Compilation of record constraint failed. %s";
inline constexpr const char *SNOE114 = "NOE114/DS - Compilation of field constraint failed. %s";
inline constexpr const char *SNOE115 = "NOE115/DS - Compilation of field default value failed. %s";
inline constexpr const char *SNOE116 = "NOE116/DS - Slog ne udovoljava postavljenom ograničenju/pravilu. %s";
inline constexpr const char *SNOE117 = "NOE117/DS - Polje ne udovoljava postavljenom ograničenju/pravilu. %s";
inline constexpr const char *SNOE118 = "NOE118/DS - Neispravna predodređena (ponuđena) vrijednost za polje . %s";
inline constexpr const char *SNOE129 = "NOE129/Q - Osvježavanje podataka nije moguće. Nisu definirana indeksna polja";
inline constexpr const char *SNOE140 = "NOE140/UPD - Can not change property, when updates pending";
// The argument names the kind of command and stands in the middle of the sentence, so it has to
// read as a single word or short phrase.
inline constexpr const char *SNOE170 = "NOE170/UPS - Generisanje %s komande nije moguće za dati skup podataka";
inline constexpr const char *SNOE171 = "NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik";
inline constexpr const char *SNOE172 = "NOE172/UPS - Slog je u međuvremenu promijenio drugi korisnik";
inline constexpr const char *SNOE173 = "NOE173/UPS - Zapis je zaključao drugi korisnik";
inline constexpr const char *SNOE174 = "NOE174/UPS - SQL naredba (upit) za komandu osvježavanja";
