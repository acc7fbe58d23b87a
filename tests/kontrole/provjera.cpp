// The check of one window against its rows, at the keyboard as a clerk works: the window opened
// through the main menu; the data set of a row's control brought into insert (F6) or edit (F5)
// by the keys of the navigator that shows it, and back to browsing (F7); the control reached by
// Tab from the one before it in the window's tab order, then typed into (Space in a check box,
// arrows in a list or a group of options); its field read as a save reads it. Each row is tried
// from a fresh insert or edit, so that no row sees what another typed; the keys are pressed in
// the table's order on the one window, each effect left as it is. A modal window that a key
// opens is noted and closed, message boxes are answered Cancel.
#include "kontrole.h"
#include "program.h"
#include "sacuvano.h"
#include "tipke.h"

#include "platform/core/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/dbui/db_navigator.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/misc.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/Main.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace kontrole {

namespace {

// --- what a control shows and stands for --------------------------------------------------------

struct TVeza {
    TDataSource *Izvor = nullptr;
    TField *Polje = nullptr;
};

template <typename K>
bool vezaAko(TControl *c, TVeza &v)
{
    auto *k = dynamic_cast<K *>(c);
    if (!k)
        return false;
    v.Izvor = k->DataSource();
    if constexpr (std::is_same_v<K, TDBDateEdit>)
        v.Polje = k->GetField();
    else if constexpr (std::is_same_v<K, TDBGrid>)
        v.Polje = k->SelectedField();
    else
        v.Polje = k->Field();
    return true;
}

// The data source the control shows and its field in the current row; a control bound to no
// field names them in its row.
TVeza veza(TCustomForm *forma, TControl *c, const char *izvor, const char *polje)
{
    TVeza v;
    if (c)
        vezaAko<TDBEdit>(c, v) || vezaAko<TDBDateEdit>(c, v) || vezaAko<TDBMemo>(c, v) || vezaAko<TDBCheckBox>(c, v) ||
            vezaAko<TDBRadioGroup>(c, v) || vezaAko<TDBComboBox>(c, v) || vezaAko<TDBLookupComboBox>(c, v) ||
            vezaAko<TDBListBox>(c, v) || vezaAko<TDBLookupListBox>(c, v) || vezaAko<TDBGrid>(c, v);
    if (*izvor)
        v.Izvor = dynamic_cast<TDataSource *>(forma->FindComponent(izvor));
    if (*polje)
        v.Polje = v.Izvor && v.Izvor->DataSet() ? v.Izvor->DataSet()->FindField(polje) : nullptr;
    return v;
}

String vrijednost(TField *f)
{
    if (!f)
        return String();
    return f->IsNull() ? String("<null>") : f->AsString();
}

// The picture (a mark) of each node of the tree, in order.
std::vector<int> slikeCvorova(TTreeView *t)
{
    std::vector<int> slike;
    for (TTreeNode *n = t ? t->Items()->GetFirstNode() : nullptr; n; n = n->GetNext())
        slike.push_back(n->ImageIndex());
    return slike;
}

// How many nodes of the tree show each picture.
String slike(TTreeView *t)
{
    std::map<int, int> broj;
    for (const int slika : slikeCvorova(t))
        ++broj[slika];
    String opis;
    for (const auto &[slika, cvorova] : broj)
        opis += " " + IntToStr(slika) + ":" + IntToStr(cvorova);
    return opis;
}

// The items chosen in a list, by their places: all that are selected where several may be.
String izabrani(TCustomListBox *l)
{
    String izabrani;
    for (int i = 0; i < l->Items()->Count(); ++i)
        if (l->MultiSelect() ? l->Selected(i) : i == l->ItemIndex())
            izabrani += (izabrani.IsEmpty() ? "" : ",") + IntToStr(i);
    return izabrani;
}

// What the clerk sees in the control.
String prikaz(TControl *c)
{
    if (auto *k = dynamic_cast<TCheckBox *>(c))
        return IntToStr(int(k->State()));
    if (auto *g = dynamic_cast<TRadioGroup *>(c))
        return IntToStr(g->ItemIndex());
    if (auto *r = dynamic_cast<TRadioButton *>(c))
        return IntToStr(int(r->Checked()));
    if (auto *l = dynamic_cast<TComboBox *>(c))
        return IntToStr(l->ItemIndex()) + ":" + l->Text();
    // a list its entries, the chosen ones marked
    if (auto *l = dynamic_cast<TCustomListBox *>(c)) {
        String stavke = izabrani(l) + ":";
        for (int i = 0; i < l->Items()->Count(); ++i)
            stavke += (l->Selected(i) ? "*" : "") + l->Items()->Strings(i) + "|";
        return stavke;
    }
    // a tree its selected node (its place, text and picture), and how many nodes show each picture
    if (auto *t = dynamic_cast<TTreeView *>(c)) {
        const TTreeNode *n = t->Selected();
        const String izabran =
            n ? IntToStr(n->AbsoluteIndex()) + ". " + n->Text() + " (" + IntToStr(n->ImageIndex()) + ")" : "";
        return izabran + "; " + IntToStr(t->Items()->Count()) + " nodes;" + slike(t);
    }
    // a status line its one text (a preview's page)
    if (auto *s = dynamic_cast<TStatusBar *>(c); s && s->SimplePanel())
        return s->SimpleText();
    // a grid its current cell, with what its cell editor holds where the row takes it
    if (auto *g = dynamic_cast<TDBGrid *>(c)) {
        TDataSet *d = g->DataSource() ? g->DataSource()->DataSet() : nullptr;
        if (d && (d->State() == dsInsert || d->State() == dsEdit))
            g->UpdateData();
        else if (g->EditorMode())
            return "a cell editor";
        return g->SelectedField() ? g->SelectedField()->AsString() : String();
    }
    return c->Text();
}

std::string ime(TControl *c)
{
    if (!c)
        return "nothing";
    return c->Name().IsEmpty() ? "a " + c->ClassName().toUtf8() : c->Name().toUtf8();
}

// "field=A,B": the field and the values it is given in turn (an empty one clears it).
struct TUvjet {
    std::string Polje;
    std::vector<std::string> Vrijednosti{""};
    bool Postoji() const { return !Polje.empty(); }
};

TUvjet procitajUvjet(const std::string &uvjet)
{
    TUvjet u;
    const size_t jednako = uvjet.find('=');
    if (jednako == std::string::npos)
        return u;
    u.Polje = uvjet.substr(0, jednako);
    u.Vrijednosti.clear();
    std::istringstream lista(uvjet.substr(jednako + 1) + ",");
    for (std::string v; std::getline(lista, v, ',');)
        u.Vrijednosti.push_back(v);
    return u;
}

// Whether the control shows once its page is shown: it and every parent are visible.
bool seVidi(TControl *c)
{
    for (; c; c = c->Parent())
        if (!c->Visible() && !dynamic_cast<TTabSheet *>(c))
            return false;
    return true;
}

// The text typed into the form's control, then Tab.
void Upisi(TCustomForm *forma, const TUpisTeksta &upis)
{
    auto *c = dynamic_cast<TWinControl *>(forma->FindComponent(upis.Ime));
    if (!c || !c->CanFocus()) {
        ADD_FAILURE() << forma->ClassName() << " has no control " << upis.Ime << " to type into";
        return;
    }
    c->SetFocus();
    testkit::pump(0);
    testkit::typeText(upis.Tekst);
    Pritisni("Tab");
    testkit::pump(0);
}

// The window's first navigator, whose data set is the window's own.
TFSDBNavigator *prviNavigator(TCustomForm *forma)
{
    for (int i = 0; i < forma->ComponentCount(); ++i)
        if (auto *n = dynamic_cast<TFSDBNavigator *>(forma->Components(i)))
            return n;
    return nullptr;
}

// The data source of the window's first navigator (the system's own, else the platform's).
TDataSource *prviIzvor(TCustomForm *forma)
{
    if (TFSDBNavigator *n = prviNavigator(forma))
        return n->DataSource();
    for (int i = 0; i < forma->ComponentCount(); ++i)
        if (auto *n = dynamic_cast<TDBNavigator *>(forma->Components(i)))
            return n->DataSource();
    return nullptr;
}

// The window moved to the row "field=value" of its first navigator's data set.
void naRed(TCustomForm *forma, const char *red)
{
    if (!*red)
        return;
    const TUvjet uvjet = procitajUvjet(red);
    TDataSource *izvor = prviIzvor(forma);
    TDataSet *d = izvor ? izvor->DataSet() : nullptr;
    ASSERT_TRUE(d && d->Locate(String(uvjet.Polje), String(uvjet.Vrijednosti.front()), {}))
        << forma->ClassName() << " has no row " << red;
}

// The modal windows that open while the window is checked: each noted by its class and closed,
// but the windows under test (and the one awaited, which its own step takes).
class TCuvar {
public:
    TCuvar()
    {
        timer_.SetInterval(10);
        timer_.OnTimer = [this](TObject *) {
            TCustomForm *f = Screen->ActiveForm();
            if (odgovara_ || !f || !f->Modal() || f->ModalResult() != mrNone || UTestu.count(f) ||
                f->ClassName() == String(Ceka.c_str()))
                return;
            if (Odgovor && !Odgovoreno && f->ClassName() == String(Odgovor->Klasa)) {
                Odgovoreno = true;
                odgovara_ = true;
                odgovori(f, *Odgovor);
                odgovara_ = false;
                return;
            }
            Otvoreni.insert(f->ClassName().toUtf8());
            f->SetModalResult(mrCancel);
        };
        timer_.SetEnabled(true);
    }
    ~TCuvar() { timer_.SetEnabled(false); }

