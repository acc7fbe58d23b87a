#pragma once
// A save the server refused: a duplicate key is told in the window's own words, any other
// refusal goes to the Oracle error dialog, never swallowed, for the clerk would believe the row
// saved. The row stays as typed, so that the clerk can correct it and save again.

class EOCINativeError;
class String;
class TDataSet;

// The server refused a row whose key is taken.
bool DupliKljuc(const EOCINativeError &e);

// `slog`, when given, gets the error line of any other refusal; without it the data set's
// post-error handler has written one already.
void PrikaziOdbijenoSnimanje(const EOCINativeError &e, const String &porukaDuplikata, TDataSet *slog = nullptr);
