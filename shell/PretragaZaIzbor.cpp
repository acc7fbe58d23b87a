/*
 * Builds a search window from a table of box descriptions and turns the filled boxes into
 * conditions of an SQL query. "Traži" and a click on a grid title both set the sort state and call
 * PretraziTabelu with a column. PretraziPogled serves searches over one view: it writes the
 * statement, has DodajUslove add conditions and bind values, opens the query and ends in
 * ZavrsiPretragu, which shows the result. The search part can be folded; its key boxes then show
 * the current row's key instead of criteria, and are locked if so described.
 */
#include "shell/PretragaZaIzbor.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DatumFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The search part's grid of boxes: two columns of rows, the hide and show buttons left of the
// first row.
constexpr int LijevaIvica = 34;
constexpr int SirinaKolone = 372;
constexpr int VisinaReda = 30;
constexpr int SirinaNaslova = 120;
constexpr int SirinaDugmeta = 22;

// Column 0 starts at 34, column 1 at 34 + 372 = 406.
int lijevo(const TPoljePretrage &polje) { return LijevaIvica + polje.Kolona * SirinaKolone; }
// Row 2 starts at 6 + 2 * 30 = 66.
int gore(const TPoljePretrage &polje) { return 6 + polje.Red * VisinaReda; }

// The box beside a search box that shows the name of the code typed.
String imeNaziva(const String &imePolja) { return imePolja + "Naziv"; }

TSpeedButton *dugme(TComponent *owner, TWinControl *parent, const String &name, const String &caption, int left,
                    int top, int tag, const String &hint = "")
{
    TSpeedButton *button = NovoBrzoDugme(owner, parent, name, caption, hint, left, top, SirinaDugmeta, 22);
    button->Tag = tag;
    return button;
}

// A length of 0 marks a date box, so a text box needs a positive length. Building, reading and
// binding a box all branch on this.
bool jeDatum(const TPoljePretrage &polje) { return polje.Duzina == 0; }

}  // namespace

// The description is kept by reference, and the buttons' handlers refer to single entries of its
// Polja, so it must outlive the window and its entries must stay in place.
TPretragaZaIzborForm::TPretragaZaIzborForm(TComponent *AOwner, const TOpisPretrage &opis)
    : TIzborForm(AOwner, opis.Prozor), opis_(opis)
{
    gradiPretragu();
    pnlSearch->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);
    NavigatorPanel->SetTabOrder(2);
    OKCancelPanel->SetTabOrder(3);
    // Enter starts the search while the keyboard is outside the grid; DBGrid1Enter and DBGrid1Exit
    // swap the two defaults.
    btnOK->SetDefault(false);
    bitbtnTrazi->SetDefault(true);

    // Lets the form see Ctrl+Up and Ctrl+Down before the focused box or grid does.
    KeyPreview = true;
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };
    DBGrid1->OnTitleClick = [this](TColumn *c) { DBGrid1TitleClick(c); };
    DBGrid1->OnEnter = [this](TObject *s) { DBGrid1Enter(s); };
    DBGrid1->OnExit = [this](TObject *s) { DBGrid1Exit(s); };
}