    std::set<TCustomForm *> UTestu;
    std::string Ceka;
    std::set<std::string> Otvoreni;
    // The modal window answered as the clerk answers it, once, while a way into a state is taken.
    const TOdgovor *Odgovor = nullptr;
    // The message boxes asked, and answered, meanwhile.
    const testkit::DialogScript *Poruke = nullptr;
    bool Odgovoreno = false;

    std::string OpisOtvorenih() const
    {
        std::string opis;
        for (const std::string &o : Otvoreni)
            opis += " " + o;
        return opis.empty() ? " (none opened)" : " (opened:" + opis + ")";
    }

private:
    static void odgovori(TCustomForm *f, const TOdgovor &odgovor)
    {
        for (const TUpisTeksta &u : odgovor.Upis)
            Upisi(f, u);
        Pritisni(odgovor.Tipke);
        if (*odgovor.Dugme) {
            if (auto *dugme = dynamic_cast<TControl *>(f->FindComponent(odgovor.Dugme)))
                testkit::click(dugme);
            else
                ADD_FAILURE() << f->ClassName() << " has no button " << odgovor.Dugme;
        }
    }

    TTimer timer_{nullptr};
    bool odgovara_ = false;  // the answer's own keys open and close nothing of the guard's
};

const char *imeStanja(TStanja s)
{
    switch (s) {
    case Pregled: return "browsing";
    case Unos: return "inserting";
    case Izmjena: return "editing";
    case Odjava: return "deregistering";
    default: return "?";
    }
}

// --- the check ----------------------------------------------------------------------------------

class TProvjeraProzora {
public:
    TProvjeraProzora(const TProzor &prozor, TCustomForm *forma, TCuvar &cuvar)
        : prozor_(prozor), forma_(forma), cuvar_(cuvar)
    {
    }

    void Sve()
    {
        for (const char *ime : prozor_.Bez)
            if (auto *c = dynamic_cast<TControl *>(forma_->FindComponent(ime)); c && seVidi(c))
                ADD_FAILURE() << forma_->ClassName() << " shows " << ime << ", which its description does not give it";
        naRed(forma_, prozor_.Red);
        if (::testing::Test::HasFatalFailure())
            return;
        for (const TKontrola &red : prozor_.Kontrole)
            provjeriKontrolu(red);
        for (const TTipka &t : prozor_.Tipke)
            provjeriTipku(t);
        odustani();
    }

    // A saved row of every data source the clerk edits here, put into edit by its navigator or
    // by the window's own way; the sources one way serves all are tried together.
    void Sacuvano()
    {
        sacuvan_ = true;
        naRed(forma_, *prozor_.Sacuvan.Red ? prozor_.Sacuvan.Red : prozor_.Red);
        if (::testing::Test::HasFatalFailure())
            return;
        std::vector<TIzmjena> izmjene;
        for (const TKontrola &red : prozor_.Kontrole) {
            if (!Izmjenjiv(prozor_, red))
                continue;
            auto *c = dynamic_cast<TControl *>(forma_->FindComponent(red.Ime));
            TDataSource *izvor = c ? veza(forma_, c, red.Izvor, red.Polje).Izvor : nullptr;
            if (!izvor || !probaSe(izvor, Izmjena))
                continue;
            const TUlaz *u = ulaz(izvor, Izmjena);
            const auto ista = std::find_if(izmjene.begin(), izmjene.end(), [&](const TIzmjena &i) {
                return (u && !*u->Izvor) ? i.Ulaz == u : i.Izvori.front() == izvor;
            });
            if (ista == izmjene.end())
                izmjene.push_back({u, {izvor}, &red});
            else if (std::find(ista->Izvori.begin(), ista->Izvori.end(), izvor) == ista->Izvori.end())
                ista->Izvori.push_back(izvor);
        }
        if (izmjene.empty()) {
            GTEST_SKIP() << "the rows the clerk edits on " << forma_->ClassName() << " stand for no stored row";
        }
        for (const TIzmjena &i : izmjene)
            sacuvanRed(i);
        odustani();
    }

private:
    TControl *nadji(const char *ime)
    {
        auto *c = dynamic_cast<TControl *>(forma_->FindComponent(ime));
        if (!c)
            ADD_FAILURE() << forma_->ClassName() << " has no control " << ime;
        return c;
    }

