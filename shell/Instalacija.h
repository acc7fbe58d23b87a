#pragma once
// The first-run settings form: the organisational units, the database server and the shared
// folders, written once to the registry.

#include "dataaccess/OciQuery.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "shell/IsticanjeFokusa.h"

class TInstalForm : public TForm {
public:
    explicit TInstalForm(TComponent *AOwner);

    TPageControl *PageControl1;
    TTabSheet *tsInfo, *tsOrgJedinice, *tsServer;
    TMemo *memoInfo;
    TEdit *editOpcSifra, *editKanSifra, *editFedSifra;
    TEdit *editOpcNaziv, *editKanNaziv, *editFedNaziv;
    TSpeedButton *spbtnOpcina, *spbtnKanton, *spbtnFederacija;
    TLabel *lblNivo;
    TEdit *editServer, *editIzvjestajiHome, *editEksportiHome, *editImportiHome, *editBazniDir;
    TEdit *editIzvjestajiHomePuniNaziv, *editEksportiHomePuniNaziv, *editImportiHomePuniNaziv;
    TPanel *OKCancelPanel;
    TButton *btnOK, *btnCancel;
    TOCIQuery *OrgJedNazivQuery;
    TIsticanjeFokusa *Isticanje;

    bool ZapisiVrijednostiURegistry();
    void AzurirajLabeluNivoa();
    void AzurirajStanjeDugmetaPrihvati();
    void FormShow(TObject *Sender);
    void editOpcSifraChange(TObject *Sender);
    void editKanSifraChange(TObject *Sender);
    void editFedSifraChange(TObject *Sender);
    void editHomeChange(TObject *Sender);
    // The three pick buttons: Tag 1 own, 2 cantonal, 3 federal unit.
    void spbtnOpcinaClick(TObject *Sender);

    // "OPC", "KAN" or "FED" by the three codes.
    String Nivo() const;

private:
    String nazivJedinice(const String &code);
    TEdit *edit(TWinControl *parent, const char *name, int left, int top, int width, bool readOnly);
};

extern TInstalForm *InstalForm;

// Shows the form modally; true when the operator accepted and the registry was written.
bool UnesiParametreInstalacije(const String &server);

// The digit text of the stored workstation password (see the .cpp).
void TekstUCifre(const String &text, String &result);
