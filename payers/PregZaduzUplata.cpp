/*
 * Shows a payer's assessed contributions beside the contributions paid, with a total under each
 * list and the balance of the two. The constructor builds the queries, their sources and all
 * controls, and attaches the handlers last. The edits hold the search conditions; the combo boxes
 * and pickers only write into them, and the edits' change handlers then derive the dates or look
 * up a name. Button1Click passes the edits to the four queries, reopens them and computes the
 * balance. PrikaziZaduzenjaIUplate opens a window already filled in for one payer and the current
 * year, and runs the search.
 */
#include "payers/PregZaduzUplata.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/VrstePrihoda.h"
#include "codelists/osnov_osig.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/gfx/font.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/Localise.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace {

// The assessments of the payers whose number begins with the one given, of the month, the year
// and the holder's bases given (each basis also with "O", a member's basis, appended: an empty
// one so stands for "O"); an empty field sets no condition.
const char *const Zaduzenja =
    " from dug, obveznici"
    " where dug.dug_obveznik = obveznici.obv_id and dug.dug_obveznik like :obveznik || '%'"
    " and (:mjesec is null or dug.dug_mjesec = :mjesec) and (:godina is null or dug.dug_godina = :godina)"
    " and ((:osnov1 is null and :osnov2 is null)"
    " or dug.dug_osnov in (upper(:osnov1), upper(:osnov1) || 'O', upper(:osnov2), upper(:osnov2) || 'O'))";

// The contribution payments of the payer with exactly that number (of any payer but a foreign
// institution), whose period lies within the dates, of the revenue kind. The list and its
// total read the same rows.
const char *const Uplate =
    " from izvod_stavke, vrsteprihoda, obveznici"
    " where izvod_stavke.vrstedok_dokv_id = 'AA' and izvod_stavke.vrsteprihoda_prv_id = vrsteprihoda.prv_id"
    " and izvod_stavke.komitenti_kom_id = obveznici.obv_id and nvl(obveznici.vrsteobv_vob_id, '-') <> 'IOS'"
    " and (:obveznik is null or izvod_stavke.komitenti_kom_id = :obveznik)"
    " and (cast(:datumod as date) is null or izvod_stavke.stav_periodod >= cast(:datumod as date))"
    " and (cast(:datumdo as date) is null or izvod_stavke.stav_perioddo <= cast(:datumdo as date))"
    " and (:prihod is null or izvod_stavke.vrsteprihoda_prv_id = :prihod)";

// Button1Click fills these by position, so their order must stay the same as the order of the
// edits in its loop: Edit1, Edit4, Edit5, Edit6, Edit7.
const std::initializer_list<TParametarUpita> ParametriZaduzenja{
    {"obveznik"}, {"mjesec"}, {"godina"}, {"osnov1"}, {"osnov2"}};
// Filled by index 0 to 3 in Button1Click. The two dates carry a date type because they are set as
// dates or cleared, not passed as text.
const std::initializer_list<TParametarUpita> ParametriUplata{
    {"obveznik"}, {"datumod", ftDateTime}, {"datumdo", ftDateTime}, {"prihod"}};

// Joins the column list, the shared conditions and the ending into one statement. The join adds no
// space, so the conditions and any ending must begin with one, as " from" and " group by" do.
TOCIQuery *upit(TComponent *owner, const char *ime, const char *select, const char *uvjeti, const char *kraj,
                std::initializer_list<TParametarUpita> parametri)
{
    const std::string sql = std::string(select) + uvjeti + kraj;
    return NoviUpit(owner, ime, {sql.c_str()}, parametri);
}

// A dd.mm.yyyy text as a date, null for an empty text (no bound). A text that is no date
// raises the conversion error.
std::optional<TDateTime> datum(const String &tekst)
{
    if (prazno(tekst))
        return std::nullopt;
    return StrToDate(Trim(tekst));
}

// A cleared parameter is null, which makes the "is null" branch of its condition true, so that
// side of the period stays open.
void postaviDatum(TOciParam *parametar, std::optional<TDateTime> datum)
{
    if (datum)
        parametar->SetAsDateTime(*datum);
    else
        parametar->Clear();
}

// The total as read; an empty one counts 0.
Currency ukupno(TOCIQuery *q)
{
    // A sum without grouping returns one row even when nothing matches, and its value is then
    // null; without this test a payer with no payments would have no usable total.
    TField *iznos = q->FieldByName("UKUPNO");
    return iznos->IsNull() ? Currency(0) : iznos->AsCurrency();
}

}  // namespace

