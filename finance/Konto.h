#pragma once
// The synthetic and the analytic accounts: one window over the table its description names,
// with the code, the Bosnian description and a Croatian one that is not stored. Rows are kept
// through the navigator alone; the window checks nothing. The menu opens a new window every
// time; the pairing window opens one as a modal picker of a code.

#include "finance/KontniPlanForm.h"

class TDBEdit;
class TEdit;
class TOCIQuery;

struct TOpisKonta {
    const char *Ime;
    const char *Naslov;
    TOCIQuery *(*Redovi)();
    const char *Sifra, *Opis;
    const char *LabelaSifre;
};

const TOpisKonta &KontoSintetika();
const TOpisKonta &KontoAnalitika();

class TKontoForm : public TKontniPlanForm {
public:
    TKontoForm(TComponent *AOwner, const TOpisKonta &opis);

    TDBEdit *DBESifra, *DBEOpis;
    TEdit *EditOpisHrv;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
};

class TKontoSint : public TKontoForm {
public:
    explicit TKontoSint(TComponent *AOwner) : TKontoForm(AOwner, KontoSintetika()) {}
};

class TKontoAnalitik : public TKontoForm {
public:
    explicit TKontoAnalitik(TComponent *AOwner) : TKontoForm(AOwner, KontoAnalitika()) {}
};

// The picks of a code: on "Prihvati" `sifra` gets the current row's code, otherwise it keeps its value.
void KontoSintIzbor(String &sifra);
void KontoAnalitikIzbor(String &sifra);