void TPretragaZaIzborForm::gradiPretragu()
{
    pnlSearch = NoviPanel(this, this, alTop, opis_.VisinaPretrage);
    pnlSearch->SetName("pnlSearch");
    for (const TPoljePretrage &polje : opis_.Polja)
        gradiPolje(polje);
    // Tab goes down the first column, then down the second.
    std::vector<size_t> poredak(polja_.size());
    std::iota(poredak.begin(), poredak.end(), 0);
    // Indexes are sorted, not the boxes, because polja_ must keep the description's order. Entries
    // at column and row (0,0), (1,0), (0,1) give the order 0, 2, 1, so the third entry is second
    // in the Tab order.
    std::stable_sort(poredak.begin(), poredak.end(), [this](size_t a, size_t b) {
        const TPoljePretrage &x = opis_.Polja[a], &y = opis_.Polja[b];
        return std::pair(x.Kolona, x.Red) < std::pair(y.Kolona, y.Red);
    });
    for (size_t i = 0; i < poredak.size(); ++i)
        polja_[poredak[i]]->SetTabOrder(int(i));
    // The window opens with the keyboard in its first box, ready for the criteria.
    if (!poredak.empty())
        SetActiveControl(polja_[poredak.front()]);

    spbtnSakrijSearch = dugme(this, pnlSearch, opis_.ImeSakrij, u"\u25B2", 6, 6, 0);
    spbtnSakrijSearch->SetHint("Sakrij dio za unos parametara pretrage");
    spbtnSakrijSearch->SetShowHint(true);
    spbtnSakrijSearch->OnClick = [this](TObject *s) { spbtnSakrijSearchClick(s); };
    spbtnPrikaziSearch = dugme(this, pnlSearch, opis_.ImePrikazi, u"\u25BC", 6, 6, 0);
    spbtnPrikaziSearch->SetHint("Prikaži dio forme za unos parametara pretrage");
    spbtnPrikaziSearch->SetShowHint(true);
    // The two buttons share one place and one of them is visible at a time; PretragaSkrivena reads
    // this visibility as the folded state.
    spbtnPrikaziSearch->SetVisible(false);
    spbtnPrikaziSearch->OnClick = [this](TObject *s) { spbtnPrikaziSearchClick(s); };

    // The buttons take the bottom 34 pixels. Three rows of boxes end at 66 + 22 = 88, so such a
    // panel has to be at least 122 high to keep them clear.
    const int top = opis_.VisinaPretrage - 34;
    bitbtnTrazi = NovoDugme(this, pnlSearch, "&Traži", LijevaIvica);
    bitbtnTrazi->SetName("bitbtnTrazi");
    bitbtnTrazi->SetTop(top);
    bitbtnTrazi->SetHint("Pokreni pretraživanje");
    bitbtnTrazi->SetShowHint(true);
    bitbtnTrazi->OnClick = [this](TObject *s) { bitbtnTraziClick(s); };
    bitbtnObrisi = NovoDugme(this, pnlSearch, "&Obriši polja", LijevaIvica + 100);
    bitbtnObrisi->SetName("bitbtnObrisi");
    bitbtnObrisi->SetTop(top);
    bitbtnObrisi->SetHint("Isprazni sadržaj svih polja");
    bitbtnObrisi->SetShowHint(true);
    bitbtnObrisi->OnClick = [this](TObject *s) { bitbtnObrisiClick(s); };
    if (opis_.Ponisti) {
        bitbtnPonisti = NovoDugme(this, pnlSearch, "&Poništi", LijevaIvica + 200);
        bitbtnPonisti->SetName("bitbtnPonisti");
        bitbtnPonisti->SetTop(top);
        bitbtnPonisti->SetHint("Isprazni polja i rezultat pretrage");
        bitbtnPonisti->SetShowHint(true);
        bitbtnPonisti->OnClick = [this](TObject *s) { bitbtnPonistiClick(s); };
    }
}