    // The control clicked where it shows; "strip:caption" the tab of that caption of a tab strip or
    // a page control.
    void klikni(const char *klik)
    {
        const std::string ime(klik);
        const size_t dvotacka = ime.find(':');
        TControl *k = ime.empty() ? nullptr : nadji(ime.substr(0, dvotacka).c_str());
        if (!k || !k->Showing())
            return;
        if (dvotacka == std::string::npos) {
            testkit::click(k);
            return;
        }
        const String kartica(ime.substr(dvotacka + 1));
        int i = -1;
        if (auto *traka = dynamic_cast<TTabControl *>(k))
            i = traka->Tabs()->IndexOf(kartica);
        else if (auto *stranice = dynamic_cast<TPageControl *>(k))
            for (int p = 0; p < stranice->PageCount(); ++p)
                if (stranice->Pages(p)->Caption() == kartica)
                    i = p;
        if (i < 0)
            ADD_FAILURE() << forma_->ClassName() << " has no tab " << klik;
        else
            testkit::clickTab(static_cast<TWinControl *>(k), i);
    }

    TFSDBNavigator *navigator(TDataSource *izvor)
    {
        for (int i = 0; i < forma_->ComponentCount(); ++i)
            if (auto *n = dynamic_cast<TFSDBNavigator *>(forma_->Components(i)); n && n->DataSource() == izvor)
                return n;
        return nullptr;
    }

    // The platform's plain navigator of the source, where the window has no navigator of its own.
    TDBNavigator *obicniNavigator(TDataSource *izvor)
    {
        for (int i = 0; i < forma_->ComponentCount(); ++i)
            if (auto *n = dynamic_cast<TDBNavigator *>(forma_->Components(i)); n && n->DataSource() == izvor)
                return n;
        return nullptr;
    }

    // The main window's navigator keys act on the navigator whose Tag the modifier names: none 0,
    // Shift 1, Ctrl 2, Alt 3.
    static TPritisak kljucNavigatora(WORD kod, TFSDBNavigator *n)
    {
        static const TShiftState uz[] = {{}, TShiftState{ssShift}, TShiftState{ssCtrl}, TShiftState{ssAlt}};
        return {kod, n->Tag >= 0 && n->Tag <= 3 ? uz[n->Tag] : TShiftState{}};
    }

    // The window the keys go to; a window closed before leaves the frame active, as the window
    // manager does.
    void aktiviraj()
    {
        if (forma_->FormStyle() == fsMDIChild && Screen->ActiveForm() != GlavnaApForm && Screen->ActiveForm() != forma_)
            GlavnaApForm->BringToFront();
        if (AktivniProzor() != forma_)
            forma_->BringToFront();
        testkit::pump(0);
    }

    // Every data set of the window back to browsing, with F7 where its navigator offers Cancel;
    // then the focus rests on the navigator, as after a click of its button, so that a box left
    // later runs no exit step of its own in the next row's state.
    void odustani()
    {
        aktiviraj();
        for (int i = 0; i < forma_->ComponentCount(); ++i) {
            auto *izvor = dynamic_cast<TDataSource *>(forma_->Components(i));
            TDataSet *d = izvor ? izvor->DataSet() : nullptr;
            if (!d || !d->Active() || d->State() == dsBrowse)
                continue;
            if (TFSDBNavigator *n = navigator(izvor))
                Pritisni(kljucNavigatora(VK_F7, n));
            else if (TDBNavigator *obicni = obicniNavigator(izvor))
                Application->SafeCall(obicni, [&] { obicni->BtnClick(nbCancel); });
            if (d->State() != dsBrowse)
                d->Cancel();
        }
        if (TFSDBNavigator *n = prviNavigator(forma_); n && n->CanFocus()) {
            n->SetFocus();
            testkit::pump(0);
        }
    }

    // The window's own ways into states: the saved-row check's where it has its own.
    const std::vector<TUlaz> &ulazi() const
    {
        return sacuvan_ && !prozor_.Sacuvan.Ulazi.empty() ? prozor_.Sacuvan.Ulazi : prozor_.Ulazi;
    }

    // The window's own way into the state for the source's rows; null where its navigator's
    // keys serve.
    const TUlaz *ulaz(TDataSource *izvor, TStanja stanje) const
    {
        const TUlaz *zaSve = nullptr;
        for (const TUlaz &u : ulazi())
            if (u.Stanje == stanje && !*u.Izvor)
                zaSve = &u;
            else if (u.Stanje == stanje && izvor && izvor->Name() == String(u.Izvor))
                return &u;
        return zaSve;
    }

    // Whether the source's rows are tried in the state: a source the window's own ways serve
    // only in the states they lead into (Odjava only so), any other by its navigator's keys.
    bool probaSe(TDataSource *izvor, TStanja stanje) const
    {
        if (stanje == Pregled || ulaz(izvor, stanje))
            return true;
        if (stanje == Odjava)
            return false;
        for (const TUlaz &u : ulazi())
            if (!*u.Izvor || (izvor && izvor->Name() == String(u.Izvor)))
                return false;
        return true;
    }

    // Whether the source's data set can be brought into the state at all (by the row's own start
    // too): a row read-only there whose data set cannot be (no button for it, no row to edit) is
    // read-only by itself.
    bool imaPut(TDataSource *izvor, TStanja stanje, const char *zapocni)
    {
        if (stanje == Pregled || ulaz(izvor, stanje) || *zapocni)
            return true;
        TFSDBNavigator *n = stanje == Odjava ? nullptr : navigator(izvor);
        TDataSet *d = izvor ? izvor->DataSet() : nullptr;
        if (stanje == Izmjena && d && d->Active() && d->IsEmpty())
            return false;
        return n && n->VisibleButtons().Contains(stanje == Unos ? nbInsert : nbEdit);
    }

