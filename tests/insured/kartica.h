#pragma once
// The domestic insured-person card's tests: the card opened in the MDI frame over the
// registration service's fixture (with the card's and the doctors' modules), a holder's family,
// the clerk's keys, and the people's numbers the tests load.

#include "prozorprijave.h"

#include "insured/kartice.h"
#include "platform/core/ansistring.h"
#include "platform/dbui/nav_buttons.h"
#include "tests/db/pq.h"

#include <functional>
#include <string>
#include <vector>

class TCustomEdit;
class TDataSet;
class TFSDBNavigator;
class TWinControl;

namespace kartica {

String S(const std::string &s);
std::string txt(const String &s);

extern const std::string Nosilac;  // born in May 1998
extern const std::string Supruga;
extern const std::string Dijete;

class Kartica : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    void otvori();
    void zatvori();

    TDataSet *osoba() const;
    TDataSet *prijave() const;
    std::string tekst(TCustomEdit *e) const;

    void ucitaj(const std::string &jmbg);
    void kljuc(WORD key, TShiftState shift);
    // Alt with the tab's key.
    void stranica(char tipka);
    // Shift+Ctrl+I from the surname, as the clerk starts a correction.
    void uredi();
    // "Prihvati" of the person's correction.
    void prihvati();
    // A navigator's button; a refusal stays silent as for a click.
    void klik(TFSDBNavigator *navigator, TNavigateBtn dugme);
    // The numbers of the other persons of the registration shown on tab 5.
    dbtest::Rows clanovi();

    // The person's tab of the Alt key `tipka` (page `indeks`), as the part that fills it.
    template <typename T>
    T *naStranici(const std::string &jmbg, char tipka, int indeks)
    {
        ucitaj(jmbg);
        stranica(tipka);
        return dynamic_cast<T *>(f->Dio(indeks));
    }

    // A check of a record's accept: what mends it, its message and the field it focuses.
    struct Provjera {
        std::function<void()> ispravi;
        std::string poruka;
        TWinControl *polje;
    };
    // With every check failing at once, each accept names the first left: an error box with its
    // message, the focus on its field, the record still entered; the check is then mended.
    void provjeriRedom(const std::vector<Provjera> &provjere, const std::function<void()> &prihvati, TDataSet *zapisi);

    // From now on the server refuses every row of `tabela` on `dogadjaj` ("insert", "delete")
    // with "kvar u testu"; until the end of the test.
    void kvar(const std::string &tabela, const std::string &dogadjaj);

    // A holder with his registration with Obveznik received 60 days ago, in force or ended.
    void porodica(const std::string &kraj);

    Tlickart *f = nullptr;
    testkit::DialogScript poruke;
    // The server's errors the card showed, as they read.
    std::vector<std::string> greske;
};

}  // namespace kartica