// Label, box, and for a box with a pick its button; a named code gets its name box last.
void TPretragaZaIzborForm::gradiPolje(const TPoljePretrage &polje)
{
    const int left = lijevo(polje), top = gore(polje);
    auto *label = new TLabel(this);
    label->SetParent(pnlSearch);
    label->SetCaption(polje.Naslov);
    label->SetBounds(left, top + 3, SirinaNaslova - 4, 16);
    naslovi_.push_back(label);

    TCustomEdit *box;
    int width;
    if (jeDatum(polje)) {
        box = new TCustomDateEdit(this);
        width = 84;
    } else {
        auto *edit = new TEdit(this);
        edit->SetMaxLength(polje.Duzina);
        if (polje.VelikaSlova)
            edit->SetCharCase(ecUpperCase);
        box = edit;
        const int room = SirinaKolone - SirinaNaslova - 8 - (polje.Izaberi ? SirinaDugmeta : 0);
        // A plain box is cut to the room in its column: length 10 gives 84, length 60 would give
        // 434 and gets 244, or 222 beside a pick button. A box with a name beside it has a minimum
        // instead: length 3 gives 35 and is raised to 40.
        width = polje.Naziv.Upit ? std::max(40, polje.Duzina * 9 + 8) : std::min(room, polje.Duzina * 7 + 14);
    }
    box->SetName(polje.Ime);
    box->SetParent(pnlSearch);
    box->SetBounds(left + SirinaNaslova, top, width, 22);
    box->Tag = polje.Tag;
    // polja_ and naslovi_ each grow by one per entry, so index i means the same field in both and
    // in opis_.Polja. Polje, PrikaziPolje and the fold handlers rely on it.
    polja_.push_back(box);

    int right = left + SirinaNaslova + width;
    // A date box gets its button even without an Izaberi, since izaberiZaPolje opens the calendar
    // for it.
    if (polje.Izaberi || jeDatum(polje)) {
        TSpeedButton *button = dugme(this, pnlSearch, polje.Dugme, "...", right + 1, top, polje.Tag, polje.HintDugmeta);
        button->OnClick = [this, &polje](TObject *) { izaberiZaPolje(polje); };
        right += SirinaDugmeta + 1;
    }
    if (polje.Naziv.Upit) {
        auto *name = new TEdit(this);
        name->SetName(imeNaziva(polje.Ime));
        name->SetParent(pnlSearch);
        name->SetReadOnly(true);
        name->Tag = 99;  // never highlighted
        name->SetTabStop(false);
        // Fills the rest of the column. A code box 40 wide with a button in column 0 ends at 217,
        // so the name starts at 220, is 178 wide and ends at 398, 8 short of column 1.
        name->SetBounds(right + 3, top, left + SirinaKolone - right - 11, 22);
        box->OnChange = [this, &polje](TObject *) { PopuniNaziv(polje); };
    }
}

// Null for a name not in the description. VrijednostPolja and DatumPolja use the result unchecked,
// as they pass names taken from it.
TCustomEdit *TPretragaZaIzborForm::Polje(const String &ime) const
{
    for (size_t i = 0; i < opis_.Polja.size(); ++i)
        if (ime == String(opis_.Polja[i].Ime))
            return polja_[i];
    return nullptr;
}

// Null when the field has no name box.
TEdit *TPretragaZaIzborForm::NazivPolja(const String &ime) const
{
    return dynamic_cast<TEdit *>(FindComponent(imeNaziva(ime)));
}

// Null for an unknown field and for one whose description names no button.
TSpeedButton *TPretragaZaIzborForm::DugmePolja(const String &ime) const
{
    for (const TPoljePretrage &polje : opis_.Polja)
        if (ime == String(polje.Ime))
            return polje.Dugme[0] ? dynamic_cast<TSpeedButton *>(FindComponent(polje.Dugme)) : nullptr;
    return nullptr;
}

String TPretragaZaIzborForm::VrijednostPolja(const TPoljePretrage &polje) const
{
    TCustomEdit *box = Polje(polje.Ime);
    // A locked box shows the key of the current row while the search part is folded, and that must
    // not become a condition.
    if (box->ReadOnly())
        return {};
    const String text = box->Text();
    // Text such as "  .  .    " counts as empty, but "1 .  .    " holds a digit and is returned
    // whole, for DatumPolja to parse.
    if (jeDatum(polje)) {
        // only the mask: no date typed
        for (char16_t c : text.utf16())
            if (c != u' ' && c != u'.')
                return text;
        return {};
    }
    return text;
}

