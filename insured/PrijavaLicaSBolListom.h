#pragma once
// "Lica sa bolesničkim listom": a person insured abroad who holds a foreign institution's sick
// list has his family insured here through it. A member of the registration-window family
// (PrijavaOsigLica.h) over the sick lists' data module: the sick list, typed in with its number,
// stands for the holder's registration; the payer is the foreign institution (kind "IOS") with
// its city and country; the members are registered with status 4 and no certificate; there is no
// rule of weekly hours and no modulo-11 test of a number.

#include "insured/PrijavaOsigLica.h"

class TPrijavaLicaSBolListomForm : public TPrijavaOsigLicaForm, public TSjedisteInoUstanove {
public:
    explicit TPrijavaLicaSBolListomForm(TComponent *AOwner);
    ~TPrijavaLicaSBolListomForm() override;

    TDBEdit *dbeBrojPotvrde;
    TDBDateEdit *dbeDatumPotvrde;
    TSpeedButton *spbtnDatumPotvrde;  // its calendar, while the sick list is entered or changed

    void Odjava(TObject *Sender) override;
    bool CheckFieldsPrijave() override;
    bool CheckFieldsObveznika() override;
    void PrihvatiUnosPrijave() override;
    void PrihvatiUnosOdjave() override;

protected:
    bool PostojecaPrijavaDozvoljena(const String &JMBG, double sati) override;
    bool JMBGNovogNosioca(const String &JMBG, TDateTime &rodjen, String &spol) override;
    bool JMBGNovogClana(const String &JMBG, TDateTime &rodjen) override;
    void OdjaviClana(TDataSet *clan) override;
    void PopuniObveznika(TDataSet *obveznik, bool nov) override;
    void ZapisiNovuPrijavu(TDataSet *red, TDateTime t) override;
};

extern TPrijavaLicaSBolListomForm *PrijavaLicaSBolListomForm;

// The basis of a sick list: begins with "L" and holds no "O" (a members' basis).
bool OsnovBolListeDozvoljen(const String &osnov);

extern const TOpisPrijave OpisPrijaveSaBolListomForme;
