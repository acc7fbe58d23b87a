#pragma once
// "Pregled uplata doprinosa": the contribution payments of the bank statements (items of kind
// "AA"), searched by statement number, day or period, the fund's account, the payer, the
// payer's account, the revenue kind and the municipality. The search part starts collapsed to
// the statement number, which then shows the current row's; expanding it empties the number
// for typing, collapsing it reads the list again. From the menu the window is modal with
// "Izlaz"; the RAS statements pick a statement through it.

#include "shell/PretragaZaIzbor.h"

class TOCIQuery;
class TRadioButton;

class TPregledUplDoprForm : public TPretragaZaIzborForm {
public:
    explicit TPregledUplDoprForm(TComponent *AOwner);
    static const TOpisPretrage &OpisPretrage();

    // QueryPregUplDopr's lines followed by the nine conditions, each void while its box is.
    TOCIQuery *QuerySearchUD;
    TDataSource *DSSearch;
    // All payments, until a search.
    TDataSource *DSUplate;
    TRadioButton *RadioButton1;  // "Za dan "
    TRadioButton *RadioButton2;  // "Za period"
    TBitBtn *BitBtnPonisti;

    // Closes both lists and shows all payments, read anew when the session is connected.
    void PrikaziSveUplate();

    void FormCreate(TObject *Sender) override;
    void PretraziTabelu(int kolona) override;
    void RadioButton1Click(TObject *Sender);
    void RadioButton2Click(TObject *Sender);
    void BitBtnPonistiClick(TObject *Sender);
    void spbtnSakrijSearchClick(TObject *Sender) override;
};

extern TPregledUplDoprForm *PregledUplDoprForm;

// The window from the menu, modal; freed when it closes.
void PrikaziUplateDoprinosa();
// The pick of the RAS statements: true, with the statement of the row the grid shows (all
// payments or the search's), on "Prihvati"; false on "Poništi" or closing.
bool UplateDoprinosaIzbor(double &izv_id);