// Valid for date entries alone: the cast relies on gradiPolje having made a TCustomDateEdit. The
// text is parsed by the box's own format.
TDateTime TPretragaZaIzborForm::DatumPolja(const TPoljePretrage &polje) const
{
    auto *box = static_cast<TCustomDateEdit *>(Polje(polje.Ime));
    return TextToDate(box->DateFormat(), box->Text());
}

bool TPretragaZaIzborForm::PretragaSkrivena() const { return spbtnPrikaziSearch->Visible(); }

void TPretragaZaIzborForm::PrikaziPolje(const String &ime, bool vidljivo)
{
    // Hiding does not clear the box, and VrijednostPolja does not look at visibility, so a hidden
    // value still takes part in the search.
    for (size_t i = 0; i < polja_.size(); ++i)
        if (ime == String(opis_.Polja[i].Ime)) {
            naslovi_[i]->SetVisible(vidljivo);
            polja_[i]->SetVisible(vidljivo);
        }
    if (TSpeedButton *button = DugmePolja(ime))
        button->SetVisible(vidljivo);
    if (TEdit *name = NazivPolja(ime))
        name->SetVisible(vidljivo);
}

void TPretragaZaIzborForm::PopuniNaziv(const TPoljePretrage &polje)
{
    const TNazivSifre &naziv = polje.Naziv;
    TOCIQuery *lookup = naziv.Upit();
    // Closed before binding, in case an earlier use left it open, and closed again once the name
    // is read.
    lookup->Close();
    lookup->ParamByName(naziv.Parametar)->SetAsString(Polje(polje.Ime)->Text());
    lookup->ParamByName("modrada")->SetAsInteger(1);
    // Jezik has three cases: 0 means the lookup has no language parameter, a negative number takes
    // the user's language, and a positive one is bound as it stands.
    if (naziv.Jezik != 0)
        lookup->ParamByName("parJEZIK")->SetAsInteger(naziv.Jezik < 0 ? JezikKorisnika : naziv.Jezik);
    lookup->Open();
    // An unknown code empties the name, so the name of the previous code does not stay beside it.
    Komponenta<TEdit>(this, imeNaziva(polje.Ime))
        ->SetText(lookup->IsEmpty() ? String() : lookup->FieldByName(naziv.Polje)->AsString());
    lookup->Close();
}

void TPretragaZaIzborForm::izaberiZaPolje(const TPoljePretrage &polje)
{
    TCustomEdit *box = Polje(polje.Ime);
    istici(false);
    // The destructor turns istici back on at every way out, including the early return for dates
    // and an exception from a pick.
    struct Vrati {
        TPretragaZaIzborForm *forma;
        ~Vrati() { forma->istici(true); }
    } vrati{this};
    if (jeDatum(polje)) {
        auto *dateBox = static_cast<TCustomDateEdit *>(box);
        // The calendar starts at today when the box is empty or its date reads as 0, otherwise at
        // the date typed.
        TDateTime date = VrijednostPolja(polje).IsEmpty() ? Date() : dateBox->GetDate();
        if (date.Value == 0)
            date = Date();
        if (IzaberiDatum(date))
            dateBox->SetDate(date);
        return;
    }
    String sifra = box->Text();
    // The box is written only after a confirmed pick; otherwise the typed code stays.
    if (polje.Izaberi(sifra))
        box->SetText(sifra);
}

void TPretragaZaIzborForm::IsprazniPolja()
{
    for (TCustomEdit *box : polja_)
        box->SetText("");
}

String TPretragaZaIzborForm::Poredak(int kolona, const String &prefiks) const
{
    return "order by " + prefiks + DBGrid1->Columns()->Items(kolona)->FieldName() + (uzlazno_ ? " asc" : " desc");
}

