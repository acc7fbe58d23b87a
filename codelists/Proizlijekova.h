#pragma once
// The code list "Šifarnik Proizvođača Lijekova" (table proizlijekova).

#include "codelists/Sifarnik.h"

class TProizlijekovaForm : public TSifarnikForm {
public:
    explicit TProizlijekovaForm(TComponent *AOwner);
    ~TProizlijekovaForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

protected:
    // The input controls stay editable while browsing.
    void UnosPriPregledu() override { OmoguciUredjivanje(this, DataSource1); }
};

extern TProizlijekovaForm *ProizlijekovaForm;

bool ProizvodjaciLijekovaAzuriranje();
bool ProizvodjaciLijekovaIzbor(int &pro_id, String &pro_naziv, TDateTime &sysdatum);
