#pragma once
// "Evidencija ugovora sa zdravstvenim ustanovama": the fund's contracts with health institutions
// (kind GA), each naming its institution, with the contracted services entered one at a time on
// the page "Pojedinačno" and listed on "Tabelarno": the service, the number of services and of
// insured persons covered, and the price. A new item starts with its contract; inserting one
// when the stored items already exceed the contract amount is told, and goes on. Cancellation
// marks the header only: the items have no mark of their own.

#include "finance/ZaglavljeSaStavkama.h"

class TPageControl;
class TTabSheet;

const TOpisZaglavlja &OpisUgovora();

class TUgovoriForm : public TZaglavljeSaStavkamaForm {
public:
    explicit TUgovoriForm(TComponent *AOwner);

    TPageControl *PageControl1;
    TTabSheet *TSPojedinacno, *TSTabelarno;
    TDBEdit *DBEZdrusluga, *DBEBrUsluga, *DBEBRPacijenata, *DBECijena;
    TSpeedButton *IzborUsluge;  // "SpeedButton6": the family's own names the account's button
    TEdit *ENazivZdrusluge;

    bool CheckFields2() override;
    bool provjera() override;
    void DBESifZdruChange(TObject *Sender) override;
    void BBStornoClick(TObject *Sender) override;
    void DBEZdruslugaChange(TObject *Sender);
    void SpeedButton1Click(TObject *Sender);
    void IzborUslugeClick(TObject *Sender);
    void FSDBNavigator1Click(TObject *Sender, TNavigateBtn Button);

protected:
    void pripremiNovuStavku() override;
    void novaStavkaSnimljena() override;
    void dugmeStavki(TNavigateBtn Button) override;

private:
    void gradiStavke();
    TDBEdit *poljeStavke(const char *labela, const char *ime, const char *kolona, int top, int width);
    bool imenovanje_ = false;  // the institution written into the row says it changed again
};
