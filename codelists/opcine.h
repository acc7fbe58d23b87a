#pragma once
// The code list "Opcine" (table opcine): every municipality belongs to a canton, picked from
// the cantons' list and shown by name.

#include "codelists/Sifarnik.h"

class TopcineForm : public TSifarnikForm {
public:
    explicit TopcineForm(TComponent *AOwner);
    ~TopcineForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

    TDBEdit *Kanton_SifraEdBox;
    TSpeedButton *SpeedButton1;
    TDataSource *DataSourceImeKantona;  // DMNomenkl->QueryImeKantona
    TDBEdit *NazivKantonaEdBox;

    // Every change of the canton code, scrolling included, looks its name up.
    void Kanton_SifraEdBoxChange(TObject *Sender);
    // The canton pick of the row being edited.
    void Button5Click(TObject *Sender);

protected:
    // The canton must be an active one: its name was found.
    bool ProvjeraListe() override;
};

extern TopcineForm *opcineForm;

bool OpcineAzuriranje();
// PICK lists the municipalities canton by canton, and so does every window of the list after it.
bool OpcineIzbor(String &opc_id, String &opc_naziv, String &kantoni_kan_id, String &kan_naziv, TDateTime &sysdatum);
