#pragma once
// "Pregled Ugovora": the contracts with health institutions, with their unit, kind, institution
// and amount, narrowed by the field filter. It serves only as the pick of the contract window's
// "Izbor već unesenog ugovora".

#include "shell/PregledSFilterom.h"

class TPregledUgovoraForm : public TPregledSFilteromForm {
public:
    explicit TPregledUgovoraForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();
};

extern TPregledUgovoraForm *PregledUgovoraForm;

// The documents whose kind matches `vrsta` (LIKE); true on "Prihvati" with a contract shown, the
// key then the chosen one's dok_id. An empty list gives false and leaves the key as it was.
bool UgovorIzbor(const String &vrsta, double &kljuc);
