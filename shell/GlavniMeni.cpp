/*
 * Turns a flat table of rows into the main window's menu and narrows it by user. KreirajGlavniMeni
 * walks the rows once, hangs each item below its parent by depth and gives the row's action to the
 * item's click. Many actions open windows or run routines through EntryPoints by name, so those
 * classes need not be included here. An item's Tag has two uses: AzurirajOpcijeMenija reads it as
 * a position in the option mask, and KategorijeIzvjestajaClick looks up a report category by it.
 * The menu must be built before the methods that disable or hide its items run.
 */
#include "shell/GlavniMeni.h"

#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/misc.h"
#include "shell/About.h"
#include "shell/AdminRole.h"
#include "shell/EntryPoints.h"
#include "shell/Korisnici.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/Orgjedinica.h"
#include "shell/PromLozin.h"
#include "shell/PromjeneID.h"
#include "shell/ZajednickeFje.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

using TAkcija = std::function<void(TGlavnaApForm *form, TMenuItem *item)>;

// A Skrivena item is still created, named and subject to the option mask, but it is not shown, and
// its sub-items go with it: the three items under Knjigovodstvo1 are Normalna and still cannot be
// reached from the menu. An Onemogucena item is shown but cannot be chosen.
enum TDizajn { Normalna, Skrivena, Onemogucena };

// One row of the menu: its depth below the menu bar, component name, caption, Tag, design
// state and what choosing it does (nothing for a submenu).
struct TStavka {
    // 0 hangs the item on the menu bar itself. A row may be at most one level deeper than the row
    // before it, since its parent is the last row one level up; it may be shallower by several
    // levels.
    int Dubina;
    // Becomes the component's name, so it must be a valid identifier and unique in the form;
    // KreirajGlavniMeni finds some of the items again by it.
    const char *Ime;
    const char *Naslov;
    // Position in the option mask, counted from 1. 0 is read as position 1, the one SistemMenu
    // has, and -1 exempts the item from the mask. For an item with the action kategorija it is
    // also the key into kategorije.
    int Tag;
    // An empty action leaves the item without a click handler from the table. A row that needs a
    // design state but no action has to write {} here to reach the next field, as Knjigovodstvo1
    // does.
    TAkcija Akcija = {};
    TDizajn Dizajn = Normalna;
};

// --- what the items do --------------------------------------------------------------------

// The open window of the class, or a new one, restored when minimised.
TAkcija forma(const char *klasa)
{
    // The lambda keeps only the pointer, so the name must outlive the menu; the string literals in
    // the table do. The same holds for the other functions below that make actions from names.
    return [klasa](TGlavnaApForm *, TMenuItem *) { EntryPoints::ShowForm(klasa, true); };
}

// As forma, then the window's FormShow once more: the registration windows set themselves up
// there every time they are chosen.
TCustomForm *prikaziPaFormShow(TGlavnaApForm *frame, const char *klasa)
{
    TCustomForm *form = EntryPoints::ShowForm(klasa, true);
    // The window is known here only by its class name, so FormShow is looked up by name at run
    // time; a window without such a method is just shown. The main window goes in as the Sender.
    if (const auto formShow = MethodAddress<void(TObject *)>(form, "FormShow"))
        formShow(frame);
    return form;
}

// For a registration window with no twin to keep out; prijava ends in the same call after its
// check.
TAkcija formaPaFormShow(const char *klasa)
{
    return [klasa](TGlavnaApForm *frame, TMenuItem *) { prikaziPaFormShow(frame, klasa); };
}

// A registration window that must not be open together with its twin: refused, with the
// warning, while a window with the twin's caption is open.
TAkcija prijava(const char *klasa, const char *naslovDrugePrijave, const char *upozorenje)
{
    return [=](TGlavnaApForm *frame, TMenuItem *) {
        // The twin is recognised by its caption, so a new title for either registration window
        // must be entered in the table too, or the two could be open together. The check runs at
        // each click and before ShowForm, so a refusal opens nothing.
        if (NadjiFormuPoNaslovu(naslovDrugePrijave)) {
            MessageDlg(upozorenje, mtWarning, {mbOK});
            return;
        }
        prikaziPaFormShow(frame, klasa);
    };
}

// The window with its integer mode set: the invoice windows choose their layout by it.
TAkcija formaSaModom(const char *klasa, int mod)
{
    // ShowForm runs first, as the argument, so the window has been opened by the time it gets its
    // mode, and one that was open already gets the mode again. Mod is set by name and must be a
    // published ordinal property of the class. FaktureZdrUstanove1 passes 0 and
    // FakturaDrugiKanton1 passes 1.
    return [=](TGlavnaApForm *, TMenuItem *) { SetOrdProp(EntryPoints::ShowForm(klasa, true), "Mod", mod); };
}

// Goes through ShowNewForm where forma goes through ShowForm; the four windows below KontniPlan1
// are opened this way.
TAkcija novaForma(const char *klasa)
{
    return [klasa](TGlavnaApForm *, TMenuItem *) { EntryPoints::ShowNewForm(klasa); };
}

// The routine is named by a string, so the compiler cannot catch a misspelt name; it shows up only
// when the item is chosen.
TAkcija rutina(const char *ime)
{
    return [ime](TGlavnaApForm *, TMenuItem *) { EntryPoints::Run(ime); };
}

