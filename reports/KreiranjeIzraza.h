#pragma once
// "Izraz": the editor of one SQL expression or condition of a report query. The author types
// and inserts operators and functions from two trees (with placeholders for their arguments),
// special characters, brackets and quotes, the report's fields and its parameters.

#include "platform/ui/form.h"

class TComboBox;
class TEdit;
class TIsticanjeFokusa;
class TSpeedButton;
class TTreeView;

class TKreiranjeIzrazaForm : public TForm {
public:
    explicit TKreiranjeIzrazaForm(TComponent *AOwner);

    TEdit *editIzraz;
    TTreeView *tvOperator;
    TTreeView *tvFunkcija;
    TSpeedButton *spbtnDodajoperator;
    TSpeedButton *spbtnDodajfunkciju;
    TComboBox *cboxPolja;
    TComboBox *cboxParam;
    TSpeedButton *spbtnDodajpolje;
    TSpeedButton *spbtnDodajparametar;
    TSpeedButton *spbtnReset;
    TSpeedButton *spbtnObrisi;

    // The expression it started from, for "Vrati polazni sadržaj".
    String PolazniIzraz;

    void DodajOperator();
    void DodajFunkciju();
    void DodajZnak(const String &znak);
    // Tag 1 "(  )", 2 apostrophes, 3 double quotes.
    void DodajZagrade(int tag);
    void DodajPolje();
    void DodajParametar();

private:
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    TIsticanjeFokusa *isticanje_ = nullptr;
    bool kursorNaKraj_ = false;
};

// The builder on Izraz, with the lines of Polja and Parametri to insert; Rezultat is the edited
// text after "Prihvati", Izraz otherwise.
void EditExpression(const String &Izraz, const String &Polja, const String &Parametri, String &Rezultat);
