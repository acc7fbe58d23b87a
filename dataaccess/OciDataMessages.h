/*
 * Holds the message texts that the data access code passes to its error-raising helpers. The
 * number in a constant's name is repeated in its text, followed by a tag that groups related
 * messages. A text with [%s] is raised through a formatting call that needs one argument per
 * placeholder, in the order they appear. As inline constexpr pointers, the constants can be
 * included in many source files without clashing at link time.
 */
#pragma once
// The messages of the row buffer, the data sets, their parameters, queries and procedures.

inline constexpr const char *SNOE51 = "NOE51/DEADCRS - OCI kursor mora bit zatvoren";
inline constexpr const char *SNOE52 = "NOE52/DEADCRS - Neispravan broj zapisa";
inline constexpr const char *SNOE53 = "NOE53/DEADCRS - Pogresno definisana pozicija varijable";
// The text has letters outside ASCII in a narrow literal, so its bytes depend on the encoding the
// compiler is set to use.
inline constexpr const char *SNOE55 =
    "NOE55/DEADCRS - Ne može se brisati/editovati [rsEmpty, rsNew*Applyed, rsWorkBuff] buffer";
inline constexpr const char *SNOE56 = "NOE56/DEADCRS - Pogrešan bookmark";
inline constexpr const char *SNOE57 = "NOE57/DEADCRS - Apply of cached updates failed";
inline constexpr const char *SNOE58 = "NOE58/DEADCRS - Cannot recurse apply cached updates";
inline constexpr const char *SNOE59 = "NOE59/DEADCRS - To apply updates need callback";
inline constexpr const char *SNOE60 = "NOE60/DEADCRS - OCI kursor mora biti dvosmjeran";
inline constexpr const char *SNOE61 =
    "NOE61/DEADCRS - Cannot use cached updates for OCI cursor with BLOB define variables";
inline constexpr const char *SNOE80 = "NOE80/PAR - Parametru ne može biti pridružena vrijednost";
inline constexpr const char *SNOE81 = "NOE81/PAR - For complex type params use specific methods";
inline constexpr const char *SNOE82 = "NOE82/PAR - Macro [%s] nije pronađen";
inline constexpr const char *SNOE83 = "NOE83/PAR - Parametru ne može biti pridružena vrijednost po referenci";
inline constexpr const char *SNOE104 = "NOE104/Q - Can not describe select list for a statement without rowset";
// TOCIFetchParams raises it from each bound check, with the property's name as the argument.
inline constexpr const char *SNOE107 = "NOE107/FP - Invalid fetch parameter [%s] value";
inline constexpr const char *SNOE110 = "NOE110/DS - Tabela nije u modu za ispravke";
// TOCIDataSet::CreateBlobStream raises it when no stream class serves the column's type.
inline constexpr const char *SNOE120 = "NOE120/BLOB - BLOB field [%s] readonly";
inline constexpr const char *SNOE121 = "NOE121/BLOB - TOCILongStream can't be used for field [%s]";
inline constexpr const char *SNOE122 = "NOE122/BLOB - TOCILobStream can't be used for field [%s]";
inline constexpr const char *SNOE127 = "NOE127/Q - Can not call Open for a statement without rowset";
inline constexpr const char *SNOE128 = "NOE128/Q - Can not call ExecSQL for statement with rowset";
inline constexpr const char *SNOE130 = "NOE130/SP - [%s] is not a callable PL/SQL object";
inline constexpr const char *SNOE131 = "NOE131/SP - PL/SQL object name is empty";
inline constexpr const char *SNOE132 = "NOE132/SP - Remote PL/SQL objects not supported (use TOCIQuery)";
inline constexpr const char *SNOE133 = "NOE133/SP - Cannot parse PL/SQL objects name";
// Takes two arguments: the procedure first, then the package.
inline constexpr const char *SNOE134 = "NOE134/SP - [%s] is not a proc of package [%s]";
inline constexpr const char *SNOE135 =
    "NOE135/SP - Parameter with type TABLE OF BOOLEAN/RECORD not supported (use TOCIQuery)";
