#pragma once
// The save of a payer's record in the payer windows, inside the caller's transaction.

class TDataSet;

// Posts the edited or new payer with its writer and time when something was typed, setting
// `upisan` once the row reached the database, then journals each changed field of an existing
// payer; `upisan` stays false, with nothing written, for a record left as it was. A payer's
// journal rows carry its registration number; a foreign institution's registration number is
// its number, and its journal rows carry none.
enum class TBrojPrijave { IzSloga, JeBrojKrankKase };
void SnimiObveznika(TDataSet *d, TBrojPrijave brojPrijave, bool &upisan);
