// The sick-leave window's controls: the sick leave with its navigator above, its notes with
// theirs below, and the grid of the notes at the bottom.
#include "healthcare/Bolovanje.h"

#include "dataaccess/OciQuery.h"
#include "healthcare/DMBolovanje.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

// A label for a box at this column starts at 8 and is 136 wide, so it ends at 144 and leaves 6
// before the box.
constexpr int Lijevo = 150;  // where the boxes begin, right of their labels
constexpr int Desno = 616;   // where the name boxes end

// A null `labela` gives a box without a label. `tag` is the number that the pick button beside the
// box is given too: 4 for both DBESifOrgJed and SpeedButton4.
TDBEdit *polje(TComponent *owner, TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
               const char *kolona, int left, int top, int width, int tag = 0)
{
    // Only boxes in the left column have their label at 8; any other label starts 140 before its
    // box. The label sits 3 lower than the box so that the texts line up.
    if (labela)
        NovaLabela(owner, parent, labela, left == Lijevo ? 8 : left - 140, top + 3, 136);
    TDBEdit *e = NovoPolje(owner, parent, ime, izvor, kolona, left, top, width);
    e->Tag = tag;
    return e;
}

// A grey box showing a lookup's column, from `left` to the group's right margin.
TDBEdit *naziv(TComponent *owner, TWinControl *parent, TDataSource *izvor, const char *ime, const char *kolona,
               int left, int top)
{
    // The width follows from the left edge: a name at Lijevo + 86 = 236 becomes 616 - 236 = 380
    // wide, so names beside code boxes of different widths still end together.
    return SamoPrikaz(NovoPolje(owner, parent, ime, izvor, kolona, left, top, Desno - left));
}

// The label is placed by the rule of `polje`, but is not optional here. For the last day at Lijevo
// + 290 = 440 it runs from 300 to 436.
TDBDateEdit *datum(TComponent *owner, TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
                   const char *kolona, int left, int top, int tag)
{
    NovaLabela(owner, parent, labela, left == Lijevo ? 8 : left - 140, top + 3, 136);
    return NoviDatum(owner, parent, ime, izvor, kolona, left, top, tag);
}

}  // namespace

// The order matters: the controls are bound to the data sources, so these come first, and `povezi`
// comes last because it dereferences the navigators, boxes and buttons that the two building
// methods assign.
TBolovanjeForm::TBolovanjeForm(TComponent *AOwner) : TProzorSIsticanjem(AOwner)
{
    // The heights add up to 728: the upper group ends at 2 + 280 = 282, the lower one runs from
    // 286 to 568 and the grid from 572 to 724, with gaps of 4. A taller group means moving
    // everything below it and this number.
    NoviProzorFiksneVelicine(this, "BolovanjeForm", "Evidencija bolovanja", 640, 728);

    // The data module is used at once and must exist before the window is created.
    TDMBolovanja *dm = DMBolovanja;
    DSBolovanja = NoviIzvor(this, "DSBolovanja", dm->QueryBolovanja, false);
    DSBolovStavke = NoviIzvor(this, "DSBolovStavke", dm->QueryBolStav, false);
    // The lookup sources only show what their queries hold. The handlers set in `povezi` reopen
    // these queries for the code in the box.
    DSOrgJed = NoviIzvor(this, "DSOrgJed", dm->QueryDozOrgJed, false);
    DSObveznik = NoviIzvor(this, "DSObveznik", dm->QueryDozObv, false);
    DSOsiguranik = NoviIzvor(this, "DSOsiguranik", dm->QueryOsigD, false);
    DSLijecnik = NoviIzvor(this, "DSLijecnik", dm->QueryStavLijec, false);
    DSBolest = NoviIzvor(this, "DSBolest", dm->QueryStavBol, false);
    DSUzrok = NoviIzvor(this, "DSUzrok", dm->queryUzrok, false);

    // A `max` without grouping returns one row even when there are no notes, with `maks` then
    // null. BtnZakljuciClick therefore leaves early when the notes set is empty, rather than rely
    // on a missing row.
    QueryKrajBol = NoviUpit(this, "QueryKrajBol",
                            {"select max(BOLST_ZADNJIDAN) maks", "from bolovanja_stavke ",
                             "where OSIGURANICI_OSIG_ID = :parOsig and", "BOLOVANJA_BOLOV_PRVIDAN = :parBolov"},
                            {{"parOsig"}, {"parBolov", ftDateTime}});
    // Mind the names: `parBolov` is the last day being stored here, but the first day in
    // QueryKrajBol. The first day that finds the row is `parBolovanja` here. The closed mark and
    // the last day are set by one statement, so neither is stored without the other.
    UpdateBolovanja = NoviUpit(this, "UpdateBolovanja",
                               {"update bolovanja set BOLOV_ZAKLJUCENO = '1', ", "BOLOV_ZADNJIDAN = :parBolov",
                                "where OSIGURANICI_OSIG_ID = :parOsig and", "BOLOV_PRVIDAN = :parBolovanja  "},
                               {{"parBolov", ftDateTime}, {"parOsig"}, {"parBolovanja", ftDateTime}});
    // BtnZakljuciClick opens its transaction on this same manager, which is what puts the update
    // inside the transaction it commits.
    for (TOCIQuery *upit : {QueryKrajBol, UpdateBolovanja})
        upit->SetTransactionManager(DataModule1->TMZozizoviv);

    gradiBolovanje();
    gradiDoznaku();
    isticanje_ = new TIsticanjeFokusa(this);
    povezi();
}

