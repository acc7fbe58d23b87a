// One accept, one transaction: the domestic registration window accepts a new registration (a
// new payer, a new holder and three pending members); a refusal part-way, of a member's
// registration row or of a journal row, leaves nothing behind and is shown only after the
// rollback; the same accept then succeeds. And what the service writes inside an accept is seen
// by nobody until the accept is confirmed.
#include "prozorprijave.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciShowException.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/PrijavaOsigLica.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/std_controls.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using dbtest::Rows;
using namespace prozor;
using prijavedb::redovi;
using prijavedb::vrijednost;

const char *const NoviObveznik = "4200000000009";

class TransakcijaTest : public ProzorPrijave {
protected:
    void TearDown() override
    {
        SetOCIExceptionHandler(nullptr);
        ProzorPrijave::TearDown();
        redovi("drop function if exists kvar_u_testu() cascade");
    }
};

// What the accept leaves of itself: rows of the payer, the persons, the registration, the
// journals and the pending list.
Rows tragovi()
{
    return redovi("select (select count(*) from obveznici where obv_id = '4200000000009'),"
                  " (select count(*) from trajanja_obveznika where obveznici_obv_id = '4200000000009'),"
                  " (select string_agg(obv_vrstapromjene, ' ' order by obv_vrstapromjene) from obveznici_promjene),"
                  " (select string_agg(osig_status, ' ' order by osig_status) from osiguranici),"
                  " (select count(*) from trajanje_osiguranja where obveznici_obv_id = '4200000000009'),"
                  " (select count(*) from osiguranici_promjene),"
                  " (select count(*) from clanovi_privremeni)");
}

TEST_F(TransakcijaTest, AcceptRefusedPartWayLeavesNothingShowsTheErrorAfterTheRollbackAndThenSucceeds)
{
    const std::string nosilac = ispravan("150598017001");
    const std::string clanovi[] = {ispravan("101098517502"), ispravan("010101517501"), ispravan("050500817503")};
    f->NovaPrijava(f);
    upisi(f->dbeBrojPrijave, "00101");
    upisi(f->dbeMBObveznika, NoviObveznik);
    upisi(f->dbeJMBG, nosilac);
    upisi(f->dbeNazivObveznika, "Sarajevogas d.o.o.");
    upisi(f->dbeSifraDjelatnosti, "01110");
    predji(f->dbePrezime);
    podaciNosioca();
    dodajClana(clanovi[0], "Lejla", 1);
    dodajClana(clanovi[1], "Amar", 3);
    dodajClana(clanovi[2], "Sara", 3);
    const Rows nista{{"0", "0", "<null>", "<null>", "0", "0", "3"}};
    ASSERT_EQ(tragovi(), nista);

    // each refusal as the server gives it: before a row of the third member or of the payer
    const struct {
        const char *sta, *tabela, *kada;
        std::vector<std::string> poruke;  // the message boxes after the server's error
    } odbijanja[] = {
        {"the third member's registration row", "trajanje_osiguranja", "new.osiguranici_osig_lice", {}},
        {"the third member's journal row",
         "osiguranici_promjene",
         "new.osig_novi_id",
         {"Dodavanje novog osiguranika " + clanovi[2] + " nije izvršeno !!"}},
        {"the payer's journal row",
         "obveznici_promjene",
         "new.obv_novi_id",
         {"Dodavanje novog obveznika osiguranja 4200000000009 nije izvršeno !!"}},
    };
    redovi(
        "create function kvar_u_testu() returns trigger language plpgsql as $$ begin raise exception 'kvar u testu'; "
        "end $$");
    // the server's error, whether the accept's transaction was over when it was shown; the
    // handler lives as long as the test
    std::vector<std::pair<bool, bool>> prikazano;
    SetOCIExceptionHandler([&](const Exception &e) {
        prikazano.emplace_back(Pos("kvar u testu", e.Message) > 0,
                               !DMZaPrijavuOsiguranja->TMZaPrijavuOsiguranja->InTransaction());
    });
    for (const auto &o : odbijanja) {
        SCOPED_TRACE(o.sta);
        const std::string ko = std::string(o.tabela) == "obveznici_promjene" ? NoviObveznik : clanovi[2];
        redovi(std::string("create trigger kvar_u_testu before insert on ") + o.tabela + " for each row when (" +
               o.kada + " = '" + ko + "') execute function kvar_u_testu()");
        prikazano.clear();
        const size_t prije = poruke.requests().size();
        for (size_t i = 0; i < o.poruke.size(); ++i)
            poruke.answer(mrOk);
        prihvati();
        redovi(std::string("drop trigger kvar_u_testu on ") + o.tabela);
        EXPECT_EQ(prikazano, (std::vector<std::pair<bool, bool>>{{true, true}}));
        const std::vector<std::string> sve = tekstovi(poruke);
        EXPECT_EQ(std::vector<std::string>(sve.begin() + long(prije), sve.end()), o.poruke);
        EXPECT_EQ(tragovi(), nista);
        EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrNovaPrijava) << "the entry stays to be accepted again";
    }

    const size_t prije = poruke.requests().size();
    prihvati();
    EXPECT_EQ(poruke.requests().size(), prije) << tekstovi(poruke).back();
    // payer: created, registered; persons: holder "1", members "2", each created, registered and
    // given a status, the holder given his
    EXPECT_EQ(tragovi(), (Rows{{"1", "1", "01 10", "1 2 2 2", "4", "14", "0"}}));
}

