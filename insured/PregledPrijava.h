#pragma once
// "Pregled prijava osiguranog lica": the registrations in force of one person, as holder or as
// family member, from the registrations of the window that opened the list. Moving to a row
// shows that registration in the opening window.

#include "platform/core/datetime.h"
#include "shell/IzborForm.h"

#include <functional>

class TOCIQuery;

// Shows one registration in the opening window: its payer, holder and date received, and
// whether the person is its holder (else a member of it).
using TPrikaziPrijavuOsobe =
    std::function<void(const String &Obveznik, const String &Nosioc, TDateTime DatumPrijave, bool Nosilac)>;

class TPregledPrijavaForm : public TIzborForm {
public:
    explicit TPregledPrijavaForm(TComponent *AOwner);
    static const TOpisIzbora &Opis();

    TDataSource *DSPrijave;

    // The person, the window's query of a person's registrations in force, the number naming
    // the window in the log, and how the window shows a registration.
    void Pripremi(const String &JMBG, TOCIQuery *Prijave, int Forma, TPrikaziPrijavuOsobe Prikazi);

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender) override;
    void FormActivate(TObject *Sender) override;
    void FormClose(TObject *Sender, TCloseAction &Action) override;

private:
    void prikaziTekucu();

    String jmbg_;
    int forma_ = 0;
    TPrikaziPrijavuOsobe prikazi_;
};

extern TPregledPrijavaForm *PregledPrijavaForm;

// Shows the list modally with the caption given, and frees it.
void PrikaziPrijaveOsobe(const String &JMBG, const String &Naslov, TOCIQuery *Prijave, int Forma,
                         const TPrikaziPrijavuOsobe &Prikazi);
