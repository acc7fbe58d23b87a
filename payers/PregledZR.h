#pragma once
// "Pregled stanja žiro računa": the items of the fund's bank statements, all of them or those of
// one kind of client (health institutions, payers, organisational units, other clients, insured
// persons), narrowed by one field on the client. From the menu it is a window of its own that
// "Izlaz" closes; the typed-in statements pick a statement through it.

#include "shell/PregledSFilterom.h"

class TComboBox;

class TPregledZRForm : public TPregledSFilteromForm {
public:
    explicit TPregledZRForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();

    TPanel *PanelVrsta;
    TComboBox *CBVrstaKomitenta;

    // Shows the data set: the grid's, closed, unfiltered and opened.
    void PrikaziSkup(TOCIQuery *skup);
    // "Prikazi sve": the items of every kind.
    void PrikaziSve();

    void FormCreate(TObject *Sender) override;
    void CBVrstaKomitentaChange(TObject *Sender);

private:
    // By the entries of CBVrstaKomitenta: the modules' data sets, or copies of them in a window
    // opened while another one shows them, so that neither disturbs the other's rows.
    std::vector<TOCIQuery *> skupovi_;
};

extern TPregledZRForm *PregledZRForm;

// The pick of the typed-in statements: every item; true, with the statement of the chosen row,
// on "Prihvati"; false on "Poništi" or closing. The window is freed afterwards.
bool IzvodIzbor(double &izv_id);
