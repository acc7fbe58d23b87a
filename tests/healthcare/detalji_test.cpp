// What a window shows under its row (a decision's payments and their total, a sick leave's notes)
// is that row's however the row became current: the window opened, a navigator key, the window's
// pick list. At the keyboard on the demo's data.
#include "tests/codelists/modal.h"
#include "tests/kontrole/program.h"
#include "tests/kontrole/tipke.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "healthcare/Bolovanje.h"
#include "healthcare/DMBolovanje.h"
#include "healthcare/NovcanePomoci.h"
#include "healthcare/PregledBolovanja.h"
#include "healthcare/PregledPomoci.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/FilterPoPolju.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each query handed to this helper selects a single value, and the answer comes back as text.
// Comparisons are therefore between strings: a count is held against std::to_string, and a sum is
// formatted inside its query.
std::string uBazi(const std::string &upit) { return testkit::scalarSql(kontrole::Baza(), upit); }

// Gives the UTF-8 form that the SQL pieces below are joined from and that uBazi's answers are
// compared in.
std::string tekst(const String &s) { return s.toUtf8(); }

// Every row of the detail set is the master's, and all of them are there.
void sviRedoviReda(TDataSet *detalji, const std::vector<std::pair<const char *, TField *>> &veze,
                   const std::string &brojIzBaze)
{
    // ASSERT_TRUE returns from this helper alone, so a closed detail set is not walked, while the
    // calling check goes on with whatever it still has to compare.
    ASSERT_TRUE(detalji->Active());
    int redova = 0;
    // The walk leaves the detail set at its end, while the master stays where it was, so the
    // master's field can be read again for each detail row.
    for (detalji->First(); !detalji->Eof(); detalji->Next(), ++redova)
        for (const auto &[kolona, polje] : veze)
            EXPECT_EQ(detalji->FieldByName(kolona)->AsString(), polje->AsString()) << kolona;
    // The loop alone would also pass on an empty set or on a part of the rows. With three rows in
    // the table and two shown, both of them the master's, every comparison above holds and "2"
    // against "3" fails here.
    EXPECT_EQ(std::to_string(redova), uBazi(brojIzBaze));
}

// The pick that `otvori` shows, a filter browse: the value searched in the column, "Traži", the
// row located, "Prihvati".
template <typename Pregled>
void izaberiUPregledu(const char *kolona, const std::string &vrijednost, const char *polje,
                      const std::function<void()> &otvori)
{
    // The handler has to be in place before `otvori` runs, because a modal window keeps its caller
    // waiting until it closes; everything done in the pick happens inside this lambda.
    WhenModal<Pregled> kada([&](Pregled *d) {
        TFilterPoPolju &filter = d->Filter();
        filter.cmboPolje->SetItemIndex(filter.cmboPolje->Items()->IndexOf(kolona));
        // The index was set from code, so the column's change handler is called explicitly, before
        // the value for that column is entered.
        filter.cmboPolje->OnChange(filter.cmboPolje);
        filter.spbtnFilter->SetDown(true);
        filter.editVrijednost->SetText(vrijednost.c_str());
        testkit::click(d->Button2);  // "Traži"
        // EXPECT and not ASSERT: a failed ASSERT would leave the lambda before the "Prihvati"
        // below, with the modal window still open.
        EXPECT_TRUE(d->Upit->Locate(polje, vrijednost.c_str(), {}));
        testkit::click(d->btnOK);
    });
    otvori();
}

// One window of the test and the functions that work it. `kljuc` takes no window, since both
// entries read the key from a data module; the test calls it after the window has opened.
struct TMasterDetalj {
    const char *opis;
    std::vector<const char *> meni;
    // The current row's key.
    std::string (*kljuc)();
    // What the window shows under the current row, held to the database.
    std::function<void(TCustomForm *)> provjeri;
    // The window's pick list to another row that has details of its own.
    std::function<void(TCustomForm *)> izaberi;
};

