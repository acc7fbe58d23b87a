// One accept, one transaction: a new registration of a holder with three pending members, as a
// registration window writes it (a new payer and the holder's row under the window's own
// manager, everything else through the service), fails at its third member and leaves nothing
// behind, its error shown only after the rollback; the same accept then succeeds. And what the
// service writes inside an accept is seen by nobody until the accept is confirmed.
#include "prijavedb.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/testkit/uiapp.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

using dbtest::Rows;
using prijavedb::redovi;
using prijavedb::vrijednost;

const char *const NoviObveznik = "4200000000009";
const char *const Nosilac = "1505980170011";

// The window's side of the accept: its manager, the payer and the holder's registration row.
class Prozor {
public:
    Prozor() : tm(nullptr)
    {
        tm.SetName("TMZaPrijavuOsiguranja");
        tm.SetDatabaseName(BazaZozizoviv);
        obveznici.reset(NoviUpit(nullptr, "ObveznikQuery", {"select O.*, O.rowid", "from obveznici O", "where 1 = 0"}));
        prijave.reset(NoviUpit(nullptr, "PrijavaQuery",
                               {"select T.*, T.rowid", "from trajanje_osiguranja T", "where 1 = 0"}));
        clanovi.reset(NoviUpit(nullptr, "ClanoviQuery",
                               {"select * from clanovi_privremeni", "where UPPER(korisnik) = UPPER(:korisnik)",
                                "order by srodstva_sro_id"},
                               {"korisnik"}));
        obvUpdate.SetTableName("OBVEZNICI");
        obveznici->SetUpdateObject(&obvUpdate);
        praUpdate.SetTableName("TRAJANJE_OSIGURANJA");
        prijave->SetUpdateObject(&praUpdate);
        for (TOCIQuery *q : {obveznici.get(), prijave.get(), clanovi.get()})
            q->SetTransactionManager(&tm);
    }

    // A new registration as the domestic window accepts it; false after a failure, shown.
    bool prihvati()
    {
        TDMPromjeneOsigLica *servis = DMPromjeneOsigLica;
        const TDateTime prijavljen = EncodeDate(2025, 3, 3);
        try {
            TTransakcijaPrijave prihvat(&tm, servis);
            const TDateTime t = DatumIVrijemeServera();
            postavi(obveznici.get(), {{"OBV_ID", NoviObveznik}, {"OBV_RB", "4200000000"}, {"OBV_NAZIV", "Sarajevogas d.o.o."},
                                      {"VRSTEOBV_VOB_ID", "PRL"}, {"KORISNIK", KorisnickoIme}});
            servis->ZapamtiPromjenuObveznika(NoviObveznik, NoviObveznik, "", 1, "", t);
            servis->NovoOsiguranoLice(Nosilac, "Emir", "Hadžić", "M", EncodeDate(1980, 5, 15), "070", 1, "Titova 10",
                                      KorisnickoIme, "1", t);
            servis->ProvjeriTrajanjeObveznika(NoviObveznik, NoviObveznik, KorisnickoIme, prijavljen, prijavljen, t);
            clanovi->Close();
            clanovi->ParamByName("korisnik")->SetAsString(KorisnickoIme);
            for (clanovi->Open(); !clanovi->Eof(); clanovi->Next()) {
                const String jmbg = clanovi->FieldByName("CLA_JMBG")->AsString();
                servis->NovoOsiguranoLice(jmbg, clanovi->FieldByName("CLA_IME")->AsString(),
                                          clanovi->FieldByName("CLA_PREZIME")->AsString(), "M",
                                          EncodeDate(2001, 3, 2), "070", 1, "Titova 10", KorisnickoIme, "2", t);
                servis->DodajNovuPrijavu(NoviObveznik, jmbg, prijavljen, prijavljen, TDateTime(), SifraOrgJedinice,
                                         "00101", Nosilac, clanovi->FieldByName("SRODSTVA_SRO_ID")->AsInteger(), "2", 0,
                                         "AO", t, KorisnickoIme, "", "BH OSIGURANO LICE", "NE");
            }
            clanovi->Close();
            postavi(prijave.get(), {{"OBVEZNICI_OBV_ID", NoviObveznik}, {"OSIGURANICI_NOSIOCOSIG", Nosilac},
                                    {"OSIGURANICI_OSIG_LICE", Nosilac}, {"TRA_OSIG_BROJPRIJAVE", "00101"},
                                    {"STATUSOSIG_STA_ID", "1"}, {"OSNOVEZDRO_OSN_ID", "A"},
                                    {"ATRIBUT1", "BH OSIGURANO LICE"}},
                    prijavljen);
            servis->PostaviStatusOsobe(Nosilac, "1");
            servis->PostaviStatusClanovima(Nosilac, NoviObveznik, "2");
            servis->ObrisiClanovePorodice();
            prihvat.Potvrdi();
            return true;
        } catch (const Exception &e) {
            zatvori();
            uTransakcijiPriPrikazu = tm.InTransaction();
            PrikaziGreskuPrijave(e);
            return false;
        }
    }