// The print selections of the agreement forms are modal: the focus highlight of the window
// that was active must not follow the focus into them.
TAkcija izborZaPrint(const char *ime)
{
    return [ime](TGlavnaApForm *, TMenuItem *) {
        // Cleared before Run, because the modal window takes the focus as soon as it opens.
        Screen->OnActiveControlChange = nullptr;
        EntryPoints::Run(ime);
    };
}

// Passes the item itself as the Sender, since the main window's handler reads the category from
// its Tag. The table copies this object when it is first built, so stavke must not be called
// before the globals of this file are initialised.
const TAkcija kategorija = [](TGlavnaApForm *frame, TMenuItem *item) { frame->KategorijeIzvjestajaClick(item); };

// The key change and the deletion tool, for the schema owner only.
TAkcija promjenaKljuca(const char *mod, const char *labela, const char *naslov)
{
    return [=](TGlavnaApForm *, TMenuItem *) {
        // The user is checked at the click and not when the menu is built, so the answer follows
        // the name in force at that moment. The name is put in upper case first, so developer
        // passes as well as DEVELOPER.
        if (AnsiUpperCase(KorisnickoIme) != String("DEVELOPER")) {
            MessageDlg("Morate biti prijavljeni kao DEVELOPER da biste pokrenuli ovu opciju!", mtWarning, {mbOK});
            return;
        }
        // One form serves both items, and one that is found may still hold the other item's
        // settings. Label, mode and caption are therefore set on each use, before the form is
        // shown; without that, the deletion item could open a form still set to PROMJENA.
        TPromjIDForm *form = NadjiFormu<TPromjIDForm>();
        if (!form)
            Localisation->CreateLocalisedForm(form);
        form->Label1->SetCaption(labela);
        form->ModPromjene = mod;
        form->SetCaption(naslov);
        form->ShowModal();
    };
}

void oProgramu(TGlavnaApForm *, TMenuItem *)
{
    TAboutBox *box = NadjiFormu<TAboutBox>();
    if (!box) {
        // The global AboutBox is written only when no box was found; CreateLocalisedForm puts the
        // new form into the variable it is given, which is why the local pointer is taken from
        // there afterwards.
        Localisation->CreateLocalisedForm(AboutBox);
        box = AboutBox;
    }
    box->ShowModal();
}

// Opens the help file and runs one of its macros.
void helpMacro(const char *macro)
{
    // HELP_FORCEFILE comes first so that the help viewer has this application's file open when the
    // macro runs. HELP_COMMAND takes the address of the macro's text as a number, so the text must
    // stay valid during the call; the callers pass literals.
    Application->HelpCommand(HELP_FORCEFILE, 0);
    Application->HelpCommand(HELP_COMMAND, reinterpret_cast<std::intptr_t>(macro));
}

// The desktop's calculator or editor; one that does not start is named, with the variable that
// chooses another, and logged.
TAkcija alat(const char *naredba, const char *varijabla, const char *procedura)
{
    return [=](TGlavnaApForm *, TMenuItem *) {
        if (WinExec(naredba))
            return;
        // The name is asked from WinExecProgram and not taken from the command, because the
        // environment variable may have chosen another program. The error is logged before the
        // dialog opens, so the entry does not wait for the user; the hint about the variable goes
        // only into the dialog.
        const String greska = "Program \"" + WinExecProgram(naredba) + "\" nije moguće pokrenuti.";
        ZapisiGreskuULog("Main", procedura, greska, "");
        MessageDlg(greska + "\nDrugi program se bira varijablom okruženja " + varijabla + ".", mtError, {mbOK});
    };
}

// --- the tree -----------------------------------------------------------------------------