// Nothing the service writes inside an accept is seen before it is confirmed; outside an accept
// each journal row is committed at once.
TEST_F(TransakcijaTest, InsideAnAcceptNothingIsSeenBeforeItIsConfirmedOutsideItEachJournalIsCommittedAtOnce)
{
    const char *const nosilac = "1505980170011";
    TOCITransactionManager *tm = DMZaPrijavuOsiguranja->TMZaPrijavuOsiguranja;
    const TDateTime t = DatumIVrijemeServera();
    const std::string dnevnik = "select count(*) from osiguranici_promjene where osig_novi_id = '1505980170011'";
    {
        TTransakcijaPrijave prihvat(tm, DMPromjeneOsigLica);
        DMPromjeneOsigLica->ZapamtiPromjenu(nosilac, "OSIG_IME: Emi -> Emir", 2, t);
        EXPECT_EQ(vrijednost(dnevnik), "0");
    }  // not confirmed: rolled back
    EXPECT_EQ(vrijednost(dnevnik), "0");
    EXPECT_FALSE(tm->InTransaction());

    DMPromjeneOsigLica->ZapamtiPromjenu(nosilac, "OSIG_IME: Emi -> Emir", 2, t);
    EXPECT_EQ(vrijednost(dnevnik), "1");

    {
        TTransakcijaPrijave prihvat(tm, DMPromjeneOsigLica);
        DMPromjeneOsigLica->ZapamtiPromjenu(nosilac, "OSIG_PREZIME: Hadzic -> Hadžić", 2, t);
        EXPECT_EQ(vrijednost(dnevnik), "1");
        prihvat.Potvrdi();
    }
    EXPECT_EQ(vrijednost(dnevnik), "2");
}

// A window adds its own message to a step's failure; after the rollback the clerk is told, in
// order, what the server said when no step recognised it, then each message.
TEST_F(TransakcijaTest, FailureIsToldAfterTheRollbackTheServersErrorFirstThenEachMessageInOrder)
{
    const char *const nosilac = "1505980170011";
    prijavedb::osoba(nosilac);
    TOCITransactionManager *tm = DMZaPrijavuOsiguranja->TMZaPrijavuOsiguranja;
    const TDateTime t = DatumIVrijemeServera();
    auto korak = [&](const std::function<void()> &servis) {
        try {
            TTransakcijaPrijave prihvat(tm, DMPromjeneOsigLica);
            try {
                servis();
            } catch (...) {
                PonoviGreskuPrijave(Format("Dodavanje novog osiguranika %s nije izvršeno !!", {nosilac}));
            }
            prihvat.Potvrdi();
        } catch (const Exception &e) {
            PrikaziGreskuPrijave(e);
        }
    };
    // each error of the server: whether it holds ORA-02291, the transaction was over, and how
    // many message boxes were shown before it
    std::vector<std::tuple<bool, bool, size_t>> server;
    SetOCIExceptionHandler([&](const Exception &e) {
        server.emplace_back(Pos("ORA-02291", e.Message) > 0, !tm->InTransaction(), poruke.requests().size());
    });
    poruke.answer(mrOk).answer(mrOk).answer(mrOk);

    // recognised by the service: its message, then the window's
    korak([&] {
        DMPromjeneOsigLica->NovoOsiguranoLice(nosilac, "Emir", "Hadžić", "M", EncodeDate(1980, 5, 15), "070", 1,
                                              "Titova 10", KorisnickoIme, "1", t);
    });
    // not recognised: the server's error, then the window's message
    korak([&] {
        DMPromjeneOsigLica->DodajNovuPrijavu("4299999999999", nosilac, EncodeDate(2025, 3, 3), TDateTime(), TDateTime(),
                                             SifraOrgJedinice, "00101", nosilac, 1, "1", 0, "A", t, KorisnickoIme, "",
                                             "BH OSIGURANO LICE", "");
    });
    EXPECT_EQ(tekstovi(poruke),
              (std::vector<std::string>{"Osoba 1505980170011 je već unesena !!",
                                        "Dodavanje novog osiguranika 1505980170011 nije izvršeno !!",
                                        "Dodavanje novog osiguranika 1505980170011 nije izvršeno !!"}));
    EXPECT_EQ(poruke.requests()[0].type, mtError);
    EXPECT_EQ(server, (std::vector<std::tuple<bool, bool, size_t>>{{true, true, 2}}));
}

}  // namespace