    // The way taken: its keys, its modal window answered, its text typed; then the data set it
    // serves must be in the state.
    bool udji(const TUlaz &u, TStanja stanje)
    {
        aktiviraj();
        TDataSource *izvor = *u.Izvor ? dynamic_cast<TDataSource *>(forma_->FindComponent(u.Izvor)) : prviIzvor(forma_);
        cuvar_.Odgovor = *u.Odgovor.Klasa ? &u.Odgovor : nullptr;
        cuvar_.Odgovoreno = false;
        // a way without keys of its own takes the navigator's, then types its text
        if (!*u.Tipke && !naNavigatoru(izvor, stanje))
            return false;
        Pritisni(u.Tipke);
        testkit::pump(0);
        cuvar_.Odgovor = nullptr;
        if (*u.Odgovor.Klasa && !cuvar_.Odgovoreno)
            ADD_FAILURE() << u.Tipke << " opened no " << u.Odgovor.Klasa << cuvar_.OpisOtvorenih();
        for (const TUpisTeksta &p : u.Upis)
            Upisi(forma_, p);
        TDataSet *d = izvor ? izvor->DataSet() : nullptr;
        if (!d || d->State() != (stanje == Unos ? dsInsert : dsEdit)) {
            ADD_FAILURE() << u.Tipke << " did not bring " << (izvor ? izvor->Name().toUtf8() : std::string(u.Izvor))
                          << " into " << imeStanja(stanje);
            return false;
        }
        return true;
    }

    // The source's data set in the state, by the window's own way, the row's own start (its keys,
    // or the button of that name clicked) or its navigator's keys; `put` pressed first, the data
    // sets browsing.
    bool uStanje(TDataSource *izvor, TStanja stanje, const char *put = "", const char *zapocni = "")
    {
        odustani();
        if (*put)
            Pritisni(put);
        if (stanje == Pregled)
            return true;
        if (const TUlaz *u = ulaz(izvor, stanje))
            return udji(*u, stanje);
        return naNavigatoru(izvor, stanje, zapocni);
    }

    // The source's data set in the state by the row's own start, or by its navigator: the main
    // window's keys, or a click of the platform's plain navigator.
    bool naNavigatoru(TDataSource *izvor, TStanja stanje, const char *zapocni = "")
    {
        TDataSet *d = izvor ? izvor->DataSet() : nullptr;
        TFSDBNavigator *n = navigator(izvor);
        TDBNavigator *obicni = n ? nullptr : obicniNavigator(izvor);
        if (!d || !d->Active() || (!n && !obicni && !*zapocni)) {
            ADD_FAILURE() << "no open data set with a navigator to bring into " << imeStanja(stanje);
            return false;
        }
        // The main window's keys serve only the system's own navigator; the plain one is clicked.
        const char *kljuc = *zapocni ? zapocni : stanje == Unos ? "F6" : "F5";
        if (auto *dugme = *zapocni ? dynamic_cast<TControl *>(forma_->FindComponent(zapocni)) : nullptr)
            testkit::click(dugme);
        else if (*zapocni)
            Pritisni(zapocni);
        else if (n)
            Pritisni(kljucNavigatora(stanje == Unos ? VK_F6 : VK_F5, n));
        else
            Application->SafeCall(obicni, [&] { obicni->BtnClick(stanje == Unos ? nbInsert : nbEdit); });
        if (d->State() != (stanje == Unos ? dsInsert : dsEdit)) {
            ADD_FAILURE() << kljuc << " did not bring " << izvor->Name() << " into " << imeStanja(stanje);
            return false;
        }
        return true;
    }

    // The condition's field given the value (an empty one clears it).
    static bool postavi(TDataSource *izvor, const TUvjet &uvjet, const std::string &vrijednost)
    {
        if (!uvjet.Postoji())
            return true;
        TDataSet *d = izvor ? izvor->DataSet() : nullptr;
        TField *f = d && (d->State() == dsInsert || d->State() == dsEdit) ? d->FindField(String(uvjet.Polje)) : nullptr;
        if (!f) {
            ADD_FAILURE() << "no field " << uvjet.Polje << " of a row in insert or edit for the condition";
            return false;
        }
        if (vrijednost.empty())
            f->Clear();
        else
            f->SetAsString(String(vrijednost));
        return true;
    }

    // Option buttons of one parent are one stop of the tab order, which lands on the chosen one.
    static bool jednaGrupa(TWinControl *a, TWinControl *b)
    {
        return dynamic_cast<TRadioButton *>(a) && dynamic_cast<TRadioButton *>(b) && a->Parent() == b->Parent();
    }

    // Whether Tab from the control before it in the tab order lands on it; where it went.
    bool tabDo(TWinControl *c, std::string &put)
    {
        TWinControl *prije = forma_->FindNextControl(c, false, true, false);
        if (!prije || prije == c || !prije->CanFocus())
            return false;
        prije->SetFocus();
        testkit::pump(0);
        Pritisni(TPritisak{VK_TAB, {}});
        TWinControl *sada = Screen->ActiveControl();
        put = " (Tab from " + ime(prije) + " went to " + ime(sada) + ")";
        return sada == c || jednaGrupa(sada, c);
    }

    // What the clerk types into an edit: the row's text, else a date or a digit other than the
    // box shows.
    static std::string upis(TControl *c, const TKontrola &red)
    {
        if (*red.Upis)
            return red.Upis;
        if (dynamic_cast<TCustomDateEdit *>(c))
            return c->Text() == String("01.02.2003") ? "02022003" : "01022003";
        return c->Text() == String("7") ? "8" : "7";
    }

    // The clerk's keys for the control; whether what it shows changed.
    static bool promijeni(TControl *c, const TKontrola &red)
    {
        const String prije = prikaz(c);
        const auto promijenjeno = [&] {
            testkit::pump(0);
            return prikaz(c) != prije;
        };
        if (dynamic_cast<TCheckBox *>(c)) {
            Pritisni("Space");
            return promijenjeno();
        }
        if (auto *lista = dynamic_cast<TCustomListBox *>(c); lista && lista->MultiSelect()) {
            // where several are selectable, Home the first and Shift+Down the next one with it
            Pritisni("Home Shift+Down");
            return promijenjeno();
        }
        if (auto *stablo = dynamic_cast<TTreeView *>(c); stablo && stablo->Images()) {
            // a tree of marks: a click on the node in its middle marks it, a picture changes, not
            // the selection only
            const String oznake = slike(stablo);
            for (const unsigned poruka : {WM_LBUTTONDOWN, WM_LBUTTONUP})
                testkit::mouse(c, poruka, c->Width() / 2, c->Height() / 2);
            testkit::pump(0);
            return slike(stablo) != oznake;
        }
        const bool grupa = dynamic_cast<TRadioGroup *>(c) || dynamic_cast<TRadioButton *>(c);
        if (grupa || dynamic_cast<TComboBox *>(c) || dynamic_cast<TCustomListBox *>(c) ||
            dynamic_cast<TTreeView *>(c)) {
            // an arrow chooses another entry; Space selects in a group (in a drop-down list it
            // would open the popup and leave it open)
            std::vector<const char *> tipke = {"Down", "Up", "Right", "Left"};
            if (grupa)
                tipke.push_back("Space");
            for (const char *tipka : tipke) {
                Pritisni(tipka);
                if (promijenjeno())
                    return true;
            }
            return false;
        }
        testkit::typeText(upis(c, red));
        return promijenjeno();
    }