// The lambdas look up the data modules and the windows when they are called, so building this
// table touches neither.
const TMasterDetalj MasterDetalji[] = {
    {"cash benefits: the payments and their total",
     {"Prihodi-rashodi", "Novčane pomoći"},
     [] { return tekst(DMFinance->QueryNovcanePomoci->FieldByName("OPP_POTBROJ")->AsString()); },
     [](TCustomForm *prozor) {
         // The cast is unchecked: the menu path of an entry and the class named in its lambdas
         // have to be changed together.
         auto *f = static_cast<TNovcanePomociForm *>(prozor);
         // Two data sets share one name here: the data module's QueryNovcanePomoci holds the
         // decisions, the window's own holds the payments of the current decision.
         const std::string broj = tekst(DMFinance->QueryNovcanePomoci->FieldByName("OPP_POTBROJ")->AsString());
         // The count and the sum are both completed with this tail, so they speak of the same
         // payments. It begins with a blank because it is appended straight after the select list.
         const std::string isplate = " from developer.novcanepomoci where opstepotvrde_opp_potbroj = '" + broj + "'";
         sviRedoviReda(f->QueryNovcanePomoci,
                       {{"OPSTEPOTVRDE_OPP_POTBROJ", DMFinance->QueryNovcanePomoci->FieldByName("OPP_POTBROJ")}},
                       "select count(*)" + isplate);
         // The total is compared as the box writes it, two decimals padded on the left to six
         // characters: 250 gives "250.00", 75.5 gives " 75.50", and a decision without payments
         // gives "  0.00" through coalesce.
         EXPECT_EQ(tekst(f->EUkupno->Text()), uBazi("select lpad(to_char(coalesce(sum(iznos), 0), 'FM999999990.00'), "
                                                    "6)" +
                                                    isplate));
         // A value of atribut1 other than "1" is expected on the first button, index 0.
         EXPECT_EQ(f->RadioGroup1->ItemIndex(),
                   DMFinance->QueryNovcanePomoci->FieldByName("atribut1")->AsString() == "1" ? 1 : 0);
     },
     [](TCustomForm *prozor) {
         auto *f = static_cast<TNovcanePomociForm *>(prozor);
         // The number is taken from the payments and not from the decisions, so the row picked has
         // at least one payment to show; leaving out the current number makes sure that the key
         // changes.
         const std::string broj = uBazi(
             "select max(opstepotvrde_opp_potbroj) from developer.novcanepomoci where opstepotvrde_opp_potbroj <> '" +
             tekst(DMFinance->QueryNovcanePomoci->FieldByName("OPP_POTBROJ")->AsString()) + "'");
         // F9 is pressed in the number's box, so the focus is put there first.
         izaberiUPregledu<TPregledPomociForm>("Broj potvrde", broj, "OPP_POTBROJ", [f] {
             f->DBEBrPotvrde->SetFocus();
             kontrole::Pritisni("F9");
         });
     }},
    {"sick leave: the notes",
     {"Med. e&videncije", "&Bolovanja - doznake"},
     [] {
         // The key joins the person and the first day of the leave, as one person may have several
         // leaves.
         TDataSet *b = DMBolovanja->QueryBolovanja;
         return tekst(b->FieldByName("OSIGURANICI_OSIG_ID")->AsString() + " " +
                      b->FieldByName("BOLOV_PRVIDAN")->AsString());
     },
     [](TCustomForm *) {
         TDataSet *b = DMBolovanja->QueryBolovanja;
         // The detail rows carry the master's key under longer column names, hence the pairs. The
         // count puts the first day back into a date with 'DD.MM.YYYY', so it relies on the field
         // giving its text in that form, such as 15.01.2024.
         sviRedoviReda(DMBolovanja->QueryBolStav,
                       {{"OSIGURANICI_OSIG_ID", b->FieldByName("OSIGURANICI_OSIG_ID")},
                        {"BOLOVANJA_BOLOV_PRVIDAN", b->FieldByName("BOLOV_PRVIDAN")}},
                       "select count(*) from developer.bolovanja_stavke where osiguranici_osig_id = '" +
                           tekst(b->FieldByName("OSIGURANICI_OSIG_ID")->AsString()) +
                           "' and bolovanja_bolov_prvidan = to_date('" +
                           tekst(b->FieldByName("BOLOV_PRVIDAN")->AsString()) + "', 'DD.MM.YYYY')");
     },
     [](TCustomForm *prozor) {
         auto *f = static_cast<TBolovanjeForm *>(prozor);
         // A person other than the current one who has notes. The pick then locates by the person
         // alone, and the check reads the full key of whichever leave became current.
         const std::string jmbg =
             uBazi("select max(osiguranici_osig_id) from developer.bolovanja_stavke where osiguranici_osig_id <> '" +
                   tekst(DMBolovanja->QueryBolovanja->FieldByName("OSIGURANICI_OSIG_ID")->AsString()) + "'");
         izaberiUPregledu<TPregledBolForm>("JMBG", jmbg, "OSIGURANICI_OSIG_ID", [f] { f->SpdBtnDoznaka->Click(); });
     }},
};

// Each window is taken through three ways of reaching a row, and the same check follows each of
// them. The steps build on one another: the pick list starts from the row that PgDn left current.
TEST(Detalji, WhatShowsUnderARowIsThatRowsHoweverItBecameCurrent)
{
    for (const TMasterDetalj &p : MasterDetalji) {
        SCOPED_TRACE(p.opis);
        // Made anew for each window, so the count of unexpected messages at the end of the round
        // belongs to that window.
        testkit::DialogScript poruke;
        TCustomForm *f = kontrole::OtvoriIzMenija(p.meni);
        ASSERT_NE(f, nullptr);
        const auto kljuc = p.kljuc;
        {
            SCOPED_TRACE("opened");
            p.provjeri(f);
        }
        {
            SCOPED_TRACE("PgDn");
            const std::string prije = kljuc();
            kontrole::Pritisni("PgDn");
            // Without a change of row the check below would pass again on the details already
            // seen, so a key that did not move ends the test here.
            ASSERT_NE(kljuc(), prije);
            p.provjeri(f);
        }
        {
            SCOPED_TRACE("the pick list");
            const std::string prije = kljuc();
            p.izaberi(f);
            // Lets the messages left by the closed pick be handled before the key and the details
            // are read.
            testkit::pump();
            ASSERT_NE(kljuc(), prije);
            p.provjeri(f);
        }
        EXPECT_EQ(poruke.unexpected(), 0);
        f->Close();
        // The closing is let through before the next window is opened from the menu.
        testkit::pump(0);
    }
}

}  // namespace
