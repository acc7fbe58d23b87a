#pragma once
// The key change and deletion tool: the schema owner picks a table from the list, then changes
// the value of its key (mode "PROMJENA") or deletes a record with the rows that refer to it
// (mode "BRISANJE"). The main window opens it modally after setting the column label, the mode
// and the caption; it frees itself when closed.

#include "platform/ui/form.h"

class TButton;
class TEdit;
class TIsticanjeFokusa;
class TLabel;
class TListBox;
class TPanel;
struct TTabelaKljuca;

class TPromjIDForm : public TForm {
public:
    explicit TPromjIDForm(TComponent *AOwner);

    // Choosing the table.
    TPanel *pnlTabela;
    TLabel *Label1;
    TListBox *lboxNazivKolone;
    TButton *btnPrihvatiTabelu;
    TButton *btnPonistiTabelu;
    // Changing a key.
    TPanel *pnlVrijednosti;
    TLabel *lblTabelaPromjene;
    TLabel *lblStaraVrijednost;
    TEdit *editStaraVrijednost;
    TLabel *lblNovaVrijednost;
    TEdit *editNovaVrijednost;
    TButton *btnPrihvatiPromjenu;
    TButton *btnPonistiPromjenu;
    // Deleting a record.
    TPanel *pnlBrisanje;
    TLabel *lblTabelaBrisanja;
    TLabel *lblPodatakZaBrisanje;
    TEdit *editPodatakZaBrisanje;
    TButton *btnPrihvatiBrisanje;
    TButton *btnPonistiBrisanje;
    TIsticanjeFokusa *Isticanje;

    String ModPromjene;  // "PROMJENA" or "BRISANJE"
    // The chosen table and its key column; none before a table is chosen.
    const TTabelaKljuca *Tabela = nullptr;
    String KolonaKljuca;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void lboxNazivKoloneClick(TObject *Sender);
    void btnPrihvatiTabeluClick(TObject *Sender);
    void editVrijednostChange(TObject *Sender);
    void btnPrihvatiPromjenuClick(TObject *Sender);
    void btnPrihvatiBrisanjeClick(TObject *Sender);
    void btnPonistiClick(TObject *Sender);

private:
    void prikaziPanel(TPanel *panel);
    String FNaslov;  // the caption the opener gave, before a table is appended
};