    // The controls' pending values moved into the fields, as a save moves them. A window that
    // checks the row whenever its controls are written into it refuses the unfinished row there
    // (silently, once the controls' values are in the fields), as it refuses its save.
    static void upisiUPolja(TDataSource *izvor)
    {
        TDataSet *d = izvor ? izvor->DataSet() : nullptr;
        if (d && (d->State() == dsInsert || d->State() == dsEdit)) {
            try {
                d->UpdateRecord();
            } catch (const EAbort &) {
            }
        }
    }

    void provjeriKontrolu(const TKontrola &red)
    {
        SCOPED_TRACE(forma_->ClassName().toUtf8() + " " + red.Ime + " \"" + red.Naslov + "\"" +
                     (*red.Razlog ? std::string(" (") + red.Razlog + ")" : std::string()));
        TControl *c = nadji(red.Ime);
        if (!c)
            return;
        naRed(forma_, red.Red);
        if (::testing::Test::HasFatalFailure())
            return;
        const TVeza pocetna = veza(forma_, c, red.Izvor, red.Polje);
        if (!pocetna.Izvor) {
            if (*red.Izvor) {
                ADD_FAILURE() << "no data source " << red.Izvor;
                return;
            }
            // A box bound to nothing (a search's): tried as the window stands, by what it shows.
            uStanje(nullptr, Pregled, red.Put);
            probaj(c, red, Pregled);
            odustani();
            return;
        }
        const TUvjet uvjet = procitajUvjet(red.Uvjet);
        for (TStanja stanje : {Pregled, Unos, Izmjena, Odjava}) {
            if (!(prozor_.Stanja & red.Stanja & stanje) || !probaSe(pocetna.Izvor, stanje))
                continue;
            odustani();
            // a box that only shows, over a data set no key brings into the state, is not tried there
            if (!(red.Mijenja & stanje) && !imaPut(pocetna.Izvor, stanje, red.Zapocni))
                continue;
            // A row's field takes no value while browsing: there every control only shows.
            const TUvjet bezUvjeta;
            const TUvjet &u = stanje == Pregled ? bezUvjeta : uvjet;
            for (const std::string &v : u.Vrijednosti) {
                SCOPED_TRACE(std::string(imeStanja(stanje)) + (u.Postoji() ? ", " + u.Polje + " = '" + v + "'" : ""));
                if (!uStanje(pocetna.Izvor, stanje, red.Put, red.Zapocni))
                    continue;
                if (stanje == Unos && red.Novi && &v == &u.Vrijednosti.front()) {
                    EXPECT_EQ(vrijednost(veza(forma_, c, red.Izvor, red.Polje).Polje), String(red.Novi))
                        << "a new row's value";
                }
                if (postavi(pocetna.Izvor, u, v))
                    probaj(c, red, stanje);
            }
        }
        odustani();
    }

    // The field is read afresh before and after the keys: leaving a box may reopen its data set.
    void probaj(TControl *c, const TKontrola &red, TStanja stanje)
    {
        const bool mijenja = (red.Mijenja & stanje) != 0;
        const bool klikom = (red.Klikom & stanje) != 0;
        auto *w = dynamic_cast<TWinControl *>(c);
        klikni(red.Klik);
        std::string put;
        // Tab never lands on a control out of the tab order (an option button's group is one
        // stop), nor on one that cannot take the focus; it is not tried there, as leaving the box
        // before could run that box's own step (a new row saved when its last amount is left).
        const bool uRedu = w && (w->TabStop() || dynamic_cast<TRadioButton *>(w)) && w->CanFocus();
        const bool tabom = uRedu && tabDo(w, put);
        if (mijenja && !tabom && !klikom)
            ADD_FAILURE() << "Tab does not reach it" << put;
        if (!mijenja && red.VanTaba && tabom)
            ADD_FAILURE() << "Tab reaches it while it is read-only" << put;
        if (klikom && tabom)
            ADD_FAILURE() << "Tab reaches it, where the clerk clicks it" << put;
        if (!tabom) {
            if (!w || !w->CanFocus()) {
                if (mijenja)
                    ADD_FAILURE() << "it cannot take the focus";
                return;
            }
            w->SetFocus();  // as the clerk clicks it
            testkit::pump(0);
        }
        const String prije = vrijednost(veza(forma_, c, red.Izvor, red.Polje).Polje);
        const String prikazPrije = prikaz(c);
        const bool promijenjen = promijeni(c, red);
        const TVeza v = veza(forma_, c, red.Izvor, red.Polje);
        upisiUPolja(v.Izvor);
        const String poslije = vrijednost(v.Polje);
        const bool imaPolje = v.Izvor != nullptr;
        if (mijenja) {
            EXPECT_TRUE(promijenjen) << "the keys do not change what it shows (" << prikazPrije << ")";
            if (red.Prikaz) {
                // a list by the places of the items chosen
                auto *lista = dynamic_cast<TCustomListBox *>(c);
                EXPECT_EQ(lista ? izabrani(lista) : prikaz(c), String(red.Prikaz))
                    << "what it shows after " << upis(c, red);
            }
            if (imaPolje) {
                EXPECT_NE(poslije, prije) << "its field keeps " << prije;
            }
        } else {
            EXPECT_EQ(prikaz(c), prikazPrije) << "the keys change what it shows while it is read-only";
            EXPECT_EQ(poslije, prije) << "its field changes while it is read-only";
        }
    }

    // --- a saved row kept -----------------------------------------------------------------------

    // One edit: the way into it (none: the navigator's keys), the data sources it brings into
    // edit, and the first row that names them.
    struct TIzmjena {
        const TUlaz *Ulaz;
        std::vector<TDataSource *> Izvori;
        const TKontrola *Red;
    };

