#pragma once
// "Prijava detaširanih osiguranih lica": workers a domestic payer sends abroad for a while stay
// insured at home under the bilateral agreements; the clerk registers them with their families
// (form ZIN-1), changes a registration (ZIN-1) and deregisters it (ZIN-2). A member of the
// registration-window family (PrijavaOsigLica.h) over its own data module and registration
// service: the rows are domestic ones whose holder row also names the foreign insurance
// institution, the employer abroad and the address there; the basis is one of the agreements';
// a start of insurance in the future is taken and counts as in force; a holder registered
// elsewhere, even with all his hours, is only asked.

#include "insured/Dopunjavanje.h"
#include "insured/PrijavaOsigLica.h"

class TPrijavaDetasiranihLicaForm : public TPrijavaOsigLicaForm {
public:
    explicit TPrijavaDetasiranihLicaForm(TComponent *AOwner);
    ~TPrijavaDetasiranihLicaForm() override;

    TDBEdit *dbeMBObveznika1;  // the foreign institution's number (ATRIBUT3)
    TEdit *dbeInoUstanova;     // and its name
    TSpeedButton *spbtnInoUstanove;
    TDBEdit *INO_POSLODAVAC;
    TDBEdit *INO_ADRESA;
    TDBEdit *Ulica_ino;
    TDBEdit *Grad_Ino;

    void dbeMBObveznika1Change(TObject *Sender);
    void dbeMBObveznika1KeyPress(TObject *Sender, char16_t &Key);
    void spbtnInoUstanoveClick(TObject *Sender);

    void PromjenaPodataka(TObject *Sender) override;
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button) override;
    bool CheckFieldsPrijave() override;

protected:
    bool PostojecaPrijavaDozvoljena(const String &JMBG, double sati) override;
    bool PunaSatnicaDozvoljena(const String &JMBG) override;
    bool SatiOgranicena(bool promjena) const override;
    bool JMBGNovogClana(const String &JMBG, TDateTime &rodjen) override;
    void PopuniObveznika(TDataSet *obveznik, bool nov) override;
    void PopuniNovuPrijavu(TDataSet *red) override;

private:
    TDopunjavanje dopunaUstanove_;
    String zadnjaUstanova_;
};

extern TPrijavaDetasiranihLicaForm *PrijavaDetasiranihLicaForm;

// The holder's bases of the bilateral agreements: "Z" or "V" with the partner's letter, and "ZC".
bool OsnovDetasiranih(const String &osnov);

extern const TOpisPrijave OpisDetasiranePrijaveForme;