const std::vector<TStavka> &stavke()
{
    // Built on the first call and kept until the program ends. Rows stand in display order, each
    // submenu followed at once by its items. A Tag belongs to the item and not to its place:
    // KartonInoOsiguranika1 has 17 and stands after 18. So a row can move within its submenu with
    // its Tag unchanged, while a new Tag ties the item to another position of the mask. The items
    // with 0 all depend on position 1, besides what their parents allow.
    static const std::vector<TStavka> tree = {
        {0, "SistemMenu", "&Sistemski poslovi", 1},
        {1, "Operateri1", "Operateri", 2, [](TGlavnaApForm *, TMenuItem *) { PrikaziFormu<TKorisniciForm>("", true); }},
        {1, "AdministracijaPrava1", "Administracija prava", 3,
         [](TGlavnaApForm *, TMenuItem *) { PrikaziFormu<TAdminRole>("", true); }},
        {1, "PromjenaJezika1", "Promjena jezika i menija", 4,
         [](TGlavnaApForm *, TMenuItem *) { PrikaziFormu<TLocalisation>("", true); }},
        {1, "PromjenaLozinke1", "Promjena lozinke", -1, [](TGlavnaApForm *, TMenuItem *) { PrikaziPromjenuLozinke(); }},
        {1, "PromjenaKljuca1", "Promjena primarnog &ključa", 6,
         promjenaKljuca("PROMJENA",
                        "Naziv kolone na osnovu koje se vrši promjena :", "Promjena vrijednosti ključa u tabeli")},
        {1, "BrisanjePodataka1", "&Brisanje podataka", 7,
         promjenaKljuca("BRISANJE", "Naziv kolone na osnovu koje se vrši brisanje :",
                        "Brisanje podataka vezanih na slog u tabeli")},
        {1, "Alati1", "Ala&ti", 8},
        {2, "Kalkulator1", "&Kalkulator", 9, alat("calc.exe", "ZEPIK_CALCULATOR", "Kalkulator1Click")},
        {2, "Notepad1", "&Notepad", 10, alat("notepad.exe", "ZEPIK_EDITOR", "Notepad1Click")},
        {1, "PrintSetup1", "&Print setup", 11, [](TGlavnaApForm *f, TMenuItem *) { f->PrinterSetupDialog->Execute(); }},
        {1, "Promjenapozadine1", "Promjena pozadine", -1,
         [](TGlavnaApForm *f, TMenuItem *i) { f->Promjenapozadine1Click(i); }},
        {1, "Izlaz1", "Izlaz", -1, [](TGlavnaApForm *f, TMenuItem *) { f->Close(); }},

        {0, "MaticneEvidencije1", "Matične evidencije", 13},
        {1, "PrijaveOsiguranih1", "Prijave osiguranih lica", 14},
        {2, "KartonDomacih1", "&Karton domaćih osiguranih lica", 15, forma("Tlickart")},
        {2, "PromjenaM3ZO1", "&Prijava domaćih osiguranih lica na obavezno osiguranje (ZO-1,2,3)", 16,
         prijava("TPrijavaOsigLicaForm", "Prijava detaširanih osiguranih lica",
                 "Za rad na prijavi za obavezno osiguranje morate prethodno zatvoriti prijavu detaširanih lica !")},
        {2, "PrijavaDetasiranih1", "Prijava detaširanih osiguranih lica (ZIN-1,2)", 0,
         prijava(
             "TPrijavaDetasiranihLicaForm", "Prijava osiguranih lica",
             "Za rad na prijavi za detaširana lica morate prethodno zatvoriti ekran prijave na obavezno osiguranje !"),
         Skrivena},
        {2, "PrijavaInoOsiguranika1", "P&rijava ino osiguranika", 18, formaPaFormShow("TPrijavaInoOsiguranikaForm")},
        {2, "KartonInoOsiguranika1", "Kar&ton ino osiguranika", 17, forma("TKartonInoOsiguranikaForm")},
        {2, "ClanoviPorodice1", "Č&lanovi porodice lica zaposlenih u inostranstvu", 20, forma("TPrijavaInoOsigForm")},
        {2, "KartonClanovaPorodice1", "K&arton za članove porodice lica u inostranstvu", 19, forma("TInoOsigForm")},
        {2, "PrijavaBolList1", "&Prijava lica sa bolesničkim listom", 23, forma("TPrijavaLicaSBolListomForm")},
        {2, "KartonBolList1", "&Karton lica sa bolesničkim listom", 22, forma("TKartonLicaSaBolListomForm")},
        {1, "Obveznici1", "O&bveznici (poslodavci)", 24},
        {2, "UnosObveznika1", "Unos/ažuriranje podataka o &obveznicima", 26, forma("TObvezniciForm")},
        {2, "KartonObveznika1", "&Karton obveznika plaćanja doprinosa", 25, forma("TMainForm1")},
        {2, "KrankKase1", "Osiguravajuće institucije iz &inostranstva", 27, forma("TKrankKaseForm")},
        {1, "SviOsiguranici1", "S&vi osiguranici", 28, forma("Tsviosig")},
        {1, "SviObveznici1", "Sv&i obveznici", 29, forma("TSviObvForm")},
        {1, "ZdravstveneUstanove1", "&Zdravstvene ustanove", 30, forma("Tzdusta")},
        {1, "Ljekari1", "L&jekari", 31, forma("Tlijecnici")},
        {1, "LjekarskeKomisije1", "Lj&ekarske komisije", 32, forma("TLijtim")},
        {1, "OrgJedinice1", "&Organizacione jedinice VOZ", 33,
         [](TGlavnaApForm *, TMenuItem *) { PrikaziFormu<Torgjed>("", true); }},
        {1, "Komitenti1", "&Komitenti", 34, forma("TKontoKomitent")},

        {0, "MedEvidencije1", "Med. e&videncije", 35},
        {1, "Bolovanja1", "&Bolovanja - doznake", 36, forma("TBolovanjeForm")},
        {1, "MedicinskaOdobrenja1", "&Medicinska odobrenja", 37, forma("TIzdPotvrdeForm")},
        {1, "OpstePotvrde1", "Opste &potvrde", 38, forma("TOpstPotForm")},
        {1, "PregledRecepata1", "Pregled &recepata", 39, forma("TReceptiPregledForm")},
        {1, "PregledUputnica1", "Pregled &uputnica", 40, forma("TUputnicePregledForm")},
        {1, "PregledPomagala1", "Pregled p&omagala", 41, forma("TPregPomForm")},
        {1, "PregledBolovanja1", "Pregled bolovanja", 42, forma("TPregledBolForm")},
        {1, "PregledPotvrda1", "Pregled potvrda", 43, forma("TPotvrdePregled1Form")},
        {1, "PregledRefundacija1", "Pregled refundacija bolovanja", 44, forma("TPregledRefForm")},

        {0, "PrihodiRashodi1", "Prihodi-rashodi", 45},
        {1, "UlazneFakture1", "&Ulazne fakture", 46},
        {2, "FaktureZdrUstanove1", "Fakture iz &zdr.ustanove", 47, formaSaModom("TFaktZdrUstaForm", 0)},
        {2, "FakturaDrugiKanton1", "Faktura iz zdr.ustanove (&drugi kanton)", 48, formaSaModom("TFaktDrKZDruForm", 1)},
        {2, "FaktureApoteke1", "Fakture iz &apoteke", 49, forma("TFaktApoteForm")},
        {2, "FakturePomagala1", "Fakture za &pomagala", 50, forma("TFaktPomForm")},
        {2, "FaktureInoUstanove1", "Fakture iz &ino zdr.ustanove", 51, forma("TDokumentDevForm")},
        {2, "FaktureDetasirani1", "Fakture za detaširane radnike", 0, forma("TDokumentDev_DetasForm"), Skrivena},
        {2, "PlacanjaDjeca1", "Plaćanja za liječenje djece u inozemstvu", 0, forma("TdokumentDev_DjecaForm"), Skrivena},
        {2, "OstaleFakture1", "&Ostale fakture", 52, forma("TFakturaForm")},
        {2, "PregledFaktura1", "&Pregled faktura", 53, forma("TPregledFakturaForm")},
        {1, "IzlaznaFaktura1", "&Izlazna faktura", 54, forma("TIzlFakturaForm")},
        {1, "Ugovori1", "U&govori", 55, forma("TUgovoriForm")},
        {1, "UplateDoprinosa1", "Uplate &doprinosa", 56},
        {2, "ImportRAS1", "Import iz RAS datoteke", 57, forma("TImportRASFileForm")},
        {2, "SporneUplate1", "Sporne uplate doprinosa", 58, forma("TUplatDop1Form")},
        {1, "PrometZR1", "&Promet žiro računa", 59},
        {2, "UnosIzvoda1", "Unos izvoda", 60, forma("TProZRForm")},
        {2, "RasIzvod1", "Ras izvod", 61, forma("TPrometZRForm")},
        {2, "PregledStanjaZR1", "Pregled stanja žiro računa", 62, forma("TPregledZRForm")},
        {2, "PregledUplataDoprinosa1", "Pregled uplata doprinosa", 63, rutina("PrikaziUplateDoprinosa")},
        {1, "KontrolaZaduzenja1", "Kontrola zaduženja obveznika", 0},
        {2, "AzuriranjeOsnovica1", "Ažuriranje osnovica i zaduženja", 0, rutina("PrikaziAzuriranjeOsnovica")},
        {2, "PregledZaduzenja1", "Pregled zaduženja i uplata", 0, forma("TPregZaduz_UplataForm")},
        {1, "MIPPregled1", "MIP pregled", 0},
        {2, "PregledMIP1", "Pregled MIP po osiguranicima", 0, forma("TfrmMIPjmbg")},
        {1, "OstalePomoci1", "Ostale pomoci i &nadoknade", 64, forma("TOstTrosForm")},
        {1, "RefundacijeBolovanja1", "&Refundacije bolovanja", 65, formaSaModom("TRefundacijaForm", 0)},
        {1, "IsplateRefundacija1", "I&splate refundacija lijecenja", 66, forma("TMedRefuForm")},
        {1, "NovcanePomoci1", "Novčane pomoći", 0, forma("TNovcanePomociForm")},

        {0, "Knjigovodstvo1", "&Knjigovodstvo", 67, {}, Skrivena},
        {1, "NalogRedovni1", "Nalog za knjiženje-&redovni", 68},
        {1, "NalogImportni1", "Nalog za knjiženje-&importni", 69},
        {1, "NalogZakljucni1", "Nalog za knjiženje-&zaključni", 70},

        {0, "Izvjestaji1", "&Izvještaji", 71},
        {1, "Evidencijski1", "&Evidencijski", 72},
        {2, "PregledMaticnih1", "Pregled &matičnih evidencija", 73},
        {3, "IzvjestajiObveznici1", "Izvjestaji o obveznicima", 74, kategorija},
        {3, "IzvjestajiOsigurana1", "Izvjestaji o osiguranim licima", 75, kategorija},
        {3, "IzvjestajiInoOsigurana1", "Izvjestaji o ino osiguranim licima", 76, kategorija},
        {3, "IzvjestajiKrankKase1", "Izvjestaji o krank kasama", 77, kategorija},
        {3, "IzvjestajiZdrUstanove1", "Izvjestaji o zdravstvenim ustanovama", 78, kategorija},
        {3, "IzvjestajiLijecnici1", "Izvjestaji o lijecnicima", 79, kategorija},
        {3, "IzvjestajiKomisije1", "Izvjestaji o lijecnickim komisijama", 80, kategorija},
        {2, "IzdateLegitimacije1", "Izdate legitimacije", 81, kategorija},
        {2, "BolesnickiListovi1", "Izdati bolesnicki listovi", 82, kategorija},
        {2, "FinansijskaKontrola1", "Finansijska kontrola obveznika", 83, kategorija},
        {2, "SumarniPregledi1", "Sumarni pregledi", 84, kategorija},
        {2, "OdobreniDokumenti1", "Lista &odobrenih dokumenata", 85},
        {3, "EvidentiranePotvrde1", "Evidentirane potvrde", 86, kategorija},
        {3, "DoznakeBolovanja1", "Doznake o bolovanjima", 87, kategorija},
        {2, "EvidentiraniDokumenti1", "Lista &evidentiranih dokumenata", 88},
        {3, "RealizovaniRecepti1", "Realizovani recepti", 89, kategorija},
        {3, "RealizovaneUputnice1", "Realizovane uputnice", 90, kategorija},
        {3, "IzdataPomagala1", "Izdata pomagala", 91, kategorija},
        {3, "RefundacijeIzvjestaji1", "Refundacije bolovanja", 92, kategorija},
        {3, "PomociNaknade1", "Pomoci i naknade", 93, kategorija},
        {3, "OstaliDokumenti1", "Ostali dokumenti", 94, kategorija},
        {2, "ZaduzeniRecepti1", "Zaduzeni recepti i uputnice", 95, kategorija},
        {1, "KarticeOsiguranih1", "Kartice osiguranih lica", 96, kategorija},
        {1, "IzvjestajiSifarnici1", "Izvjestaji o šifarnicima", 97, kategorija},
        {1, "Potvrde1", "Potvrde", 98, kategorija, Skrivena},
        {1, "Virmani1", "Virmani", 99, kategorija, Skrivena},
        {1, "InoObrasci2", "Ino-Obrasci(Kantoni)", 0, forma("TFRMObrasci")},
        {1, "Obrasci1", "Obrasci", 100, kategorija},
        {1, "ObrasciDetasman1", "OBRASCI-DETAŠMAN", 0, {}, Skrivena},
        {2, "BHHRVATSKA1", "BH-Hrvatska", 0, izborZaPrint("PrikaziIzborZaPrint")},
        {2, "BHNjemaka1", "BH-Njemačka", 0, izborZaPrint("PrikaziIzborZaPrintN")},
        {2, "BHItalija1", "BH-Italija", 0, izborZaPrint("PrikaziIzborZaPrintIt")},
        {2, "BHBelgija", "BH-Belgija", 0, izborZaPrint("PrikaziIzborZaPrintBE")},
        {2, "BHSlovenija1", "BH-Slovenija", 0, izborZaPrint("PrikaziIzborZaPrintSl")},
        {2, "BHAustrija1", "BH-Austrija", 0, izborZaPrint("PrikaziIzborZaPrintAU")},
        {2, "BHCrnaGora1", "BH-Crna Gora", 0, izborZaPrint("PrikaziIzborZaPrintCG")},
        {2, "BHSrbija1", "BH-Srbija", 0, izborZaPrint("PrikaziIzborZaPrintSB")},
        {2, "BHHolandija1", "BH-Holandija", 0, izborZaPrint("PrikaziIzborZaPrintHOL")},
        {2, "BHTurska1", "BH-Turska", 0, izborZaPrint("PrikaziIzborZaPrintTUR")},
        {1, "Knjigovodstveni1", "&Knjigovodstveni", 101},
        {2, "BilansniGK1", "Bilansni izvjestaji GK", 102, kategorija},
        {2, "KarticeGK1", "Kartice GK", 103, kategorija},
        {2, "Hronoloski1", "Hronoloski izvjestaji", 104, kategorija},
        {1, "Finansijski1", "&Finansijski", 105},
        {2, "PomKnjigEvidencije1", "Pom.knjig.evidencije", 106, kategorija},
        {2, "FinansijskiPregledi1", "Finansijski pregledi", 107, kategorija},
        {1, "Indikatori2", "&Indikatori", 108,
         [](TGlavnaApForm *, TMenuItem *) { EntryPoints::ShowForm("TIndikatoriForm", false); }},
        {1, "IzvjestajiIndikatori1", "Izvjestaji iz indikatora", 109, kategorija},

        {0, "Sifarnici1", "Šifarnici", 110},
        {1, "EvidencijskeSifre1", "&Evidencijske", 111},
        {2, "Drzave1", "&Države", 112, rutina("DrzaveAzuriranje")},
        {2, "Kantoni1", "&Kantoni/županije", 113, rutina("KantoniAzuriranje")},
        {2, "Opcine1", "&Općine", 114, rutina("OpcineAzuriranje")},
        {2, "ZipKodovi1", "ZIP/&PTT kodovi", 115, rutina("ZipKodoviAzuriranje")},
        {2, "Djelatnosti1", "D&jelatnosti", 116, rutina("DjelatnostiAzuriranje")},
        {2, "StrucneSpreme1", "Stručne spreme", 0, rutina("StrucneSpremeAzuriranje")},
        {2, "Zanimanja1", "&Zanimanja", 117, rutina("ZanimanjaAzuriranje")},
        {2, "Bodovi1", "Bodovi", 118, rutina("BodoviAzuriranje")},
        {2, "Usluge1", "&Usluge", 119, rutina("UslugeAzuriranje")},
        {2, "LijekoviMenu", "&Lijekovi", 120},
        {3, "Lijekovi1", "Lijekovi", 121, rutina("LijekoviAzuriranje")},
        {3, "ProizvodjaciLijekova1", "Proizvođači lijekova", 122, rutina("ProizvodjaciLijekovaAzuriranje")},
        {3, "OblikLijeka1", "Oblik lijeka", 123, rutina("OblikLijekaAzuriranje")},
        {3, "NaciniPrimjene1", "Način primjene", 124, rutina("NaciniPrimjeneAzuriranje")},
        {3, "Esencijalnost1", "Esencijalnost", 125, rutina("EsencijalnostAzuriranje")},
        {2, "DijagnozeMenu", "Dija&gnoze", 126},
        {3, "Dijagnoze1", "Dijagnoze (bolesti)", 127, rutina("DijagnozeAzuriranje")},
        {3, "GrupeBolesti1", "Grupe bolesti", 128, rutina("GrupeBolestiAzuriranje")},
        {2, "OrtopedskaPomagala1", "O&rtop.pomagala", 129, rutina("PomagalaAzuriranje")},
        {2, "UzrociNesposobnosti1", "&Uzroci nesposobnosti", 130, rutina("UzrociNesposobnostiAzuriranje")},
        {2, "KomisijaZdravstva1", "Komisija zdravstva", 131, rutina("SpecijalnostiAzuriranje")},
        {2, "Odjeljenja1", "Odjeljenja", 132, rutina("OdjeljenjaAzuriranje")},
        {2, "Banke1", "Bank&e", 133, rutina("BankeAzuriranje")},
        {2, "Valute1", "Valute", 134, rutina("ValuteAzuriranje")},
        {2, "Srodstva1", "Srodstva", 135, rutina("SrodstvoAzuriranje")},
        {2, "OsnoviOsiguranja1", "Osnovi osiguranja", 136, rutina("OsnovOsiguranjaAzuriranje")},
        {2, "StatusiOsiguranika1", "Statusi osiguranika", 137, rutina("StatusOsiguranikaAzuriranje")},
        {2, "VrsteObveznika1", "&Vrste obveznika", 138, rutina("VrstaObveznikaAzuriranje")},
        {2, "VrsteUstanova1", "Vrste u&stanova", 139, rutina("VrstaUstanoveAzuriranje")},
        {2, "VrsteDokumenata1", "Vrste dokumenata", 140, rutina("VrstaDokumentaAzuriranje")},
        {2, "VrstePotvrda1", "Vrste potvrda i odobrenja", 141, rutina("VrstePotvrdaAzuriranje")},
        {2, "VrsteTroskova1", "Vrste troškova", 142, rutina("VrsteTroskovaAzuriranje")},
        {2, "BudzetskeOrganizacije1", "Budžetske organizacije", 143, rutina("BudzetskeOrganizacijeAzuriranje")},
        {2, "VrstePrihoda1", "Vrste prihoda", 144, rutina("VrstePrihodaAzuriranje")},
        {1, "FinansijskeSifre1", "&Finansijsko-knjigovodstvene", 145, {}, Skrivena},
        {2, "KontniPlan1", "Kontni &plan", 146},
        {3, "KontoAnaliticki1", "Konto analitički", 147, novaForma("TKontoAnalitik")},
        {3, "KontoSinteticki1", "Konto sintetički", 148, novaForma("TKontoSint")},
        {3, "UparivanjeKonta1", "&Uparivanje konta", 149, novaForma("TAutoKnjizForm")},
        {3, "SpajanjeKonta1", "Spajanje konta", 150, novaForma("TKontSpajanjeForm")},
        {1, "IzvjestajiNomenklature1", "Izvjestaji o nomenklaturama", 151, kategorija, Skrivena},

        {0, "ProzoriMenu", "&Prozori", -1},
        {1, "Kaskada1", "&Kaskada", -1, [](TGlavnaApForm *f, TMenuItem *) { f->Cascade(); }},
        {1, "Uporedno1", "&Uporedno", -1, [](TGlavnaApForm *f, TMenuItem *) { f->Tile(); }},
        {1, "MinimizirajSve1", "&Minimiziraj sve", -1,
         [](TGlavnaApForm *f, TMenuItem *) {
             // The windows stay open; an item made with forma restores its window when it is
             // chosen again.
             f->ZaSvakiProzor([](TCustomForm *child) { child->SetWindowState(wsMinimized); });
         }},
        {1, "ZatvoriSve1", "&Zatvori sve", -1, [](TGlavnaApForm *f, TMenuItem *) { f->ZatvoriSve(); }},

        {0, "HelpMenu", "&Help", -1},
        {1, "SadrzajHelpa1", "&Sadržaj Helpa", -1,
         [](TGlavnaApForm *, TMenuItem *) { Application->HelpCommand(HELP_FINDER, 0); }},
        {1, "PoIndeksu1", "Pretraživanje po &indeksu", -1, [](TGlavnaApForm *, TMenuItem *) { helpMacro("Search()"); },
         Onemogucena},
        {1, "PoTekstu1", "Pretraživanje po &tekstu", -1, [](TGlavnaApForm *, TMenuItem *) { helpMacro("Find()"); }},
        {1, "StaJeOvo1", "Šta je &ovo?", -1, [](TGlavnaApForm *, TMenuItem *) { Application->EnterContextHelp(); },
         Onemogucena},
        {1, "KakoKoristitiHelp1", "&Kako koristiti Help", -1,
         [](TGlavnaApForm *, TMenuItem *) { Application->HelpCommand(HELP_HELPONHELP, 0); }},
        {1, "About1", "&About", -1, oProgramu},
    };
    return tree;
}