TBolovanjeForm::~TBolovanjeForm() = default;

// The rows go down in steps of 26, from 96 to 226, with the check box and the closing button on a
// last row at 250.
void TBolovanjeForm::gradiBolovanje()
{
    GroupBox1 = NovaGrupa(this, this, "Bolovanja", 4, 2, 632, 280);
    GroupBox1->SetName("GroupBox1");
    // The navigator has two rows of buttons here, hence the panel's height of 76 and the first
    // boxes at 96. The notes' panel keeps its own height and its boxes begin at 62.
    const TKomandniPanel komande = NoviKomandniPanel(this, GroupBox1, DSBolovanja, "DBNavigator1", "ImageStanje1");
    komande.Panel->SetHeight(76);
    DBNavigator1 = komande.Navigator;
    DBNavigator1->SetTwoRows(true);
    ImageStanje1 = komande.Stanje;

    TGroupBox *g = GroupBox1;
    DBESifOrgJed = polje(this, g, DSBolovanja, "Organizaciona jedinica", "DBESifOrgJed", "ORGJEDINICE_ORGJED_ID",
                         Lijevo, 96, 60, 4);
    SpeedButton4 =
        DugmeIzbora(this, g, "Izbor iz šifarnika organizacionih jedinica", Lijevo + 61, 96, 4, "SpeedButton4");
    DBENazivOrgJed = naziv(this, g, DSOrgJed, "DBENazivOrgJed", "orgjed_naziv", Lijevo + 86, 96);
    DBEdit1 = polje(this, g, DSBolovanja, "Obveznik", "DBEdit1", "obveznici_obv_id", Lijevo, 122, 100, 11);
    SpeedButton11 = DugmeIzbora(this, g, "Izbor iz registra obveznika", Lijevo + 101, 122, 11, "SpeedButton11");
    DBENazivObv = naziv(this, g, DSObveznik, "DBENazivObv", "obveznik", Lijevo + 126, 122);
    NovaLabela(this, g, "Šifra djelatnosti", 8, 151, 136);
    // Read from the same row as the payer's name, so it needs no lookup of its own.
    DBEDjelatnost = naziv(this, g, DSObveznik, "DBEDjelatnost", "djelatnost", Lijevo, 148);
    DBEMaticnibroj =
        polje(this, g, DSBolovanja, "JMBG osiguranika", "DBEMaticnibroj", "OSIGURANICI_OSIG_ID", Lijevo, 174, 100, 1);
    SpeedButton1 = DugmeIzbora(this, g, "Izbor iz registra osiguranih lica", Lijevo + 101, 174, 1, "SpeedButton1");
    // More than a display: CheckFields takes an empty name to mean that the JMBG is not valid and
    // refuses the save.
    DBEImePrezime = naziv(this, g, DSOsiguranik, "DBEImePrezime", "osiguranik", Lijevo + 126, 174);
    NovaLabela(this, g, "Datum rođenja", 8, 203, 136);
    // Not made with `naziv`, which would stretch it to the right margin: the address shares this
    // row, its label at 250 and its box from 300.
    DBEDatRodjenja =
        SamoPrikaz(NovoPolje(this, g, "DBEDatRodjenja", DSOsiguranik, "osig_datrodjenja", Lijevo, 200, 84));
    NovaLabela(this, g, "Adresa", Lijevo + 100, 203, 50);
    DBEAdresa = naziv(this, g, DSOsiguranik, "DBEAdresa", "osig_ulicaibr", Lijevo + 150, 200);
    DBEPrviDanDoz =
        datum(this, g, DSBolovanja, "Prvi dan bolovanja ", "DBEPrviDanDoz", "BOLOV_PRVIDAN", Lijevo, 226, 2);
    DBEPrviDanDoz->CheckOnExit = true;
    SpeedButton2 = DugmeIzbora(this, g, "Kalendar", Lijevo + 85, 226, 2, "SpeedButton2");
    // Grey, without a calendar or a tag: the day is not entered here but written by
    // UpdateBolovanja when the sick leave is closed.
    DBEZadDanDoz =
        datum(this, g, DSBolovanja, "Zadnji dan bolovanja", "DBEZadDanDoz", "BOLOV_ZADNJIDAN", Lijevo + 290, 226, 0);
    SamoPrikaz(DBEZadDanDoz);
    // The values must agree with the rest: a new sick leave gets "0", UpdateBolovanja sets '1',
    // and `zakljuceno` compares with "1".
    DBCheckBox1 = NovaKvacica(this, g, DSBolovanja, "DBCheckBox1", "Bolovanje zaključeno", "BOLOV_ZAKLJUCENO", "1", "0",
                              Lijevo, 250, 150, TKvacica::ZaPrikaz);
    // on the row of the check box, below the last day's box
    BtnZakljuci =
        NovoDugmeNa(this, g, "BtnZakljuci", "Zaključi bolovanje", "Zaključi tekuće bolovanje", Desno - 140, 250, 140);
}

