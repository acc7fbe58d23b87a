#pragma once
// "I-Izabrani liječnik": the person's choices of a family doctor. The clerk starts a new choice
// only while the person has none in force, types the document's number, from when (no later
// than today) and until when it holds, and picks the doctor, who must be active; beside him
// stand the doctor's patients in force and their number. The other cards keep the chosen
// doctor through this tab as well, on the domestic card's data module.

#include "insured/KartonZapisi.h"

#include <memory>

class TLijecnikKartona : public TZapisiKartona {
public:
    TLijecnikKartona(TKartonForm &karton, TTabSheet *stranica);
    ~TLijecnikKartona() override;

    TDBGrid *DBGridObitelj;
    TDBEdit *dbeBrojDokumenta;
    TDBDateEdit *dbeVaziOd;
    TSpeedButton *spbtnVaziOd;
    TDBDateEdit *dbeVaziDo;
    TSpeedButton *spbtnVaziDo;
    TDBEdit *DBEditLijecnik;
    TSpeedButton *SpeedButtonObiteljs;
    TEdit *editImeLijecnika;
    TDBEdit *dbeOperaterObi;
    TLabel *lblBrojPacijenata;
    TFSDBNavigator *DBNavigatorObiteljska;
    TDBGrid *DBGridPacijenti;
    // Over the doctors' list, which the doctor's pick follows.
    TDataSource *DSLijecnik() const { return dsLijecnik_.get(); }

    void Popuni(const String &JMBG) override;
    void PrijavaPromijenjena() override;
    // "tab 18" on every card, where the domestic card shows it.
    String PodaciGreske(int stranica) const override;

    void DBNavigatorObiteljskaBeforeAction(TObject *Sender, TNavigateBtn Button);
    // "Novi liječ.": a new choice before the first, unless one is in force.
    void btnPromjenalObiteljskeClick(TObject *Sender);
    // "Prihvati": the choice checked and saved.
    void btnOKObiteljskaClick(TObject *Sender);
    void btnNijeOKObiteljskaClick(TObject *Sender);
    // The pick may be used while the doctors' list is browsing.
    void DSLijecnikStateChange(TObject *Sender);
    // The doctor's name (only an active one's while the choice is entered), his patients and
    // their number follow the doctor's code.
    void DBEditLijecnikChange(TObject *Sender);
    void SpeedButtonObiteljsClick(TObject *Sender);
    void spbtnVaziOdClick(TObject *Sender);
    void spbtnVaziDoClick(TObject *Sender);

protected:
    bool SmijeUnos() const override;

private:
    bool provjeri();
    // The doctors' list is another window's too: the tab closes it only when it opened it.
    void otvoriListu();
    void zatvoriListu();

    std::unique_ptr<TDataSource> dsLijecnik_;
    bool otvorioListu_ = false;
};

// The tab over the chosen doctor's components of the domestic card's data module.
TGradnjaDijela IzabraniLijecnik();