// Ties a menu Tag to the category name that EntryPoints::ShowReports receives.
struct TKategorija {
    int Tag;
    const char *Naziv;
};

// Submenus such as 73, 85 and 88 have no row, because they open no reports themselves. The name is
// a key of its own and need not match the caption: item 97 reads "Izvjestaji o šifarnicima" but
// opens "Izvjestaji o nomenklaturama". A new report item needs both the action kategorija in the
// menu table and a row here.
constexpr TKategorija kategorije[] = {
    {74, "Izvjestaji o obveznicima"},
    {75, "Izvjestaji o osiguranim licima"},
    {76, "Izvjestaji o ino osiguranim licima"},
    {77, "Izvjestaji o krank kasama"},
    {78, "Izvjestaji o zdravstvenim ustanovama"},
    {79, "Izvjestaji o lijecnicima"},
    {80, "Izvjestaji o lijecnickim komisijama"},
    {81, "Izdate legitimacije"},
    {82, "Izdati bolesnicki listovi"},
    {83, "Finansijska kontrola obveznika"},
    {84, "Sumarni pregledi"},
    {86, "Evidentirane potvrde"},
    {87, "Doznake o bolovanjima"},
    {89, "Realizovani recepti"},
    {90, "Realizovane uputnice"},
    {91, "Izdata pomagala"},
    {92, "Refundacije bolovanja"},
    {93, "Pomoci i naknade"},
    {94, "Ostali dokumenti"},
    {95, "Zaduzeni recepti i uputnice"},
    {96, "Kartice osiguranih lica"},
    {97, "Izvjestaji o nomenklaturama"},
    {98, "Potvrde"},
    {99, "Virmani"},
    {100, "Obrasci"},
    {102, "Bilansni izvjestaji GK"},
    {103, "Kartice GK"},
    {104, "Hronoloski izvjestaji"},
    {106, "Pom.knjig.evidencije"},
    {107, "Finansijski pregledi"},
    {109, "Izvjestaji iz indikatora"},
};