    // The rows the sources show put into edit, every control passed with Tab and the edit saved;
    // read back from the database before and after, each is the same but for what a save stamps
    // and what the window's rules compute afresh.
    void sacuvanRed(const TIzmjena &izmjena)
    {
        TDataSource *izvor = izmjena.Izvori.front();
        const TKontrola &red = *izmjena.Red;
        SCOPED_TRACE(forma_->ClassName().toUtf8() + ": a saved row of " + izvor->Name().toUtf8() + ", by " + red.Ime);
        naRed(forma_, red.Red);
        odustani();
        Pritisni(red.Put);
        TDataSet *d = izvor->DataSet();
        if (!izmjena.Ulaz && (!d || !d->Active() || d->IsEmpty())) {
            ADD_FAILURE() << "no saved row to edit";
            return;
        }
        const size_t poruka = cuvar_.Poruke->requests().size();
        if (!uStanje(izvor, Izmjena, red.Put))
            return;
        // what the rows hold in the database while they are edited, nothing of the edit saved yet
        std::vector<std::pair<TSacuvaniRed, TKolone>> redovi;
        for (TDataSource *i : izmjena.Izvori)
            if (const TSacuvaniRed adresa = i->DataSet() ? SacuvaniRed(i->DataSet()) : TSacuvaniRed{}; adresa.Postoji())
                redovi.emplace_back(adresa, Procitaj(adresa));
        if (redovi.empty()) {
            ADD_FAILURE() << "the row has no address to read it back by";
            return;
        }
        prodjiTabom();
        snimi(izmjena);
        for (size_t i = poruka; i < cuvar_.Poruke->requests().size(); ++i)
            ADD_FAILURE() << "the window told: " << cuvar_.Poruke->requests()[i].text;
        for (TDataSource *i : izmjena.Izvori)
            if (TDataSet *skup = i->DataSet(); skup && !prozor_.Sacuvan.OstajeUUnosu) {
                EXPECT_TRUE(skup->State() != dsEdit && skup->State() != dsInsert)
                    << i->Name() << ": the row was not saved";
            }
        for (const auto &[adresa, prije] : redovi) {
            const TKolone poslije = Procitaj(adresa);
            for (const auto &[kolona, vrijednost] : prije) {
                if (Zig(kolona) || !izracun(kolona).IsEmpty())
                    continue;
                const auto sada = poslije.find(kolona);
                EXPECT_EQ(sada == poslije.end() ? std::string("nothing") : sada->second, vrijednost)
                    << adresa.Tabela << "." << kolona << " changed";
            }
        }
    }

    // The rule that computes the column afresh when a saved row is edited, where the window has one.
    String izracun(const std::string &kolona) const
    {
        for (const TIzracun &i : prozor_.Sacuvan.Izracuni)
            if (SameText(String(i.Kolona), String(kolona)))
                return i.Pravilo;
        return String();
    }

    // Tab from where the focus is through every control once, typing nothing, back to one passed
    // already. A grid keeps Tab for its cells and a memo may take it as text: the clerk goes on
    // from them as Ctrl+Tab does.
    void prodjiTabom()
    {
        aktiviraj();
        std::set<TWinControl *> prodjeni;
        for (int i = 0; i < 500; ++i) {
            TWinControl *c = Screen->ActiveControl();
            if (!c || !prodjeni.insert(c).second)
                return;
            auto *memo = dynamic_cast<TMemo *>(c);
            if (dynamic_cast<TDBGrid *>(c) || (memo && memo->WantTabs)) {
                TWinControl *dalje = forma_->FindNextControl(c, true, true, false);
                if (!dalje || !dalje->CanFocus())
                    return;
                dalje->SetFocus();
                testkit::pump(0);
                continue;
            }
            Pritisni("Tab");
            testkit::pump(0);
        }
    }

    // The edit saved as the window saves it: F8 of the navigator of the source (of the window,
    // for a way that serves every row), or a click of Post of the platform's plain one.
    void snimi(const TIzmjena &izmjena)
    {
        aktiviraj();
        TDataSource *izvor = izmjena.Izvori.front();
        TFSDBNavigator *n = izmjena.Ulaz && !*izmjena.Ulaz->Izvor ? prviNavigator(forma_) : navigator(izvor);
        if (n) {
            Pritisni(kljucNavigatora(VK_F8, n));
        } else if (TDBNavigator *obicni = obicniNavigator(izvor)) {
            Application->SafeCall(obicni, [&] { obicni->BtnClick(nbPost); });
        } else {
            ADD_FAILURE() << "no navigator and no way to save " << izvor->Name();
        }
        testkit::pump(0);
    }

    // A window shown that was not there before.
    static TCustomForm *noviProzor(const std::set<TCustomForm *> &prije)
    {
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (!prije.count(Screen->Forms(i)) && Screen->Forms(i)->Visible())
                return Screen->Forms(i);
        return nullptr;
    }

