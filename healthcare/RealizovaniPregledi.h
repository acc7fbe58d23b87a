#pragma once
// The browses of what the invoice items realised, across every invoice, each row with the names
// of institution or client, doctor, person, diagnosis and medicine, service or aid; none of them
// changes data. Opened from the menu only, so "Prihvati" and "Poništi" do nothing.
//
//   TReceptiPregledForm   "Pregled realizovanih recepata": every prescription, of cancelled and
//                         active invoices alike; hidden when closed, so its filter stays
//   TUputnicePregledForm  "Pregled realizovanih uputnica": every referral item, re-read at every
//                         activation; a chosen field's value stays writable
//   TPregPomForm          "Pregled izdatih ortopedskih pomagala": the issued aids in force, with
//                         the names in the operator's language; a child of the main window,
//                         freed when closed

#include "shell/PregledSFilterom.h"

class TReceptiPregledForm : public TPregledSFilteromForm {
public:
    explicit TReceptiPregledForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();
};

class TUputnicePregledForm : public TPregledSFilteromForm {
public:
    explicit TUputnicePregledForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();

    void FormClose(TObject *Sender, TCloseAction &Action) override;
};

class TPregPomForm : public TPregledSFilteromForm {
public:
    explicit TPregPomForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();
};