void TPretragaZaIzborForm::DodajUslove(TOCIQuery *upit, const String &poredak) const
{
    // Two passes: the whole text is put together first, and values are bound after EndUpdate, when
    // the statement with its parameters is complete. Fields left empty add no condition, so their
    // parameters are not looked up either.
    std::vector<const TPoljePretrage *> uPretrazi;
    TStrings &sql = upit->SQL();
    sql.BeginUpdate();
    for (const TPoljePretrage &polje : opis_.Polja)
        if (!VrijednostPolja(polje).IsEmpty()) {
            sql.Add(polje.Uslov);
            uPretrazi.push_back(&polje);
        }
    // The ordering goes in last because SQL wants it after every condition.
    if (!poredak.IsEmpty())
        sql.Add(poredak);
    sql.EndUpdate();
    for (const TPoljePretrage *polje : uPretrazi) {
        TOciParam *param = upit->ParamByName(polje->Parametar);
        if (jeDatum(*polje))
            param->SetAsDateTime(DatumPolja(*polje));
        else if (polje->Iznos)
            param->SetAsFloat(double(StrToFloat(VrijednostPolja(*polje))));
        else
            param->SetAsString(VrijednostPolja(*polje));
    }
}

void TPretragaZaIzborForm::ZaPrvePrikazane(TOCIQuery *upit)
{
    TStrings &sql = upit->SQL();
    for (int i = 0; i < sql.Count(); ++i) {
        const String red = sql.Strings(i);
        if (Trim(red).IsEmpty())
            continue;
        const String pocetak = TrimLeft(red);
        if (UpperCase(Copy(pocetak, 1, 6)) == String("SELECT") && Pos("FIRST_ROWS", UpperCase(red)) == 0)
            sql.SetStrings(i, Copy(pocetak, 1, 6) + " /*+ FIRST_ROWS */" + Copy(pocetak, 7, pocetak.Length()));
        return;
    }
}

void TPretragaZaIzborForm::PretraziPogled(TOCIQuery *upit, const char *pogled, int kolona, TDataSource *izvor)
{
    TCursorGuard hourglass(crHourGlass);
    upit->Close();
    TStrings &sql = upit->SQL();
    // Written anew for each search, or the conditions of the last one would pile up.
    sql.Clear();
    sql.Add("select O.*");
    sql.Add(String("from ") + pogled + " O");
    // Always true, so that conditions can be appended in one form, whether none, one or several
    // follow.
    sql.Add("where 1 = 1");
    ZaPrvePrikazane(upit);
    DodajUslove(upit, Poredak(kolona, "O."));
    try {
        upit->Open();
    } catch (const Exception &e) {
        // Logged with the query's name and raised again. ZavrsiPretragu is then not reached, so
        // the marked title and kolona_ stay those of the last search that succeeded.
        ZapisiGreskuULog(OpisIzbora().JedinicaLoga, "PretraziTabelu", e.Message, upit->Name());
        throw;
    }
    ZavrsiPretragu(kolona, true, izvor);
}

void TPretragaZaIzborForm::ZavrsiPretragu(int kolona, bool bijeliNaslov, TDataSource *izvor)
{
    // The old title is reset before the new one is marked: when both are the same column, the
    // other order would wipe out the mark.
    DBGrid1->Columns()->Items(kolona_)->Title()->SetColor(clBtnFace);
    if (bijeliNaslov)
        DBGrid1->Columns()->Items(kolona)->Title()->SetColor(clWhite);
    kolona_ = kolona;
    sortiraj_ = false;
    Prikazi(izvor);
}

// Takes the place of any OnDataChange the source had. The handler holds this window, so the source
// must not report changes after the window is gone. While the search part is open its boxes belong
// to the operator, and moving through the rows leaves them alone.
void TPretragaZaIzborForm::PratiTekuciRed(TDataSource *izvor)
{
    izvor->OnDataChange = [this, izvor](TObject *, TField *) {
        if (PretragaSkrivena())
            prikaziKljucReda(izvor->DataSet());
    };
}