    void provjeriTipku(const TTipka &t)
    {
        SCOPED_TRACE(forma_->ClassName().toUtf8() + " " + t.Tipka + ": " + t.Opis +
                     (*t.Razlog ? std::string(" (") + t.Razlog + ")" : std::string()));
        TControl *fokus = *t.Fokus ? nadji(t.Fokus) : nullptr;
        if (*t.Fokus && !fokus)
            return;
        TDataSource *izvor = fokus ? veza(forma_, fokus, "", "").Izvor : nullptr;
        const TUvjet uvjet = procitajUvjet(t.Uvjet);
        if (!izvor)
            izvor = prviIzvor(forma_);
        TDataSet *skup = izvor ? izvor->DataSet() : nullptr;
        const int redova = skup && skup->Active() ? skup->RecordCount() : -1;
        if (!uStanje(izvor, t.U, t.Put) || !postavi(izvor, uvjet, uvjet.Vrijednosti.front()))
            return;
        aktiviraj();
        klikni(t.Klik);
        if (auto *w = dynamic_cast<TWinControl *>(fokus)) {
            if (!w->CanFocus()) {
                ADD_FAILURE() << t.Fokus << " cannot take the focus";
                return;
            }
            w->SetFocus();
            testkit::pump(0);
        }
        if (*t.Prije)
            Pritisni(t.Prije);
        const bool prozor = t.Ucinak == TUcinak::Dijalog || t.Ucinak == TUcinak::Prozor || t.Ucinak == TUcinak::Nista;
        // a text, a class or nothing in place of a control
        const bool bezCilja = prozor || t.Ucinak == TUcinak::Zatvoren || t.Ucinak == TUcinak::Odustano ||
                              t.Ucinak == TUcinak::Kopirano || t.Ucinak == TUcinak::Nekopirano ||
                              t.Ucinak == TUcinak::Pitanje;
        TControl *cilj = bezCilja ? nullptr : nadji(t.Cilj);
        auto *dugme = dynamic_cast<TSpeedButton *>(cilj);
        const bool dolje = dugme && dugme->Down();
        if (auto *kutija = dynamic_cast<TWinControl *>(cilj); t.Ucinak == TUcinak::Prazno && kutija) {
            // something to empty, typed in as the clerk types it where the box holds nothing (a
            // box whose text names a row, a currency's short code, may refuse a text that names
            // none), in the box the key is pressed in
            kutija->SetFocus();
            if (kutija->Text().IsEmpty())
                testkit::typeText("7");
            EXPECT_FALSE(kutija->Text().IsEmpty()) << t.Cilj << " takes no text";
        }
        const String tekst = cilj ? prikaz(cilj) : String();
        auto *stablo = dynamic_cast<TTreeView *>(cilj);
        const int cvorova = stablo ? stablo->Items()->Count() : 0;
        const std::vector<int> oznake = slikeCvorova(stablo);
        TTreeNode *izabran = stablo ? stablo->Selected() : nullptr;
        const String tekstIzabranog = izabran ? izabran->Text() : String();
        const int mjestoIzabranog = izabran ? izabran->AbsoluteIndex() : -1;
        if (t.Ucinak == TUcinak::Osvjezeno && izabran)
            izabran->SetText("kontrole");  // the tree's own text, which the window does not know
        const String mojTekst = "kontrole: ništa kopirano";
        if (t.Ucinak == TUcinak::Kopirano || t.Ucinak == TUcinak::Nekopirano)
            Clipboard::SetAsText(mojTekst);
        const size_t pitanja = cuvar_.Poruke ? cuvar_.Poruke->requests().size() : 0;
        std::set<TCustomForm *> prije;
        for (int i = 0; i < Screen->FormCount(); ++i)
            prije.insert(Screen->Forms(i));
        cuvar_.Otvoreni.clear();
        Pritisni(ProcitajTipku(t.Tipka));
        testkit::pump(0);

        switch (t.Ucinak) {
        case TUcinak::Dijalog:
            EXPECT_TRUE(cuvar_.Otvoreni.count(t.Cilj)) << "no modal " << t.Cilj << " opened" << cuvar_.OpisOtvorenih();
            break;
        case TUcinak::Prozor: {
            TCustomForm *novi = noviProzor(prije);
            EXPECT_TRUE(novi && novi->ClassName() == String(t.Cilj)) << "no window " << t.Cilj << " shown";
            if (novi)
                novi->Close();
            break;
        }
        case TUcinak::Nista: {
            TCustomForm *novi = noviProzor(prije);
            EXPECT_TRUE(cuvar_.Otvoreni.empty() && !novi) << "a window opened" << cuvar_.OpisOtvorenih();
            if (novi)
                novi->Close();
            break;
        }
        case TUcinak::Fokus:
            EXPECT_EQ(Screen->ActiveControl(), cilj) << "the focus is on " << ime(Screen->ActiveControl());
            break;
        case TUcinak::Pritisnuto:
            EXPECT_TRUE(dugme && dugme->Down() != dolje) << t.Cilj << " did not go down or up";
            break;
        case TUcinak::Nepritisnuto: EXPECT_TRUE(dugme && dugme->Down() == dolje) << t.Cilj << " went down or up"; break;
        case TUcinak::Vidljivo: EXPECT_TRUE(cilj && cilj->Visible()) << t.Cilj << " does not show"; break;
        case TUcinak::Redovi: {
            TDataSource *izvor = cilj ? veza(forma_, cilj, "", "").Izvor : nullptr;
            TDataSet *d = izvor ? izvor->DataSet() : nullptr;
            EXPECT_TRUE(d && d->Active() && !d->IsEmpty()) << t.Cilj << " shows no rows";
            break;
        }
        case TUcinak::Prazno:
            EXPECT_TRUE(cilj && cilj->Text().IsEmpty()) << t.Cilj << " shows " << (cilj ? prikaz(cilj) : String());
            break;
        case TUcinak::Odustano:
            if (!skup) {
                ADD_FAILURE() << "no data set";
                break;
            }
            EXPECT_EQ(skup->State(), dsBrowse) << "the row is still being inserted or edited";
            EXPECT_EQ(skup->RecordCount(), redova) << "the rows changed";
            break;
        case TUcinak::Tekst: EXPECT_TRUE(cilj && prikaz(cilj) != tekst) << t.Cilj << " still shows " << tekst; break;
        case TUcinak::Zatvoren:
            EXPECT_TRUE(!forma_->Visible() || (forma_->Modal() && forma_->ModalResult() != mrNone))
                << "the window stays open";
            return;
        case TUcinak::Uredjuje: EXPECT_TRUE(stablo && stablo->IsEditing()) << t.Cilj << " edits no node"; break;
        case TUcinak::Osvjezeno: {
            TTreeNode *sada = stablo ? stablo->Selected() : nullptr;
            EXPECT_TRUE(izabran) << t.Cilj << " had no node selected";
            EXPECT_TRUE(sada && sada->AbsoluteIndex() == mjestoIzabranog && sada->Text() == tekstIzabranog)
                << t.Cilj << " shows " << prikaz(cilj) << " where it showed " << tekstIzabranog << " at "
                << mjestoIzabranog;
            break;
        }
        case TUcinak::Oznake: {
            const std::vector<int> sada = slikeCvorova(stablo);
            bool sveDruge = sada.size() == oznake.size() && !sada.empty();
            for (size_t i = 0; sveDruge && i < sada.size(); ++i)
                sveDruge = sada[i] != oznake[i];
            EXPECT_TRUE(sveDruge) << t.Cilj << " shows" << slike(stablo) << " where it showed" << tekst;
            break;
        }
        case TUcinak::Manje:
        case TUcinak::Vise: {
            const int sada = stablo ? stablo->Items()->Count() : 0;
            EXPECT_TRUE(t.Ucinak == TUcinak::Manje ? sada < cvorova : sada > cvorova)
                << t.Cilj << " shows " << sada << " nodes, where it showed " << cvorova;
            break;
        }
        case TUcinak::Kopirano:
        case TUcinak::Nekopirano: {
            const String kopija = Clipboard::AsText();
            const bool kopirano = Pos(String(t.Cilj), kopija) == 1;
            EXPECT_EQ(kopirano, t.Ucinak == TUcinak::Kopirano) << "the clipboard holds " << kopija;
            break;
        }
        case TUcinak::Pitanje: {
            const auto &upiti = cuvar_.Poruke->requests();
            EXPECT_TRUE(upiti.size() > pitanja && upiti.back().text == String(t.Cilj))
                << "no question " << t.Cilj << " asked";
            break;
        }
        case TUcinak::Stranica: {
            auto *stranica = dynamic_cast<TTabSheet *>(cilj);
            EXPECT_TRUE(stranica && stranica->PageControl()->ActivePage() == stranica) << t.Cilj << " is not shown";
            break;
        }
        }
        if (dugme && dugme->Down() != dolje) {  // the filter back as it was
            dugme->SetDown(dolje);
            dugme->Click();
        }
        odustani();
    }

