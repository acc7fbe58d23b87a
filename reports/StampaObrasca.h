#pragma once
// Printing a form from its window: the report made once per window, printed afresh each time
// into its preview, which opens maximised. A unit of its own, since the report engine's printer
// set-up and the program's forms name different things alike.

class TComponent;
class TRepDataPipeline;
class TRepReport;
struct TOpisObrasca;

// The agreement form of the description over the pipeline, with the institution and wording of
// the settings, named `ime`, its preview at the whole page.
TRepReport *NoviIzvjestajObrasca(TComponent *owner, const TOpisObrasca &opis, TRepDataPipeline *pipeline,
                                 const char *ime);
// The preview of the report opens maximised, at the whole page or at 100 %.
void MaksimiziranPregled(TRepReport *report, bool cijelaStrana);
// Prints the report into its preview; the pages of an earlier print are of other rows.
void StampajObrazac(TRepReport *report);
