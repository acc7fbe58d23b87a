#pragma once
// The domestic registration window's tests: the window opened in an MDI frame over the
// registration service's fixture, the operator OPERATER of unit 10900, personal numbers made up
// with their check digit, the clerk's hands (typing, leaving a field, the navigators), and the
// registration pick answered by a person's number.

#include "prijavedb.h"

#include "platform/core/ansistring.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/testkit/uiapp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class TCustomEdit;
class TDataSet;
class TFSDBNavigator;
class TPrijavaInoOsiguranikaForm;
class TPrijavaOsigLicaForm;
class TTabSheet;
class TWinControl;

namespace prozor {

// A personal number of twelve digits with the check digit that makes it valid, or one that
// makes it invalid.
std::string ispravan(const std::string &prvih12);
std::string pogresan(const std::string &prvih12);

// The windows' surroundings, once per program: the MDI frame, the localisation, the fixture's
// database and modules, the operator OPERATER in the first language, the name look-ups.
void okruzenje();
// Fails the test for answers left unused and for dialogs no answer was queued for.
void bezNeocekivanihPoruka(const testkit::DialogScript &poruke);

// A registration row with its hours (SQL expressions for the dates), domestic unless told.
void dodajPrijavu(const std::string &obveznik, const std::string &nosioc, const std::string &lice,
                  const std::string &prijavljen, const std::string &pocetak, const std::string &kraj,
                  const std::string &sati = "null", const std::string &vrsta = "BH OSIGURANO LICE");

class ProzorPrijave : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    // The window of the kind tested, shown; the domestic one here.
    virtual TPrijavaOsigLicaForm *otvori();
    void TearDown() override;

    TDataSet *prijava() const;
    TDataSet *nosilac() const;
    TDataSet *obveznik() const;
    TDataSet *clanovi() const;

    // Types into the field as the clerk does: the field gets the focus first.
    void upisi(TCustomEdit *polje, const std::string &tekst);
    // Moves the focus on to `dalje`, so that the field left runs its exit checks.
    void predji(TWinControl *dalje);
    // A navigator's button; a refusal stays silent as for a click.
    void klik(TFSDBNavigator *navigator, TNavigateBtn dugme);
    // "Prihvati" on the registration's navigator.
    void prihvati();
    // Picks the registration of the person for a change or a deregistration.
    void izaberi(const std::string &jmbg, void (TPrijavaOsigLicaForm::*mod)(TObject *));
    // A new registration with a known payer and the holder's number typed and left.
    void novaPrijava(const std::string &jmbg, const std::string &obveznik = prijavedb::Obveznik);
    // A pending member typed into the grid (number, then kinship), not yet posted.
    void noviClan(const std::string &jmbg, const std::string &ime, int srodstvo);
    // The same, posted.
    void dodajClana(const std::string &jmbg, const std::string &ime, int srodstvo);
    // A new holder's data as the clerk types them (Emir Hadžić of Titova 10, 75000).
    void podaciNosioca();
    // The window's own words: the captions of the holder's number, of the payer's street, of the
    // members' certificate column and of the deregistration's operator, and what "&Prijava" tells
    // when a registration cannot start.
    std::vector<std::string> rijeci();
    // The caption the window gives a box.
    std::string natpis(TWinControl *polje);
    // The captions of the header whose text comes within three pixels of a box on its row,
    // each with that box's name.
    std::vector<std::string> natpisiUzKutije();
    // In a new registration of `nosilac`: the holder, a person deleted (status 3) and one merged
    // (status 6), each typed as a member, are refused when posted and stay in entry.
    void odbijeniClanovi(const std::string &nosilac);
    // The tabs shown, from the holder's, after "2" and then "1" pressed with `tipka` held, as
    // the clerk presses them.
    std::vector<TTabSheet *> straniceNaTipke(TShiftStateFlag tipka);

    TPrijavaOsigLicaForm *f = nullptr;
    testkit::DialogScript poruke;
};

// The foreign-insured window over the same fixture; its institution is prijavedb::KrankKasa.
class ProzorInoPrijave : public ProzorPrijave {
protected:
    static void SetUpTestSuite();
    TPrijavaOsigLicaForm *otvori() override;
    // A new holder's data as the clerk types them (Emir Hadžić), with a convention's basis.
    void podaciInoNosioca();

    TPrijavaInoOsiguranikaForm *ino = nullptr;
};

// The server's day `dana` days back, as the clerk types a date.
std::string danaUnazad(int dana);

// The texts of the dialogs answered so far.
std::vector<std::string> tekstovi(const testkit::DialogScript &poruke);

}  // namespace prozor