TPregZaduz_UplataForm::TPregZaduz_UplataForm(TComponent *AOwner) : TForm(AOwner)
{
    // no name: the cards open a window of their own beside any other
    SetCaption("Pregled zaduženja i uplata doprinosa za obveznike obračuna i uplate doprinosa");
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(920);
    SetHeight(620);

    // One row for each payer, year, month and basis, so several assessments that share all four
    // show as one amount.
    OCIQuery1 = upit(this, "OCIQuery1",
                     "select dug.dug_obveznik, obveznici.obv_naziv, dug.dug_godina, dug.dug_mjesec, dug.dug_osnov,"
                     " sum(dug.dug_iznos) as iznos",
                     Zaduzenja,
                     " group by dug.dug_obveznik, obveznici.obv_naziv, dug.dug_godina, dug.dug_mjesec, dug.dug_osnov"
                     " order by dug.dug_godina, dug.dug_mjesec, dug.dug_osnov",
                     ParametriZaduzenja);
    // The same conditions without the grouping, so this total equals the sum of the amounts listed
    // by OCIQuery1.
    OCIQuery2 = upit(this, "OCIQuery2", "select sum(dug.dug_iznos) as ukupno", Zaduzenja, "", ParametriZaduzenja);
    OCIQuery3 = upit(this, "OCIQuery3",
                     "select izvod_stavke.komitenti_kom_id, obveznici.obv_naziv, izvod_stavke.stav_periodod,"
                     " izvod_stavke.stav_perioddo, vrsteprihoda.prv_opis_b, izvod_stavke.stav_iznospot",
                     Uplate, " order by izvod_stavke.komitenti_kom_id, izvod_stavke.stav_periodod", ParametriUplata);
    OCIQuery4 = upit(this, "OCIQuery4", "select sum(nvl(izvod_stavke.stav_iznospot, 0)) as ukupno", Uplate, "",
                     ParametriUplata);
    // This and QueryPrihodi only turn a typed code into its name. They match the whole code, so an
    // unfinished one usually finds no row and the name stays blank.
    QueryObveznik =
        NoviUpit(this, "QueryObveznik", {"select obv_naziv from obveznici where obv_id = :obveznik"}, {{"obveznik"}});
    QueryPrihodi =
        NoviUpit(this, "QueryPrihodi", {"select prv_opis_b from vrsteprihoda where prv_id = :prihod"}, {{"prihod"}});
    DataSource1 = NoviIzvor(this, "DataSource1", OCIQuery1, false);
    DataSource2 = NoviIzvor(this, "DataSource2", OCIQuery2, false);
    DataSource3 = NoviIzvor(this, "DataSource3", OCIQuery3, false);
    DataSource4 = NoviIzvor(this, "DataSource4", OCIQuery4, false);
    DSObveznik = NoviIzvor(this, "DSObveznik", QueryObveznik, false);
    DSPrihodi = NoviIzvor(this, "DSPrihodi", QueryPrihodi, false);

    // The default length 0 sets no limit. Clearing the text here starts no query, because the
    // change handlers are attached only at the end of the constructor.
    auto edit = [this](TWinControl *parent, const char *ime, int left, int top, int width, int duzina = 0) {
        auto *e = new TEdit(this);
        e->SetName(ime);
        e->SetParent(parent);
        e->SetBounds(left, top, width, 21);
        e->SetText("");
        e->SetMaxLength(duzina);
        return e;
    };
    // a "..." button right of a code's edit, sharing its Tag, so F9 in the edit presses it
    auto izbor = [this](TEdit *polje, const char *ime, const char *hint) {
        // Reads the edit's position and Tag at the moment of the call, so both must be set before
        // it. For Edit1 the button lands at 130 + 110 + 2 = 242.
        TSpeedButton *b =
            DugmeIzbora(this, polje->Parent(), hint, polje->Left() + polje->Width() + 2, polje->Top(), polje->Tag);
        b->SetName(ime);
        return b;
    };
    // A drop-down list takes no typed text, so only the items added in FormCreate can be chosen.
    auto lista = [this](TWinControl *parent, const char *ime, int left, int top, int width) {
        auto *c = new TComboBox(this);
        c->SetName(ime);
        c->SetParent(parent);
        c->SetBounds(left, top, width, 21);
        c->SetStyle(csDropDownList);
        return c;
    };

    // --- the payer, on top ---
    TPanel *gore = NoviPanel(this, this, alTop, 36);
    NovaLabela(this, gore, "Obveznik:", 8, 11, 120);
    Edit1 = edit(gore, "Edit1", 130, 8, 110, 13);
    // Each edit with a picker has its own Tag, 1 to 4 across the form; a repeated number would
    // blur which button belongs to which edit.
    Edit1->Tag = 1;
    spbtnObveznik = izbor(Edit1, "spbtnObveznik", "Izbor obveznika");
    dbeNazivObveznika = SamoPrikaz(NovoPolje(this, gore, "dbeNazivObveznika", DSObveznik, "OBV_NAZIV", 268, 8, 400));

    // --- the assessments on the left, the payments on the right ---
    TPanel *lijevo = NoviPanel(this, this, alLeft, 0);
    lijevo->SetWidth(450);
    TPanel *desno = NoviPanel(this, this, alClient, 0);
    TPanel *uvjetiL = NoviPanel(this, lijevo, alTop, 112);
    TPanel *uvjetiD = NoviPanel(this, desno, alTop, 112);

    NovaLabela(this, uvjetiL, "Za mjesec:", 8, 11, 120);
    Edit4 = edit(uvjetiL, "Edit4", 130, 8, 30, 2);
    // Read-only for the user, but text set by code still raises OnChange, and the dates are
    // derived from that. Edit5 works the same way for the year.
    Edit4->SetReadOnly(true);
    ComboBox1 = lista(uvjetiL, "ComboBox1", 164, 8, 60);
    NovaLabela(this, uvjetiL, "Za godinu:", 240, 11, 70);
    Edit5 = edit(uvjetiL, "Edit5", 312, 8, 40, 4);
    Edit5->SetReadOnly(true);
    ComboBox2 = lista(uvjetiL, "ComboBox2", 356, 8, 70);
    NovaLabela(this, uvjetiL, "Osnov osigur.nosioca:", 8, 39, 120);
    // Edit6 and Edit7 are alternatives: an assessment is listed when its basis matches either of
    // them, so filling in both widens the search.
    Edit6 = edit(uvjetiL, "Edit6", 130, 36, 50, 5);
    Edit6->Tag = 2;
    spbtnOsnovOsig = izbor(Edit6, "spbtnOsnovOsig", "Izbor osnova osiguranja");
    NovaLabela(this, uvjetiL, "Osnov osigur.nosioca:", 8, 67, 120);
    Edit7 = edit(uvjetiL, "Edit7", 130, 64, 50, 5);
    Edit7->Tag = 3;
    spbtnVrstaObv = izbor(Edit7, "spbtnVrstaObv", "Izbor osnova osiguranja");
    auto *naslovL = NovaLabela(this, uvjetiL, "ZADUŽENJE PO PRIJAVAMA NA OSIGURANJE", 8, 94, 430);
    naslovL->Font()->SetStyle({fsBold});

    NovaLabela(this, uvjetiD, "Uplate za period od datuma:", 8, 11, 160);
    Edit2 = edit(uvjetiD, "Edit2", 170, 8, 80, 10);
    NovaLabela(this, uvjetiD, "Uplate za period do datuma:", 8, 39, 160);
    Edit3 = edit(uvjetiD, "Edit3", 170, 36, 80, 10);
    NovaLabela(this, uvjetiD, "Vrsta prihoda:", 8, 67, 160);
    Edit8 = edit(uvjetiD, "Edit8", 170, 64, 60, 6);
    Edit8->Tag = 4;
    spbtnPrihod = izbor(Edit8, "spbtnPrihod", "Izbor vrste prihoda");
    dbeNazivPrihoda = SamoPrikaz(NovoPolje(this, uvjetiD, "dbeNazivPrihoda", DSPrihodi, "PRV_OPIS_B", 258, 64, 190));
    auto *naslovD = NovaLabela(this, uvjetiD, "UPLATE DOPRINOSA", 8, 94, 300);
    naslovD->Font()->SetStyle({fsBold});

    TPanel *ukupnoL = NoviPanel(this, lijevo, alBottom, 32);
    NovaLabela(this, ukupnoL, "Ukupna obaveza:", 8, 10, 110);
    dbeUkupnaObaveza = SamoPrikaz(NovoPolje(this, ukupnoL, "dbeUkupnaObaveza", DataSource2, "UKUPNO", 130, 6, 150));
    TPanel *ukupnoD = NoviPanel(this, desno, alBottom, 32);
    NovaLabela(this, ukupnoD, "Ukupno uplaćeno:", 8, 10, 110);
    dbeUkupnoUplaceno = SamoPrikaz(NovoPolje(this, ukupnoD, "dbeUkupnoUplaceno", DataSource4, "UKUPNO", 170, 6, 150));

    // Takes the room left between the conditions above and the total below. The column names must
    // match those selected by OCIQuery1, including the alias IZNOS.
    DBGrid1 = NovaTabela(this, lijevo, DataSource1,
                         {{"DUG_OBVEZNIK", "ID", 86},
                          {"OBV_NAZIV", "Naziv obveznika", 104},
                          {"DUG_GODINA", "Godina", 42},
                          {"DUG_MJESEC", "Mjesec", 42},
                          {"DUG_OSNOV", "Osnov", 40},
                          {"IZNOS", "Iznos obaveze", 80}});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetAlign(alClient);
    DBGrid2 = NovaTabela(this, desno, DataSource3,
                         {{"KOMITENTI_KOM_ID", "ID", 86},
                          {"OBV_NAZIV", "Naziv obveznika", 84},
                          {"STAV_PERIODOD", "Uplata od", 66},
                          {"STAV_PERIODDO", "Uplata do", 66},
                          {"PRV_OPIS_B", "Vrsta prihoda", 60},
                          {"STAV_IZNOSPOT", "Uplate", 68}});
    DBGrid2->SetName("DBGrid2");
    DBGrid2->SetAlign(alClient);

    // --- the buttons and the balance, at the bottom, last in the tab order ---
    TPanel *dno = NoviPanel(this, this, alBottom, 40);
    auto dugme = [this, dno](const char *ime, const char *natpis, int left) {
        auto *b = new TButton(this);
        b->SetName(ime);
        b->SetParent(dno);
        b->SetBounds(left, 8, 110, 25);
        b->SetCaption(natpis);
        return b;
    };
    Button1 = dugme("Button1", "< Pretraži >", 8);
    Button3 = dugme("Button3", "< Obriši sve >", 124);
    Button2 = dugme("Button2", "I Z L A Z", 240);
    NovaLabela(this, dno, "Stanje:", 560, 13, 50);
    Edit9 = SamoPrikaz(edit(dno, "Edit9", 612, 9, 150));
    Edit9->Font()->SetStyle({fsBold});

    // The test accepts edits and combo boxes and turns down other controls, such as buttons and
    // grids.
    isticanje_ = new TIsticanjeFokusa(this, [](TWinControl *c) {
        return dynamic_cast<TCustomEdit *>(c) != nullptr || dynamic_cast<TComboBox *>(c) != nullptr;
    });
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    Button2->OnClick = [this](TObject *s) { Button2Click(s); };
    Button3->OnClick = [this](TObject *s) { Button3Click(s); };
    ComboBox1->OnChange = [this](TObject *s) { ComboBox1Change(s); };
    ComboBox2->OnChange = [this](TObject *s) { ComboBox2Change(s); };
    Edit4->OnChange = [this](TObject *s) { Edit4Change(s); };
    Edit5->OnChange = [this](TObject *s) { Edit5Change(s); };
    Edit1->OnChange = [this](TObject *s) { Edit1Change(s); };
    Edit8->OnChange = [this](TObject *s) { Edit8Change(s); };
    spbtnObveznik->OnClick = [this](TObject *s) { spbtnObveznikClick(s); };
    spbtnOsnovOsig->OnClick = [this](TObject *s) { spbtnOsnovOsigClick(s); };
    spbtnVrstaObv->OnClick = [this](TObject *s) { spbtnVrstaObvClick(s); };
    spbtnPrihod->OnClick = [this](TObject *s) { spbtnPrihodClick(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
}

// Ukloni also runs on deactivation and on close, so it has to bear repeated calls. The call here
// covers a form destroyed without being closed first.
TPregZaduz_UplataForm::~TPregZaduz_UplataForm() { isticanje_->Ukloni(); }

void TPregZaduz_UplataForm::FormCreate(TObject *)
{
    // The blank first item lets the user take the month back, which empties Edit4 and lifts the
    // condition. The months are written "01" to "12", and datumiIzMjesecaIGodine accepts only this
    // two-digit form.
    ComboBox1->Items()->Add("");
    for (int mjesec = 1; mjesec <= 12; ++mjesec)
        ComboBox1->Items()->Add(FormatFloat("00", mjesec));
    // A blank and then the years 1990 to 2040. The range limits only what can be picked, since
    // PrikaziZaduzenjaIUplate writes the year straight into Edit5.
    ComboBox2->Items()->Add("");
    for (int godina = 1990; godina <= 2040; ++godina)
        ComboBox2->Items()->Add(IntToStr(godina));
}

void TPregZaduz_UplataForm::FormShow(TObject *)
{
    SetMinTrackSize(900, 600);
    isticanje_->Instaliraj();
}

void TPregZaduz_UplataForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }
void TPregZaduz_UplataForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TPregZaduz_UplataForm::FormClose(TObject *, TCloseAction &Action)
{
    Screen->SetCursor(crDefault);
    isticanje_->Ukloni();
    // The form frees itself on close. PrikaziZaduzenjaIUplate keeps no pointer to it, so nothing
    // else would release the window.
    Action = caFree;
}

void TPregZaduz_UplataForm::FormDestroy(TObject *) { ZatvoriDataSetove(this); }

// Both dates are read before any list is closed: a text that is no date leaves the lists and
// the balance as they were.
void TPregZaduz_UplataForm::Button1Click(TObject *)
{
    const std::optional<TDateTime> od = datum(Edit2->Text());
    const std::optional<TDateTime> do_ = datum(Edit3->Text());
    // The list and its total get identical values, so they cover the same rows. Each query is
    // closed before its parameters change and reads the new ones when it opens again.
    for (TOCIQuery *q : {OCIQuery1, OCIQuery2}) {
        q->Close();
        int i = 0;
        for (TEdit *polje : {Edit1, Edit4, Edit5, Edit6, Edit7})
            q->Params()[i++]->SetAsString(polje->Text());
        q->Open();
    }
    // Edit1 serves here as a whole number, while for the assessments it is a prefix: "12" lists
    // the assessments of 12, 120 and 1234, but only the payments of 12.
    for (TOCIQuery *q : {OCIQuery3, OCIQuery4}) {
        q->Close();
        q->Params()[0]->SetAsString(Edit1->Text());
        postaviDatum(q->Params()[1], od);
        postaviDatum(q->Params()[2], do_);
        q->Params()[3]->SetAsString(Edit8->Text());
        q->Open();
    }
    // Payments minus assessments, read from the two totals just opened. With 500 paid and 620
    // assessed the balance is -120 and the field turns red; an exact match gives 0 and counts as
    // settled, so green.
    const Currency stanje = ukupno(OCIQuery4) - ukupno(OCIQuery2);
    Edit9->SetColor(stanje >= Currency(0) ? clGreen : clRed);
    Edit9->Font()->SetColor(clWhite);
    Edit9->SetText(FloatToStr(stanje.toDouble()));
}

void TPregZaduz_UplataForm::Button2Click(TObject *) { Close(); }

// Emptying Edit4 while a year is still set makes its handler fill the dates with that whole year.
// Emptying Edit5 right after it clears them again, so all eight fields end up empty. The lists and
// the balance stay as they are until the next search.
void TPregZaduz_UplataForm::Button3Click(TObject *)
{
    for (TEdit *polje : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        polje->SetText("");
}

// Writing the edit raises its own change handler, which derives the dates, so the combo boxes need
// no date logic of their own.
void TPregZaduz_UplataForm::ComboBox1Change(TObject *) { Edit4->SetText(ComboBox1->Text()); }
void TPregZaduz_UplataForm::ComboBox2Change(TObject *) { Edit5->SetText(ComboBox2->Text()); }
// The flag tells which field changed. It matters only while the year has fewer than four
// characters: a change of month then leaves the dates alone, a change of year empties them.
void TPregZaduz_UplataForm::Edit4Change(TObject *) { datumiIzMjesecaIGodine(false); }
void TPregZaduz_UplataForm::Edit5Change(TObject *) { datumiIzMjesecaIGodine(true); }

// A whole year without a month, a month of a year; a year cut short empties both dates. In
// every other case the dates stay as typed.
void TPregZaduz_UplataForm::datumiIzMjesecaIGodine(bool promjenaGodine)
{
    const String godina = Edit5->Text();
    const String mjesec = Edit4->Text();
    // With no year set, picking month 05 returns here and keeps dates typed by hand, whereas
    // picking the blank year removes the dates derived from the earlier one.
    if (godina.Length() < 4) {
        if (promjenaGodine) {
            Edit2->SetText("");
            Edit3->SetText("");
        }
        return;
    }
    int g = 0, m = 0;
    TDateTime od;
    if (!TryStrToInt(godina, g))
        return;
    if (mjesec.IsEmpty()) {
        // The Try form lets an impossible year leave the dates untouched instead of raising an
        // error. Once 1 January is accepted, 31 December of the same year is valid too, so the
        // plain EncodeDate below can't fail. 2024 gives 01.01.2024 to 31.12.2024.
        if (!TryEncodeDate(g, 1, 1, od))
            return;
        Edit2->SetText(FormatDateTime("dd.mm.yyyy", od));
        Edit3->SetText(FormatDateTime("dd.mm.yyyy", EncodeDate(g, 12, 31)));
    } else if (mjesec.Length() == 2 && TryStrToInt(mjesec, m) && TryEncodeDate(g, m, 1, od)) {
        // The month has passed TryEncodeDate, so a 13 never gets this far and DaysInMonth receives
        // a valid pair. 2024 with 02 gives 01.02.2024 to 29.02.2024; 2023 with 02 ends on
        // 28.02.2023.
        Edit2->SetText(FormatDateTime("dd.mm.yyyy", od));
        Edit3->SetText(FormatDateTime("dd.mm.yyyy", EncodeDate(g, m, DaysInMonth(g, m))));
    }
}

// Runs on every change of the number, whether typed, picked or set by PrikaziZaduzenjaIUplate, so
// the name beside it follows the number without a search. The lists are not touched.
void TPregZaduz_UplataForm::Edit1Change(TObject *)
{
    QueryObveznik->Close();
    QueryObveznik->Params()[0]->SetAsString(Edit1->Text());
    QueryObveznik->Open();
}

// Keeps the revenue kind's name in step with its code, in the same way as Edit1Change does for the
// payer.
void TPregZaduz_UplataForm::Edit8Change(TObject *)
{
    QueryPrihodi->Close();
    QueryPrihodi->Params()[0]->SetAsString(Edit8->Text());
    QueryPrihodi->Open();
}

// A cancelled choice, or one that returns no number, keeps the number already entered. Setting
// Edit1 raises Edit1Change, which fetches the name, so the name returned by the picker is not
// used.
void TPregZaduz_UplataForm::spbtnObveznikClick(TObject *)
{
    String broj, rb, naziv, skraceno, vrsta;
    if (isticanje_->UzIzbor([&] { return ObvezniciIzbor(broj, rb, naziv, skraceno, vrsta); }) && !broj.IsEmpty())
        Edit1->SetText(broj);
}

// Shared by the pickers of Edit6 and Edit7. Only the code is used; the names and the date are
// taken because the picker returns them. A confirmed choice replaces the text even when the code
// is empty, which removes the condition.
void TPregZaduz_UplataForm::osnovIzSifarnika(TEdit *polje)
{
    String sifra, bosanski, hrvatski;
    TDateTime datum;
    if (isticanje_->UzIzbor([&] { return OsnovOsiguranjaIzbor(sifra, bosanski, hrvatski, datum); }))
        polje->SetText(sifra);
}

void TPregZaduz_UplataForm::spbtnOsnovOsigClick(TObject *) { osnovIzSifarnika(Edit6); }
void TPregZaduz_UplataForm::spbtnVrstaObvClick(TObject *) { osnovIzSifarnika(Edit7); }

void TPregZaduz_UplataForm::spbtnPrihodClick(TObject *)
{
    String sifra, bosanski, hrvatski, javni;
    TDateTime datum;
    // Only the code is kept; setting it raises Edit8Change, which reads the description from the
    // database.
    if (isticanje_->UzIzbor([&] { return VrstePrihodaIzbor(sifra, bosanski, hrvatski, javni, datum); }))
        Edit8->SetText(sifra);
}

// Every call opens another window, which lives until it is closed. The fields must be set before
// the search, because Button1Click reads them.
void PrikaziZaduzenjaIUplate(const String &obveznik)
{
    TPregZaduz_UplataForm *form = nullptr;
    Localisation->CreateLocalisedForm(form);
    form->Edit1->SetText(obveznik);
    // The month is still empty, so Edit5Change sets the dates to the whole current year, and both
    // lists cover the same twelve months.
    form->Edit5->SetText(FormatDateTime("yyyy", Now()));
    form->Show();
    // Calls the handler directly, so the window comes up with its results already searched, as if
    // the user had pressed the button.
    form->Button1Click(form->Button1);
}
