#pragma once
// The code list "Dijagnoze (bolesti)" (table bolesti): every diagnosis belongs to a disease
// group. The list narrows to one group through a pair of group choosers (one per language),
// the entry panel names the group typed into it and picks it from the groups' list, and the
// check tests the code's form and the group's existence.
//
// The family's DataSource1 is this window's list of diagnoses; the active groups, which the
// choosers offer and the check searches, have their own source.

#include "codelists/Sifarnik.h"

class TDBLookupComboBox;

class TDijagnozeForm : public TSifarnikForm {
public:
    explicit TDijagnozeForm(TComponent *AOwner);
    ~TDijagnozeForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
    // The active groups are read afresh with the diagnoses.
    static void OtvoriZaAzuriranje(const TOpisSifarnika &opis);
    static void OtvoriZaIzbor(const TOpisSifarnika &opis);

    TDataSource *DataSourceGrupe;      // DMNomenkl->QueryGrupeBolesti, the active groups
    TDataSource *DataSourceGrBolesti;  // DMNomenkl->QueryGRBolIzbor, the typed group
    TPanel *GrupaPanel;
    TLabel *LabelGrupaBosanski;
    TDBLookupComboBox *DBLookupComboBox1;
    TLabel *LabelGrupaHrvatski;
    TDBLookupComboBox *DBLookupComboBox2;
    TDBEdit *GrupaSearchEdBox;
    TDBEdit *OpsegBosEdBox;
    TDBEdit *GrupaEdBox;
    TSpeedButton *SpeedButton1;
    TDBEdit *GrupaEdit;
    TDBEdit *OpsegEdit;

    // A group chosen in either chooser: the other follows and the list shows that group's
    // diagnoses, inactive ones too.
    void DBLookupComboBox1Click(TObject *Sender);
    void DBLookupComboBox2Click(TObject *Sender);
    // Every change of the group code, scrolling included, looks the group up.
    void GrupaEdBoxChange(TObject *Sender);
    // The group pick of the row being edited.
    void SpeedButton1Click(TObject *Sender);

protected:
    // The code has 3 or 5 characters, a group given is an active one (its code begins with the
    // typed text, case ignored), both names are given.
    bool ProvjeraListe() override;
    // Editing a diagnosis focuses its group.
    TDBEdit *FokusPriIzmjeni() override { return GrupaEdBox; }

private:
    void izaberiGrupu(TDBLookupComboBox *drugi);
    // Both choosers on the current active group.
    void pokaziGrupu();
};

extern TDijagnozeForm *DijagnozeForm;

// Unlike the other lists, MAINTAIN says why it opens nothing.
bool DijagnozeAzuriranje();
// An inactive diagnosis accepted is refused with a message.
bool DijagnozeIzbor(String &bol_id, String &bol_naziv_b, String &bol_naziv_h, TDateTime &sysdatum);
