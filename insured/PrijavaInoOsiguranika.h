#pragma once
// "Prijava ino osiguranika i članova porodice": persons insured with a foreign insurance
// institution registered, changed and deregistered with their families. A member of the
// registration-window family (PrijavaOsigLica.h): the institution is a payer of kind "IOS"
// with its city and country, the person has his identifier abroad, the basis is a convention's
// ("P" without "O"), a holder's hours count over his registrations of every kind, and a
// person's number needs only to tell a birth date and sex, a wrong one kept when the clerk
// insists.

#include "insured/PrijavaOsigLica.h"

class TPrijavaInoOsiguranikaForm : public TPrijavaOsigLicaForm {
public:
    explicit TPrijavaInoOsiguranikaForm(TComponent *AOwner);
    ~TPrijavaInoOsiguranikaForm() override;

    TDBEdit *dbeGrad;
    TDBEdit *dbeDrzavaKrankKase;
    TEdit *dbeNazivDrzaveKrankKase;
    TSpeedButton *SpeedButton1;
    TDBEdit *dbeInoID;

protected:
    bool PostojecaPrijavaDozvoljena(const String &JMBG, double sati) override;
    bool JMBGNovogNosioca(const String &JMBG, TDateTime &rodjen, String &spol) override;
    bool JMBGNovogClana(const String &JMBG, TDateTime &rodjen) override;
    void OdjaviClana(TDataSet *clan) override;
    void PopuniObveznika(TDataSet *obveznik, bool nov) override;
};

extern TPrijavaInoOsiguranikaForm *PrijavaInoOsiguranikaForm;

// The holder's basis of a convention: begins with "P" and holds no "O" (a members' basis).
bool OsnovKonvencijeDozvoljen(const String &osnov);

extern const TOpisPrijave OpisInoPrijaveForme;
