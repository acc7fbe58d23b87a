// The windows of the main menu as their operators work them (an ordinary operator, the
// administrator for his windows): each path chooses its menu item, does what a clerk does there,
// and finds the result in the database. One row of the table per window.
#include "mainmenu.h"
#include "rasgen.h"
#include "zepik.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

using namespace e2e;

namespace {

// The program's process, for the dialogs a path waits for.
long programPid();
// Whether the desk is empty again, as the session found it, within the path's patience.
bool deskEmpty();

// How long a path waits at most for what the program is to show or write: on two loaded cores
// a save or a computation may take many seconds. Every wait ends as soon as its condition holds.
constexpr auto Patience = 60s;

// Waits until the program shows a window with that title; fails the test when none comes.
Window dialog(const std::string &title) { return expectWindow(programPid(), title, Patience); }

// "&JMBG" (or the keys that reach the holder's number where its caption has no letter of its
// own) and a person the fund does not know: the number (the birth date and sex follow from it),
// the surname and the name.
void noviNosilac(const std::string &jmbg, const std::string &prezime, const std::string &ime,
                 const std::vector<std::string> &doNosioca = {"alt+j"})
{
    keys(doNosioca);
    type(jmbg);
    keys({"Return"});
    settle();
    type(prezime);
    keys({"Return"});
    type(ime);
}

// An institution abroad the fund does not know yet: its id, then its name, city and country.
void novaInoUstanova(const std::string &id, const std::string &naziv, const std::string &grad,
                     const std::string &drzava)
{
    type(id);
    keys({"Return"});
    settle();
    type(naziv);
    keys({"Return", "Return"});  // past its street to its city
    type(grad);
    keys({"Return"});
    type(drzava);
}

// A member on the registration's members page: "Novi član", the number, the name (the surname is
// the holder's) and the relation; kept in the list.
void noviClan(const std::string &jmbg, const std::string &ime, const std::string &srodstvo)
{
    keysOneByOne({"shift+F6"});  // "Novi član": the number's column takes the keyboard
    type(jmbg);
    keys({"Tab", "Tab"});  // the surname is the holder's
    type(ime);
    keys({"Tab"});
    type(srodstvo);
    keys({"Tab"});
    keysOneByOne({"shift+F8"});  // the member is kept in the list
}

// How many pixels of the screen have the colour.
int pikselaBoje(QRgb boja)
{
    const QImage image = screen();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == boja;
    return n;
}

// A card's correction: Shift+Ctrl+I, its person's tab (by that key; a member who needs
// certificates is shown hers until the correction begins), the street typed over and shown, what
// `meanwhile` does, then "Prihvati", which journals the field. The state picture turns to
// "Izmjena" as the person is edited.
void ispravkaUlice(const std::string &tab, const std::string &ulica, const std::string &karton,
                   const std::function<void()> &meanwhile = {})
{
    const QRgb izmjena = qRgb(244, 245, 194);
    const int prije = pikselaBoje(izmjena);
    keysOneByOne({"shift+ctrl+i"});
    settle();
    EXPECT_GT(pikselaBoje(izmjena), prije + 800) << "the state picture shows \"Izmjena\"";
    keysOneByOne({tab});
    click(waitForWindow(programPid(), MainTitle), 270, 259);  // "Ulica i broj"
    keys({"End", "shift+Home"});
    type(ulica);
    settle();
    screenshot(karton + "-ispravka");
    if (meanwhile)
        meanwhile();
    keys({"F8"});  // "Prihvati"
    settle();
}

// "Prijava osiguranih lica": a new holder registered with his wife and daughter, the
// registration found again through "Promjena" in the registration pick, and the wife given an
// end date with "Odjavi člana".
void prijavaSaClanovima()
{
    const std::string nosilac = "1203987170036", supruga = "0504989175041", kcerka = "2009016175050";
    keysOneByOne({"space"});  // "&Prijava", where the window starts: the registration's number takes the keyboard
    type("00099");
    keys({"alt+m"});  // "&Matični broj obveznika"
    type("4299000000001");
    noviNosilac(nosilac, "Begic", "Senad");
    // on past the parent's name, the tab and the sex to the weekly hours and the basis
    keys({"Return", "Return", "Return", "Return", "Return", "Return", "Return", "Return", "Return", "Return"});
    type("40");
    keys({"Return"});
    type("A");
    screenshot("prijava-osiguranih-lica-nosilac");
    keysOneByOne({"alt+2"});
    noviClan(supruga, "Amra", "1");
    noviClan(kcerka, "Lana", "3");
    screenshot("prijava-osiguranih-lica-clanovi");
    keys({"F8"});  // "Prihvati"
    const std::string registered = nosilac + ":1 " + supruga + ":2 " + kcerka + ":2";
    EXPECT_EQ(readWithin("select string_agg(osiguranici_osig_lice || ':' || statusosig_sta_id, ' ' order by"
                         " srodstva_sro_id nulls first) from developer.trajanje_osiguranja"
                         " where osiguranici_nosiocosig = '" +
                             nosilac + "'",
                         registered, Patience),
              registered);
    settle();
    screenshot("prijava-osiguranih-lica-prihvacena");

    keys({"alt+r"});  // "P&romjena" asks for the registration
    const Window pretraga = dialog("^Pretraživanje podataka o prijavama osiguranja$");
    type(nosilac);
    keysOneByOne({"alt+t"});  // "&Traži"
    screenshot("prijava-osiguranih-lica-pretraga");
    click(pretraga, 120, 212);  // the row found, below the search boxes and the titles
    keys({"Return"});           // the registration is loaded for the change
    EXPECT_TRUE(waitForNoWindow(programPid(), "^Pretraživanje podataka o prijavama osiguranja$"));
    settle();
    keysOneByOne({"alt+2", "shift+F4"});  // "Odjavi člana" on the first member, the wife
    dialog(ConfirmTitle);
    keys({"Return"});  // Yes: her end date is asked for
    // the main window has the keyboard again once the question is gone (no window manager
    // gives it back)
    EXPECT_TRUE(waitForNoWindow(programPid(), ConfirmTitle));
    focus(waitForWindow(programPid(), MainTitle));
    settle();
    type("31.12.2030");
    settle();
    screenshot("prijava-osiguranih-lica-odjava-clana");
    keys({"F8"});  // "Prihvati": the change
}

// "Prijava ino osiguranika": a holder insured in Italy registered with his son at an
// institution new to the fund, typed in on the way.
void prijavaInoOsiguranika()
{
    keysOneByOne({"space"});  // "&Prijava": the registration's number takes the keyboard
    type("IN-07");
    keys({"Return"});  // on to the institution's id ("&ID" is the menu's Alt+I): one not known yet
    novaInoUstanova("IT0000000077", "INPS Sede di Roma", "Roma", "380");
    noviNosilac("1507978170019", "Rossi", "Marco");
    keys({"Return", "Return"});  // past the parent's name to the convention
    type("PI");
    screenshot("prijava-ino-osiguranika-nosilac");
    keysOneByOne({"alt+2"});
    noviClan("0203012175008", "Luca", "3");
    screenshot("prijava-ino-osiguranika-clanovi");
    keys({"F8"});  // "Prihvati"
}

// "Lica sa bolesničkim listom": a sick list of an Austrian institution known to the fund, for a
// holder new to it, with his wife and son, registered through it.
void prijavaLicaSaBolListom()
{
    keysOneByOne({"space"});  // "&Prijava": the sick list's number takes the keyboard
    type("BL-0042");
    keys({"Return"});  // on to the institution's id
    type("AT0000000077");
    // past the institution's name, street, city, country and activity
    noviNosilac("2208975170012", "Kovac", "Adnan", {"Return", "Return", "Return", "Return", "Return", "Return"});
    keys({"Return", "Return"});  // past the parent's name to the basis
    type("LA");
    screenshot("prijava-lica-sa-bol-listom-nosilac");
    // Ctrl with the digit shows a tab, the basis keeping the keyboard: the tabs' part of the
    // screen changes
    const QRect stranice(0, 270, 1280, 660);
    for (const char *tab : {"ctrl+2", "ctrl+1"}) {
        settle();
        const QImage before = screen().copy(stranice);
        keys({tab});
        EXPECT_TRUE(pumpUntil([&] { return differs(before, screen().copy(stranice)); }, Patience))
            << tab << " shows its tab";
        settle();
        screenshot(std::string("prijava-lica-sa-bol-listom-") + tab);
    }
    noviClan("0304979175014", "Selma", "1");
    noviClan("1005010170021", "Tarik", "3");
    screenshot("prijava-lica-sa-bol-listom-clanovi");
    keys({"F8"});  // "Prihvati"
}

// "Članovi porodice lica zaposlenih u inostranstvu": a person working in Germany, new to the fund,
// registers his daughter living here through a German sickness fund typed in on the way.
void clanoviPorodiceInoRadnika()
{
    keysOneByOne({"space"});  // "&Prijava": the institution's id takes the keyboard, one not known yet
    novaInoUstanova("DE0000000088", "BKK Rheinland", "Bonn", "276");
    noviNosilac("1103978170013", "Zukic", "Haris", {"Return", "Return"});  // past the activity to the holder abroad
    keys({"Return", "Return"});                                            // past the parent's name to the basis
    type("LN");
    screenshot("clanovi-porodice-ino-radnika-nosilac");
    keysOneByOne({"alt+2"});
    noviClan("0702012175009", "Amina", "3");
    screenshot("clanovi-porodice-ino-radnika-clanovi");
    keys({"F8"});  // "Prihvati"
}

// An institution of the operator's unit with its account, a pharmacy and a supplier of aids.
const std::string FaktureSetup =
    "insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id,"
    " zdru_maticnibroj, djelatnosti_dje_id, zdru_status) values"
    " ('0791201', '10101', 'Opća bolnica Prim. dr. Abdulah Nakaš', 1, '4200200000001', '851', '1'),"
    " ('0790501', '10101', 'Apoteka Baščaršija', 5, '4200200000002', '851', '1') on conflict do nothing;"
    "insert into developer.zdrutransracuni (zdrutr_id, zdrutr_racun, zdrutr_vrsta, banke_ban_id,"
    " zdrustanove_zdru_id) values (9701, '1010000000000201', '0', '101', '0791201') on conflict do nothing;"
    "insert into developer.komitenti (kom_id, kom_opis, kom_status) values ('E2EK1', 'Ortopedija Sarajevo', '1')"
    " on conflict do nothing;";

// A referral service and an issued aid on an invoice of the institution, for the browses of
// realised documents.
const std::string RealizovaniSetup =
    FaktureSetup +
    "insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, komitenti_kom_id) values"
    " (990101, 'E2E-RU', 'BB', '0791201') on conflict do nothing;"
    "insert into developer.uputnice (upu_id, dokumenti_dok_id, zdrustanove_zdru_id, upu_potbroj, upu_kol, upu_cijena,"
    " upu_status) values (990101, 990101, '0791201', 'E2E-U', 2, 10, '1') on conflict do nothing;"
    "insert into developer.izdatapomagala (ipom_id, dokumenti_dok_id, komitenti_kom_id, ipom_potbroj, ipom_kol,"
    " ipom_cijena, ortpomagala_pom_id, ipom_status) values (990101, 990101, 'E2EK1', 'E2E-P', 1, 40, 1, '1')"
    " on conflict do nothing;";

// Two persons of a payer on sick leave, each with a doctor's note and its refund; a third
// person's JMBG begins otherwise.
const std::string BolovanjaSetup =
    "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status) values"
    " ('7770000000011', 'Jasmina', 'Tešanj', '1'), ('7770000000022', 'Edin', 'Tešić', '1'),"
    " ('8880000000033', 'Mirza', 'Zenić', '1') on conflict do nothing;"
    "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_status) values"
    " ('4299777000001', '4299777000', 'Tvornica Una d.d.', '1') on conflict do nothing;"
    "insert into developer.bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, bolov_status)"
    " select j, date '2024-03-04', '4299777000001', '1' from unnest(array['7770000000011', '7770000000022',"
    " '8880000000033']) j on conflict do nothing;"
    "insert into developer.bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
    " bolst_zadnjidan, bolst_brojdoznake, bolst_datumdoznake, uzroknesposob_uzr_id)"
    " select osiguranici_osig_id, bolov_prvidan, bolov_prvidan, bolov_prvidan + 20, 'E2E-' || substr(osiguranici_osig_id,"
    " 12), bolov_prvidan, (select min(uzr_id) from developer.uzroknesposob) from developer.bolovanja"
    " where obveznici_obv_id = '4299777000001' on conflict do nothing;"
    "insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
    " bolst_brojdoznake, ref_poboldatum, ref_krajboldatum, ref_brojsati, atribut2)"
    " select osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_brojdoznake, bolst_prvidan,"
    " bolst_zadnjidan, 120, 'NE' from developer.bolovanja_stavke where bolst_brojdoznake like 'E2E-%'"
    " on conflict do nothing;";

// A bakery's worker with her registration, a doctor of a health centre; an earlier sick leave of
// another worker with a refunded note and a note without a refund.
const std::string EvidencijaBolovanjaSetup =
    "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, djelatnosti_dje_id, orgjedinice_orgjed_id, "
    "obv_status)"
    " values ('4299777000002', '4299777002', 'Pekara Klas d.d.', '01110', '10101', '1') on conflict do "
    "nothing;"
    "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id) "
    "values"
    " ('7770000000099', 'Amela', 'Hodžić', '1', '10101'), ('7770000000088', 'Senad', 'Karić', '1', '10101')"
    " on conflict do nothing;"
    "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, "
    "osiguranici_osig_lice,"
    " tra_osig_prijavadatum) select '4299777000002', j, j, date '2020-01-02' from "
    "unnest(array['7770000000099',"
    " '7770000000088']) j where not exists (select from developer.trajanje_osiguranja where "
    "osiguranici_osig_lice = j);"
    "insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id,"
    " djelatnosti_dje_id, zdru_status) values ('0791299', '10101', 'Dom zdravlja Centar', 1, '851', '1')"
    " on conflict do nothing;"
    "insert into developer.lijecnici (lijec_id, lijec_status, lijec_imeprezime, zdrustanove_zdru_id) values"
    " ('E2E000001', '1', 'Dr. Lejla Kovač', '0791299') on conflict do nothing;"
    "insert into developer.bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, "
    "orgjedinice_orgjed_id,"
    " bolov_zakljuceno, bolov_status) values ('7770000000088', date '2026-01-05', '4299777000002', '10101', "
    "'0', '1')"
    " on conflict do nothing;"
    "insert into developer.bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
    " bolst_zadnjidan, bolst_brojdoznake, bolst_datumdoznake, lijecnici_lijec_id, bolesti_bol_id,"
    " uzroknesposob_uzr_id, bolst_imaref) values"
    " ('7770000000088', date '2026-01-05', date '2026-01-05', date '2026-02-09', 'E2E-REF-1', date "
    "'2026-01-05',"
    " 'E2E000001', 'A09', 1, 'D'),"
    " ('7770000000088', date '2026-01-05', date '2026-02-10', date '2026-02-28', 'E2E-REF-2', date "
    "'2026-02-10',"
    " 'E2E000001', 'A09', 1, 'N') on conflict do nothing;"
    "insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
    " bolst_brojdoznake, ref_poboldatum, ref_krajboldatum, ref_iznosisplate, atribut1, ref_osnovica, "
    "ref_brojsati,"
    " ref_postotaknaknade, ref_iznosnaknade, ref_nacinplac, atribut2, ref_status) values ('7770000000088',"
    " date '2026-01-05', date '2026-01-05', 'E2E-REF-1', date '2026-02-16', date '2026-02-09', 1200, '160', "
    "7.5, 0,"
    " 80, 0, 'V', 'NE', '1') on conflict do nothing;";

// A browse's field list, given the keyboard as its window opens, looks as when tabbed into: Tab
// takes its focus frame away (the list's place in the window's shot), Shift+Tab brings it back.
void poljeKaoTabom(const Window &prozor, const QRect &polje)
{
    const auto izgled = [&] { return screen(prozor).copy(polje); };
    const QImage otvoren = izgled();
    keys({"Tab"});
    settle();
    EXPECT_TRUE(differs(izgled(), otvoren)) << "the field list showed that it had the keyboard";
    keys({"shift+Tab"});
    settle();
    EXPECT_FALSE(differs(izgled(), otvoren)) << "as it does when tabbed into";
}

// One doctor's note from its number to its last day, as Enter walks the fields; the first day
// stands proposed.
void doznaka(const std::string &broj, const std::string &datum, const std::string &zadnjiDan)
{
    type(broj);
    keys({"Return"});
    type(datum);
    keys({"Return", "Return"});  // past the day it was received
    type("E2E000001");
    keys({"Return"});
    type("A09");
    keys({"Return"});
    type("1");
    keys({"Return", "Return"});  // past the proposed first day
    type(zadnjiDan);
    settle();
}

// "Evidencija bolovanja": a worker's sick leave from 01.02.2026, saved on leaving its first day,
// with two notes; closed on the second note's last day; the refund of the second note started
// from there, its pay and hours typed, saved.
void evidencijaBolovanja()
{
    keys({"F6"});  // a new sick leave of the clerk's own unit; the unit takes the keyboard
    keys({"Return"});
    type("4299777000002");
    keys({"Return"});
    type("7770000000099");
    keys({"Return"});
    type("01.02.2026");
    settle();
    screenshot("bolovanje-upisano");
    keys({"Return"});  // leaving the first day saves the sick leave and starts its first note
    settle();
    doznaka("E2E-DOZ-1", "01.02.2026", "28.02.2026");
    keys({"shift+F8"});  // Shift reaches the notes' navigator
    settle();
    keys({"shift+F6"});  // the next note, from 01.03.2026
    settle();
    doznaka("E2E-DOZ-2", "01.03.2026", "31.03.2026");
    keys({"shift+F8"});
    settle();
    screenshot("bolovanje-dvije-doznake");
    // from the last day back to "Zaključi bolovanje", before the notes
    keysOneByOne({"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
                  "shift+Tab", "shift+Tab"});
    keys({"space"});
    settle();
    screenshot("bolovanje-zakljuceno");
    keysOneByOne({"Tab", "shift+Next"});  // the number of the second note
    keysOneByOne({"Tab"});                // "Unos Refundacije"
    keys({"space"});
    settle();
    screenshot("bolovanje-refundacija");
    type("1500");  // the last pay takes the keyboard
    keys({"Return"});
    type("168");
    keys({"Return", "Return", "Return"});  // past the proposed period
    type("80");
    keys({"Return"});  // leaving the hours computes the compensation
    settle();
    screenshot("bolovanje-refundacija-upisana");
    keys({"F8"});
}

// "Evidencija refundacije bolovanja": a new refund whose note is picked from the notes of a worker
// (the second of his sick leave, the first one refunded): the pay and hours proposed from the
// first refund, the period and hours typed, the payment's day, paid in cash.
void refundacijaBolovanja()
{
    const Window glavni = waitForWindow(programPid(), MainTitle);
    keys({"F6"});  // a new refund
    settle();
    click(glavni, 588, 427);  // the note picker beside "Broj doznake"
    dialog("^Pregled bolovanja$");
    // the JMBG box; the browse the menu opened earlier lends its window and its last search
    click(glavni, 333, 297);
    keys({"End", "shift+Home"});
    type("7770000000088");
    keys({"Tab", "space"});  // "Traži"
    settle();
    screenshot("refundacija-bolovanja-doznake");
    click(glavni, 418, 354);  // the second note
    click(glavni, 587, 708);  // "Prihvati"
    EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled bolovanja$"));
    focus(glavni);
    settle();
    screenshot("refundacija-bolovanja-doznaka");
    keys({"Return", "Return"});  // past the proposed pay and hours
    type("16.02.2026");
    keys({"Return"});
    type("28.02.2026");
    keys({"Return"});
    type("96");
    keys({"Return", "Return", "Return"});  // the compensation; past the base and the percentage
    type("10.03.2026");
    keys({"Return", "Return", "space"});  // past the way of payment: paid
    click(glavni, 565, 733);              // in cash
    settle();
    screenshot("refundacija-bolovanja-upisana");
    keys({"F8"});
}

// A new invoice of the window's kind: its number, date, party and amount, saved with F8.
void novaFaktura(const std::string &broj, const std::string &stranka)
{
    keys({"F6"});  // a new invoice of the own unit
    settle();
    screenshot("faktura-" + broj + "-nova");
    keys({"Tab"});
    type(broj);
    keys({"Return"});
    type("10.03.2024");
    keys({"Return", "Return", "Return"});  // past the booking and the due dates
    type(stranka);
    keys({"Return", "Return", "Return"});  // past the description and the account
    type("250,50");
    screenshot("faktura-" + broj + "-upisana");
    // Tab and Return move on from the amount (which then shows as money), Shift+Tab comes back.
    for (const char *dalje : {"Tab", "Return"}) {
        const QImage uIznosu = screen();
        keys({dalje});
        EXPECT_TRUE(waitForChange(uIznosu, Patience)) << dalje << " moves on from the amount";
        settle();
        keys({"shift+Tab"});
        settle();
    }
    screenshot("faktura-" + broj + "-iznos");
    keys({"F8"});
}

// A person with an approval for treatment in another canton and one for an orthopaedic aid.
const std::string UputniceSetup =
    "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status) values"
    " ('2101975170013', 'Haris', 'Mehić', '1') on conflict do nothing;"
    "insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,"
    " bolesti_bol_id, pot_status) values (9990701, 'E2E-AB-7', date '2026-12-01', 'AB', '2101975170013', 'A09', 1)"
    " on conflict do nothing;"
    "insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,"
    " bolesti_bol_id, ortpomagala_pom_id, pot_status) values (9990702, 'E2E-AC-7', date '2026-12-01', 'AC',"
    " '2101975170013', 'A09', 1, 1) on conflict do nothing;";

// From the invoice just saved to its items, a new item started: it starts as a medicine.
void noveStavke()
{
    keys({"alt+u"});  // "&Unos stavki"
    settle();
    keys({"F6"});  // the date takes the keyboard
    settle();
}

// The rest of a service item from its switch "Usluga/lijek" on: a service, one unit at the price
// typed; leaving the last amount saves the item and starts the next one.
void usluga(const std::string &sifra, const std::string &cijena, int poljaDoKolicine)
{
    keys({"Up", "Return"});  // "1. Usluga ": the medicine's boxes are passed by
    type(sifra);
    for (int i = 0; i < poljaDoKolicine; ++i)
        keys({"Return"});
    type("1");
    keys({"Return", "ctrl+a"});
    type(cijena);
    keys({"Return", "Return", "Return"});
    settle();
}

// Back from the items to their invoice, shown as `snimak`, which is approved for payment with
// "Likvidacija".
void likvidiraj(const std::string &snimak)
{
    keysOneByOne({"alt+p", "2"});  // "Prozori": the invoice again
    settle();
    screenshot(snimak);
    click(waitForWindow(programPid(), MainTitle), 754, 445);  // "Likvidacija"
    settle();
}

// "Fakture iz zdr.ustanove", the items: two services of one person by the fast entry, the second
// taking over the person and the diagnosis, and a date of its own typed as soon as it starts; then
// the invoice is approved for payment.
void stavkeFaktureZdrUstanove()
{
    focus(waitForWindow(programPid(), MainTitle));  // the browser closed left the keyboard nowhere
    noveStavke();
    screenshot("uputnice-nova");
    type("10.03.2024");
    keys({"Return", "Return", "Return", "Return"});  // past the doctor, the referral and its date
    type("2101975170013");
    keys({"Return"});
    type("A09");
    keys({"Return"});
    usluga("201101", "200", 1);
    screenshot("uputnice-druga");  // the date, person and diagnosis carried over
    type("09.03.2024");            // typed at once, it replaces the date carried over
    keysOneByOne({"Return", "Return", "Return", "Return", "Return", "Return"});  // on to the switch
    usluga("101101", "50,50", 1);
    keys({"alt+z"});  // "&Završi unos": the blank third item goes
    settle();
    screenshot("uputnice-unesene");
    likvidiraj("uputnice-faktura");
}

// "Faktura iz zdr.ustanove (drugi kanton)", the items: a service on an approval, whose number
// gives the item its person, diagnosis and date of issue.
void stavkeFaktureDrugogKantona()
{
    noveStavke();
    type("06.03.2024");
    keys({"Return", "Return"});  // past the doctor
    type("E2E-AB-7");
    keys({"Return", "Return", "Return"});  // past the person and the diagnosis the approval gave
    usluga("101101", "11", 3);             // past the department and the note
    screenshot("uputnice-drugi-kanton");
    keys({"alt+z"});
    settle();
    // Ctrl+F4 closes the items window, a child of the frame, and then its invoice.
    const QImage stavke = screen();
    keys({"ctrl+F4"});
    EXPECT_TRUE(waitForChange(stavke, Patience)) << "the items window closed";
    settle();
    screenshot("uputnice-drugi-kanton-zatvorene");
    keys({"ctrl+F4"});
    EXPECT_TRUE(deskEmpty()) << "the invoice closed too: " << screenshot("faktura-drugi-kanton-zatvorena");
}

// Leaving the fund's amount of a new item saves it and starts the next: the keyboard waits for
// the next item to show, as long as a loaded machine takes to save.
void sacuvaj()
{
    settle();
    const QImage upisano = screen();
    keys({"Return"});
    EXPECT_TRUE(waitForChange(upisano, Patience)) << "the next item started";
    settle();
}

// "Fakture iz apoteke", the items: two prescriptions of one person by the fast entry, each at the
// price typed and wholly the fund's; "&Završi unos" drops the blank third, and the invoice is
// approved.
void stavkeFaktureApoteke()
{
    const auto recept = [](const std::string &broj, const std::string &cijena) {
        keys({"Home"});  // the date's box takes the keyboard with its caret at the end
        type("10.03.2024");
        keys({"Return", "Return"});  // past the doctor
        type(broj);
        keys({"Return", "Return", "Return"});  // past the series and the prescription's date
        type("2101975170013");
        keys({"Return"});
        type("A09");
        keys({"Return", "Return", "Return", "Return"});  // past the medicine to the price; one unit
        type(cijena);
        keys({"Return"});
        type("100");  // the fund's share
        keys({"Return", "Return", "Return", "Return"});
        sacuvaj();
    };
    noveStavke();
    screenshot("recepti-novi");
    recept("E2E-R1", "200");
    screenshot("recepti-drugi");
    recept("E2E-R2", "50,50");
    keys({"alt+z"});
    settle();
    screenshot("recepti-uneseni");
    likvidiraj("recepti-faktura");
}

// "Fakture za pomagala", the items: an aid on an approval, whose number gives the person, the
// doctor, the diagnosis and the aid; the approved amount typed. The blank next item is cancelled
// and the invoice approved.
void stavkeFaktureZaPomagala()
{
    noveStavke();
    type("10.03.2024");
    keys({"Return"});
    type("E2E-AC-7");
    keys({"Return", "Return"});  // past the actual amount
    type("250,50");
    keys({"Return", "Return"});  // no participation
    settle();
    screenshot("pomagala-upisano");
    sacuvaj();
    keys({"F7"});
    settle();
    screenshot("pomagala-uneseno");
    likvidiraj("pomagala-faktura");
}

// "Isplate refundacija lijecenja": a refund of the person's treatment costs, 92,00 KM: two
// services on the person's AB approval, each at the value of the nomenclature; a prescription
// of 10,00 KM wholly the fund's; an aid on the person's AC approval at 50,00 KM. Each page's
// items are entered from its "Unos stavki"; then the refund is approved for payment.
void refundacijaLijecenja()
{
    const Window glavni = waitForWindow(programPid(), MainTitle);
    // From the refund, shown again, to the items of the page whose tab is at `x`.
    const auto stavkeStranice = [&](int x) {
        click(glavni, x, 567);  // the page's tab
        settle();
        click(glavni, 401, 594);  // its "Unos stavki"
        settle();
        keys({"F6"});  // a new item
        settle();
    };
    const auto refundacija = [] {
        keysOneByOne({"alt+p", "2"});  // "Prozori": the refund again
        settle();
    };
    keys({"F6"});  // a new refund of the own unit
    settle();
    keys({"Tab"});
    type("E2E-DD-1");
    keys({"Return"});
    type("10.03.2024");
    keys({"Return", "Return"});  // past the booking date
    type("2101975170013");
    keys({"Return", "Return"});  // past the description
    type("92,00");
    screenshot("isplate-refundacija-upisana");
    keys({"F8"});
    settle();

    stavkeStranice(401);  // "Zdravstvene usluge": the institution takes the keyboard
    screenshot("isplate-refundacija-usluge-nova");
    const auto refundiranaUsluga = [](const std::string &sifra) {
        keys({"Return", "Home"});  // past the institution to the date
        type("10.03.2024");
        keys({"Return", "Return"});  // past the doctor
        type("E2E-AB-7");
        keys({"Return"});       // the approval gave the person and diagnosis: on to the switch
        usluga(sifra, "0", 1);  // the unit price typed does not change what the fund pays
    };
    refundiranaUsluga("201101");
    screenshot("isplate-refundacija-usluge-druga");
    refundiranaUsluga("101101");
    keys({"F7"});  // the blank third item goes
    settle();
    screenshot("isplate-refundacija-usluge-unesene");

    refundacija();
    stavkeStranice(494);       // "Lijekovi": the pharmacy takes the keyboard
    keys({"Return", "Home"});  // past the pharmacy to the date
    type("10.03.2024");
    keys({"Return", "Return"});  // past the doctor
    type("E2E-RR-1");
    keys({"Return", "Return", "Return"});  // past the series and the prescription's date
    type("2101975170013");
    keys({"Return"});
    type("A09");
    keys({"Return", "Return", "Return"});  // past the medicine
    type("1");
    keys({"Return", "ctrl+a"});
    type("10");
    keys({"Return", "Return", "Return", "Return", "ctrl+a"});  // past margin, tax and participation
    type("100");                                               // the fund's share
    keys({"Return"});
    screenshot("isplate-refundacija-recept");
    sacuvaj();
    keys({"alt+z"});  // "&Završi unos": the blank next one goes
    settle();

    refundacija();
    stavkeStranice(584);       // "Kupljena pomagala": the client takes the keyboard
    keys({"Return", "Home"});  // past the client to the date
    type("10.03.2024");
    keys({"Return"});
    type("E2E-AC-7");
    keys({"Return", "Return", "Return", "ctrl+a"});  // past the note and the actual amount
    type("50");
    keys({"Return", "Return"});  // no participation
    settle();
    screenshot("isplate-refundacija-pomagalo");
    sacuvaj();
    keys({"F7"});
    settle();
    likvidiraj("isplate-refundacija-likvidirana");
}

// A foreign institution, and approvals of both kinds for treatment abroad of the person of the
// institutions' approvals.
const std::string FaktureInoSetup =
    "insert into developer.komitenti (kom_id, kom_opis, kom_grad, kom_status) values"
    " ('E2EINO', 'Universitätsklinikum Graz', 'Graz', '1') on conflict do nothing;"
    "insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,"
    " bolesti_bol_id, pot_status) values (9990741, 'E2E-AA-74', date '2026-11-02', 'AA', '2101975170013', 'A09', 1),"
    " (9990742, 'E2E-AG-74', date '2026-11-03', 'AG', '2101975170013', 'J18', 1) on conflict do nothing;";

// "Fakture iz ino zdr.ustanove": an invoice in euros at its rate, then its items, each a service
// on an approval of its own, the quantity and the fund's unit price in euros typed; leaving the
// fund's amount saves the item and starts the next. The invoice is then approved.
void fakturaInoUstanove()
{
    keys({"F6"});
    settle();
    keys({"Tab"});
    type("E2E-BF-1");
    keys({"Return"});
    type("10.03.2024");
    keys({"Return", "Return", "Return"});  // past the booking and the due dates
    type("E2EINO");
    keys({"Return"});
    type("EUR");
    keys({"Return"});
    type("1,95583");
    keys({"Return", "Return", "Return"});  // past the description and the account
    type("150");
    screenshot("fakture-ino-ustanove-upisana");
    keys({"F8"});
    settle();
    noveStavke();
    screenshot("ino-uputnice-nova");
    const auto stavka = [](const std::string &potvrda, const std::string &kolicina) {
        keys({"Home"});  // the date's box takes the keyboard with its caret at the end
        type("04.03.2024");
        keys({"Return"});
        type(potvrda);                     // gives the date of issue, the person and the diagnosis
        keys({"Return", "Up", "Return"});  // "1. Usluga "
        type("101101");
        keys({"Return", "ctrl+a"});
        type(kolicina);
        keys({"Return", "Return"});  // no unit price of the institution's own
        type("50");
        keys({"Return"});
        settle();
        screenshot("ino-uputnice-" + potvrda);
        sacuvaj();
    };
    stavka("E2E-AA-74", "2");
    stavka("E2E-AG-74", "1");
    keys({"alt+z"});  // "&Završi unos": the blank third item goes
    settle();
    screenshot("ino-uputnice-unesene");
    likvidiraj("fakture-ino-ustanove-faktura");
    keys({"alt+u"});  // "&Unos stavki" again: the first item shows as the window opens
    settle();
    screenshot("ino-uputnice-ponovo");
    // "Usluga/lijek" of the centred window shows the first item's "1. Usluga "
    const QImage slika = screen();
    int slova = 0;
    for (int y = 530; y < 556; ++y)
        for (int x = 550; x < 630; ++x)
            slova += qGray(slika.pixel(x, y)) < 100;
    EXPECT_GT(slova, 50) << "the switch shows the item's kind";
}

// "Pregled zaduženja i uplata": a payer's assessments and payments of 2026 side by side (the
// row's setup: 1000 assessed, 1250 paid), the balance in green.
void zaduzenjaIUplate()
{
    type("4299700000001");                       // the payer's number takes the keyboard
    keysOneByOne({"Tab", "Tab", "Tab", "Tab"});  // past the month to the year's list
    type("2026");
    // past the bases, the assessments, the dates, the revenue kind and the payments
    keysOneByOne({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"});
    keys({"space"});  // "< Pretraži >"
    // The balance turns green once both lists are read, as late as two loaded cores make it.
    const auto rok = std::chrono::steady_clock::now() + Patience;
    int n = 0;
    do {
        settle();
        n = pikselaBoje(qRgb(0, 128, 0));
    } while (n <= 1000 && std::chrono::steady_clock::now() < rok);
    EXPECT_GT(n, 1000) << "\"Stanje:\" 250 in green";
}

// "Lični karton za osigurano lice": a holder loaded by his number, his street corrected with
// Shift+Ctrl+I and accepted (the accept journals the field); a health insurance card issued today
// and validated for the 30 days the dialog proposes; a pupil's certificate entered.
const std::string KartonOsoba = "2403975170017";

void kartonOsiguranika()
{
    type(KartonOsoba);  // the personal number has the keyboard
    keys({"Return"});   // on to the surname: the person is loaded
    settle();
    screenshot("karton-domacih-osiguranih-lica-osoba");
    ispravkaUlice("alt+1", "Zmaja od Bosne 12", "karton-domacih-osiguranih-lica");

    keysOneByOne({"alt+4", "shift+F6"});  // "Nova leg.": the card's number takes the keyboard
    type("E2E-LEG-1");
    keys({"Return"});  // on to the issue date, which comes with today's
    settle();
    keys({"shift+F8"});  // "Prihvati"
    settle();
    click(waitForWindow(programPid(), MainTitle), 383, 207);  // "Ovjera"
    const Window ovjera = dialog("^Ovjera legitimacije$");
    screenshot("karton-domacih-osiguranih-lica-ovjera");
    click(ovjera, 82, 79);  // "Prihvati": valid until the date proposed
    EXPECT_TRUE(waitForNoWindow(programPid(), "^Ovjera legitimacije$"));
    focus(waitForWindow(programPid(), MainTitle));
    settle();
    screenshot("karton-domacih-osiguranih-lica-legitimacija");

    keysOneByOne({"alt+6", "ctrl+F6"});  // "Nova pot.": the certificate's number takes the keyboard
    type("E2E-POT-1");
    keys({"Return", "Down", "Return"});  // the first kind; on to the start, which comes with today's
    settle();
    keys({"ctrl+F8"});  // "Prihvati"
    settle();
    screenshot("karton-domacih-osiguranih-lica-potvrde");

    // Alt+I is the card's own key for its doctor's tab, not the main menu's "&Izvještaji"
    const QImage potvrde = screen();
    const unsigned long top = stackingOrder().back().id;
    keysOneByOne({"alt+i"});
    EXPECT_TRUE(waitForChange(potvrde, Patience)) << "the doctor's tab shows";
    settle();
    EXPECT_EQ(stackingOrder().back().id, top) << "no menu opened";
    screenshot("karton-domacih-osiguranih-lica-lijecnik");

    // PgDn and PgUp page the list of "3 - Sve prijave", the focus still in the header; the person
    // stays.
    keysOneByOne({"alt+3"});
    click(waitForWindow(programPid(), MainTitle), 315, 61);  // into the surname
    settle();
    for (const char *tipka : {"Next", "Prior"}) {
        const QImage prije = screen();
        keys({tipka});
        EXPECT_TRUE(waitForChange(prije, Patience)) << tipka << " moves the list's row";
        settle();
        screenshot(std::string("karton-domacih-osiguranih-lica-sve-prijave-") + tipka);
    }
}

// The foreign cards: a member of a registration abroad loaded by his personal number, and a
// certificate added on "&6 - Potvrde", its end a year after its start, today.
void inoKartonSaPotvrdom(const std::string &jmbg, const std::string &broj, const std::string &ime)
{
    type(jmbg);        // the personal number has the keyboard
    keys({"Return"});  // on to the surname: the person is loaded
    settle();
    screenshot(ime + "-osoba");
    keysOneByOne({"alt+6", "ctrl+F6"});  // "Nova pot.": the certificate's number takes the keyboard
    type(broj);
    keys({"Return", "Down", "Return"});  // the first kind; on to the start, which comes with today's
    settle();
    keys({"ctrl+F8"});  // "Prihvati"
    settle();
    screenshot(ime + "-potvrde");
}

// While the clerk corrects the member's street another desk saves her note: the card refuses his
// save with its message and keeps his street; "Osvježi" shows her as stored, and the street typed
// again is saved.
void ispravkaPoslijeDrugogSaltera(const std::string &jmbg, const std::string &ime)
{
    const std::string drugiSalter =
        "update developer.osiguranici set osig_napomena = 'Drugi šalter' where osig_id = '" + jmbg + "'";
    ispravkaUlice("alt+1", "Obala 7", ime + "-odbijena", [&] { testkit::execSql(programDatabase(), drugiSalter); });
    dialog(ErrorTitle);  // "Promjena podataka nije izvršena !!"
    screenshot(ime + "-odbijena-poruka");
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(programPid(), ErrorTitle));
    settle();
    click(waitForWindow(programPid(), MainTitle), 779, 92);  // "Osvježi"
    settle();
    screenshot(ime + "-osvjezena");
    ispravkaUlice("alt+1", "Obala 7", ime);
}

// Then the foreign card's lists of the rest of the fund, tab by tab, the last the general
// certificates', where "Izdaj novu potvrdu" (at x, y) opens "Opšte potvrde" on a new certificate
// with his number, which the clerk numbers and saves.
void inoKartonDokumenti(const std::string &ime, const std::vector<std::string> &tabovi, int x, int y,
                        const std::string &broj)
{
    for (const std::string &tab : tabovi) {
        keysOneByOne({"alt+" + tab});
        settle();
        screenshot(ime + "-tab-" + tab);
    }
    click(waitForWindow(programPid(), MainTitle), x, y);  // "Izdaj novu potvrdu"
    settle();
    type(broj);  // the new certificate's number has the keyboard
    settle();
    screenshot(ime + "-nova-potvrda");
    keys({"F8"});
}

// "Karton za lica sa bolesničkim listom": a member of a German sick list loaded by his personal
// number, his street corrected with Shift+Ctrl+I and accepted (the accept journals the field,
// which Ctrl+A lists); "Izdaj novu potvrdu" on Ctrl+9 opens "Izdata odobrenja" on a new approval
// for him, which the clerk cancels.
void kartonLicaSaBolListom()
{
    type("0309003175012");  // the personal number has the keyboard
    keys({"Return"});       // on to the surname: the person is loaded
    settle();
    screenshot("karton-lica-sa-bol-listom-osoba");
    keysOneByOne({"ctrl+2"});
    settle();
    screenshot("karton-lica-sa-bol-listom-bol-list");
    ispravkaUlice("ctrl+1", "Ferhadija 3", "karton-lica-sa-bol-listom");
    keysOneByOne({"ctrl+a"});
    settle();
    screenshot("karton-lica-sa-bol-listom-promjene");
    keysOneByOne({"ctrl+9"});
    settle();
    // the lists of aids below the button, which the new window covers once it is there
    const auto liste = [] { return screen().copy(0, 400, 1280, 400); };
    const QImage prije = liste();
    click(waitForWindow(programPid(), MainTitle), 88, 167);  // "Izdaj novu potvrdu"
    for (const auto rok = std::chrono::steady_clock::now() + Patience;
         !differs(liste(), prije) && std::chrono::steady_clock::now() < rok;)
        std::this_thread::sleep_for(100ms);
    settle();
    screenshot("karton-lica-sa-bol-listom-novo-odobrenje");
    keys({"F7"});  // the new approval cancelled
    settle();
}

// Then what the card lists of the rest of the fund, tab by tab, and a general certificate issued
// for him from "&F - Opšte potvrde": "Opšte potvrde" opens on a new certificate with his number,
// which the clerk numbers and saves. The approvals' button of "&E - Ortopedska pomagala" opens
// "Izdata odobrenja" on a new approval for him, which the clerk cancels; the menu item brings
// the card back.
void kartonDokumenti()
{
    for (const char *tab : {"7", "8", "9", "10", "a", "b", "c", "d", "g", "h"}) {
        if (tab == std::string("10"))
            click(waitForWindow(programPid(), MainTitle), 487, 123);  // its tab: it has no key
        else
            keysOneByOne({std::string("alt+") + tab});
        settle();
        screenshot(std::string("karton-domacih-osiguranih-lica-tab-") + tab);
    }
    keysOneByOne({"alt+e"});
    settle();
    screenshot("karton-domacih-osiguranih-lica-tab-e");
    click(waitForWindow(programPid(), MainTitle), 88, 167);  // "Izdaj novu potvrdu"
    settle();
    screenshot("karton-domacih-osiguranih-lica-novo-odobrenje");
    keys({"F7"});  // the new approval cancelled
    settle();
    focus(waitForWindow(programPid(), MainTitle));
    keysOneByOne(menuKeys("OPERATER", "KartonDomacih1"));  // the card in front again
    settle();
    keysOneByOne({"alt+f"});
    settle();
    screenshot("karton-domacih-osiguranih-lica-tab-f");
    click(waitForWindow(programPid(), MainTitle), 85, 148);  // "Izdaj novu potvrdu"
    settle();
    type("E2E-MARKICA");  // the new certificate's number has the keyboard
    settle();
    screenshot("karton-domacih-osiguranih-lica-nova-potvrda");
    keys({"F8"});
}

// A statement with a foreign institution's payment for its insured persons and a refund to it,
// which the foreign cards do not list.
std::string inoUplate(const std::string &id, const std::string &ustanova)
{
    return "insert into developer.izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, korisnik) values"
           " (" +
           id + ", 'INO-" + id +
           "', date '2026-02-10', '10101', 'OPERATER');"
           "insert into developer.izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id,"
           " stav_opis, stav_iznospot, stav_iznosdug, stav_periodod, stav_perioddo, opcine_opc_id,"
           " vrsteprihoda_prv_id, atribut1, korisnik) values"
           " (" +
           id + ", " + id + ", 'AA', '" + ustanova +
           "', 'Paušal 01/2026', 640, 0, date '2026-01-01',"
           " date '2026-01-31', '077', '712111', 'NE', 'OPERATER'),"
           " (" +
           id + " + 1, " + id + ", 'AA', '" + ustanova +
           "', 'Povrat', -40, 0, date '2026-01-01',"
           " date '2026-01-31', '077', '712111', 'NE', 'OPERATER');";
}

// What the fund records of the card's person: payments of his employer (one cancelled), his
// contributions per insured person, referrals within and outside the canton, treatment abroad,
// a prescription, an approval for an aid and the aid issued, a general certificate, a sick leave
// with its refund.
const std::string KartonDokumentiSetup =
    "insert into developer.izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, korisnik) values"
    " (990721, 'BAN02026.ras', date '2026-01-20', '10101', 'OPERATER');"
    "insert into developer.izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_opis,"
    " stav_iznospot, stav_iznosdug, stav_periodod, stav_perioddo, opcine_opc_id, vrsteprihoda_prv_id, atribut1,"
    " korisnik) values"
    " (990721, 990721, 'AA', '4299000000002', 'Doprinos 12/2025', 250, 0, date '2025-12-01', date '2025-12-31',"
    " '077', '712111', 'NE', 'OPERATER'),"
    " (990722, 990721, 'AA', '4299000000002', 'Povrat 11/2025', -15, 0, date '2025-11-01', date '2025-11-30',"
    " '077', '712111', 'NE', 'OPERATER'),"
    " (990723, 990721, 'AA', '4299000000002', 'Storno', 99, 0, date '2025-11-01', date '2025-11-30',"
    " '077', '712111', 'DA', 'OPERATER');"
    "insert into developer.uplate_po_osiguranicima (obveznici_obv_id, osiguranici_osig_id, porezni_period,"
    " isplata_za_mjesec, isplata_za_godinu, datum_isplate, iznos_doprinosa, iznos_doprinosa_obv, korisnik) values"
    " ('4299000000002', '2403975170017', '2025-12', '12', '2025', date '2026-01-15', 120.5, 12.05, 'OPERATER');"
    "insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id, opcine_opc_id,"
    " zdru_status) values ('0779101', '10101', 'Dom zdravlja Centar Sarajevo', 1, (select min(opc_id) from"
    " developer.opcine where kantoni_kan_id = '09'), '1'),"
    " ('0489101', '10101', 'Kantonalna bolnica Zenica', 1, (select min(opc_id) from developer.opcine"
    " where kantoni_kan_id = '04'), '1') on conflict do nothing;"
    "insert into developer.lijecnici (lijec_id, lijec_imeprezime, zdrustanove_zdru_id) values"
    " ('077910101', 'Dr. Amra Hodžić', '0779101') on conflict do nothing;"
    "insert into developer.komitenti (kom_id, kom_opis, drzave_drz_id) values ('HR0000000077', 'KBC Zagreb', '191')"
    " on conflict do nothing;"
    "insert into developer.dokumenti (dok_id, vrstedok_dokv_id, dok_broj) values (990721, 'BB', 'E2E-DOK');"
    "insert into developer.uputnice (upu_id, dokumenti_dok_id, zdrustanove_zdru_id, upu_pocdatum, lijecnici_lijec_id,"
    " upu_potbroj, upu_izdavdatum, osiguranici_osig_id, bolesti_bol_id, zdrusluge_usl_id, upu_kol, upu_cijena,"
    " upu_participacija, upu_placazavod, atribut1, korisnik) values"
    " (990721, 990721, '0779101', date '2026-01-05', '077910101', 'UP-BB-1', date '2026-01-04', '2403975170017', 'C34',"
    " '101', 1, 35, 3.5, 31.5, 'BB', 'OPERATER'),"
    " (990722, 990721, '0489101', date '2026-02-10', null, 'UP-BD-1', date '2026-02-01', '2403975170017', 'C34', '101',"
    " 2, 80, 8, 152, 'BD', 'OPERATER');"
    "insert into developer.inouputnice (upu_id, dokumenti_dok_id, komitenti_kom_id, upu_pocdatum, upu_potbroj,"
    " upu_izdavdatum, osiguranici_osig_id, bolesti_bol_id, upu_kol, upu_iznosdev, upu_kurs, upu_placazavod,"
    " valute_val_id, korisnik) values (990721, 990721, 'HR0000000077', date '2026-03-02', 'INO-1', date '2026-02-20',"
    " '2403975170017', 'C34', 1, 1234.5, 1.95583, 2414.48, 1, 'OPERATER');"
    "insert into developer.recepti (rec_id, dokumenti_dok_id, zdrustanove_zdru_id, rec_izdavlijekdatum,"
    " lijecnici_lijec_id, rec_broj, rec_izdavdatum, osiguranici_osig_id, bolesti_bol_id, rec_kol, rec_cijenalij,"
    " rec_participacija, rec_cijena, korisnik) values (990721, 990721, '0779101', date '2026-03-11', '077910101',"
    " 'R-0001', date '2026-03-10', '2403975170017', 'C34', 2, 12.4, 2, 9.3, 'OPERATER');"
    "insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,"
    " ortpomagala_pom_id, atribut4, pot_status, korisnik) values (990721, 'E2E-AC-8', date '2026-01-12', 'AC',"
    " '2403975170017', 1, 'lijeva noga', 1, 'OPERATER');"
    "insert into developer.izdatapomagala (ipom_id, dokumenti_dok_id, komitenti_kom_id, ipom_izdavpomagdat,"
    " ipom_potbroj, ipom_izdavpotvrdedat, lijecnici_lijec_id, osiguranici_osig_id, bolesti_bol_id, ortpomagala_pom_id,"
    " ipom_kol, ipom_cijena, ipom_placazavod, korisnik) values (990721, 990721, 'HR0000000077', date '2026-01-20',"
    " 'E2E-AC-8', date '2026-01-12', '077910101', '2403975170017', 'C34', 1, 1, 120, 96, 'OPERATER');"
    "insert into developer.opstepotvrde (opp_potbroj, opp_izdavdatum, vrstepot_potv_id, opp_komitent, opp_vrstakom,"
    " opp_opis, opp_pocdatum, opp_krajdatum, opp_status, korisnik) values ('E2E-OP-1', date '2026-01-02', 'CC',"
    " '2403975170017', '1', 'Markica', date '2026-01-01', date '2026-12-31', 1, 'OPERATER');"
    "insert into developer.bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, orgjedinice_orgjed_id,"
    " bolov_zadnjidan, bolov_zakljuceno, bolov_status, korisnik) values ('2403975170017', date '2026-02-02',"
    " '4299000000002', '10101', date '2026-02-20', '1', '1', 'OPERATER');"
    "insert into developer.bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
    " bolst_zadnjidan) values ('2403975170017', date '2026-02-02', date '2026-02-02', date '2026-02-20');"
    "insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
    " ref_poboldatum, ref_krajboldatum, ref_osnovica, ref_brojsati, ref_postotaknaknade, ref_iznosnaknade, ref_status,"
    " korisnik) values ('2403975170017', date '2026-02-02', date '2026-02-02', date '2026-02-02', date '2026-02-20',"
    " 6.25, 104, 80, 520, '1', 'OPERATER');";

// Bank statements of March 2026: two contribution payments of a soap factory on the 15th, one on
// the 16th, and an institution's invoice paid on the 16th.
const std::string IzvodiSetup =
    "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
    " orgjedinice_orgjed_id, obv_status) values ('4299700000003', '4299700003', 'Tvornica sapuna Lilly d.o.o.',"
    " 'LILLY', 'PRL', '01110', '10101', '1') on conflict do nothing;"
    "insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id,"
    " zdru_maticnibroj, djelatnosti_dje_id, zdru_status) values ('0791201', '10101',"
    " 'Opća bolnica Prim. dr. Abdulah Nakaš', 1, '4200200000001', '851', '1') on conflict do nothing;"
    "insert into developer.izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo,"
    " ras_izvod, korisnik, sysdatum) values"
    " (990711, 'BAN07426.ras', date '2026-03-15', '10101', '1020500000098851', '1', 'OPERATER', date '2026-03-15'),"
    " (990712, 'BAN07526.ras', date '2026-03-16', '10101', '1020500000098851', '1', 'OPERATER', date '2026-03-16'),"
    " (990713, '14', date '2026-03-16', '10101', '1020500000098851', '0', 'OPERATER', date '2026-03-16')"
    " on conflict do nothing;"
    "insert into developer.izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id,"
    " stav_transracunkom, stav_opis, stav_iznospot, stav_iznosdug, opcine_opc_id, vrsteprihoda_prv_id) values"
    " (990711, 990711, 'AA', '4299700000003', '1610000000000031', 'Doprinos 02/2026', 300, 0, '077', '712111'),"
    " (990712, 990711, 'AA', '4299700000003', '1610000000000031', 'Doprinos 02/2026', 400, 0, '077', '712111'),"
    " (990713, 990712, 'AA', '4299700000003', '1610000000000031', 'Doprinos 03/2026', 500, 0, '077', '712111'),"
    " (990714, 990713, 'EB', '0791201', '1010000000000201', 'Faktura BB-2026-7', 0, 1800, null, null)"
    " on conflict do nothing;";

// A payment file imported like the demo's, the newest of the imported ones: a bakery's two
// payments and one of a payer the fund does not know, flagged.
const std::string RasIzvodSetup =
    "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
    " orgjedinice_orgjed_id, obv_status) values ('4299700000005', '4299700005', 'Pekara Kifla d.o.o.', 'KIFLA',"
    " 'PRL', '01110', '10101', '1') on conflict do nothing;"
    "insert into developer.ras_file_t (rast_datotekaime, rast_tipzapisa, rast_banke_id, rast_kantoni_id,"
    " rast_iznosukupno, rast_brojsumzapisa, rast_komentar, sysdatum, rast_mijenjan, rast_greska) values"
    " ('BAN34126.ras', 'T', '161', '09', 400, 1, 'automatski unos', timestamp '2099-06-01 08:00:00', 0, 0)"
    " on conflict do nothing;"
    "insert into developer.ras_file_s (ras_file_t_rast_datotekaime, rass_redbroj, rass_tipzapisa, rass_opcine_id,"
    " rass_vrsteprihoda_id, rass_iznosukupno, rass_brojdetzapisa, sysdatum, rass_greska) values"
    " ('BAN34126.ras', 1, 'S', '077', '712111', 400, 3, timestamp '2099-06-01 08:00:00', 0) on conflict do nothing;"
    "insert into developer.ras_file_p (ras_file_t_rast_datotekaime, ras_file_s_rassredbroj, rasp_redbroj,"
    " rasp_tipzapisa, rasp_obveznici_id, rasp_pocetakdatum, rasp_krajdatum, rasp_uplatadatum, rasp_uplataiznos,"
    " rasp_transracunpos, rasp_uplatniracun, rasp_vrstauplate, rasp_posiljaocime, rasp_pozivnabroj, rasp_importovan,"
    " sysdatum, rasp_mijenjan, rasp_greska)"
    " select 'BAN34126.ras', 1, n, 'P', o, date '2026-11-01', date '2026-11-30', date '2026-12-04', i, r,"
    " '1020500000098851', '1', ime, lpad(n::text, 10, '0'), '0', timestamp '2099-06-01 08:00:00', 0, g"
    " from (values (1, '4299700000005', 150, '1610000000000051', 'Pekara Kifla d.o.o.', 0),"
    " (2, '4299700000005', 200, '1610000000000051', 'Pekara Kifla d.o.o.', 0),"
    " (3, '4299888000077', 50, '0000000000000000', 'Zanatska radnja Novi', 1)) v(n, o, i, r, ime, g)"
    " on conflict do nothing;";

// "Ras izvod": that file made a statement without its review: the correct payments booked, the
// flagged one set aside.
void rasIzvod()
{
    const Window glavni = waitForWindow(programPid(), MainTitle);
    click(glavni, 788, 393);                               // "Import iz RasFilea"
    const Window izbor = dialog("^Import RAS datoteka$");  // the imported files, the newest first
    screenshot("ras-izvod-izbor");
    click(izbor, 260, 373);  // "Prihvati"
    dialog(WarningTitle);    // "RAS datoteka ima slogova sa spornim uplatama. ..."
    screenshot("ras-izvod-pitanje");
    keys({"alt+n"});  // "&Ne"
    EXPECT_TRUE(waitForNoWindow(programPid(), WarningTitle));
    focus(glavni);
    settle();
    screenshot("ras-izvod-napravljen");
}

// "Unos izvoda": a statement typed in from paper with one payment of a payer, saved and
// liquidated.
void unosIzvoda()
{
    const Window glavni = waitForWindow(programPid(), MainTitle);
    keys({"F6"});  // a new statement of the operator's unit
    settle();
    screenshot("unos-izvoda-novi");
    keys({"Tab"});
    type("E2E-U-1");
    keys({"Tab"});
    type("14.12.2026");
    keys({"Tab", "Down"});  // the unit's account
    keys({"Tab"});
    type("0");  // "Na teret"
    keys({"Tab"});
    type("250");  // "U korist"
    keys({"F8"});
    settle();
    screenshot("unos-izvoda-zaglavlje");
    keys({"shift+F6"});  // a new item; the keyboard stays in the header
    settle();
    click(glavni, 452, 524);  // "Komitent"
    type("4299700000005");
    keysOneByOne({"shift+Tab", "shift+Tab", "Down", "Down", "Down", "Down"});  // "Vrsta promjene": "ED", a payer
    keys({"Tab", "Tab", "Tab", "Tab"});  // past the revenue kind, the payer and the account
    type("Doprinos 11/2026");
    keys({"Tab", "Tab", "ctrl+a"});  // past "Duguje" to "Potražuje"
    type("250");
    settle();
    screenshot("unos-izvoda-stavka");
    keys({"shift+F8"});
    settle();
    click(glavni, 922, 393);  // "Likvidacija"
    settle();
}

// "Sporne uplate doprinosa": the setup's disputed payment under its file; what the clerk types
// into a box changes nothing.
void sporneUplate()
{
    const Window glavni = waitForWindow(programPid(), MainTitle);
    focus(glavni);
    type("9");
    settle();
    screenshot("sporne-uplate-doprinosa-otkucano");
}

// "Pregled stanja žiro računa": every item, narrowed by the beginning of a client's name with
// the filter that F2 switches on; the browse writes nothing, and "Izlaz" puts it away. A filter
// typed on the last row shows its rows from their first, with "Prvi" and "Prethodni" disabled.
void stanjeZiroRacuna()
{
    const Window pregled = dialog("^Pregled stanja ");
    const auto navigator = [&] { return screen(pregled).copy(0, 400, 240, 40); };  // "Prvi" to "Zadnji"
    // The field list has the keyboard: "Naziv vrste dokumenta", then two down "Naziv komitenta".
    type("Naziv");
    keys({"Down", "Down", "F2", "Tab"});
    const QImage prije = screen();
    type("Tvornic");
    EXPECT_TRUE(waitForChange(prije, Patience)) << "only the factory's payments";
    settle();
    const QImage naPrvom = navigator();
    click(pregled, 206, 419);  // "Zadnji"
    settle();
    screenshot("pregled-stanja-ziro-racuna-zadnji");
    EXPECT_TRUE(differs(navigator(), naPrvom)) << "on the last row \"Prvi\" and \"Prethodni\" work";
    click(pregled, 290, 63);  // back into the value, its end
    keys({"End"});
    type("a");
    settle();
    screenshot("pregled-stanja-ziro-racuna-filtar");
    EXPECT_FALSE(differs(navigator(), naPrvom)) << "the filtered rows from their first";
    click(pregled, 400, 461);  // "Izlaz"
    EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled stanja "));
}

// "Pregled uplata doprinosa": the payments of one day, searched with every search box shown;
// "Izlaz" closes the window.
void uplateDoprinosa()
{
    const Window pregled = dialog("^Pregled uplata doprinosa$");
    click(pregled, 16, 16);  // shows every search box
    settle();
    click(pregled, 230, 17);  // "Broj izvoda"
    keys({"Tab"});            // "Datum uplate"
    type("15.03.2026");
    const QImage prije = screen();
    keys({"alt+t"});  // "&Traži"
    EXPECT_TRUE(waitForChange(prije, Patience)) << "only the payments of the 15th";
    settle();
    screenshot("pregled-uplata-doprinosa-za-dan");
    click(pregled, 395, 501);  // "Izlaz"
    EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled uplata doprinosa$"));
}

// The search windows over all persons, all payers and the payments per person, at the top left
// of the desk: a click into the box of the criterion at (x, y), its text, and "&Traži".
void trazi(int x, int y, const std::string &tekst, const std::string &shot)
{
    click(waitForWindow(programPid(), MainTitle), x, y);
    type(tekst);
    const QImage prije = screen();
    keys({"alt+t"});  // "&Traži"
    EXPECT_TRUE(waitForChange(prije, Patience)) << "the rows of " << tekst;
    settle();
    screenshot(shot);
}

// "Pregled svih osiguranih lica": the persons whose surname begins with "beg".
void sviOsiguranici() { trazi(230, 89, "beg", "svi-osiguranici-prezime"); }

// "Pregled svih obveznika": the payers whose name begins with "bosna".
void sviObveznici() { trazi(230, 118, "bosna", "svi-obveznici-naziv"); }

// "Uplate doprinosa po osiguranicima(MIP)": the payments of the persons whose JMBG begins with
// seven digits (one a person the fund does not know), counted and totalled.
void pregledMIP() { trazi(210, 60, "0106959", "pregled-mip-jmbg"); }

// "Karton obveznika plaćanja doprinosa": a payer looked up by its number, its payments on tab 2
// (the first payment's period checked against what it assesses) and a control note saved.
void kartonObveznika()
{
    type("4299700000004");  // the number has the keyboard
    keys({"Return"});       // leaving it selects the payer
    settle();
    keysOneByOne({"alt+2"});
    settle();
    screenshot("karton-obveznika-uplate");
    keysOneByOne({"shift+ctrl+i"});  // the control note takes the keyboard
    type("Provjereno 10/2026");
    settle();
    screenshot("karton-obveznika-kontrola");
    keys({"F8"});
}

// "Indikatori": a kind added through "&Vrste indikatora" with a query on two lines that "Test"
// passes, then the kinds generated and stored for the operator's unit ("&Nove vrijednosti",
// "&Generiši", "&Prihvati"); a second generation the same day is refused.
void indikatori()
{
    keysOneByOne({"alt+v"});  // "&Vrste indikatora"
    settle();
    keys({"F6"});  // a new kind: its name takes the keyboard
    type("Provjera");
    keys({"Return"});
    type("Aktivne vrste");
    keys({"Return"});  // into the query
    type("select count(*)");
    keys({"Return"});
    type("from vrsteindikatora where indv_status = '1'");
    keys({"Tab", "space"});    // "Test"
    dialog(InformationTitle);  // "Upit koji ste unijeli je ispravan."
    screenshot("indikatori-vrsta-test");
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(programPid(), InformationTitle));
    focus(waitForWindow(programPid(), MainTitle));
    settle();
    keys({"F8"});  // saves the kind
    settle();
    screenshot("indikatori-vrsta-sacuvana");
    // back to the values, opened anew
    keysOneByOne(menuKeys("OPERATER", "ZatvoriSve1"));
    keysOneByOne(menuKeys("OPERATER", "Indikatori2"));
    settle();

    keysOneByOne({"alt+n", "alt+g"});  // "&Nove vrijednosti", "&Generiši"
    dialog(ConfirmTitle);              // "Generisanje indikatora može potrajati. ..."
    keys({"Return"});                  // Yes
    EXPECT_TRUE(waitForNoWindow(programPid(), ConfirmTitle));
    const Window glavni = waitForWindow(programPid(), MainTitle);
    focus(glavni);
    settle();
    screenshot("indikatori-generisani");
    keys({"alt+p"});  // "&Prihvati"
    settle();
    screenshot("indikatori-prihvaceni");

    keysOneByOne({"alt+n"});  // once a day only
    dialog(WarningTitle);
    screenshot("indikatori-jednom-dnevno");
    keys({"Return"});
    EXPECT_TRUE(waitForNoWindow(programPid(), WarningTitle));
    focus(glavni);
}

// A person the fund's approvals, certificates, benefits and compensations are issued to.
const std::string OdobrenjaSetup =
    "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id)"
    " values ('7770000000201', 'Emina', 'Odobrenić', '1', '10101') on conflict do nothing;";

// "Medicinska odobrenja": an approval of an orthopaedic aid for the person, then found among
// her approvals in "Pregled potvrda".
void medicinskaOdobrenja()
{
    keys({"F6"});  // a new approval: its number takes the keyboard
    type("E2E-AC-1");
    keys({"Return", "Return"});      // past the date of issue to the kind
    type("O");                       // the first kind, AA ...
    keysOneByOne({"Down", "Down"});  // ... AB, AC: an orthopaedic aid
    keys({"Return", "Return"});      // past "Odobren"
    type("7770000000201");
    // past diagnosis, commission, doctor and referral to the aid, the only field AC opens
    keys({"Return", "Return", "Return", "Return", "Return"});
    type("1");
    settle();
    screenshot("medicinska-odobrenja-novo");
    keys({"F8"});
    settle();
    keysOneByOne(menuKeys("OPERATER", "PregledPotvrda1"));
    settle();
    type("7770000000201");   // the JMBG box takes the keyboard
    keys({"Tab", "space"});  // "Traži"
    settle();
    screenshot("medicinska-odobrenja-pregled");
}

// "Opšte potvrde": this year's stamp of the person.
void opstePotvrde()
{
    keys({"F6"});  // a new stamp: its number takes the keyboard
    type("E2E-MARKICA-1");
    keys({"Return", "Return", "Return", "Return"});  // past the date, the kind and the holder's kind
    type("7770000000201");
    settle();
    screenshot("opste-potvrde-nova");
    keys({"F8"});
}

// "Novčane pomoći": an approved benefit of 250 KM decided for the person and one payment of it.
void novcanePomoci()
{
    keys({"F6"});  // a new decision: its number takes the keyboard
    type("E2E-NP-1");
    keys({"Return"});
    type("02.03.2026");
    keys({"Return", "Return", "Return", "Return"});  // past the kind, "Odobreno" and the article
    type("250");
    keys({"Return"});
    type("7770000000201");
    settle();
    screenshot("novcane-pomoci-nova");
    keys({"F8"});
    settle();
    // "Unos isplata ", right of the list's choice in the window centred on the desk
    click(waitForWindow(programPid(), MainTitle), 768, 559);
    const Window isplate = dialog("^Isplate novčanih pomoći$");
    keys({"F6"});  // a new payment: its amount takes the keyboard
    type("100,50");
    keys({"F8"});
    settle();
    screenshot("novcane-pomoci-isplata", isplate);
    closeWindow(isplate);
    EXPECT_TRUE(waitForNoWindow(programPid(), "^Isplate novčanih pomoći$"));
    focus(waitForWindow(programPid(), MainTitle));
    settle();
}

// "Ostale pomoći i nadoknade": travel costs paid to the person.
void ostalePomoci()
{
    keys({"F6"});  // a new payment on "Pojedinačno"
    settle();
    keys({"Return"});  // from the page's tab to the person
    type("7770000000201");
    keys({"Return"});
    type("8");  // "Putni troškovi"
    keys({"Return"});
    type("02.03.2026");
    keys({"Return"});
    type("120,50");
    keys({"Return"});
    type("E2E naknada");
    settle();
    screenshot("ostale-pomoci-nova");
    keys({"F8"});
}

// Where "Likvidacija" stands in the main window, in the header windows with their items.
constexpr int LikvidacijaX = 754, LikvidacijaY = 445;

// A new header of the invoice and contract windows whose items are on the window: F6, the own
// unit, the number, the date, and on to the party's code past `poljaDoStranke` boxes.
void novoZaglavlje(const std::string &broj, int poljaDoStranke)
{
    keys({"F6"});
    settle();
    keys({"Tab"});
    type(broj);
    keys({"Return"});
    type("10.03.2024");
    for (int i = 0; i < poljaDoStranke; ++i)
        keys({"Return"});
}

// "Izlazna faktura": an invoice of a client with two lines typed into the grid, each amount
// computed on leaving the price; then it is approved for payment.
void izlaznaFaktura()
{
    novoZaglavlje("E2E-CA-1", 3);  // past the booking and the due dates
    type("E2EK1");
    keys({"Return", "Return"});  // past the account
    type("30,50");
    keys({"F8"});
    settle();
    const auto linija = [](const std::string &opis, const std::string &kolicina, const std::string &cijena) {
        keysOneByOne({"shift+F6"});  // a new line: the grid takes the keyboard at its description
        settle();
        type(opis);
        keys({"Tab"});
        type("kom");
        keys({"Tab"});
        type(kolicina);
        keys({"Tab"});
        type(cijena);
        keys({"Tab"});  // the amount is computed
        settle();
        keysOneByOne({"shift+F8"});
        settle();
    };
    linija("Kopija kartona", "2", "10");
    linija("Uvjerenje", "1", "10,50");
    screenshot("izlazna-faktura-stavke");
    click(waitForWindow(programPid(), MainTitle), LikvidacijaX, LikvidacijaY);
    settle();
}

// "Ostale fakture": an incoming invoice of a client with no lines and no amount, approved.
void ostalaFaktura()
{
    novoZaglavlje("E2E-BG-1", 3);
    type("E2EK1");
    keys({"F8"});
    settle();
    click(waitForWindow(programPid(), MainTitle), LikvidacijaX, LikvidacijaY);
    settle();
}

// "Ugovori": a contract with an institution and one service entered on "Pojedinačno".
void ugovor()
{
    novoZaglavlje("E2E-GA-1", 2);  // past the booking date
    type("0791201");
    keys({"Return", "Return"});  // past the description
    type("80");
    keys({"F8"});
    settle();
    keysOneByOne({"shift+F6"});  // the service takes the keyboard
    settle();
    type("101101");
    keys({"Return"});
    type("4");
    keys({"Return"});
    type("2");
    keys({"Return"});
    type("80");
    screenshot("ugovor-stavka");
    keysOneByOne({"shift+F8"});
    settle();
}

struct WindowPath {
    const char *menuItem;  // the component name of its item in the main menu
    const char *name;      // names its screenshots
    std::function<void()> work;
    const char *query;              // a value the work leaves in the database ...
    const char *expected;           // ... and what it must read
    const char *user = "OPERATER";  // who works the window; a demo login's password is its name
    const char *password = nullptr;
    std::string setup;  // SQL run as the superuser before the path
};

void PrintTo(const WindowPath &path, std::ostream *out) { *out << path.menuItem << " as " << path.user; }

// Drops a role an earlier run left: the cluster's roles outlive the program's database.
std::string withoutRole(const std::string &name)
{
    return "do $$ begin if exists (select from pg_roles where rolname = '" + name + "') then drop owned by \"" + name +
           "\"; drop role \"" + name + "\"; end if; end $$;";
}

const WindowPath paths[] = {
    {"PromjenaM3ZO1", "prijava-osiguranih-lica", prijavaSaClanovima,
     "select to_char(tra_osig_krajosigdatum, 'DD.MM.YYYY') || ' / ' || korisnik_promjena"
     " from developer.trajanje_osiguranja where osiguranici_osig_lice = '0504989175041'",
     "31.12.2030 / OPERATER", "OPERATER", nullptr,
     // the holder's employer
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('4299000000001', '4299000000', 'Drvoprerada d.o.o.',"
     " 'Drvoprerada', 'PRL', '01110', '10101', '1')"},
    {"PrijavaInoOsiguranika1", "prijava-ino-osiguranika", prijavaInoOsiguranika,
     "select string_agg(osiguranici_osig_lice || ':' || statusosig_sta_id || ':' || osnovezdro_osn_id, ' '"
     " order by srodstva_sro_id nulls first) || ' / ' || (select obv_rb || ' ' || vrsteobv_vob_id || ' ' ||"
     " atribut1 || ' ' || drzave_drz_id from developer.obveznici where obv_id = 'IT0000000077')"
     " from developer.trajanje_osiguranja where atribut1 = 'INO OSIGURANO LICE'"
     " and osiguranici_nosiocosig = '1507978170019'",
     "1507978170019:1:PI 0203012175008:2:PI / IT00000000 IOS Roma 380"},
    {"PrijavaBolList1", "prijava-lica-sa-bol-listom", prijavaLicaSaBolListom,
     "select string_agg(osiguranici_osig_lice || ':' || statusosig_sta_id || ':' || osnovezdro_osn_id, ' '"
     " order by srodstva_sro_id) || ' / ' || (select lis_id || ' ' || osnovezdro_osn_id || ' ' || lis_status ||"
     " ' ' || (atribut2 = to_char(current_date, 'DD.MM.YYYY')) from developer.bolesnickilist"
     " where osiguranici_osig_inoid = '2208975170012') from developer.trajanje_osiguranja"
     " where atribut1 = 'LICE S BOLESNICKIM LISTOM' and osiguranici_nosiocosig = '2208975170012'",
     "0304979175014:4:LA 1005010170021:4:LA / BL-0042 LA 1 true", "OPERATER", nullptr,
     // the holder's institution
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('AT0000000077', 'AT0000000077', 'Österreichische Gesundheitskasse',"
     " 'ÖGK', 'IOS', '66030', '10101', '1')"},
    {"ClanoviPorodice1", "clanovi-porodice-ino-radnika", clanoviPorodiceInoRadnika,
     "select string_agg(osiguranici_osig_lice || ':' || statusosig_sta_id || ':' || osnovezdro_osn_id, ' '"
     " order by srodstva_sro_id nulls first) || ' / ' || (select obv_rb || ' ' || vrsteobv_vob_id || ' ' ||"
     " atribut1 || ' ' || drzave_drz_id from developer.obveznici where obv_id = 'DE0000000088') || ' / ' ||"
     " (select osig_status from developer.osiguranici where osig_id = '1103978170013')"
     " from developer.trajanje_osiguranja where atribut1 = 'CLAN PORODICE ZAPOSLENOG U INO'"
     " and osiguranici_nosiocosig = '1103978170013'",
     "1103978170013:4:LN 0702012175009:2:LN / DE0000000088 IOS Bonn 276 / 4"},
    {"KartonDomacih1", "karton-domacih-osiguranih-lica",
     [] {
         kartonOsiguranika();
         kartonDokumenti();
     },
     "select osig_opispromjene || ' / ' || korisnik || ' / ' || (select string_agg(leg_id || ' ' ||"
     " (leg_izdav_datum = current_date) || ' ' || floor(zepik_oci.days_between(ovj_ovjeradatum, current_date)), ', ')"
     " from developer.legitimacije join developer.ovjerelegitimacija on legitimacije_leg_id = leg_id) || ' / ' ||"
     " (select string_agg(stu_potbroj || ' ' || vrstepot_potv_id || ' ' || (stu_pocdatum = current_date), ', ')"
     " from developer.studpotvrde) || ' / ' || (select opp_komitent || ' ' || vrstepot_potv_id from"
     " developer.opstepotvrde where opp_potbroj = 'E2E-MARKICA') from developer.osiguranici_promjene"
     " where osig_novi_id = '2403975170017'",
     "OSIG_ULICAIBR: Titova 1 -> Zmaja od Bosne 12 / OPERATER / E2E-LEG-1 true 30 / E2E-POT-1 BA true /"
     " 2403975170017 CC",
     "OPERATER", nullptr,
     // the holder at his employer since 2020
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('4299000000002', '4299000000', 'Elektrodistribucija d.o.o.',"
     " 'Elektrodistrib.', 'PRL', '01110', '10101', '1');"
     "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,"
     " osig_ulicaibr, osig_status, orgjedinice_orgjed_id, korisnik, sysdatum) values ('2403975170017', 'Adnan',"
     " 'Mehić', date '1975-03-24', 'M', '070', 'Titova 1', '1', '10101', 'OPERATER', timestamp '2020-02-01 10:00:00');"
     "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
     " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojprijave, tra_osig_brojradsati, statusosig_sta_id,"
     " osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, sysdatum, atribut1) values ('4299000000002',"
     " '2403975170017', '2403975170017', date '2020-02-03', date '2020-02-01', '00017', 40, 1, 'A', '10101',"
     " 'OPERATER', timestamp '2020-02-03 10:00:00', 'BH OSIGURANO LICE');"
     // and at it before, until 2019
     "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
     " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_brojprijave,"
     " tra_osig_brojradsati, statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, sysdatum,"
     " atribut1) values ('4299000000002', '2403975170017', '2403975170017', date '2015-01-05', date '2015-01-01',"
     " date '2019-12-31', '00015', 40, 1, 'A', '10101', 'OPERATER', timestamp '2015-01-05 10:00:00',"
     " 'BH OSIGURANO LICE');" +
         KartonDokumentiSetup},
    {"KartonInoOsiguranika1", "karton-ino-osiguranika",
     [] {
         inoKartonSaPotvrdom("0405007175027", "E2E-INO-1", "karton-ino-osiguranika");
         inoKartonDokumenti("karton-ino-osiguranika", {"7", "8", "9", "a", "b", "c", "d", "f", "e"}, 85, 148,
                            "E2E-INO-OP");
     },
     "select stu_potbroj || ' ' || vrstepot_potv_id || ' ' || (stu_pocdatum = current_date) || ' ' ||"
     " (to_char(stu_krajdatum, 'YYYY-MM-DD') = to_char(current_date + interval '1 year', 'YYYY-MM-DD')) || ' / ' ||"
     " (select opp_komitent from developer.opstepotvrde where opp_potbroj = 'E2E-INO-OP')"
     " from developer.studpotvrde where osiguranici_osig_id = '0405007175027'",
     "E2E-INO-1 BA true true / 0405007175027", "OPERATER", nullptr,
     // a worker insured in Austria and his daughter
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('AT0000000095', 'AT0000000095', 'Österreichische Gesundheitskasse',"
     " 'ÖGK', 'IOS', '66030', '10101', '1');"
     "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,"
     " osig_status, orgjedinice_orgjed_id, osig_inoid, korisnik, sysdatum) values"
     " ('1203968170017', 'Kurt', 'Hadžić', date '1968-03-12', 'M', '070', '1', '10101', 'AT1203968', 'OPERATER',"
     " timestamp '2025-03-01 10:00:00'),"
     " ('0405007175027', 'Lejla', 'Hadžić', date '2007-05-04', 'Z', '070', '2', '10101', null, 'OPERATER',"
     " timestamp '2025-03-01 10:00:00');"
     "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
     " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojprijave, srodstva_sro_id, statusosig_sta_id,"
     " osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, sysdatum, atribut1, atribut2) values"
     " ('AT0000000095', '1203968170017', '1203968170017', date '2025-03-01', date '2025-03-01', 'INO-95', null, 1,"
     " 'PA', '10101', 'OPERATER', timestamp '2025-03-01 10:00:00', 'INO OSIGURANO LICE', null),"
     " ('AT0000000095', '1203968170017', '0405007175027', date '2025-03-01', date '2025-03-01', 'INO-95', 3, 2,"
     " 'PA', '10101', 'OPERATER', timestamp '2025-03-01 10:00:00', 'INO OSIGURANO LICE', 'NE');" +
         inoUplate("990731", "AT0000000095")},
    {"KartonClanovaPorodice1", "karton-clanova-porodice",
     [] {
         inoKartonSaPotvrdom("1801125175046", "E2E-CP-1", "karton-clanova-porodice");
         ispravkaPoslijeDrugogSaltera("1801125175046", "karton-clanova-porodice");
         inoKartonDokumenti("karton-clanova-porodice", {"7", "8", "9", "a", "b", "d", "c"}, 85, 148, "E2E-CP-OP");
     },
     "select stu_potbroj || ' ' || (select to_char(tra_osig_krajosigdatum, 'YYYY-MM-DD') ="
     " to_char(current_date + interval '1 year', 'YYYY-MM-DD') from developer.trajanje_osiguranja"
     " where osiguranici_osig_lice = '1801125175046') || ' / ' ||"
     " (select opp_komitent from developer.opstepotvrde where opp_potbroj = 'E2E-CP-OP') || ' / ' ||"
     " (select osig_napomena || ', ' || osig_ulicaibr from developer.osiguranici where osig_id = '1801125175046')"
     " || ' / ' || (select string_agg(osig_opispromjene, ', ') from developer.osiguranici_promjene"
     " where osig_novi_id = '1801125175046')"
     " from developer.studpotvrde where osiguranici_osig_id = '1801125175046'",
     "E2E-CP-1 true / 1801125175046 / Drugi šalter, Obala 7 / OSIG_ULICAIBR:  -> Obala 7", "OPERATER", nullptr,
     // a worker employed in Germany and his son, who brings certificates
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('DE0000000096', 'DE0000000096', 'AOK Nordost', 'AOK',"
     " 'IOS', '66030', '10101', '1');"
     "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,"
     " osig_status, orgjedinice_orgjed_id, korisnik, sysdatum) values"
     " ('0804970170032', 'Senad', 'Kovač', date '1970-04-08', 'M', '070', '4', '10101', 'OPERATER',"
     " timestamp '2025-05-01 10:00:00'),"
     " ('1801125175046', 'Emir', 'Kovač', date '2012-01-18', 'M', '070', '2', '10101', 'OPERATER',"
     " timestamp '2025-05-01 10:00:00');"
     "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
     " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojprijave, srodstva_sro_id, statusosig_sta_id,"
     " osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, sysdatum, atribut1, atribut2) values"
     " ('DE0000000096', '0804970170032', '0804970170032', date '2025-05-01', date '2025-05-01', 'CP-96', null, 4,"
     " 'LN', '10101', 'OPERATER', timestamp '2025-05-01 10:00:00', 'CLAN PORODICE ZAPOSLENOG U INO', null),"
     " ('DE0000000096', '0804970170032', '1801125175046', date '2025-05-01', date '2025-05-01', 'CP-96', 3, 2,"
     " 'LN', '10101', 'OPERATER', timestamp '2025-05-01 10:00:00', 'CLAN PORODICE ZAPOSLENOG U INO', 'DA');" +
         inoUplate("990741", "DE0000000096")},
    {"KartonBolList1", "karton-lica-sa-bol-listom", kartonLicaSaBolListom,
     "select osig_opispromjene || ' / ' || korisnik from developer.osiguranici_promjene"
     " where osig_novi_id = '0309003175012'",
     "OSIG_ULICAIBR: Titova 8 -> Ferhadija 3 / OPERATER", "OPERATER", nullptr,
     // a sick list of a German institution since January, with the holder's daughter on it
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('DE0000000097', 'DE0000000097', 'AOK Hessen', 'AOK',"
     " 'IOS', '66030', '10101', '1');"
     "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,"
     " osig_ulicaibr, osig_status, orgjedinice_orgjed_id, korisnik, sysdatum) values"
     " ('1906971170018', 'Dieter', 'Keller', date '1971-06-19', 'M', '276', null, '4', '10101', 'OPERATER',"
     " timestamp '2026-01-15 10:00:00'),"
     " ('0309003175012', 'Lana', 'Keller', date '2003-09-03', 'Z', '070', 'Titova 8', '4', '10101', 'OPERATER',"
     " timestamp '2026-01-15 10:00:00');"
     "insert into developer.bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, osnovezdro_osn_id,"
     " lis_potbroj, lis_potdatum, lis_pocosigdatum, lis_status, atribut1, atribut2, sysdatum, korisnik) values"
     " ('BL-E2E-97', 'DE0000000097', '1906971170018', 'LN', 'E112-97', date '2026-01-10', date '2026-01-15', '1',"
     " 'LICE S BOLESNICKIM LISTOM', '15.01.2026', timestamp '2026-01-15 10:00:00', 'OPERATER');"
     "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
     " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojprijave, srodstva_sro_id, statusosig_sta_id,"
     " osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, sysdatum, atribut1, atribut2) values"
     " ('DE0000000097', '1906971170018', '0309003175012', date '2026-01-15', date '2026-01-15', 'BL-E2E-97', 3, 4,"
     " 'LN', '10101', 'OPERATER', timestamp '2026-01-15 10:00:00', 'LICE S BOLESNICKIM LISTOM', 'NE')"},
    {"StatusiOsiguranika1", "status-osiguranika",
     [] {
         keys({"F6"});  // a new row, the code's field takes the keyboard
         type("88");
         keys({"Return"});  // Enter moves on, as in every form
         type("Status za provjeru čćžšđ");
         keys({"Return"});
         type("Status za provjeru (hr)");
         keys({"F8"});  // posts
     },
     "select sta_naziv_b || ' / ' || sta_naziv_h || ' / ' || korisnik from developer.statusosig where sta_id = 88",
     "Status za provjeru čćžšđ / Status za provjeru (hr) / OPERATER"},
    {"Djelatnosti1", "djelatnosti",
     [] {
         keys({"F6"});
         type("01190");
         keys({"Return"});
         type("Uzgoj ostalih jednogodišnjih usjeva");
         keys({"Return"});
         // the name is 200 letters wide, whatever the letters: the 201st is not taken
         std::string naziv;
         for (int i = 0; i < 201; ++i)
             naziv += "č";
         type(naziv);
         keys({"F8"});
     },
     "select length(dje_naziv_h) || ' ' || (dje_naziv_h = rpad('č', 200, 'č')) || ' / ' || korisnik"
     " from developer.djelatnosti where dje_id = '01190'",
     "200 true / OPERATER"},
    {"Zanimanja1", "zanimanja",
     [] {
         keys({"F6"});
         type("7122.02");
         keys({"Return"});
         type("Zidar-tesar");
         keys({"Return"});
         type("Zidar-tesar (hr)");
         keys({"F8"});
     },
     "select zan_naziv_h || ' / ' || korisnik from developer.zanimanja where zan_id = '7122.02'",
     "Zidar-tesar (hr) / OPERATER"},
    {"Drzave1", "drzave",
     [] {
         keys({"F6"});
         type("901");
         keys({"Return"});
         type("XKX");
         keys({"Return"});
         type("XK");
         keys({"Return"});
         type("Zemlja za provjeru");
         keys({"F8"});
     },
     "select drz_naziv || ' / ' || drz_kod_a3 || ' / ' || korisnik from developer.drzave where drz_id = '901'",
     "Zemlja za provjeru / XKX / OPERATER"},
    {"Kantoni1", "kantoni",
     [] {
         keys({"F6"});
         type("12");
         keys({"Return"});
         type("Kanton za provjeru");
         keys({"Return"});
         type("049");
         keys({"F8"});
     },
     "select kan_naziv || ' / ' || kan_pozivnabroj || ' / ' || korisnik from developer.kantoni where kan_id = '12'",
     "Kanton za provjeru / 049 / OPERATER"},
    {"Valute1", "valute",
     [] {
         keys({"F6"});
         type("960");
         keys({"Return"});
         type("Valuta za provjeru");
         keys({"Return"});
         type("XVP");
         keys({"F8"});
     },
     "select val_naziv || ' / ' || val_skrn || ' / ' || korisnik from developer.valute where val_id = 960",
     "Valuta za provjeru / XVP / OPERATER"},
    {"VrstePrihoda1", "vrste-prihoda",
     [] {
         keys({"F6"});
         type("799990");
         keys({"Return"});
         type("Prihod za provjeru");
         keys({"Return"});
         type("Prihod za provjeru (hr)");
         keys({"F8"});
     },
     "select prv_opis_h || ' / ' || korisnik from developer.vrsteprihoda where prv_id = '799990'",
     "Prihod za provjeru (hr) / OPERATER"},
    {"ProizvodjaciLijekova1", "proizvodjaci-lijekova",
     [] {
         keys({"F6"});
         type("960");
         keys({"Return"});
         type("Proizvodjac za provjeru");
         keys({"F8"});
     },
     "select pro_naziv || ' / ' || korisnik from developer.proizlijekova where pro_id = 960",
     "Proizvodjac za provjeru / OPERATER"},
    {"OblikLijeka1", "oblik-lijeka",
     [] {
         keys({"F6"});
         type("96");
         keys({"Return"});
         type("Oblik za provjeru");
         keys({"Return"});
         type("Oblik za provjeru (hr)");
         keys({"F8"});
     },
     "select obl_opis_h || ' / ' || korisnik from developer.obliklijeka where obl_id = '96'",
     "Oblik za provjeru (hr) / OPERATER"},
    {"KomisijaZdravstva1", "komisije",
     [] {
         keys({"F6"});
         type("960");
         keys({"Return"});
         type("Komisija za provjeru");
         keys({"Return"});
         type("Komisija za provjeru (hr)");
         keys({"F8"});
     },
     "select spe_naziv_h || ' / ' || korisnik from developer.specijalnosti where spe_id = 960",
     "Komisija za provjeru (hr) / OPERATER"},
    {"OrtopedskaPomagala1", "pomagala",
     [] {
         keys({"F6"});
         type("960");
         keys({"Return"});
         type("Pomagalo za provjeru");
         keys({"Return"});
         type("Pomagalo za provjeru (hr)");
         keys({"Return"});
         type("12");
         keys({"Return"});
         type("1");
         keys({"Return"});
         type("150,5");
         keys({"F8"});
     },
     "select pom_naziv_h || ' / ' || pom_trajanje || ' / ' || pom_participacija || ' / ' || korisnik "
     "from developer.ortpomagala where pom_id = 960",
     "Pomagalo za provjeru (hr) / 12 / 150.50 / OPERATER"},
    {"UzrociNesposobnosti1", "uzroci-nesposobnosti",
     [] {
         keys({"F6"});
         type("96");
         keys({"Return"});
         type("Uzrok za provjeru");
         keys({"Return"});
         type("Uzrok za provjeru (hr)");
         keys({"Return"});
         type("80");
         keys({"Return"});
         type("31");
         keys({"F8"});
     },
     "select uzr_opis_h || ' / ' || uzr_postotak || ' / ' || atribut1 || ' / ' || korisnik "
     "from developer.uzroknesposob where uzr_id = 96",
     "Uzrok za provjeru (hr) / 80.00 / 31 / OPERATER"},
    {"GrupeBolesti1", "grupe-bolesti",
     [] {
         keys({"F6"});
         type("XXV");
         keys({"Return"});
         type("Grupa za provjeru");
         keys({"Return"});
         type("Grupa za provjeru (hr)");
         keys({"Return"});
         type("U80-U89");
         keys({"F8"});
     },
     "select gbol_naziv_h || ' / ' || gbol_opseg || ' / ' || korisnik from developer.grupebol where gbol_id = 'XXV'",
     "Grupa za provjeru (hr) / U80-U89 / OPERATER"},
    {"Opcine1", "opcine",
     [] {
         keys({"F6"});
         type("960");
         keys({"Return"});
         type("Opcina za provjeru");
         keys({"Return"});
         type("09");  // the canton, named at once beside its code
         keys({"F8"});
     },
     "select opc_naziv || ' / ' || kantoni_kan_id || ' / ' || korisnik from developer.opcine where opc_id = '960'",
     "Opcina za provjeru / 09 / OPERATER"},
    {"ZipKodovi1", "zip-kodovi",
     [] {
         keys({"F6"});
         type("960");
         keys({"Return"});
         type("71123");
         keys({"Return"});
         type("Mjesto za provjeru");
         keys({"Return"});
         type("065");  // the municipality
         keys({"F8"});
     },
     "select zip_posta || ' / ' || opcine_opc_id || ' / ' || zip_entitet || ' / ' || korisnik "
     "from developer.zip where zip_id = 960",
     "Mjesto za provjeru / 065 / 1 / OPERATER"},
    {"Dijagnoze1", "dijagnoze",
     [] {
         keys({"F6"});
         type("J98");
         keys({"Return"});
         type("X");  // the group
         keys({"Return"});
         type("Drugi poremecaji disanja");
         keys({"Return"});
         type("Drugi poremecaji disanja (hr)");
         keys({"F8"});
     },
     "select bol_naziv_h || ' / ' || grupebol_gbol_id || ' / ' || korisnik from developer.bolesti where bol_id = 'J98'",
     "Drugi poremecaji disanja (hr) / X / OPERATER"},
    {"OrgJedinice1", "orgjedinice",
     [] {
         keys({"F6"});  // a new unit, the code's field takes the keyboard
         type("10907");
         keys({"Return", "Return"});  // past "Slog aktivan" to the name
         type("Poslovnica za provjeru");
         keys({"Return", "Return", "Return"});  // past the short name and the number
         type("065");                           // the municipality, named at once
         keys({"F8"});
     },
     "select orgjed_naziv || ' / ' || opcine_opc_id || ' / ' || djelatnosti_dje_id || ' / ' || korisnik "
     "from developer.orgjedinice where orgjed_id = '10907'",
     "Poslovnica za provjeru / 065 / 753 / OPERATER"},
    {"ZdravstveneUstanove1", "zdravstvene-ustanove",
     [] {
         keys({"F6"});  // a new institution: its name takes the keyboard
         type("Apoteka za provjeru");
         keys({"Return"});
         type("5");  // the kind ...
         keys({"Return"});
         type("077");  // ... and the municipality compose the code
         settle();
         screenshot("zdravstvene-ustanove-nova");
         keys({"F8"});
     },
     "select zdru_naziv || ' / ' || vrstaust_vust_id || ' / ' || korisnik from developer.zdrustanove "
     "where zdru_id = '0770501'",
     "Apoteka za provjeru / 5 / OPERATER"},
    {"Ljekari1", "ljekari",
     [] {
         keys({"F6"});  // a new doctor: the personal number takes the keyboard
         type("1203975175001");
         keys({"Return"});
         type("Ljekar za provjeru");
         keys({"Return"});
         type("0770501");  // the institution gives the code its municipality and kind
         settle();
         screenshot("ljekari-novi");
         keys({"F8"});  // a doctor of the first category, "1 LJEKAR"
     },
     "select lijec_imeprezime || ' / ' || lijec_jmbg || ' / ' || korisnik from developer.lijecnici "
     "where lijec_id = '077051001'",
     "Ljekar za provjeru / 1203975175001 / OPERATER", "OPERATER", nullptr,
     // the institution of the path before, when this one runs alone
     "insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id,"
     " opcine_opc_id, zdru_status) values ('0770501', '10101', 'Apoteka za provjeru', 5, '077', '1')"
     " on conflict do nothing"},
    {"LjekarskeKomisije1", "ljekarske-komisije",
     [] {
         keys({"F6"});  // a new commission of the operator's unit: its kind takes the keyboard
         type("7");
         keys({"shift+Tab"});  // back to the description
         type("Komisija za provjeru");
         keys({"F8"});
         settle();
         keysOneByOne({"Tab", "Tab", "Tab"});  // past the kind and the unit to "Članovi komisije"
         keys({"space"});                      // today's members, none yet
         settle();
         keys({"alt+t"});  // a new member of this commission
         const Window clanovi = dialog("^Ljekari i komisije$");
         type("0505985175004");  // nobody the fund knows: the name is typed
         keys({"Return"});
         type("Član za provjeru");
         keys({"F8"});
         settle();
         screenshot("ljekarske-komisije-clan");
         closeWindow(clanovi);
         EXPECT_TRUE(waitForNoWindow(programPid(), "^Ljekari i komisije$"));
         focus(waitForWindow(programPid(), MainTitle));
         settle();
     },
     "select t.ltim_opis || ' / ' || c.ltim_nazivclana || ' / ' || c.korisnik from developer.lijtim t "
     "join developer.lijecnici_lijtim c on c.lijtim_ltim_id = t.ltim_id where t.ltim_id = '1010107'",
     "Komisija za provjeru / Član za provjeru / OPERATER"},
    {"Komitenti1", "komitenti",
     [] {
         keys({"F6"});  // a new client, the code's field takes the keyboard
         type("E2E01");
         keys({"Return", "Return"});  // past "Slog aktivan" to the name
         type("Komitent za provjeru čćžšđ");
         keys({"F8"});
     },
     "select kom_opis || ' / ' || kom_status from developer.komitenti where kom_id = 'E2E01'",
     "Komitent za provjeru čćžšđ / 1"},
    {"Usluge1", "usluge",
     [] {
         keys({"F6"});
         type("101104");
         keys({"Return"});
         type("Sistematski pregled");
         keys({"Return"});
         type("Sistematski pregled (hr)");
         keys({"Return"});
         type("1");  // the group
         keys({"Return", "Return"});
         type("25");  // the points
         keys({"Return"});
         type("1");  // the point type
         keys({"F8"});
     },
     "select zdrusl_nazivh || ' / ' || zdrusl_brbodova || ' x ' || bodovi_bod_id || ' / ' || korisnik "
     "from developer.zdrusluge where zdrusl_id = '101104'",
     "Sistematski pregled (hr) / 25 x 1 / OPERATER"},
    {"Lijekovi1", "lijekovi",
     [] {
         keys({"F6"});
         type("N02BE01");
         keys({"Return"});
         type("003");  // a medicine's code opens the supplementary code
         keys({"Return"});
         type("Paracetamol");
         keys({"Return"});
         type("Paracetamol čepići");
         keys({"F8"});
     },
     "select lij_nazivz || ' / ' || lij_status || ' / ' || korisnik from developer.lijekovi "
     "where lij_atcid = 'N02BE01' and lij_id = '003'",
     "Paracetamol čepići / 1 / OPERATER"},
    {"UnosObveznika1", "obveznici",
     [] {
         keys({"F6"});  // a new payer; the payer kind takes the keyboard
         type("PRL");
         keys({"Return"});
         type("4299888000001");
         keys({"Return", "Return"});  // past the registration number
         type("Čistoća d.o.o.");
         keys({"Return"});
         type("ČISTOĆA");
         // on to the activity, each Return once the focus has moved
         keysOneByOne({"Return", "Return", "Return", "Return", "Return", "Return", "Return"});
         type("41200");
         keys({"F8"});  // saves
     },
     "select obv_naziv || ' / ' || obv_skrn || ' / ' || drzave_drz_id || ' / ' || djelatnosti_dje_id || ' / ' || "
     "korisnik from developer.obveznici where obv_id = '4299888000001'",
     "Čistoća d.o.o. / ČISTOĆA / 070 / 41200 / OPERATER"},
    {"Operateri1", "operateri",
     [] {
         keys({"alt+n"});  // "&Novi operater": the name takes the keyboard
         settle();
         type("e2e_novi");
         keys({"Return"});
         type("Prva");
         keys({"Return"});
         type("Prva");
         keys({"Return", "Return"});  // past the account's radio buttons to the full name
         type("Nova Operaterka");
         keys({"alt+r"});  // "P&rihvati"
     },
     "select k.kor_username || ' / ' || k.kor_prezimeime || ' / ' || u.account_status from developer.korisnici k "
     "join dba_users u on u.username = k.kor_username where k.kor_username = 'E2E_NOVI'",
     "E2E_NOVI / Nova Operaterka / OPEN", "ADMIN", nullptr, withoutRole("E2E_NOVI")},
    {"AdministracijaPrava1", "administracija-prava",
     [] {
         keys({"Tab", "space"});  // from the roles' navigator to "Nova rola"
         settle();
         type("e2e_rola");
         keys({"Return"});
     },
     "select string_agg(grantee || ' ' || admin_option, ', ' order by grantee) from dba_role_privs "
     "where granted_role = 'E2E_ROLA'",
     "ADMIN YES, DEVELOPER YES", "ADMIN", nullptr, withoutRole("E2E_ROLA")},
    // The own password of an operator of this test's own: the demo logins serve other tests.
    {"PromjenaLozinke1", "promjena-lozinke",
     [] {
         type("Nova");  // the new password takes the keyboard
         keys({"Return"});
         type("Nova");
         keys({"Return", "space"});  // "Potvrdi"
         dialog(InformationTitle);
         keys({"Return"});  // "Vaša lozinka je promijenjena"
         EXPECT_TRUE(canLogIn("E2E_LOZINKA", "NOVA"));
     },
     "select case when rolpassword like 'SCRAM-SHA-256$%' then username end from dba_users "
     "join pg_authid on rolname = username where username = 'E2E_LOZINKA' and not "
     "exists (select from developer.e2e_lozinka s where s.rolpassword = pg_authid.rolpassword)",
     "E2E_LOZINKA", "E2E_LOZINKA", "STARA",
     withoutRole("E2E_LOZINKA") +
         "call sys.ora_create_user('E2E_LOZINKA', 'STARA', 'USERS', null, false);"
         "grant \"OSNOVNA\" to \"E2E_LOZINKA\";"
         "insert into developer.korisnici (kor_username, kor_prezimeime, kor_jezik, kor_opcije1) "
         "values ('E2E_LOZINKA', 'Operater s lozinkom', 0, repeat('1', 200));"
         "drop table if exists developer.e2e_lozinka;"
         "create table developer.e2e_lozinka as select rolpassword from pg_authid where rolname = 'E2E_LOZINKA';"},
    {"FaktureZdrUstanove1", "fakture-zdr-ustanove",
     [] {
         novaFaktura("E2E-BB-1", "0791201");
         settle();
         // found again through the browser: F9 in the number opens it, Return takes the row
         keysOneByOne({"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
                       "shift+Tab", "shift+Tab"});
         keys({"F9"});
         dialog("^Pregled Faktura$");
         screenshot("fakture-zdr-ustanove-pregled");
         keys({"Return"});
         EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled Faktura$"));
         stavkeFaktureZdrUstanove();
     },
     "select dok_broj || ' / ' || vrstedok_dokv_id || ' / ' || komitenti_kom_id || ' / ' || dok_iznos || ' / ' || "
     "korisnik || ' / ' || dok_likvidiran || ' / ' || (select string_agg(zdrusluge_usl_id || ' ' || "
     "osiguranici_osig_id || ' ' || upu_placazavod || ' ' || to_char(upu_pocdatum, 'DD.MM.YYYY'), ', ' order by "
     "upu_id) from developer.uputnice where dokumenti_dok_id = dok_id) from developer.dokumenti where dok_broj = "
     "'E2E-BB-1'",
     "E2E-BB-1 / BB / 0791201 / 250.50 / OPERATER / 1 / 201101 2101975170013 200.00 10.03.2024, 101101 "
     "2101975170013 50.50 09.03.2024",
     "OPERATER", nullptr, FaktureSetup + UputniceSetup},
    {"FakturaDrugiKanton1", "faktura-drugi-kanton",
     [] {
         novaFaktura("E2E-BD-1", "0791201");
         settle();
         stavkeFaktureDrugogKantona();
     },
     "select vrstedok_dokv_id || ' / ' || dok_iznos || ' / ' || (select string_agg(upu_potbroj || ' ' || "
     "osiguranici_osig_id || ' ' || bolesti_bol_id || ' ' || upu_placazavod, ', ') from developer.uputnice "
     "where dokumenti_dok_id = dok_id) from developer.dokumenti where dok_broj = 'E2E-BD-1'",
     "BD / 250.50 / E2E-AB-7 2101975170013 A09 11.00", "OPERATER", nullptr, FaktureSetup + UputniceSetup},
    {"FaktureApoteke1", "fakture-apoteke",
     [] {
         novaFaktura("E2E-BA-1", "0790501");
         settle();
         stavkeFaktureApoteke();
     },
     "select vrstedok_dokv_id || ' / ' || komitenti_kom_id || ' / ' || dok_likvidiran || ' / ' || (select "
     "string_agg(rec_broj || ' ' || to_char(rec_izdavlijekdatum, 'DD.MM.YYYY') || ' ' || osiguranici_osig_id || ' ' "
     "|| rec_cijena, ', ' order by rec_id) from developer.recepti where dokumenti_dok_id = dok_id) "
     "from developer.dokumenti where dok_broj = 'E2E-BA-1'",
     "BA / 0790501 / 1 / E2E-R1 10.03.2024 2101975170013 200.00, E2E-R2 10.03.2024 2101975170013 50.50", "OPERATER",
     nullptr, FaktureSetup + UputniceSetup},
    {"FakturePomagala1", "fakture-pomagala",
     [] {
         novaFaktura("E2E-BC-1", "E2EK1");
         settle();
         stavkeFaktureZaPomagala();
     },
     "select vrstedok_dokv_id || ' / ' || komitenti_kom_id || ' / ' || dok_likvidiran || ' / ' || (select "
     "string_agg(ipom_potbroj || ' ' || osiguranici_osig_id || ' ' || ortpomagala_pom_id || ' ' || ipom_kol::int || "
     "' ' || ipom_placazavod, ', ') from developer.izdatapomagala where dokumenti_dok_id = dok_id) "
     "from developer.dokumenti where dok_broj = 'E2E-BC-1'",
     "BC / E2EK1 / 1 / E2E-AC-7 2101975170013 1 1 250.50", "OPERATER", nullptr, FaktureSetup + UputniceSetup},
    {"IzlaznaFaktura1", "izlazna-faktura", izlaznaFaktura,
     "select vrstedok_dokv_id || ' / ' || komitenti_kom_id || ' / ' || dok_iznos || ' / ' || dok_likvidiran || ' / ' || "
     "(select string_agg(izl_opis || ' ' || izl_kol::int || ' ' || izl_cijenaukupno, ', ' order by izl_id) from "
     "developer.izlfakture_stavke where dokumenti_dok_id = dok_id) from developer.dokumenti where dok_broj = 'E2E-CA-1'",
     "CA / E2EK1 / 30.50 / 1 / Kopija kartona 2 20.00, Uvjerenje 1 10.50", "OPERATER", nullptr, FaktureSetup},
    {"OstaleFakture1", "ostale-fakture", ostalaFaktura,
     "select vrstedok_dokv_id || ' / ' || komitenti_kom_id || ' / ' || dok_iznos || ' / ' || dok_likvidiran "
     "from developer.dokumenti where dok_broj = 'E2E-BG-1'",
     "BG / E2EK1 / 0.00 / 1", "OPERATER", nullptr, FaktureSetup},
    {"Ugovori1", "ugovori", ugovor,
     "select vrstedok_dokv_id || ' / ' || komitenti_kom_id || ' / ' || dok_iznos || ' / ' || (select string_agg("
     "zdrusluge_zdrusl_id || ' ' || ugo_brojusluga::int || ' ' || ugo_brojosiglica || ' ' || ugo_cijena || ' ' || "
     "korisnik, ', ') from developer.ugovorstavke where dokumenti_dok_id = dok_id) from developer.dokumenti "
     "where dok_broj = 'E2E-GA-1'",
     "GA / 0791201 / 80.00 / 101101 4 2 80.00 OPERATER", "OPERATER", nullptr, FaktureSetup},
    {"IsplateRefundacija1", "isplate-refundacija", refundacijaLijecenja,
     "select dok_broj || ' / ' || vrstedok_dokv_id || ' / ' || komitenti_kom_id || ' / ' || dok_iznos || ' / ' || "
     "dok_likvidiran || ' / ' || (select string_agg(zdrusluge_usl_id || ' ' || upu_potbroj || ' ' || "
     "osiguranici_osig_id || ' ' || upu_placazavod, ', ' order by upu_id) from developer.uputnice "
     "where dokumenti_dok_id = dok_id) || ' / ' || (select string_agg(rec_broj || ' ' || osiguranici_osig_id || ' ' "
     "|| rec_cijena, ', ') from developer.recepti where dokumenti_dok_id = dok_id) || ' / ' || (select "
     "string_agg(ipom_potbroj || ' ' || osiguranici_osig_id || ' ' || ortpomagala_pom_id || ' ' || ipom_kol::int || "
     "' ' || ipom_placazavod, ', ') from developer.izdatapomagala where dokumenti_dok_id = dok_id) "
     "from developer.dokumenti where dok_broj = 'E2E-DD-1'",
     "E2E-DD-1 / DD / 2101975170013 / 92.00 / 1 / 201101 E2E-AB-7 2101975170013 21.00, "
     "101101 E2E-AB-7 2101975170013 11.00 / E2E-RR-1 2101975170013 10.00 / E2E-AC-7 2101975170013 1 1 50.00",
     "OPERATER", nullptr, FaktureSetup + UputniceSetup},
    {"FaktureInoUstanove1", "fakture-ino-ustanove", fakturaInoUstanove,
     "select vrstedok_dokv_id || ' / ' || valute_val_id || ' / ' || dok_kurs || ' / ' || dok_iznosdev || ' / ' || "
     "dok_iznos || ' / ' || dok_likvidiran || ' / ' || (select string_agg(upu_potbroj || ' ' || osiguranici_osig_id || "
     "' ' || to_char(upu_pocdatum, 'DD.MM.YYYY') || ' ' || zdrusluge_usl_id || ' ' || upu_iznosdev || ' ' || upu_placazavod, ', ' order by upu_id) from "
     "developer.inouputnice where dokumenti_dok_id = dok_id) from developer.dokumenti where dok_broj = 'E2E-BF-1'",
     "BF / 1 / 1.955830 / 150.00 / 293.37 / 1 / E2E-AA-74 2101975170013 04.03.2024 101101 100.00 195.58, "
     "E2E-AG-74 2101975170013 04.03.2024 101101 50.00 97.79",
     "OPERATER", nullptr, FaktureSetup + UputniceSetup + FaktureInoSetup},
    // The browser writes nothing: the path finds an invoice by its number's beginning and leaves.
    // Its invoice is its own, and so is the copy it compares with: the invoices' paths may run
    // in another share of the paths.
    {"PregledFaktura1", "pregled-faktura",
     [] {
         const Window pregled = dialog("^Pregled Faktura$");
         click(pregled, 297, 16);  // shows every search box
         settle();
         type("E2E-");
         keys({"alt+t"});  // "&Traži"
         settle();
         screenshot("pregled-faktura-nadjena");
         click(pregled, 380, 461);  // "Izlaz", over "Prihvati" and "Poništi"
         EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled Faktura$"));
     },
     "select count(*) from ((select d::text from developer.dokumenti d except all select f::text from "
     "developer.e2e_fakture f) union all (select f::text from developer.e2e_fakture f except all select d::text "
     "from developer.dokumenti d)) razlike",
     "0", "OPERATER", nullptr,
     FaktureSetup +
         "insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, orgjedinice_org_id,"
         " komitenti_kom_id, dok_iznos, korisnik) values (990001, 'E2E-PF-1', 'BB', current_date, '10101', '0791201',"
         " 99.90, 'OPERATER') on conflict do nothing;"
         "drop table if exists developer.e2e_fakture;"
         "create table developer.e2e_fakture as select * from developer.dokumenti;"},
    // The browses write nothing: the notes of the persons whose JMBG begins with 777, and the
    // refunds of the persons whose surname begins with "teš".
    {"PregledBolovanja1", "pregled-bolovanja",
     [] {
         const Window pregled = dialog("^Pregled bolovanja$");
         type("777");             // the JMBG box takes the keyboard
         keys({"Tab", "space"});  // "Traži"
         settle();
         screenshot("pregled-bolovanja-nadjeni");
         click(pregled, 390, 441);  // "Izlaz"
         EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled bolovanja$"));
     },
     "select count(*) from developer.bolovanja_stavke where osiguranici_osig_id like '777%'", "2", "OPERATER", nullptr,
     BolovanjaSetup},
    {"PregledRefundacija1", "pregled-refundacija",
     [] {
         const Window pregled = dialog("^Pregled refundacija bolovanja$");
         keys({"Down", "Down", "Down", "Down", "Down"});  // the field list takes the keyboard: the name
         click(pregled, 470, 29);                         // the filter on
         settle();
         click(pregled, 290, 29);  // into the value
         type("teš");
         settle();
         screenshot("pregled-refundacija-filtrirano");
         click(pregled, 390, 441);  // "Izlaz"
         EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled refundacija bolovanja$"));
     },
     "select count(*) from developer.refundacijebol where bolst_brojdoznake like 'E2E-%'", "3", "OPERATER", nullptr,
     BolovanjaSetup},
    // The browses of realised documents write nothing: each is left with a field chosen and, in the
    // two windows of their own, its rows narrowed. The field list opens with the keyboard and
    // shows it as when tabbed into.
    {"PregledRecepata1", "pregled-recepata",
     [] {
         const Window pregled = dialog("^Pregled realizovanih recepata$");
         poljeKaoTabom(pregled, QRect(8, 18, 170, 22));
         keys({"Down", "Down", "Down", "Down", "Down", "Down"});  // the field list takes the keyboard: "Broj recepta"
         click(pregled, 470, 29);                                 // the filter on
         settle();
         click(pregled, 290, 29);  // into the value
         type("R1");
         settle();
         screenshot("pregled-recepata-filtrirano");
         click(pregled, 390, 441);  // "Izlaz"
         EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled realizovanih recepata$"));
     },
     "select count(*) from ((select r::text from developer.recepti r except all select e::text from "
     "developer.e2e_recepti e) union all (select e::text from developer.e2e_recepti e except all select r::text "
     "from developer.recepti r)) razlike",
     "0", "OPERATER", nullptr,
     "drop table if exists developer.e2e_recepti;"
     "create table developer.e2e_recepti as select * from developer.recepti;"},
    {"PregledUputnica1", "pregled-uputnica",
     [] {
         const Window pregled = dialog("^Pregled realizovanih uputnica$");
         for (int i = 0; i < 16; ++i)
             keys({"Down"});  // "Količina"
         click(pregled, 470, 29);
         settle();
         click(pregled, 290, 29);
         type("2");
         settle();
         screenshot("pregled-uputnica-filtrirano");
         click(pregled, 390, 441);
         EXPECT_TRUE(waitForNoWindow(programPid(), "^Pregled realizovanih uputnica$"));
     },
     "select count(*) from developer.uputnice where upu_id = 990101 and upu_kol = 2", "1", "OPERATER", nullptr,
     RealizovaniSetup},
    {"PregledPomagala1", "pregled-pomagala",
     [] {
         poljeKaoTabom(waitForWindow(programPid(), MainTitle), QRect(256, 318, 175, 27));  // a child of the main window
         keys({"Down", "Down"});  // the field list active: "Naziv Komitenta"
         settle();
         screenshot("pregled-pomagala-polje");
     },
     "select count(*) from developer.izdatapomagala where ipom_id = 990101 and ipom_status = '1'", "1", "OPERATER",
     nullptr, RealizovaniSetup},
    {"Indikatori2", "indikatori", indikatori,
     "select i.ind_vrijednost || ' / ' || v.indv_sqlupit || ' / ' || (select count(*) from developer.indikatori"
     " where orgjedinice_org_id = '10101' and ind_datum = current_date) from developer.indikatori i"
     " join developer.vrsteindikatora v on v.indv_id = i.vrsteindikatora_indv_id"
     " where v.indv_naziv = 'Provjera' and i.orgjedinice_org_id = '10101' and i.ind_datum = current_date",
     "1 / select count(*) from vrsteindikatora where indv_status = '1' / 1"},
    {"Bolovanja1", "evidencija-bolovanja", evidencijaBolovanja,
     "select b.bolov_zakljuceno || ' ' || to_char(b.bolov_zadnjidan, 'DD.MM.YYYY') || ' / ' || s.bolst_imaref"
     " || ' / ' || to_char(r.ref_poboldatum, 'DD.MM.YYYY') || ' / ' || r.ref_osnovica || ' / ' ||"
     " r.ref_iznosnaknade || ' / ' || r.korisnik from developer.bolovanja b join developer.bolovanja_stavke s"
     " on s.osiguranici_osig_id = b.osiguranici_osig_id and s.bolovanja_bolov_prvidan = b.bolov_prvidan join"
     " developer.refundacijebol r on r.osiguranici_osig_id = s.osiguranici_osig_id and r.bolst_prvidan ="
     " s.bolst_prvidan where b.osiguranici_osig_id = '7770000000099' and s.bolst_brojdoznake = 'E2E-DOZ-2'",
     "1 31.03.2026 / D / 15.03.2026 / 8.928571 / 571.43 / OPERATER", "OPERATER", nullptr, EvidencijaBolovanjaSetup},
    {"RefundacijeBolovanja1", "refundacija-bolovanja", refundacijaBolovanja,
     "select r.ref_nacinplac || ' / ' || r.atribut2 || ' / ' || to_char(r.ref_poboldatum, 'DD.MM.YYYY') ||"
     " ' / ' || to_char(r.ref_isplatadatum, 'DD.MM.YYYY') || ' / ' || r.ref_osnovica || ' / ' ||"
     " r.ref_iznosnaknade || ' / ' || s.bolst_imaref from developer.refundacijebol r join"
     " developer.bolovanja_stavke s on s.osiguranici_osig_id = r.osiguranici_osig_id and s.bolst_prvidan ="
     " r.bolst_prvidan where r.bolst_brojdoznake = 'E2E-REF-2'",
     "G / DA / 16.02.2026 / 10.03.2026 / 7.500000 / 576.00 / D", "OPERATER", nullptr, EvidencijaBolovanjaSetup},
    {"MedicinskaOdobrenja1", "medicinska-odobrenja", medicinskaOdobrenja,
     "select vrstepot_potv_id || ' / ' || ortpomagala_pom_id || ' / ' || pot_status || ' / ' || korisnik"
     " from developer.potvrde where pot_broj = 'E2E-AC-1'",
     "AC / 1 / 1 / OPERATER", "OPERATER", nullptr, OdobrenjaSetup},
    {"PregledPotvrda1", "pregled-potvrda",
     [] {
         type("7770000000201");   // the JMBG box takes the keyboard
         keys({"Tab", "space"});  // "Traži"
         settle();
         screenshot("pregled-potvrda-nadjene");
     },
     "select pot_broj || ' / ' || pot_status from developer.potvrde where pot_id = 990201", "E2E-AB-1 / 1", "OPERATER",
     nullptr,
     OdobrenjaSetup +
         "insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,"
         " drzave_drz_id, pot_status) values (990201, 'E2E-AB-1', date '2026-03-01', 'AB', '7770000000201', '070', 1)"
         " on conflict do nothing;"},
    {"OpstePotvrde1", "opste-potvrde", opstePotvrde,
     "select vrstepot_potv_id || ' / ' || opp_opis || ' / ' || opp_komitent || ' / ' || opp_status || ' / ' ||"
     " korisnik from developer.opstepotvrde where opp_potbroj = 'E2E-MARKICA-1'",
     "CC / Markica / 7770000000201 / 1 / OPERATER", "OPERATER", nullptr, OdobrenjaSetup},
    {"NovcanePomoci1", "novcane-pomoci", novcanePomoci,
     "select p.vrstepot_potv_id || ' / ' || p.atribut1 || ' / ' || p.atribut3 || ' / ' || p.opp_komitent || ' / ' ||"
     " i.iznos || ' / ' ||"
     " i.korisnik from developer.opstepotvrde p join developer.novcanepomoci i on i.opstepotvrde_opp_potbroj ="
     " p.opp_potbroj where p.opp_potbroj = 'E2E-NP-1'",
     "NA / 1 / 250 / 7770000000201 / 100.50 / OPERATER", "OPERATER", nullptr, OdobrenjaSetup},
    {"OstalePomoci1", "ostale-pomoci", ostalePomoci,
     "select vrstetroskova_trov_id || ' / ' || to_char(tro_datum, 'DD.MM.YYYY') || ' / ' || tro_iznos || ' / ' ||"
     " tro_status || ' / ' || korisnik from developer.ostalitroskovi where tro_opis = 'E2E naknada'",
     "8 / 02.03.2026 / 120.50 / 1 / OPERATER", "OPERATER", nullptr, OdobrenjaSetup},
    {"ImportRAS1", "import-ras",
     [] {
         rasgen::Datoteka d;
         rasgen::Uplata u;
         u.Obveznik = "4299888000099";  // a payer the fund does not know: the payments are flagged
         u.Iznos = 12345;
         d.Grupe = {{"077", "712111", {u, u}}};
         const std::string file = testkit::scratchFolder("e2e-ras") + "/BAN20126.ras";
         std::ofstream(file, std::ios::binary) << rasgen::Bajtovi(rasgen::Linije(d));
         // to "Import iz datoteke", press it, and name the file in the dialog
         keysOneByOne({"Tab", "Tab", "Tab", "Tab", "Tab"});
         keys({"space"});
         settle();
         type(file);
         keys({"Return"});
     },
     "select count(*) || ' / ' || max(rasp_greska) || ' / ' || max(rasp_uplataiznos) from developer.ras_file_p "
     "where ras_file_t_rast_datotekaime = 'BAN20126.ras'",
     "2 / 1 / 123.45"},
    // The browses write nothing: each path finds the setup's items and leaves.
    {"RasIzvod1", "ras-izvod", rasIzvod,
     "select (select string_agg(s.komitenti_kom_id || ':' || s.stav_iznospot, ' ' order by s.stav_iznospot)"
     " from developer.izvod_stavke s join developer.izvod_head h on h.izv_id = s.izvod_head_izv_id"
     " where h.izv_broj = 'BAN34126.ras') || ' / ' || (select string_agg(komitenti_kom_id || ':' || stav_iznospot, ' ')"
     " from developer.ras_sporno_stavke where rassp_head_izv_broj = 'BAN34126.ras')",
     "4299700000005:150.00 4299700000005:200.00 / 4299888000077:50.00", "OPERATER", nullptr, RasIzvodSetup},
    {"UnosIzvoda1", "unos-izvoda", unosIzvoda,
     "select h.izv_zakljucen || ' / ' || h.izv_zavbilkon || ' / ' || s.vrstedok_dokv_id || ':' || s.komitenti_kom_id"
     " || ':' || s.stav_iznospot || ':' || s.stav_zakljucen from developer.izvod_head h join developer.izvod_stavke s"
     " on s.izvod_head_izv_id = h.izv_id where h.izv_broj = 'E2E-U-1'",
     "1 / 250.00 / ED:4299700000005:250.00:1", "OPERATER", nullptr,
     // an account of the operator's unit with no statement yet, and the payer
     "insert into developer.zavtransracuni (zavtr_id, zavtr_racun, banke_ban_id, orgjedinice_orgjed_id) values"
     " (990951, '1990000000099501', '102', '10101') on conflict do nothing;"
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('4299700000005', '4299700005', 'Pekara Kifla d.o.o.', 'KIFLA',"
     " 'PRL', '01110', '10101', '1') on conflict do nothing;"},
    {"SporneUplate1", "sporne-uplate-doprinosa", sporneUplate,
     "select string_agg(komitenti_kom_id || ':' || stav_iznospot, ' ' order by stav_id) from developer.ras_sporno_stavke"
     " where rassp_head_izv_broj = 'BAN35126.ras'",
     "4299888000078:60.00", "OPERATER", nullptr,
     // the only disputed file, so that the window opens on it
     "delete from developer.ras_sporno_head;"
     "insert into developer.ras_sporno_head (izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo,"
     " izv_iznosdug, izv_iznospot, izv_brojdug, izv_brojpot, izv_brojstavki) values ('BAN35126.ras',"
     " date '2026-12-08', '10900', '1020500000098851', 0, 60, 0, 1, 1);"
     "insert into developer.ras_sporno_stavke (stav_id, rassp_head_izv_broj, vrstedok_dokv_id, stav_transracunkom,"
     " komitenti_kom_id, stav_iznosdug, stav_iznospot, opcine_opc_id, vrsteprihoda_id, stav_nazivobv) values"
     " (990901, 'BAN35126.ras', 'AA', '0000000000000000', '4299888000078', 0, 60, '077', '712111', 'Obrt Lipa')"},
    {"PregledStanjaZR1", "pregled-stanja-ziro-racuna", stanjeZiroRacuna,
     "select count(*) from developer.izvod_stavke where stav_id between 990711 and 990714", "4", "OPERATER", nullptr,
     IzvodiSetup},
    {"PregledUplataDoprinosa1", "pregled-uplata-doprinosa", uplateDoprinosa,
     "select count(*) from developer.izvod_stavke where stav_id between 990711 and 990714", "4", "OPERATER", nullptr,
     IzvodiSetup},
    {"SviOsiguranici1", "svi-osiguranici", sviOsiguranici,
     "select count(*) from developer.sviosiguranici where osig_id in ('0101990170011', '0202991175012')", "2",
     "OPERATER", nullptr,
     "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status) values"
     " ('0101990170011', 'Adnan', 'Begović', '1'), ('0202991175012', 'Amra', 'BEGIĆ', '1')"
     " on conflict do nothing"},
    {"SviObveznici1", "svi-obveznici", sviObveznici,
     "select count(*) from developer.sviobveznici where upper(obvu_naziv) like 'BOSNA%'", "1", "OPERATER", nullptr,
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('4299600000001', '4299600001', 'Bosnaprevoz d.o.o.',"
     " 'BOSNAPREVOZ', 'PRL', '49410', '10101', '1') on conflict do nothing"},
    {"PregledMIP1", "pregled-mip", pregledMIP,
     "select count(*) from developer.uplate_po_osiguranicima where osiguranici_osig_id like '0106959%'", "4",
     "OPERATER", nullptr,
     // a person's three months, and a payment of a person the fund does not know
     "delete from developer.uplate_po_osiguranicima where osiguranici_osig_id like '0106959%';"
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('4299600000001', '4299600001', 'Bosnaprevoz d.o.o.',"
     " 'BOSNAPREVOZ', 'PRL', '49410', '10101', '1') on conflict do nothing;"
     "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status) values"
     " ('0106959170846', 'Mirza', 'Hadžić', '1') on conflict do nothing;"
     "insert into developer.uplate_po_osiguranicima (obveznici_obv_id, osiguranici_osig_id, porezni_period,"
     " isplata_za_mjesec, isplata_za_godinu, datum_isplate, iznos_doprinosa, iznos_doprinosa_obv, sysdatum)"
     " select '4299600000001', '0106959170846', m || '.2026', m, '2026', date '2026-10-10', 205.50, 65.76,"
     " date '2026-10-20' + m::int from unnest(array['07', '08', '09']) m union all"
     " select '4299600000001', '0106959170999', '09.2026', '09', '2026', date '2026-10-10', 1250.00, 400.00,"
     " date '2026-10-23'"},
    {"PregledZaduzenja1", "zaduzenja-i-uplate", zaduzenjaIUplate,
     "select sum(dug_iznos) from developer.dug where dug_obveznik = '4299700000001'", "1000.00", "OPERATER", nullptr,
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('4299700000001', '4299700001', 'Ciglana Blok d.o.o.', 'BLOK',"
     " 'PRL', '01110', '10101', '1') on conflict do nothing;"
     "insert into developer.dug (dug_obveznik, dug_godina, dug_mjesec, dug_osnov, dug_iznos) values"
     " ('4299700000001', '2026', '01', 'A', 600), ('4299700000001', '2026', '02', 'A', 400) on conflict do nothing;"
     "insert into developer.izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, ras_izvod, korisnik,"
     " sysdatum) values (990701, 'BAN06026.ras', date '2026-03-01', '10101', '1', 'OPERATER', date '2026-03-01')"
     " on conflict do nothing;"
     "insert into developer.izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id,"
     " stav_iznospot, stav_iznosdug, stav_periodod, stav_perioddo, vrsteprihoda_prv_id, korisnik, sysdatum) values"
     " (990701, 990701, 'AA', '4299700000001', 500, 0, date '2026-01-01', date '2026-01-31', '712111', 'OPERATER',"
     " date '2026-03-01'), (990702, 990701, 'AA', '4299700000001', 750, 0, date '2026-02-01', date '2026-02-28',"
     " '712111', 'OPERATER', date '2026-03-01') on conflict do nothing;"},
    {"KartonObveznika1", "karton-obveznika", kartonObveznika,
     "select atribut1 from developer.obveznici where obv_id = '4299700000004'", "Provjereno 10/2026", "OPERATER",
     nullptr,
     // a dairy with a holder since 2025 and its contributions for September and October 2026
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status, broj_zaposlenih) values ('4299700000004', '4299700004',"
     " 'Mljekara Bijela d.o.o.', 'BIJELA', 'PRL', '01110', '10101', '1', 2) on conflict do nothing;"
     "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, orgjedinice_orgjed_id) values"
     " ('0204986170013', 'Emir', 'Kovač', '10101') on conflict do nothing;"
     "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
     " tra_osig_prijavadatum, tra_osig_pocosigdatum, statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id,"
     " korisnik_prijava, atribut1) select '4299700000004', '0204986170013', '0204986170013', date '2025-01-02',"
     " date '2025-01-02', 1, 'A', '10101', 'OPERATER', 'BH OSIGURANO LICE' where not exists (select from"
     " developer.trajanje_osiguranja where obveznici_obv_id = '4299700000004');"
     "insert into developer.izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, ras_izvod, korisnik,"
     " sysdatum) values (990721, 'BAN31526.ras', date '2026-11-11', '10101', '1', 'OPERATER', date '2026-11-11')"
     " on conflict do nothing;"
     "insert into developer.izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id,"
     " stav_iznospot, stav_iznosdug, stav_periodod, stav_perioddo, vrsteprihoda_prv_id, atribut1, korisnik, sysdatum)"
     " values (990721, 990721, 'AA', '4299700000004', 55, 0, date '2026-10-01', date '2026-10-31', '712111', 'NE',"
     " 'OPERATER', date '2026-11-11'), (990722, 990721, 'AA', '4299700000004', 50, 0, date '2026-09-01',"
     " date '2026-09-30', '712111', 'NE', 'OPERATER', date '2026-11-11') on conflict do nothing;"},
    {"KrankKase1", "krank-kase",
     [] {
         const Window glavni = waitForWindow(programPid(), MainTitle);
         keys({"F6"});  // a new institution: the unit, "IOS" and "66030" proposed; the number takes the keyboard
         type("KK5400000077");
         keys({"Tab"});  // past the record's status, which only shows
         type("Krankenkasse Nord");
         keys({"Tab"});
         type("KK NORD");
         keys({"Tab", "Tab"});  // past the street
         type("Hamburg");
         keys({"Tab"});
         type("276");
         keys({"F8"});  // saves
         settle();
         keys({"alt+p"});  // "&Prijava": today in both dates
         settle();
         screenshot("krank-kase-prijava");
         click(glavni, 360, 419);  // "Prihvati", a speed button that takes no focus
     },
     // saved with the proposed kind and activity, an open period, the registration in the journal
     "select k.obv_naziv || ' / ' || k.vrsteobv_vob_id || ' / ' || k.djelatnosti_dje_id || ' / ' || k.korisnik || ' / '"
     " || (select count(*) from developer.trajanja_obveznika where obveznici_obv_id = k.obv_id and tra_obv_krajdatum"
     " is null) || ' / ' || (select string_agg(obv_vrstapromjene, ' ') from developer.obveznici_promjene where"
     " obv_novi_id = k.obv_id) from developer.obveznici k where k.obv_id = 'KK5400000077'",
     "Krankenkasse Nord / IOS / 66030 / OPERATER / 1 / 10"},
    {"AzuriranjeOsnovica1", "osnovice",
     [] {
         keys({"F6"});  // a new base; the year takes the keyboard
         type("2040");
         keys({"Return"});
         type("03");
         keys({"Return"});
         type("A");
         keys({"Return"});  // past the basis's name to the amount
         type("100");
         keys({"F8"});  // saves
         settle();
         screenshot("osnovice-sacuvana");
         keysOneByOne({"Tab", "Tab"});  // past the note to "IZRAČUNAJ ZADUŽENJA "
         keys({"space"});
         dialog(InformationTitle);  // "Procedura obračuna je uspješno izvršena."
         screenshot("osnovice-obracun");
         keys({"Return"});
         EXPECT_TRUE(waitForNoWindow(programPid(), InformationTitle));
         focus(waitForWindow(programPid(), MainTitle));
     },
     // the sawmill's holder of basis A, insured from 2040 on, owes the base
     "select dug_iznos from developer.dug where dug_obveznik = '4299700000002' and dug_godina = '2040'"
     " and dug_mjesec = '03' and dug_osnov = 'A'",
     "100.00", "DEVELOPER", nullptr,
     "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, orgjedinice_orgjed_id) values"
     " ('1507985170011', 'Haris', 'Delić', '10101') on conflict do nothing;"
     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id,"
     " orgjedinice_orgjed_id, obv_status) values ('4299700000002', '4299700002', 'Pilana Bor d.o.o.', 'BOR', 'PRL',"
     " '01110', '10101', '1') on conflict do nothing;"
     "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
     " tra_osig_prijavadatum, tra_osig_pocosigdatum, statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id,"
     " atribut1) select '4299700000002', '1507985170011', '1507985170011', date '2040-01-02', date '2040-01-02', 1,"
     " 'A', '10101', 'BH OSIGURANO LICE' where not exists (select from developer.trajanje_osiguranja"
     " where obveznici_obv_id = '4299700000002');"},
};

// One program per operator, started when the table first needs it and ended when the next row
// is another operator's: the operator at the main window, with the settings of a first run behind.
class MainMenu : public ::testing::TestWithParam<WindowPath> {
    friend long programPid();
    friend bool deskEmpty();

protected:
    static void TearDownTestSuite() { endSession(); }
    void SetUp() override
    {
        const WindowPath &path = GetParam();
        if (!path.setup.empty())
            testkit::execSql(programDatabase(), path.setup);
        if (operatorName != path.user) {
            endSession();
            operatorName = path.user;
            user = new User(lowerCase(path.user));
            program = new Zepik(*user);
            mainWindow = startToMainWindow(*program, path.user, path.password ? path.password : path.user);
            settle();
            emptyDesk = desk(mainWindow);
        }
        ASSERT_TRUE(mainWindow) << path.user << " reaches the main window";
    }

    static void endSession()
    {
        if (mainWindow) {
            exitThroughTheMenu(mainWindow);
            EXPECT_TRUE(program->waitForExit());
            EXPECT_EQ(program->exitCode(), 0);
        }
        delete program;
        delete user;
        program = nullptr;
        user = nullptr;
        mainWindow = {};
        operatorName.clear();
    }

    static std::string lowerCase(std::string s)
    {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    }

    static inline std::string operatorName;
    static inline User *user = nullptr;
    static inline Zepik *program = nullptr;
    static inline Window mainWindow;
    static inline QImage emptyDesk;
};

long programPid() { return MainMenu::program->pid(); }

bool deskEmpty() { return deskLooksLike(MainMenu::mainWindow, MainMenu::emptyDesk, Patience); }

TEST_P(MainMenu, OpensFromItsItemAndSavesWhatTheOperatorEnters)
{
    const WindowPath &path = GetParam();
    focus(mainWindow);
    std::vector<std::string> route = menuKeys(path.user, path.menuItem);
    ASSERT_FALSE(route.empty());
    const std::string choose = route.back();
    route.pop_back();
    keysOneByOne(route);
    settle();
    const QImage menu = screen();
    screenshot(std::string(path.name) + "-menu");
    keys({choose});
    // on a loaded machine the program may take a while to the window: the screen is still the
    // menu's until then, and looks settled
    EXPECT_TRUE(waitForChange(menu, Patience)) << "the window opened";
    settle();
    screenshot(path.name);
    EXPECT_GT(colourCount(screen()), 50);

    path.work();
    EXPECT_EQ(readWithin(path.query, path.expected, Patience), path.expected);
    settle();
    screenshot(std::string(path.name) + "-saved");

    if (!differs(desk(mainWindow), emptyDesk))
        return;  // a dialog of its own, closed by the path
    // The keyboard back to the main window: with no window manager, a dialog closed leaves it
    // nowhere.
    focus(mainWindow);
    keysOneByOne(menuKeys(path.user, "ZatvoriSve1"));  // "Prozori", "Zatvori sve"
    EXPECT_TRUE(deskLooksLike(mainWindow, emptyDesk, Patience))
        << "every window closed: " << screenshot(std::string(path.name) + "-closed");
}

INSTANTIATE_TEST_SUITE_P(Windows, MainMenu, ::testing::ValuesIn(paths),
                         [](const ::testing::TestParamInfo<WindowPath> &info) {
                             return std::string(info.param.menuItem);
                         });

}  // namespace
