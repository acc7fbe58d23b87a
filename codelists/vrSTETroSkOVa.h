#pragma once
// The code list "Vrste Troskova" (table vrstetroskova).

#include "codelists/Sifarnik.h"

class TVrsteTroskovaForm : public TSifarnikForm {
public:
    explicit TVrsteTroskovaForm(TComponent *AOwner);
    ~TVrsteTroskovaForm() override;
    static const TOpisSifarnika &OpisListe();

protected:
    String PorukaDuplikata() const override;
};

extern TVrsteTroskovaForm *VrsteTroskovaForm;

bool VrsteTroskovaAzuriranje();
bool VrsteTroskovaIzbor(int &trov_id, String &trov_opis_b, String &trov_opis_h, TDateTime &sysdatum);