    TOCITransactionManager tm;
    bool uTransakcijiPriPrikazu = false;

private:
    // Inserts and posts one row of the window's own data set.
    void postavi(TOCIQuery *q, std::initializer_list<std::pair<const char *, String>> polja,
                 TDateTime prijavljen = TDateTime())
    {
        q->Open();
        q->Insert();
        for (const auto &[ime, vrijednost] : polja)
            q->FieldByName(ime)->SetAsString(vrijednost);
        if (prijavljen != TDateTime())
            q->FieldByName("TRA_OSIG_PRIJAVADATUM")->SetAsDateTime(prijavljen);
        q->Post();
    }
    void zatvori()
    {
        for (TOCIQuery *q : {obveznici.get(), prijave.get(), clanovi.get()})
            q->Close();
    }

    TOCIUpdateSQL obvUpdate{nullptr}, praUpdate{nullptr};
    std::unique_ptr<TOCIQuery> obveznici, prijave, clanovi;
};

class TransakcijaTest : public ::testing::Test {
protected:
    void SetUp() override { prijavedb::pocetak(); }
    void TearDown() override
    {
        SetOCIExceptionHandler(nullptr);
        redovi("drop trigger if exists kvar_u_testu on trajanje_osiguranja; drop function if exists kvar_u_testu()");
    }
};

// What the accept leaves of itself: rows of the payer, the persons, the registration, the
// journals and the pending list.
Rows tragovi()
{
    return redovi(
        "select (select count(*) from obveznici where obv_id = '4200000000009'),"
        " (select count(*) from trajanja_obveznika where obveznici_obv_id = '4200000000009'),"
        " (select string_agg(obv_vrstapromjene, ' ' order by obv_vrstapromjene) from obveznici_promjene),"
        " (select string_agg(osig_id || '=' || osig_status, ' ' order by osig_id) from osiguranici),"
        " (select count(*) from trajanje_osiguranja where obveznici_obv_id = '4200000000009'),"
        " (select string_agg(osig_vrstapromjene, ' ' order by osig_novi_id, osig_promjena_id) from osiguranici_promjene),"
        " (select count(*) from clanovi_privremeni)");
}

TEST_F(TransakcijaTest, AcceptFailingAtItsThirdMemberLeavesNothingShowsTheErrorAfterTheRollbackAndThenSucceeds)
{
    redovi("insert into clanovi_privremeni (cla_jmbg, cla_ime, cla_prezime, srodstva_sro_id, cla_status, potvrda, korisnik) "
           "values ('0203010175003', 'Lejla', 'Hadžić', 1, '0', 'NE', 'OPERATER'),"
           " ('0304012175004', 'Amar', 'Hadžić', 3, '0', 'NE', 'OPERATER'),"
           " ('0405015175005', 'Sara', 'Hadžić', 4, '0', 'NE', 'OPERATER')");
    redovi("create function kvar_u_testu() returns trigger language plpgsql as "
           "$$ begin raise exception 'kvar u testu'; end $$;"
           "create trigger kvar_u_testu before insert on trajanje_osiguranja for each row "
           "when (new.osiguranici_osig_lice = '0405015175005') execute function kvar_u_testu()");
    std::vector<std::string> prikazano;
    SetOCIExceptionHandler([&](const Exception &e) { prikazano.push_back(e.Message.toUtf8()); });
    testkit::DialogScript dijalozi;

    Prozor prozor;
    EXPECT_FALSE(prozor.prihvati());
    ASSERT_EQ(prikazano.size(), 1u);
    EXPECT_NE(prikazano[0].find("kvar u testu"), std::string::npos);
    EXPECT_FALSE(prozor.uTransakcijiPriPrikazu);
    EXPECT_EQ(tragovi(), (Rows{{"0", "0", "<null>", "<null>", "0", "<null>", "3"}}));
    EXPECT_EQ(DMPromjeneOsigLica->Transakcija(), DMPromjeneOsigLica->TMPromjeneOsigLica);

    redovi("drop trigger kvar_u_testu on trajanje_osiguranja");
    EXPECT_TRUE(prozor.prihvati());
    EXPECT_EQ(prikazano.size(), 1u);
    EXPECT_EQ(dijalozi.requests().size(), 0u);
    // payer: created, registered; persons: holder "1", members "2", each created, registered, given
    // a status (the holder's row is the window's and has no journal row of the service)
    EXPECT_EQ(tragovi(), (Rows{{"1", "1", "01 10",
                                "0203010175003=2 0304012175004=2 0405015175005=2 1505980170011=1", "4",
                                "01 10 02 01 10 02 01 10 02 01 02", "0"}}));
}

