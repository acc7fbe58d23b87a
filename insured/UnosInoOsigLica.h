#pragma once
// "Članovi porodice lica zaposlenih u inostranstvu": the family, living here, of a person
// employed abroad is insured through his foreign sickness fund. A member of the
// registration-window family (PrijavaOsigLica.h) over DMInoOsiguranici.h: the person abroad is
// the holder (status 4), the payer the foreign institution (kind "IOS") with its city and
// country, created on the spot when its id names no payer; the basis is one of the "L" group; a
// personal number need only tell a birth date and sex; there is no rule of weekly hours; a
// deregistration ends every row of the registration with one statement.

#include "insured/PrijavaOsigLica.h"

class TPrijavaInoOsigForm : public TPrijavaOsigLicaForm, public TSjedisteInoUstanove {
public:
    explicit TPrijavaInoOsigForm(TComponent *AOwner);
    ~TPrijavaInoOsigForm() override;

    // The holder's identifier abroad.
    TDBEdit *dbeInoID;

    void NovaPrijava(TObject *Sender) override;
    void PromjenaPodataka(TObject *Sender) override;
    void Odjava(TObject *Sender) override;
    bool CheckFieldsPrijave() override;
    bool CheckFieldsObveznika() override;
    void PrihvatiUnosOdjave() override;

protected:
    bool PostojecaPrijavaDozvoljena(const String &JMBG, double sati) override;
    bool JMBGNovogNosioca(const String &JMBG, TDateTime &rodjen, String &spol) override;
    bool JMBGNovogClana(const String &JMBG, TDateTime &rodjen) override;
    void OdjaviClana(TDataSet *clan) override;
    void PopuniObveznika(TDataSet *obveznik, bool nov) override;
    void ZapisiNovuPrijavu(TDataSet *red, TDateTime t) override;
};

extern TPrijavaInoOsigForm *PrijavaInoOsigForm;

extern const TOpisPrijave OpisPrijaveClanovaInoRadnikaForme;
