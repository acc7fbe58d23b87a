#pragma once
// The rows the registrations of persons abroad create on the way: a foreign insurance
// institution, written as a payer, and a holder insured abroad.

class TDataSet;

// A new foreign institution, over the family's defaults of a payer: a payer of kind "IOS" in
// the activity of insurance, of no country yet, paying no contributions here.
void NovaKrankKasa(TDataSet *obveznik);

// A new holder insured abroad, over the family's defaults of a person: of no citizenship yet,
// of status 4.
void NoviInoNosilac(TDataSet *nosilac);