TEST_F(TransakcijaTest, InsideAnAcceptNothingIsSeenBeforeItIsConfirmedOutsideItEachJournalIsCommittedAtOnce)
{
    Prozor prozor;
    const TDateTime t = DatumIVrijemeServera();
    const std::string dnevnik = "select count(*) from osiguranici_promjene where osig_novi_id = '1505980170011'";
    {
        TTransakcijaPrijave prihvat(&prozor.tm, DMPromjeneOsigLica);
        DMPromjeneOsigLica->ZapamtiPromjenu(Nosilac, "OSIG_IME: Emi -> Emir", 2, t);
        EXPECT_EQ(vrijednost(dnevnik), "0");
    }  // not confirmed: rolled back
    EXPECT_EQ(vrijednost(dnevnik), "0");
    EXPECT_FALSE(prozor.tm.InTransaction());

    DMPromjeneOsigLica->ZapamtiPromjenu(Nosilac, "OSIG_IME: Emi -> Emir", 2, t);
    EXPECT_EQ(vrijednost(dnevnik), "1");

    {
        TTransakcijaPrijave prihvat(&prozor.tm, DMPromjeneOsigLica);
        DMPromjeneOsigLica->ZapamtiPromjenu(Nosilac, "OSIG_PREZIME: Hadzic -> Hadžić", 2, t);
        EXPECT_EQ(vrijednost(dnevnik), "1");
        prihvat.Potvrdi();
    }
    EXPECT_EQ(vrijednost(dnevnik), "2");
}

// A window adds its own message to a step's failure; after the rollback the clerk is told, in
// order, what the server said when no step recognised it, then each message.
TEST_F(TransakcijaTest, FailureIsToldAfterTheRollbackTheServersErrorFirstThenEachMessageInOrder)
{
    prijavedb::osoba(Nosilac);
    Prozor prozor;
    const TDateTime t = DatumIVrijemeServera();
    auto korak = [&](const std::function<void()> &servis) {
        try {
            TTransakcijaPrijave prihvat(&prozor.tm, DMPromjeneOsigLica);
            try {
                servis();
            } catch (...) {
                PonoviGreskuPrijave(Format("Dodavanje novog osiguranika %s nije izvršeno !!", {Nosilac}));
            }
            prihvat.Potvrdi();
        } catch (const Exception &e) {
            PrikaziGreskuPrijave(e);
        }
    };
    // each error of the server: whether it holds ORA-02291, the transaction was over, and how
    // many message boxes were shown before it
    std::vector<std::tuple<bool, bool, size_t>> server;
    testkit::DialogScript dijalozi;
    SetOCIExceptionHandler([&](const Exception &e) {
        server.emplace_back(Pos("ORA-02291", e.Message) > 0, !prozor.tm.InTransaction(), dijalozi.requests().size());
    });
    dijalozi.answer(mrOk).answer(mrOk).answer(mrOk);

    // recognised by the service: its message, then the window's
    korak([&] {
        DMPromjeneOsigLica->NovoOsiguranoLice(Nosilac, "Emir", "Hadžić", "M", EncodeDate(1980, 5, 15), "070", 1,
                                              "Titova 10", KorisnickoIme, "1", t);
    });
    // not recognised: the server's error, then the window's message
    korak([&] { DMPromjeneOsigLica->DodajNovuPrijavu("4299999999999", Nosilac, EncodeDate(2025, 3, 3), TDateTime(),
                                                     TDateTime(), SifraOrgJedinice, "00101", Nosilac, 1, "1", 0, "A", t,
                                                     KorisnickoIme, "", "BH OSIGURANO LICE", ""); });
    ASSERT_EQ(dijalozi.requests().size(), 3u);
    EXPECT_EQ(dijalozi.requests()[0].text, String("Osoba 1505980170011 je već unesena !!"));
    EXPECT_EQ(dijalozi.requests()[1].text, String("Dodavanje novog osiguranika 1505980170011 nije izvršeno !!"));
    EXPECT_EQ(dijalozi.requests()[2].text, String("Dodavanje novog osiguranika 1505980170011 nije izvršeno !!"));
    EXPECT_EQ(dijalozi.requests()[0].type, mtError);
    EXPECT_EQ(server, (std::vector<std::tuple<bool, bool, size_t>>{{true, true, 2}}));
    EXPECT_EQ(dijalozi.unexpected(), 0);
}

}  // namespace