// Applies the mask to an item and, when it stays enabled with a Tag of its own, to its
// sub-items; the sub-items of a disabled item keep their design state.
void primijeniOpcije(TMenuItem *item)
{
    const int tag = int(item->Tag);
    // With the mask 110, SistemMenu (1) and Operateri1 (2) are enabled and AdministracijaPrava1
    // (3) is not; PromjenaJezika1 (4) lies past the end of the mask and is disabled too. Izlaz1
    // (-1) is enabled without a look at the mask.
    item->SetEnabled(tag == -1 || OpcijaDozvoljena(OpcijeMenija, tag));
    // The stop at -1 matters for HelpMenu: its sub-items have -1 as well, so going on would enable
    // PoIndeksu1 and StaJeOvo1, which the table disables. Below a disabled item nothing needs
    // doing, since its submenu cannot be opened.
    if (!item->Enabled() || tag == -1)
        return;
    for (int i = 0; i < item->Count(); ++i)
        primijeniOpcije(item->Items(i));
}

}  // namespace

// Positions count from 1, as String is indexed, and only the character 1 allows. A position past
// the end is refused, so an empty mask allows nothing; the length is tested before the character
// is read. Tags below 1 use position 1: with the mask 01, tag 0 gives false and tag 2 gives true.
bool OpcijaDozvoljena(const String &mask, int tag)
{
    const int position = tag < 1 ? 1 : tag;
    return position <= mask.Length() && mask[position] == u'1';
}

