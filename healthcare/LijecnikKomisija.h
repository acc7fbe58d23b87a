#pragma once
// "Ljekari i komisije": the memberships of persons (doctors mostly) in doctors' commissions, a
// modal window over DMLijecnici's table, opened by PrikaziClanoveKomisija from the commissions'
// and the doctors' windows, on a new membership of the commission or person they hand over. The
// commission is shown by its description, the member by the name of the insured person or active
// doctor with the personal number; a person with a membership current today in a commission is
// not entered into it again. The list can be narrowed by one field.

#include "healthcare/MaticniProzor.h"

#include <memory>

class TDBGrid;
class TDBDateEdit;
class TDBEdit;
class TDataSource;
class TEdit;
class TFilterPoPolju;
class TPanel;
class TSpeedButton;

class TLijecnikKomisijaForm : public TMaticniProzor {
public:
    explicit TLijecnikKomisijaForm(TComponent *AOwner);
    ~TLijecnikKomisijaForm() override;

    TDataSource *DSLijecnikKomisija;
    TDataSource *DSBrojSlogova;
    TDBEdit *dbeKomisija;
    TSpeedButton *spbtnKomisija;
    TEdit *editOpisKomisije;
    TDBEdit *dbeJMBG;
    TSpeedButton *spbtnJMBG;
    TDBEdit *dbeNazivClana;
    TDBDateEdit *dbdePocetak;
    TSpeedButton *spbtnPocetak;
    TDBDateEdit *dbdeKraj;
    TSpeedButton *spbtnKraj;
    TPanel *PretragaPanel;
    TDBGrid *DBGrid1;

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void DSLijecnikKomisijaStateChange(TObject *Sender);
    // The membership's checks, a membership current today first; false after the first failure.
    bool CheckFields();
    void dbeKomisijaChange(TObject *Sender);
    void dbeJMBGChange(TObject *Sender);
    void spbtnKomisijaClick(TObject *Sender);
    void spbtnJMBGClick(TObject *Sender);
    void editVrijednostKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);

    TFilterPoPolju &Filter() { return *filter_; }

private:
    bool clanOdranije();
    void izaberiDatum(TDBDateEdit *edit);

    std::unique_ptr<TFilterPoPolju> filter_;
};

// Shows the memberships modally on a new membership of the person or of the commission (either
// may be empty), and frees the window when it closes; always true.
bool PrikaziClanoveKomisija(const String &jmbg, const String &komisija);
