/*
 * Drives a registration window as a clerk would, for the tests derived from ProzorPrijave. The
 * suite set-up creates the shared modules through okruzenje, SetUp resets the database and then
 * opens the window through the virtual otvori, so a derived fixture changes the window and keeps
 * the helpers. These work on f and its data sources and pump events after an action, so that focus
 * exits and dialogs run before the test goes on. TearDown cancels, closes and compares the dialogs
 * that came with the answers queued in poruke.
 */
#include "prozorprijave.h"

#include "../codelists/modal.h"
#include "../codelists/okvir.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMNomenklature.h"
#include "insured/DMZaPrijavuInoOsigLica.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "insured/FPregledPrijava.h"
#include "insured/PrijavaInoOsiguranika.h"
#include "insured/PrijavaOsigLica.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>

namespace prozor {

namespace {

// Tries the last digit from 0 to 9 and takes the first whose verdict by JMBGIspravan equals
// `ispravna`. Asked for an invalid number it gives 0, unless 0 is accepted, and then the next
// digit refused. ADD_FAILURE does not return, so without a match the caller still gets a number,
// ending in 0.
std::string saCifrom(const std::string &prvih12, bool ispravna)
{
    for (char cifra = '0'; cifra <= '9'; ++cifra) {
        const std::string jmbg = prvih12 + cifra;
        if (JMBGIspravan(String(jmbg.c_str())) == ispravna)
            return jmbg;
    }
    ADD_FAILURE() << "no check digit for " << prvih12;
    return prvih12 + "0";
}

}  // namespace

std::string ispravan(const std::string &prvih12) { return saCifrom(prvih12, true); }

std::string pogresan(const std::string &prvih12) { return saCifrom(prvih12, false); }

// The dates and `sati` go into the statement unquoted, so they must be SQL expressions such as
// "null" or "current_date - 1"; the other texts are quoted here. A row whose `lice` equals
// `nosioc` is a holder's (no kinship, status 1, basis A), otherwise a member's (kinship 3, status
// 2, basis AO). The date of registration also serves as sysdatum.
void dodajPrijavu(const std::string &obveznik, const std::string &nosioc, const std::string &lice,
                  const std::string &prijavljen, const std::string &pocetak, const std::string &kraj,
                  const std::string &sati, const std::string &vrsta)
{
    prijavedb::redovi(
        "insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,"
        " tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_brojradsati,"
        " srodstva_sro_id, statusosig_sta_id, osnovezdro_osn_id, atribut1, atribut2, sysdatum) values ('" +
        obveznik + "', '" + nosioc + "', '" + lice + "', " + prijavljen + ", " + pocetak + ", " + kraj + ", " + sati +
        ", " + (lice == nosioc ? "null, 1, 'A'" : "3, 2, 'AO'") + ", '" + vrsta + "', 'NE', " + prijavljen + ")");
}

std::vector<std::string> tekstovi(const testkit::DialogScript &poruke)
{
    std::vector<std::string> t;
    for (const DialogRequest &r : poruke.requests())
        t.push_back(r.text.toUtf8());
    return t;
}

std::string danaUnazad(int dana) { return FormatDateTime("dd.mm.yyyy", DatumServera() - dana).toUtf8(); }

// The objects created here are guarded by null checks, so that each suite may call this and a
// later one finds them ready.
void okruzenje()
{
    glavniProzor();
    if (!Localisation)
        CreateComponent(Localisation, Application);
    prijavedb::spoji();
    KorisnickoIme = "OPERATER";
    JezikKorisnika = 1;
    if (!DMNaziviSifri)
        DMNaziviSifri = new TDMNaziviSifri(nullptr);
}

void bezNeocekivanihPoruka(const testkit::DialogScript &poruke)
{
    EXPECT_EQ(poruke.pending(), 0) << "answers left for dialogs that never came";
    // The script gives only a number of unexpected dialogs, so all recorded texts are listed, the
    // answered ones included.
    if (poruke.unexpected() > 0)
        for (const std::string &t : tekstovi(poruke))
            ADD_FAILURE() << "dialog: " << t;
}

void ProzorPrijave::SetUpTestSuite()
{
    okruzenje();
    if (!DMNomenkl)
        CreateComponent(DMNomenkl, Application);
    if (!DMZaPrijavuOsiguranja)
        DMZaPrijavuOsiguranja = new TDMZaPrijavuOsiguranja(nullptr);
}

// The tables are reset before the window opens, so that it cannot load rows left by the previous
// test.
void ProzorPrijave::SetUp()
{
    prijavedb::pocetak();
    // the clerk's keys reach the active window only
    Application->Restore();
    f = otvori();
    testkit::pump();
    ASSERT_TRUE(f);
}

TPrijavaOsigLicaForm *ProzorPrijave::otvori() { return PrikaziFormu<TPrijavaOsigLicaForm>("", false); }

// A test may have closed the window itself, so f is used only while a registration window is still
// found. The cancel drops a row left in entry before the close, and the dialogs are checked last
// so that those raised by closing count too.
void ProzorPrijave::TearDown()
{
    if (NadjiFormu<TPrijavaOsigLicaForm>()) {
        klik(f->DBNavigator1, nbCancel);
        f->Close();
        testkit::pump();
    }
    bezNeocekivanihPoruka(poruke);
}

std::vector<TTabSheet *> ProzorPrijave::straniceNaTipke(TShiftStateFlag tipka)
{
    f->PageControl1->SetActivePage(f->TabSheet1);
    std::vector<TTabSheet *> stranice;
    // The first tab is already shown, so "1" pressed first would look the same as a key that did
    // nothing; after "2" it has to bring the tab back.
    for (char cifra : {'2', '1'}) {
        testkit::pressKey(WORD(cifra), {tipka});
        testkit::pump();
        stranice.push_back(f->PageControl1->ActivePage());
    }
    return stranice;
}

// The caption is found through the label's FocusControl, not by position; a box no label points to
// gives an empty text.
std::string ProzorPrijave::natpis(TWinControl *polje)
{
    for (int i = 0; i < f->ComponentCount(); ++i)
        if (auto *label = dynamic_cast<TLabel *>(f->Components(i)); label && label->FocusControl() == polje)
            return label->Caption().toUtf8();
    return "";
}

std::vector<std::string> ProzorPrijave::rijeci()
{
    std::vector<std::string> r{natpis(f->dbeJMBG), natpis(f->dbeUlicaSjedista),
                               f->DBGrid1->Columns()->Items(6)->Title()->Caption().toUtf8(),
                               natpis(f->editPotpisOdjave)};
    TDataSet *red = prijava();
    const TDataSetNotifyEvent prije = red->BeforeInsert;
    // The handler throws before a row exists, which makes NovaPrijava fail on demand, and the
    // queued mrOk answers its message. The call is made without SafeCall, so NovaPrijava has to
    // deal with the exception itself. The old handler is put back at once because TearDown and
    // later steps use the same data set.
    red->BeforeInsert = [](TDataSet *) { throw Exception("no row today"); };
    poruke.answer(mrOk);
    f->NovaPrijava(f);
    red->BeforeInsert = prije;
    EXPECT_EQ(red->State(), dsBrowse);
    r.push_back(tekstovi(poruke).back());
    return r;
}

std::vector<std::string> ProzorPrijave::natpisiUzKutije()
{
    std::vector<std::string> r;
    TWinControl *glava = f->GlavaPanel;
    for (int i = 0; i < glava->ControlCount(); ++i) {
        auto *label = dynamic_cast<TLabel *>(glava->Controls(i));
        if (!label || !label->Visible())
            continue;
        // where its text ends: a label wider than its text leaves the rest empty
        TLabel mjera(nullptr);
        mjera.SetParent(glava);
        mjera.SetAutoSize(true);
        mjera.SetCaption(label->Caption());
        // With Left 10, Width 100 and a text 60 wide, `desno` is 70: a box at 72 is reported,
        // being under 73, and one at 73 is not.
        const int lijevo = label->Left(), desno = lijevo + std::min(label->Width(), mjera.Width());
        for (int j = 0; j < glava->ControlCount(); ++j) {
            auto *kutija = dynamic_cast<TWinControl *>(glava->Controls(j));
            // Boxes that share no pixel row with the label are passed over, touching edges
            // included.
            if (!kutija || !kutija->Visible() || kutija->Top() >= label->Top() + label->Height() ||
                label->Top() >= kutija->Top() + kutija->Height())
                continue;
            if (kutija->Left() < desno + 3 && lijevo < kutija->Left() + kutija->Width() + 3)
                r.push_back(label->Caption().toUtf8() + " ~ " + kutija->Name().toUtf8());
        }
    }
    return r;
}

TDataSet *ProzorPrijave::prijava() const { return f->DSUnosPrijave->DataSet(); }
TDataSet *ProzorPrijave::nosilac() const { return f->DSPrivOsigLice->DataSet(); }
TDataSet *ProzorPrijave::obveznik() const { return f->DSPrivObveznik->DataSet(); }
TDataSet *ProzorPrijave::clanovi() const { return f->DSUnosClanova->DataSet(); }

// Taking the focus makes the field left before run its exit checks; this field's own wait until
// the focus moves on, by predji or the next upisi. A field that cannot take the focus still gets
// the text.
void ProzorPrijave::upisi(TCustomEdit *polje, const std::string &tekst)
{
    if (polje->CanFocus())
        polje->SetFocus();
    testkit::pump(5);
    polje->SetText(String(tekst.c_str()));
    testkit::pump(5);
}

void ProzorPrijave::predji(TWinControl *dalje)
{
    dalje->SetFocus();
    testkit::pump(5);
}

void ProzorPrijave::klik(TFSDBNavigator *navigator, TNavigateBtn dugme)
{
    Application->SafeCall(navigator, [&] { navigator->BtnClick(dugme); });
    testkit::pump(5);
}

void ProzorPrijave::prihvati() { klik(f->DBNavigator1, nbPost); }

void ProzorPrijave::izaberi(const std::string &jmbg, void (TPrijavaOsigLicaForm::*mod)(TObject *))
{
    {
        // The answer must be set up before `mod` is called, since the pick is modal and the call
        // returns only after it closes.
        WhenModal<TfrmPregledPrijava> when([&](TfrmPregledPrijava *dialog) {
            dialog->Polje("Edit1")->SetText(String(jmbg.c_str()));
            dialog->bitbtnTrazi->Click();
            dialog->btnOK->Click();
        });
        (f->*mod)(f);
    }
    testkit::pump();
}

// Typing the holder's number leaves the payer's field, and moving to the surname leaves the
// number, so both exit checks have run on return.
void ProzorPrijave::novaPrijava(const std::string &jmbg, const std::string &broj)
{
    f->NovaPrijava(f);
    upisi(f->dbeMBObveznika, broj);
    upisi(f->dbeJMBG, jmbg);
    predji(f->dbePrezime);
}

// Moving to column 2 leaves the number's column and runs its check. A refusal shows only in the
// state or the selected column, and the function then returns quietly, leaving the caller to look
// at clanovi(). An empty `ime` leaves the name as the window has it.
void ProzorPrijave::noviClan(const std::string &jmbg, const std::string &ime, int srodstvo)
{
    klik(f->FSDBNavigator2, nbInsert);
    clanovi()->FieldByName("CLA_JMBG")->SetAsString(String(jmbg.c_str()));
    Application->SafeCall(f->DBGrid1, [&] { f->DBGrid1->SetSelectedIndex(2); });
    if (clanovi()->State() != dsInsert || f->DBGrid1->SelectedIndex() != 2)
        return;  // the number was refused
    if (!ime.empty())
        clanovi()->FieldByName("CLA_IME")->SetAsString(String(ime.c_str()));
    clanovi()->FieldByName("SRODSTVA_SRO_ID")->SetAsInteger(srodstvo);
    // past the kinship column, whose exit sets the certificate
    Application->SafeCall(f->DBGrid1, [&] {
        f->DBGrid1->SetSelectedIndex(3);
        f->DBGrid1->SetSelectedIndex(4);
    });
}

void ProzorPrijave::dodajClana(const std::string &jmbg, const std::string &ime, int srodstvo)
{
    noviClan(jmbg, ime, srodstvo);
    klik(f->FSDBNavigator3, nbPost);
    // The navigator keeps a refused post silent, so the return to dsBrowse is the proof that the
    // member was accepted.
    ASSERT_EQ(clanovi()->State(), dsBrowse) << jmbg;
}

void ProzorPrijave::podaciNosioca()
{
    upisi(f->dbePrezime, "Hadžić");
    upisi(f->dbeIme, "Emir");
    upisi(f->dbeUlica, "Titova 10");
    upisi(f->editZIPkod, "75000");
    upisi(f->dbeOsnov, "A");
    upisi(f->dbeBrsati, "40");
}

void ProzorPrijave::odbijeniClanovi(const std::string &nosilac)
{
    const std::string obrisan = ispravan("010101517501"), spojen = ispravan("101098517502");
    prijavedb::osoba(obrisan, "3");
    prijavedb::osoba(spojen, "6");
    const std::pair<std::string, std::string> slucajevi[] = {
        {nosilac, "Ne možete unijeti nosioca kao člana sopstvene porodice !!"},
        {obrisan, "Osoba " + obrisan + " je već unesena !!"},
        {spojen, "Osoba " + spojen + " je već unesena !!"},
    };
    for (const auto &[jmbg, poruka] : slucajevi) {
        SCOPED_TRACE(jmbg);
        // Each case has its own script, so that its single message is compared apart from the
        // earlier ones.
        testkit::DialogScript dijalozi;
        dijalozi.answer(mrOk);
        noviClan(jmbg, "Ana", 3);
        klik(f->FSDBNavigator3, nbPost);
        EXPECT_EQ(tekstovi(dijalozi), std::vector<std::string>{poruka});
        EXPECT_EQ(clanovi()->State(), dsInsert);
        // The refused row is still in entry and must be cancelled before the next case can insert
        // its own.
        klik(f->FSDBNavigator4, nbCancel);
    }
    EXPECT_EQ(prijavedb::vrijednost("select count(*) from clanovi_privremeni"), "0");
}

void ProzorInoPrijave::SetUpTestSuite()
{
    ProzorPrijave::SetUpTestSuite();
    if (!DMZaPrijavuInoOsiguranja)
        DMZaPrijavuInoOsiguranja = new TDMZaPrijavuInoOsiguranja(nullptr);
}

TPrijavaOsigLicaForm *ProzorInoPrijave::otvori()
{
    // Both pointers hold the same window: `ino` for what only the foreign form has, the result,
    // kept in f, for the inherited helpers.
    ino = PrikaziFormu<TPrijavaInoOsiguranikaForm>("", false);
    return ino;
}

void ProzorInoPrijave::podaciInoNosioca()
{
    upisi(f->dbePrezime, "Hadžić");
    upisi(f->dbeIme, "Emir");
    upisi(f->dbeOsnov, "PN");
    upisi(f->dbeBrsati, "40");
}

}  // namespace prozor
