/*
 * Drives the insured-person card by keys and navigator clicks for the tests built on the fixture.
 * SetUp prepares the database, starts collecting server errors in greske and opens the card into
 * f; TearDown closes it and fails the test on an unexpected dialog or server error. The helpers
 * that press a key, click or load a person pump messages before they return, so a test can read
 * the outcome on its next line.
 */
#include "kartica.h"

#include "codelists/DMLijecnici.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "insured/DMOsigLica.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"
#include "shell/FSDBNav.h"
#include "shell/ZajednickeFje.h"

namespace kartica {

using prijavedb::Obveznik;
using prozor::ispravan;

String S(const std::string &s) { return String(s.c_str()); }
std::string txt(const String &s) { return s.toUtf8(); }

// ispravan turns these twelve digits into a number of thirteen. The first seven are the day, the
// month and the last three digits of the year: 1505980 is 15 May 1980.
const std::string Nosilac = ispravan("150598017001");
const std::string Supruga = ispravan("101099917502");
const std::string Dijete = ispravan("010101517503");

void Kartica::SetUpTestSuite()
{
    prozor::okruzenje();
    if (!DMOsiguranaLica)
        DMOsiguranaLica = new TDMOsiguranaLica(nullptr);
    if (!DMLijecnici)
        DMLijecnici = new TDMLijecnici(nullptr);
}

void Kartica::SetUp()
{
    prijavedb::pocetak();
    SetOCIExceptionHandler([this](const Exception &e) { greske.push_back(txt(e.Message)); });
    otvori();
}

void Kartica::TearDown()
{
    // The card closes while the handler is still set, so errors raised by closing reach greske
    // too. The handler holds this and must not outlive the fixture.
    zatvori();
    SetOCIExceptionHandler(nullptr);
    // cascade also drops the triggers that kvar hung on the function.
    prijavedb::redovi("drop function if exists kvar_u_testu() cascade");
    prozor::bezNeocekivanihPoruka(poruke);
    EXPECT_EQ(greske, std::vector<std::string>{}) << "server errors no test expected";
}

void Kartica::provjeriRedom(const std::vector<Provjera> &provjere, const std::function<void()> &prihvati,
                            TDataSet *zapisi)
{
    for (const Provjera &p : provjere) {
        SCOPED_TRACE(p.poruka);
        // The answer is queued first because the box opens inside prihvati.
        poruke.answer(mrOk);
        prihvati();
        ASSERT_FALSE(poruke.requests().empty());
        EXPECT_EQ(txt(poruke.requests().back().text), p.poruka);
        EXPECT_EQ(poruke.requests().back().type, mtError);
        EXPECT_EQ(f->ActiveControl(), p.polje);
        EXPECT_EQ(zapisi->State(), dsInsert);
        p.ispravi();
    }
}

void Kartica::kvar(const std::string &tabela, const std::string &dogadjaj)
{
    prijavedb::redovi("create or replace function kvar_u_testu() returns trigger language plpgsql as $$"
                      " begin raise exception 'kvar u testu'; end $$");
    prijavedb::redovi("create trigger kvar_u_testu_" + dogadjaj + " before " + dogadjaj + " on " + tabela +
                      " for each row execute function kvar_u_testu()");
}

void Kartica::otvori()
{
    Application->Restore();
    f = PrikaziFormu<Tlickart>("", false);
    testkit::pump();
    ASSERT_TRUE(f);
}

void Kartica::zatvori()
{
    // A test may have closed the card itself, which leaves f set, so the form is looked up
    // instead.
    if (NadjiFormu<Tlickart>()) {
        f->Close();
        testkit::pump();
    }
}

TDataSet *Kartica::osoba() const { return f->Osoba(); }
TDataSet *Kartica::prijave() const { return f->VazecePrijave(); }
std::string Kartica::tekst(TCustomEdit *e) const { return txt(e->Text()); }

void Kartica::ucitaj(const std::string &jmbg)
{
    f->PrikaziOsobu(S(jmbg));
    testkit::pump();
}

void Kartica::kljuc(WORD key, TShiftState shift)
{
    testkit::pressKey(key, shift);
    testkit::pump();
}

void Kartica::stranica(char tipka) { kljuc(WORD(tipka), {ssAlt}); }

void Kartica::uredi()
{
    f->dbePrezimeosiglica->SetFocus();
    kljuc('I', {ssShift, ssCtrl});
}

void Kartica::prihvati() { klik(f->DBNavigator1, nbPost); }

void Kartica::klik(TFSDBNavigator *navigator, TNavigateBtn dugme)
{
    Application->SafeCall(navigator, [&] { navigator->BtnClick(dugme); });
    testkit::pump();
}

// A closed query gives no rows. The walk leaves the shared query at its end, so position it again
// before using a row.
dbtest::Rows Kartica::clanovi()
{
    dbtest::Rows r;
    TDataSet *d = DMOsiguranaLica->PrikazClanovaQuery;
    if (!d->Active())
        return r;
    for (d->First(); !d->Eof(); d->Next())
        r.push_back({txt(d->FieldByName("OSIG_ID")->AsString())});
    return r;
}

void Kartica::porodica(const std::string &kraj)
{
    for (const std::string &jmbg : {Nosilac, Supruga, Dijete})
        prijavedb::osoba(jmbg);
    for (const std::string &lice : {Nosilac, Supruga, Dijete})
        prozor::dodajPrijavu(Obveznik, Nosilac, lice, "current_date - 60", "current_date - 60", kraj, "40");
    // Without a where clause this covers the persons added so far, giving them the unit and sex an
    // accept demands.
    prijavedb::redovi("update osiguranici set orgjedinice_orgjed_id = '10900', osig_spol = 'M'");
}

}  // namespace kartica