// Returns the name from the first row with the Tag. A Tag without a row, such as 85, gives an
// empty string, which KategorijeIzvjestajaClick takes as nothing to open.
String KategorijaIzvjestaja(int tag)
{
    for (const TKategorija &k : kategorije)
        if (k.Tag == tag)
            return k.Naziv;
    return {};
}

// Works in a fixed order: the items from the table, the form's pointers to some of them, the
// printer dialog, and last the attachment to the form. Menu and items take the form as their
// owner, which frees them. The menu is returned to the caller; MainMenu1, which
// AzurirajOpcijeMenija walks, is not assigned here. To be called once for a form, as a component
// name may not occur twice under one owner.
TMainMenu *KreirajGlavniMeni(TGlavnaApForm *form)
{
    auto *menu = new TMainMenu(form);
    menu->SetName("MainMenu1");
    // The path down to the current row: entry 0 is the root of the menu, and entry n is the last
    // item added at depth n - 1.
    std::vector<TMenuItem *> parents{menu->Items()};
    for (const TStavka &s : stavke()) {
        // Cuts the path back to the row's parent. After Notepad1 (depth 2) it holds the root,
        // SistemMenu, Alati1 and Notepad1; PrintSetup1 (depth 1) cuts it to two entries and so
        // hangs on SistemMenu. A row that skipped a level would make resize add a null pointer,
        // and the row would be left without a parent to hang on.
        parents.resize(size_t(s.Dubina) + 1);
        auto *item = new TMenuItem(form);
        item->SetName(s.Ime);
        item->SetCaption(s.Naslov);
        item->Tag = s.Tag;
        item->SetVisible(s.Dizajn != Skrivena);
        item->SetEnabled(s.Dizajn != Onemogucena);
        // The handler holds its own copy of the action with the form and the item bound in, so an
        // action does not rely on the Sender. Rows without an action get no handler here;
        // ProzoriMenu gets one further down.
        if (s.Akcija)
            item->OnClick = [form, item, action = s.Akcija](TObject *) { action(form, item); };
        parents.back()->Add(item);
        // Left at the end of the path, so that a deeper next row becomes this item's child; a next
        // row at the same depth drops it again.
        parents.push_back(item);
    }

    // Pairs a pointer of the form with the Ime of a row. The names are matched as text at run
    // time, so a row renamed in the table must be renamed here too.
    const std::pair<TMenuItem **, const char *> members[] = {
        {&form->SistemMenu, "SistemMenu"},
        {&form->Operateri1, "Operateri1"},
        {&form->AdministracijaPrava1, "AdministracijaPrava1"},
        {&form->Kalkulator1, "Kalkulator1"},
        {&form->Notepad1, "Notepad1"},
        {&form->Promjenapozadine1, "Promjenapozadine1"},
        {&form->Izlaz1, "Izlaz1"},
        {&form->ProzoriMenu, "ProzoriMenu"},
        {&form->Kaskada1, "Kaskada1"},
        {&form->Uporedno1, "Uporedno1"},
        {&form->MinimizirajSve1, "MinimizirajSve1"},
        {&form->ZatvoriSve1, "ZatvoriSve1"},
        {&form->HelpMenu, "HelpMenu"},
        {&form->SadrzajHelpa1, "SadrzajHelpa1"},
        {&form->PoIndeksu1, "PoIndeksu1"},
        {&form->PoTekstu1, "PoTekstu1"},
        {&form->StaJeOvo1, "StaJeOvo1"},
        {&form->KakoKoristitiHelp1, "KakoKoristitiHelp1"},
    };
    // Has to follow the loop, since an item can be found by name only once it has been created
    // under the form.
    for (const auto &[member, name] : members)
        *member = Komponenta<TMenuItem>(form, name);
    // Also on opening the menu: the active form changes before a closing child is gone.
    form->ProzoriMenu->OnClick = [form](TObject *sender) { form->UpdateMenuItems(sender); };

    // PrintSetup1 reads this pointer when it is chosen, not when its action is made, so creating
    // the dialog after the items is early enough.
    form->PrinterSetupDialog = new TPrinterSetupDialog(form);
    form->PrinterSetupDialog->SetName("PrinterSetupDialog");
    form->SetMenu(menu);
    // The window menu is where an MDI form lists its open child windows. ProzoriMenu was filled by
    // the lookup above, so this call cannot come before it.
    form->SetWindowMenu(form->ProzoriMenu);
    return menu;
}