void TBolovanjeForm::gradiDoznaku()
{
    GroupBox2 = NovaGrupa(this, this, "Bolovanja pojedinačno", 4, 286, 632, 282);
    GroupBox2->SetName("GroupBox2");
    const TKomandniPanel komande = NoviKomandniPanel(this, GroupBox2, DSBolovStavke, "DBNavigator2", "ImageStanje2");
    DBNavigator2 = komande.Navigator;
    ImageStanje2 = komande.Stanje;
    for (int i = 0; i < NavButtonCount; ++i) {
        // The hints stand in the order of TNavigateBtn. Inserting is called an extension here,
        // because a further note continues the sick leave. One text too many does not compile, but
        // one too few leaves a null hint at the end.
        static const char *const savjeti[NavButtonCount] = {
            "Prvi slog",  "Prethodni slog", "Naredni slog",     "Zadnji slog",     "Produžetak bolovanja",
            "Briši slog", "Izmjeni slog",   "Prihvati izmjene", "Poništi izmjene", "Osvježi podatke"};
        DBNavigator2->Buttons(TNavigateBtn(i))->SetHint(savjeti[i]);
    }

    TGroupBox *g = GroupBox2;
    DBEBrDoznake =
        polje(this, g, DSBolovStavke, "Broj doznake", "DBEBrDoznake", "BOLST_BROJDOZNAKE", Lijevo, 62, 120, 13);
    // Unlike the other pick buttons, which work only while their data set is being entered, this
    // one works only while both sets are browsed: it moves to an existing note and fills in
    // nothing.
    SpdBtnDoznaka = DugmeIzbora(this, g, "Izbor već unesenog bolovanja", Lijevo + 121, 62, 13, "SpdBtnDoznaka");
    // A new note gets "N", and only with "N" does BtnRefClick start a refund; any other value
    // leads to the list of refunds.
    DBCheckBox2 = NovaKvacica(this, g, DSBolovStavke, "DBCheckBox2", "Refundacija unesena", "bolst_imaref", "D", "N",
                              Lijevo + 160, 64, 150, TKvacica::ZaPrikaz);
    BtnRef = NovoDugmeNa(this, g, "BtnRef", "Unos Refundacije", nullptr, Desno - 140, 62, 140);
    DBEDatDoznake =
        datum(this, g, DSBolovStavke, "Datum doznake", "DBEDatDoznake", "BOLST_DATUMDOZNAKE", Lijevo, 88, 10);
    SpeedButton10 = DugmeIzbora(this, g, "Kalendar", Lijevo + 85, 88, 10, "SpeedButton10");
    // The received date is kept in the column `atribut1`, which the grid shows too. CheckFields2
    // asks neither for it nor for the date of the note.
    DBEDatZaprimanja = datum(this, g, DSBolovStavke, "Datum zaprim. u podr.ured", "DBEDatZaprimanja", "atribut1",
                             Lijevo + 360, 88, 12);
    SpeedButton12 = DugmeIzbora(this, g, "Kalendar", Lijevo + 445, 88, 12, "SpeedButton12");
    DBESifLijecnika =
        polje(this, g, DSBolovStavke, "Liječnik", "DBESifLijecnika", "LIJECNICI_LIJEC_ID", Lijevo, 114, 80, 9);
    SpeedButton9 = DugmeIzbora(this, g, "Izbor iz šifarnika liječnika", Lijevo + 81, 114, 9, "SpeedButton9");
    // As with the person, an empty name fails the check: CheckFields2 reads this box, DBENazBol
    // and DBENazUzroka to tell whether their codes exist.
    DBEImeLijec = naziv(this, g, DSLijecnik, "DBEImeLijec", "lijec_imeprezime", Lijevo + 106, 114);
    NovaLabela(this, g, "Ustanova", 8, 143, 136);
    DBEUstanova = naziv(this, g, DSLijecnik, "DBEUstanova", "ustanova", Lijevo, 140);
    DBESifBol = polje(this, g, DSBolovStavke, "Dijagnoza", "DBESifBol", "BOLESTI_BOL_ID", Lijevo, 166, 60, 8);
    SpeedButton8 = DugmeIzbora(this, g, "Izbor iz šifarnika bolesti", Lijevo + 61, 166, 8, "SpeedButton8");
    DBENazBol = naziv(this, g, DSBolest, "DBENazBol", "bolest", Lijevo + 86, 166);
    DBESifUzroka = polje(this, g, DSBolovStavke, "Uzrok spriječenosti na rad", "DBESifUzroka", "UZROKNESPOSOB_UZR_ID",
                         Lijevo, 192, 60, 5);
    // Limits typing only; a cause picked from the list is written to the field as an integer by
    // `izaberiUzrok`.
    DBESifUzroka->SetMaxLength(4);
    SpeedButton5 =
        DugmeIzbora(this, g, "Izbor iz šifarnika uzroka spriječenosti na rad", Lijevo + 61, 192, 5, "SpeedButton5");
    DBENazUzroka = naziv(this, g, DSUzrok, "DBENazUzroka", "uzrok", Lijevo + 86, 192);

    // The positions inside are counted from this group, not from GroupBox2: the box at 142 has its
    // label at 2 and its calendar button at 142 + 85 = 227.
    TGroupBox *trajanje = NovaGrupa(this, g, "Trajanje bolovanja", 8, 222, 608, 50);
    DBEDatPoc = datum(this, trajanje, DSBolovStavke, "Prvi dan po doznaci", "DBEDatPoc", "BOLST_PRVIDAN", 142, 20, 6);
    SpeedButton6 = DugmeIzbora(this, trajanje, "Kalendar", 227, 20, 6, "SpeedButton6");
    DBEDatKraja =
        datum(this, trajanje, DSBolovStavke, "Zadnji dan po doznaci", "DBEDatKraja", "BOLST_ZADNJIDAN", 454, 20, 7);
    SpeedButton7 = DugmeIzbora(this, trajanje, "Kalendar", 539, 20, 7, "SpeedButton7");

    // The grid shares its source with the boxes above, so the row chosen in it is the note they
    // show.
    DBGrid1 = NovaTabela(this, this, DSBolovStavke,
                         {{"BOLST_BROJDOZNAKE", "Broj doznake", 90},
                          {"BOLST_DATUMDOZNAKE", "Datum doznake", 80},
                          {"LIJECNICI_LIJEC_ID", "Liječnik", 70},
                          {"BOLESTI_BOL_ID", "Dijagnoza", 60},
                          {"UZROKNESPOSOB_UZR_ID", "Uzrok nesposobnosti", 60},
                          {"BOLST_PRVIDAN", "Prvi dan", 80},
                          {"BOLST_ZADNJIDAN", "Zadnji dan", 80},
                          {"BOLST_IMAREF", "Isplacena refundacija", 60},
                          {"atribut1", "Zaprimljeno dana", 80}});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetBounds(4, 572, 632, 152);
    DBGrid1->SetTabStop(false);
}

