#pragma once
// The runner's tests' database: the indicator tests' session (OPERATER on the "reports" copy) with
// the rows of stampanje.sql, and the code lists' module that the parameter picks read.

class TStampanjeForm;

namespace stampdb {

// Once per process.
void spoji();
// The operator OPERATER at the cantonal level in unit 99900 of the probe canton, in Bosnian.
void postaviJedinicu();
// The open runner window; none when there is none.
TStampanjeForm *otvoreniIzvjestaj();

}  // namespace stampdb
