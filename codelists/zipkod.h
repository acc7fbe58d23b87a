#pragma once
// The code list "Zip kodovi " (table zip): the places with their postal numbers, each in a
// municipality picked from the municipalities' list and shown by name. The row's code is the
// family's SifraEdBox, here the component "IDEdBox"; the component "SifraEdBox" is the postal
// number.

#include "codelists/Sifarnik.h"

class TDBCheckBox;

class TZipForm : public TSifarnikForm {
public:
    explicit TZipForm(TComponent *AOwner);
    ~TZipForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

    TDBEdit *Opcina_SifraEdBox;
    TSpeedButton *SpeedButton1;
    TDataSource *DataSourceImeOpcine;  // DMNomenkl->QueryImeOpcine
    TDBEdit *NazivOpcineEdBox;
    TDBCheckBox *DBCheckDolmark;

    // Every change of the municipality code, scrolling included, looks its name up.
    void Opcina_SifraEdBoxChange(TObject *Sender);
    // The municipality pick of the row being edited.
    void SpeedButton1Click(TObject *Sender);

protected:
    // The municipality must be an active one: its name was found.
    bool ProvjeraListe() override;
    // Editing a place focuses its postal number.
    TDBEdit *FokusPriIzmjeni() override;
};

extern TZipForm *ZipForm;

bool ZipKodoviAzuriranje();
// PICK lists the places of the entity first, and so does every window of the list after it.
bool ZipKodoviIzbor(int &ZIP_id, String &zip_kod, String &zip_posta, String &opcine_opc_id, String &opc_naziv,
                    TDateTime &sysdatum);