    const TProzor &prozor_;
    TCustomForm *forma_;
    TCuvar &cuvar_;
    bool sacuvan_ = false;  // the saved-row check, with its own ways
};

// The button of the menu's window, its page shown first as the clerk clicks the page's tab.
TControl *dugmeOtvaraca(TCustomForm *otvarac, const char *ime)
{
    auto *dugme = dynamic_cast<TControl *>(otvarac->FindComponent(ime));
    for (TControl *c = dugme; c; c = c->Parent())
        if (auto *stranica = dynamic_cast<TTabSheet *>(c); stranica && stranica->PageControl())
            stranica->PageControl()->SetActivePage(stranica);
    testkit::pump(0);
    return dugme;
}

// Whether a control of the window shows the hourglass: the window is still busy (a preview
// making its pages).
bool zauzet(TCustomForm *forma)
{
    for (int i = 0; i < forma->ComponentCount(); ++i)
        if (auto *c = dynamic_cast<TControl *>(forma->Components(i)); c && c->Cursor() == crHourGlass)
            return true;
    return false;
}

// What is checked on the opened window: its rows and keys, or a saved row kept.
using TKorak = void (TProvjeraProzora::*)();

// The modal window of the table's class checked while its own loop runs, once it is the active
// window and no longer busy; then closed.
class TModalni {
public:
    TModalni(const TProzor &prozor, TCuvar &cuvar, TKorak korak) : cuvar_(cuvar)
    {
        cuvar.Ceka = prozor.Klasa;
        korak_.SetInterval(10);
        korak_.OnTimer = [this, &prozor, korak](TObject *) {
            TCustomForm *f = Screen->ActiveForm();
            if (!f || !f->Modal() || f->ClassName() != String(prozor.Klasa) || zauzet(f))
                return;
            korak_.SetEnabled(false);
            cuvar_.UTestu.insert(f);
            cuvar_.Ceka.clear();
            TProvjeraProzora provjera(prozor, f, cuvar_);
            (provjera.*korak)();
            Provjeren = true;
            f->SetModalResult(mrCancel);
        };
        korak_.SetEnabled(true);
    }
    ~TModalni()
    {
        korak_.SetEnabled(false);
        cuvar_.Ceka.clear();
    }

    bool Provjeren = false;

private:
    TCuvar &cuvar_;
    TTimer korak_{nullptr};
};

// A window that the menu's window opens: a modal one checked while its loop runs, another one
// checked once it shows, then closed.
void provjeriOtvoreni(const TProzor &prozor, TCustomForm *otvarac, TCuvar &cuvar, TKorak korak)
{
    naRed(otvarac, prozor.RedOtvaraca);
    if (::testing::Test::HasFatalFailure())
        return;
    bool provjeren = false;
    {
        TModalni modalni(prozor, cuvar, korak);
        if (auto *fokus = dynamic_cast<TWinControl *>(otvarac->FindComponent(prozor.Fokus)); fokus && fokus->CanFocus())
            fokus->SetFocus();
        if (*prozor.Tipka)
            Pritisni(prozor.Tipka);
        if (*prozor.Dugme) {
            if (TControl *dugme = dugmeOtvaraca(otvarac, prozor.Dugme); dugme && prozor.Dvoklik)
                testkit::doubleClick(dugme);
            else if (dugme)
                testkit::click(dugme);
        }
        // a window the opener shows once its own step is over (a list after a refusal) comes later
        for (int i = 0; i < 500 && !modalni.Provjeren; ++i)
            testkit::pump(10);
        provjeren = modalni.Provjeren;
    }
    if (TCustomForm *f = AktivniProzor(); !provjeren && f && !f->Modal() && f->ClassName() == String(prozor.Klasa)) {
        cuvar.UTestu.insert(f);
        TProvjeraProzora provjera(prozor, f, cuvar);
        (provjera.*korak)();
        provjeren = true;
        f->Close();
        testkit::pump(0);
    }
    EXPECT_TRUE(provjeren) << (*prozor.Dugme ? prozor.Dugme : prozor.Tipka) << " did not open " << prozor.Klasa;
}

// The window opened through its menu item, its routine or the window that opens it, and the
// step run on it.
void provjeri(const TProzor &prozor, TKorak korak)
{
    PokreniProgram();
    testkit::DialogScript poruke;
    for (int odgovor : prozor.Odgovori)
        poruke.answer(odgovor);
    TCuvar cuvar;
    cuvar.Poruke = &poruke;
    const bool krozOtvarac = *prozor.Tipka || *prozor.Dugme;
    TCustomForm *otvoren = nullptr;
    {
        // a window the menu item (or the routine) shows modally is checked while its loop runs
        std::optional<TModalni> modalni;
        if (!krozOtvarac)
            modalni.emplace(prozor, cuvar, korak);
        otvoren = prozor.Otvori ? Prikazi(prozor.Otvori) : OtvoriIzMenija(prozor.Meni);
        if (modalni && modalni->Provjeren)
            return;
    }
    ASSERT_NE(otvoren, nullptr) << "no menu item, or it showed no window";
    cuvar.UTestu.insert(otvoren);
    for (const TUpisTeksta &u : prozor.Pocetak)
        Upisi(otvoren, u);
    if (krozOtvarac) {
        provjeriOtvoreni(prozor, otvoren, cuvar, korak);
    } else {
        ASSERT_EQ(otvoren->ClassName(), String(prozor.Klasa)) << "the menu item showed another window";
        TProvjeraProzora provjera(prozor, otvoren, cuvar);
        (provjera.*korak)();
    }
    // A window may free itself when the dialog it opened closes (a runner after its preview).
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) == otvoren)
            otvoren->Close();
    testkit::pump(0);
}

}  // namespace

bool Izmjenjiv(const TProzor &prozor, const TKontrola &red)
{
    return (red.Mijenja & prozor.Stanja & red.Stanja & Izmjena) && !*red.Zapocni;
}

void Provjeri(const TProzor &prozor) { provjeri(prozor, &TProvjeraProzora::Sve); }

void ProvjeriSacuvano(const TProzor &prozor)
{
    if (std::none_of(prozor.Kontrole.begin(), prozor.Kontrole.end(),
                     [&](const TKontrola &red) { return Izmjenjiv(prozor, red); })) {
        GTEST_SKIP() << "the table edits no stored row of " << prozor.Klasa;
    }
    provjeri(prozor, &TProvjeraProzora::Sacuvano);
}

std::string ImeTesta(const ::testing::TestParamInfo<TProzor> &info) { return info.param.Klasa; }

void PrintTo(const TProzor &prozor, std::ostream *out) { *out << prozor.Klasa; }

}  // namespace kontrole
