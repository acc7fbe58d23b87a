#pragma once
// "Pregled privremenih RAS tabela": the imported RAS files' rows on three linked levels, T
// (file), S (summary) and P (payment), coloured by their flags. The clerk corrects what the
// import flagged: a payment's payer, a missing payer or account created from a payment, and the
// check of a row run again, which turns its flag from 1 to 2.

#include "platform/ui/form.h"

#include <initializer_list>

class TDBEdit;
class TDBGrid;
class TDataSet;
class TDataSource;
class TEdit;
class TFSDBNavigator;
class TGroupBox;
class TLabel;
class TOCIQuery;
class TSpeedButton;

class TRASFileForm : public TForm {
public:
    explicit TRASFileForm(TComponent *AOwner);

    TDataSource *DSTTip, *DSSTip, *DSPTip, *DSSumaT, *DSSumaS;
    TOCIQuery *QuerySumaT, *QuerySumaS, *QueryObveznik, *QuerySifBanke, *QuerySifKantona, *QuerySifOpcine,
        *QueryVrstaPrihoda, *QueryTRObv, *QueryBudzOrg, *UpdateRasP;
    TFSDBNavigator *DBNavigatorT, *DBNavigatorS, *DBNavigatorP;
    TGroupBox *GroupBoxT, *GroupBoxS;
    TDBEdit *dbeBanka, *dbeKanton, *dbeUkupnoT, *dbeBrojS, *dbeIzracunatoT, *dbeIzracunatBrojS;
    TDBEdit *dbeOpcina, *dbeVrstaPrihoda, *dbeUkupnoS, *dbeBrojP, *dbeIzracunatoS, *dbeIzracunatBrojP;
    TDBEdit *dbeObveznik, *dbeRacunPosiljaoca, *dbeUplatniRacun, *dbeBudzetskaOrg;
    TEdit *editNazivObveznika;
    TLabel *lblBrojS;
    TDBGrid *DBGridS, *DBGridP;
    TSpeedButton *SpdBtnProvjeri, *SpdBtnProvjeriS, *SpdBtnProvjeriP, *SpeedButton6, *SpeedButton17;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    void SpdBtnProvjeriClick(TObject *Sender);
    void SpdBtnProvjeriSClick(TObject *Sender);
    void SpdBtnProvjeriPClick(TObject *Sender);
    void SpeedButton6Click(TObject *Sender);
    void SpeedButton17Click(TObject *Sender);
    // The checks of a row: true when it passes. Code failures are told only with messages;
    // a total or count that differs always is.
    bool ProvjeraT(bool sPorukama);
    bool ProvjeraS(bool sPorukama);
    bool ProvjeraP(bool sPorukama);
    // The P check without messages; when it passes, every payment of the file with that payer
    // and sender's account gets flag 2.
    void TihaProvjeraP();
    // Positions the T level on the file of that key.
    void Pozicioniraj(const String &kljuc);

private:
    void promjenaT();
    void promjenaS();
    void promjenaP();
    void nazivObveznika();
    void oznaciIspravan(TDataSet *red, const char *polje);
    bool greskaSifre(bool sPorukama, TDBEdit *polje, const char *naziv);
    struct TSifraZapisa {
        TOCIQuery *Upit;
        TDBEdit *Polje;
        const char *Naziv;
    };
    bool provjeraZbirnog(bool sPorukama, std::initializer_list<TSifraZapisa> sifre, TDBEdit *ukupno,
                         TDBEdit *izracunato, TDBEdit *broj, TDBEdit *izracunatBroj, const char *zapis,
                         const char *stavke);
    String kljuc() const;
};

// The unit that the log lines of both RAS windows name.
inline const char *const JedinicaRas = "rasdatoteke";

// Shows the review on the file whose key is the last 12 characters of the text.
void PrikaziRasDatoteku(const String &datoteka);