// Applies OpcijeMenija to the entries of the menu bar and on down from them, so the mask must be
// loaded before the call. With an empty mask the bar entries with a positive Tag are disabled, and
// ProzoriMenu and HelpMenu remain.
void TGlavnaApForm::AzurirajOpcijeMenija()
{
    // For these two users the mask is not applied at all, and the items keep the state they
    // already have.
    if (KorisnickoIme == String("ADMIN") || KorisnickoIme == String("DEVELOPER"))
        return;
    for (int i = 0; i < MainMenu1->Items()->Count(); ++i)
        primijeniOpcije(MainMenu1->Items()->Items(i));
}

// Leaves the two user administration items visible only to a user who may insert, update and
// delete in KORISNICI and who works on a computer other than the database server. It hides but
// does not show again, so a second call cannot bring the items back. Unlike AzurirajOpcijeMenija,
// it makes no exception for ADMIN or DEVELOPER.
void TGlavnaApForm::SakrijAdministracijuKorisnika()
{
    // The rights start as false, so a right that ProvjeriPrava leaves untouched counts as missing.
    bool insert = false, update = false, del = false;
    ProvjeriPrava(KorisnickoIme, "KORISNICI", insert, update, del);
    const String server = AnsiUpperCase(ServerBaze);
    // The server may be given by name or by address, so it is compared with both. The computer's
    // name is put in upper case like the server's, since case does not distinguish computer names.
    const bool naServeru = server == AnsiUpperCase(ImeRacunara()) || server == LokalnaIPAdresa();
    if (!insert || !update || !del || naServeru) {
        Operateri1->SetVisible(false);
        AdministracijaPrava1->SetVisible(false);
    }
}

void TGlavnaApForm::KategorijeIzvjestajaClick(TObject *Sender)
{
    // The cast is not checked, so the Sender must be a TComponent; the action kategorija passes
    // the chosen menu item. The Tag alone selects the category, and the caption plays no part.
    const String category = KategorijaIzvjestaja(int(static_cast<TComponent *>(Sender)->Tag));
    if (!category.IsEmpty())
        EntryPoints::ShowReports(category);
}