void TPretragaZaIzborForm::prikaziKljucReda(TDataSet *red)
{
    if (!opis_.KljucReda)
        return;
    const bool imaRed = red && red->Active() && !red->IsEmpty();
    // Keys go to boxes by position: KljucReda to box 0, the first of DaljiKljuceviReda to box 1,
    // and so on. The description must therefore list its key fields first, in that order. Without
    // a row the boxes are emptied.
    const auto prikazi = [&](size_t box, const char *field) {
        polja_[box]->SetText(imaRed ? red->FieldByName(field)->AsString() : String());
    };
    prikazi(0, opis_.KljucReda);
    for (size_t i = 0; i < opis_.DaljiKljuceviReda.size(); ++i)
        prikazi(i + 1, opis_.DaljiKljuceviReda[i]);
}

void TPretragaZaIzborForm::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (!Shift.Contains(ssCtrl))
        return;
    TSpeedButton *button = Key == VK_UP ? spbtnSakrijSearch : Key == VK_DOWN ? spbtnPrikaziSearch : nullptr;
    // The visible button tells which way the panel can go; when it is already there, the key
    // passes on to the focused control.
    if (!button || !button->Visible())
        return;
    button->Click();
    // Marks the key as used, so the focused box or grid does not act on it too.
    Key = 0;
}

void TPretragaZaIzborForm::DBGrid1TitleClick(TColumn *Column)
{
    sortiraj_ = true;
    // One direction serves all columns. "Traži" leaves it ascending, so the first title click
    // after it sorts descending and the next ascending, even on another column.
    uzlazno_ = !uzlazno_;
    PretraziTabelu(Column->Index());
}

void TPretragaZaIzborForm::DBGrid1Enter(TObject *)
{
    bitbtnTrazi->SetDefault(false);
    btnOK->SetDefault(true);
}

void TPretragaZaIzborForm::DBGrid1Exit(TObject *)
{
    btnOK->SetDefault(false);
    bitbtnTrazi->SetDefault(true);
}

void TPretragaZaIzborForm::bitbtnTraziClick(TObject *)
{
    // A new search starts over from column 0 in ascending order, whatever titles were clicked
    // before.
    sortiraj_ = false;
    uzlazno_ = true;
    PretraziTabelu(0);
}

void TPretragaZaIzborForm::bitbtnObrisiClick(TObject *) { IsprazniPolja(); }

void TPretragaZaIzborForm::bitbtnPonistiClick(TObject *)
{
    IsprazniPolja();
    // Takes the result off the grid; the query itself is not closed here.
    Prikazi(nullptr);
}

void TPretragaZaIzborForm::spbtnSakrijSearchClick(TObject *)
{
    pnlSearch->SetHeight(opis_.VisinaSkrivenePretrage);
    // Locking comes before the boxes are filled below, so the key shown in them is not read as a
    // criterion.
    for (size_t i = 0; i < polja_.size(); ++i)
        if (opis_.Polja[i].SamoZaCitanjeSkriveno)
            polja_[i]->SetReadOnly(true);
    spbtnSakrijSearch->SetVisible(false);
    spbtnPrikaziSearch->SetVisible(true);
    // Filled at once, because the handler from PratiTekuciRed writes the boxes only at the next
    // data change.
    prikaziKljucReda(Prikazano());
}

void TPretragaZaIzborForm::spbtnPrikaziSearchClick(TObject *)
{
    pnlSearch->SetHeight(opis_.VisinaPretrage);
    for (size_t i = 0; i < polja_.size(); ++i)
        if (opis_.Polja[i].SamoZaCitanjeSkriveno) {
            // The row's key is cleared as the box is unlocked; otherwise the next search would
            // take it for a typed criterion. Boxes that were not locked keep their text.
            polja_[i]->SetText("");
            polja_[i]->SetReadOnly(false);
        }
    spbtnPrikaziSearch->SetVisible(false);
    spbtnSakrijSearch->SetVisible(true);
}
