#pragma once
// The few query operations the code-list windows need beyond those of a data set. They live
// apart from the window code because the data-access and the user-interface headers cannot
// meet in one unit (both name the screen cursors).

#include "platform/core/ansistring.h"

class TDataSet;
class TOCIQuery;

TDataSet *SkupPodataka(TOCIQuery *query);
// Replaces the query's SQL text (the query must be closed).
void ZamijeniTekstUpita(TOCIQuery *query, const String &sql);