void TBolovanjeForm::povezi()
{
    // FormClose has no line here because it overrides a method of the base class.
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    DSBolovanja->OnDataChange = [this](TObject *s, TField *f) { DSBolovanjaDataChange(s, f); };
    DSBolovanja->OnStateChange = [this](TObject *s) { DSBolovanjaStateChange(s); };
    // Both sources use one handler, since the buttons depend on the two states together: closing,
    // for instance, needs the sick leave browsed and no note being entered.
    DSBolovStavke->OnStateChange = [this](TObject *s) { DSBolovanjaStateChange(s); };
    // BeforeAction can still stop a button by Abort, so the checks and saves are there. OnClick
    // finds the new record already in insert state, so the starting values are filled in there.
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator1Click(s, b); };
    DBNavigator2->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator2BeforeAction(s, b); };
    DBNavigator2->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator2Click(s, b); };

    TDMBolovanja *dm = DMBolovanja;
    // The inner handler copies the pointers and the flag, because it goes on running long after
    // `povezi` has returned.
    const auto lookup = [](TDBEdit *sifra, TOCIQuery *upit, bool jezik) {
        sifra->OnChange = [sifra, upit, jezik](TObject *) {
            try {
                if (jezik)
                    OtvoriZa(upit, {UcitajJezik(), sifra->Text()});
                else
                    OtvoriZa(upit, {sifra->Text()});
            } catch (const Exception &) {
                // a code that cannot be looked up shows no name
            }
        };
    };
    lookup(DBESifOrgJed, dm->QueryDozOrgJed, false);
    lookup(DBESifLijecnika, dm->QueryStavLijec, false);
    // With `true` the language goes in ahead of the code, as the first value for the query; the
    // order must match the query's parameters.
    lookup(DBESifBol, dm->QueryStavBol, true);
    lookup(DBESifUzroka, dm->queryUzrok, true);
    DBEdit1->OnChange = [this, dm](TObject *s) {
        try {
            OtvoriZa(dm->QueryDozObv, {DBEdit1->Text()});
        } catch (const Exception &) {
            // no name shown
        }
        // Outside the `try`, so it runs even when the payer's lookup fails: the person is looked
        // up by JMBG and payer together. A payer typed last can thus complete a new sick leave and
        // have it saved.
        DBEMaticnibrojChange(s);
    };
    DBEMaticnibroj->OnChange = [this](TObject *s) { DBEMaticnibrojChange(s); };
    DBEPrviDanDoz->OnExit = [this](TObject *s) { DBEPrviDanDozExit(s); };

    SpeedButton4->OnClick = [this](TObject *) { izaberiOrgJedinicu(); };
    SpeedButton11->OnClick = [this](TObject *) { izaberiObveznika(); };
    SpeedButton1->OnClick = [this](TObject *) { izaberiOsiguranika(); };
    // The first argument is the data set that must be in entry for the calendar to open, so it has
    // to be the one the box belongs to.
    SpeedButton2->OnClick = [this](TObject *) { kalendar(bolovanje(), DBEPrviDanDoz); };
    SpeedButton10->OnClick = [this](TObject *) { kalendar(doznaka(), DBEDatDoznake); };
    SpeedButton12->OnClick = [this](TObject *) { kalendar(doznaka(), DBEDatZaprimanja); };
    SpeedButton9->OnClick = [this](TObject *) { izaberiLijecnika(); };
    SpeedButton8->OnClick = [this](TObject *) { izaberiDijagnozu(); };
    SpeedButton5->OnClick = [this](TObject *) { izaberiUzrok(); };
    // The two days of the period have calendars of their own because they are compared with the
    // sick leave. If it began on 10 March, picking 5 March as the first day stores 10 March, while
    // as the last day it is refused and the field keeps its value.
    SpeedButton6->OnClick = [this](TObject *) { kalendarPocetka(); };
    SpeedButton7->OnClick = [this](TObject *) { kalendarKraja(); };
    SpdBtnDoznaka->OnClick = [this](TObject *s) { SpdBtnDoznakaClick(s); };
    BtnZakljuci->OnClick = [this](TObject *s) { BtnZakljuciClick(s); };
    BtnRef->OnClick = [this](TObject *s) { BtnRefClick(s); };
}
