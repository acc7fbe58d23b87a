#pragma once
// The pick dialogs over a data module's list (organisational units, health institutions,
// doctors' commissions, doctors): one window with the list in a read-only grid, a navigator,
// the list's record counter, optionally a check box that widens or narrows the list, and a
// filter bar that narrows it on the client by one chosen column. The members differ in their
// description and in small handlers of their own; each pick routine positions the list on the
// caller's code, shows the window modally and frees it.

#include "shell/FilterPoPolju.h"
#include "shell/IzborForm.h"

#include <memory>

class TCheckBox;
class TComboBox;
class TDBText;
class TEdit;
class TLabel;
class TOCIQuery;
class TSpeedButton;

struct TOpisPregleda {
    // SYSDATUM and KORISNIK, the last two columns, are not offered to the filter.
    TOpisIzbora Prozor;
    TOCIQuery *(*Lista)();
    TOCIQuery *(*Brojac)();
    const char *NaslovBrojaca;
    // No check box when empty.
    const char *NaslovKvacice;
    const char *HintKvacice;
    // Showing focuses the field list; the list's data source follows the window's activation.
    bool FokusNaPoljeIzvorDokJeAktivan;
};

class TPregledZaIzborForm : public TIzborForm {
public:
    TPregledZaIzborForm(TComponent *AOwner, const TOpisPregleda &opis);

    TDataSource *DSPregled;
    TDataSource *DSBrojSlogova;
    TPanel *FilterPanel;
    // The filter bar's controls.
    TLabel *lblPolje;
    TComboBox *cmboPolje;
    TLabel *lblVrijednost;
    TEdit *editVrijednost;
    TSpeedButton *spbtnFilter;
    TSpeedButton *spbtnDatum;
    TCheckBox *CheckBox1 = nullptr;
    TPanel *BrojSlogovaPanel;
    TLabel *BrojSlogovaNaslov;
    TDBText *BrojSlogovaLbl;

    const TOpisPregleda &Opis() const { return opis_; }
    TDataSet *Lista() const;

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender) override;
    void FormActivate(TObject *Sender) override;
    void FormDeactivate(TObject *Sender) override;
    // Widens or narrows the list, each member with a check box its own way.
    virtual void CheckBox1Click(TObject *) {}

private:
    void gradiFilter();
    void gradiBrojac();

    const TOpisPregleda &opis_;
    std::unique_ptr<TFilterPoPolju> filter_;
};

namespace pregled {

// Runs the step on the list, then on its counter: the two take the same restrictions.
void uListuIBrojac(const TOpisPregleda &opis, const std::function<void(TOCIQuery *upit)> &step);

}  // namespace pregled
