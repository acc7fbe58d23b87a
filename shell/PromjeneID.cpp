/*
 * Changes a key value in a chosen table, or deletes the entry with that key, in two steps on
 * panels that share one place. The first step looks up the key column and its length for the
 * picked table and keeps them in Tabela and KolonaKljuca; the accept handlers of the second step
 * depend on both. ModPromjene decides whether the second step asks for an old and a new value or
 * for one value to delete. Existence checks and the data work go through DMPromjID, while this
 * form asks, reports and logs.
 */
#include "shell/PromjeneID.h"

#include "platform/core/cursors.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DMPromjeneID.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

namespace {

constexpr const char *Jedinica = "PromjeneID";

constexpr const char *UpozorenjeOPrenosu = "Ukoliko su podaci koje mijenjate ili brišete eksportovani\n"
                                           "drugim  org.jedinicama ili importovani od njih tada će\n"
                                           "ista promjena koju Vi radite morati biti izvršena i kod njih;\n\n"
                                           "ukoliko to ne bude tako urađeno, pojaviće se dupli\n"
                                           "podaci nakon sljedećeg prenosa podataka !";

// Only an explicit Yes counts; a No or any other result means the step is not carried out.
bool potvrdjeno(const char *pitanje) { return MessageDlg(pitanje, mtWarning, {mbYes, mbNo}) == mrYes; }

// Each panel fills the client area, so the panels lie over one another and prikaziPanel picks the
// one to be seen.
TPanel *noviPanel(TPromjIDForm *form, const char *name)
{
    auto *panel = new TPanel(form);
    panel->SetName(name);
    panel->SetParent(form);
    panel->SetAlign(alClient);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption("");
    return panel;
}

TLabel *novaLabela(TPromjIDForm *form, TPanel *panel, const char *name, const char *caption, int top, int width)
{
    auto *label = new TLabel(form);
    label->SetName(name);
    label->SetParent(panel);
    label->SetCaption(caption);
    label->SetBounds(8, top, width, 16);
    return label;
}

// The bold label that names the chosen entry above the value boxes.
TLabel *labelaTabele(TPromjIDForm *form, TPanel *panel, const char *name)
{
    TLabel *label = novaLabela(form, panel, name, "", 10, 354);
    label->Font()->SetStyle({fsBold});
    return label;
}

// The width follows from `left` so that the right edge stays at 362: a box at 168 is 194 wide, one
// at 188 is 174 wide.
TEdit *novoPolje(TPromjIDForm *form, TPanel *panel, const char *name, int left, int top)
{
    auto *edit = new TEdit(form);
    edit->SetName(name);
    edit->SetParent(panel);
    edit->SetBounds(left, top, 362 - left, 24);
    edit->OnChange = [form](TObject *s) { form->editVrijednostChange(s); };
    return edit;
}

// "Prihvati" and "Poništi" at the foot of a panel.
void novaDugmad(TPromjIDForm *form, TPanel *panel, const char *prihvati, const char *ponisti, TButton *&ok,
                TButton *&cancel, void (TPromjIDForm::*onOk)(TObject *))
{
    ok = new TButton(form);
    ok->SetName(prihvati);
    ok->SetParent(panel);
    ok->SetCaption("Prihvati");
    ok->SetBounds(96, 114, 84, 26);
    // Starts disabled; a pick in the list or a valid entry in the value boxes enables it.
    ok->SetEnabled(false);
    // `onOk` is a pointer to a member, which lets the same builder serve the three panels with a
    // different accept handler each.
    ok->OnClick = [form, onOk](TObject *s) { (form->*onOk)(s); };
    cancel = new TButton(form);
    cancel->SetName(ponisti);
    cancel->SetParent(panel);
    cancel->SetCaption("Poništi");
    cancel->SetBounds(190, 114, 84, 26);
    cancel->SetCancel(true);  // Escape: the button of the panel shown
    cancel->OnClick = [form](TObject *s) { form->btnPonistiClick(s); };
}

}  // namespace

TPromjIDForm::TPromjIDForm(TComponent *AOwner) : TForm(AOwner)
{
    SetName("PromjIDForm");
    SetCaption("Promjena vrijednosti ključa u tabeli");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetMinTrackSize(378, 178);
    SetClientWidth(370);
    SetClientHeight(150);

    pnlTabela = noviPanel(this, "pnlTabela");
    Label1 = novaLabela(this, pnlTabela, "Label1", "Naziv kolone na osnovu koje se vrši promjena :", 8, 354);
    lboxNazivKolone = new TListBox(this);
    lboxNazivKolone->SetName("lboxNazivKolone");
    lboxNazivKolone->SetParent(pnlTabela);
    lboxNazivKolone->SetBounds(8, 28, 354, 78);
    // The items are added in the order of TabeleKljuceva, and the accept handler uses the list's
    // index as an index into it. Sorting or filtering the list box alone would make a pick act on
    // another table.
    for (const TTabelaKljuca &t : TabeleKljuceva())
        lboxNazivKolone->Items()->Add(t.Stavka);
    lboxNazivKolone->OnClick = [this](TObject *s) { lboxNazivKoloneClick(s); };
    novaDugmad(this, pnlTabela, "btnPrihvatiTabelu", "btnPonistiTabelu", btnPrihvatiTabelu, btnPonistiTabelu,
               &TPromjIDForm::btnPrihvatiTabeluClick);

    pnlVrijednosti = noviPanel(this, "pnlVrijednosti");
    lblTabelaPromjene = labelaTabele(this, pnlVrijednosti, "lblTabelaPromjene");
    lblStaraVrijednost = novaLabela(this, pnlVrijednosti, "lblStaraVrijednost", "Stara vrijednost ključa", 42, 150);
    editStaraVrijednost = novoPolje(this, pnlVrijednosti, "editStaraVrijednost", 168, 38);
    lblNovaVrijednost = novaLabela(this, pnlVrijednosti, "lblNovaVrijednost", "Nova vrijednost ključa", 76, 150);
    editNovaVrijednost = novoPolje(this, pnlVrijednosti, "editNovaVrijednost", 168, 72);
    novaDugmad(this, pnlVrijednosti, "btnPrihvatiPromjenu", "btnPonistiPromjenu", btnPrihvatiPromjenu,
               btnPonistiPromjenu, &TPromjIDForm::btnPrihvatiPromjenuClick);

    pnlBrisanje = noviPanel(this, "pnlBrisanje");
    lblTabelaBrisanja = labelaTabele(this, pnlBrisanje, "lblTabelaBrisanja");
    lblPodatakZaBrisanje =
        novaLabela(this, pnlBrisanje, "lblPodatakZaBrisanje", "Vrijednost kljuca koji se briše", 42, 170);
    editPodatakZaBrisanje = novoPolje(this, pnlBrisanje, "editPodatakZaBrisanje", 188, 38);
    novaDugmad(this, pnlBrisanje, "btnPrihvatiBrisanje", "btnPonistiBrisanje", btnPrihvatiBrisanje, btnPonistiBrisanje,
               &TPromjIDForm::btnPrihvatiBrisanjeClick);
    prikaziPanel(pnlTabela);

    Isticanje = new TIsticanjeFokusa(this);
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *) { Isticanje->Instaliraj(); };
    OnDeactivate = [this](TObject *) { Isticanje->Ukloni(); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

void TPromjIDForm::FormCreate(TObject *)
{
    ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TPromjIDForm je kreirana.");
}

// Keeps the caption before a table name is appended to it; later captions are built from this
// copy.
void TPromjIDForm::FormShow(TObject *) { FNaslov = Caption(); }

// caFree makes the closed form free itself, so whoever opened it must not use or delete the
// pointer after closing.
void TPromjIDForm::FormClose(TObject *, TCloseAction &Action)
{
    Isticanje->Ukloni();
    Screen->SetCursor(crDefault);
    ZapisiPodatkeULog(Jedinica, "FormClose", "Forma TPromjIDForm je zatvorena.");
    Action = caFree;
}

void TPromjIDForm::prikaziPanel(TPanel *panel)
{
    for (TPanel *p : {pnlTabela, pnlVrijednosti, pnlBrisanje})
        p->SetVisible(p == panel);
}

// ItemIndex is -1 while nothing is selected, and the first item has index 0.
void TPromjIDForm::lboxNazivKoloneClick(TObject *) { btnPrihvatiTabelu->SetEnabled(lboxNazivKolone->ItemIndex() >= 0); }

void TPromjIDForm::btnPrihvatiTabeluClick(TObject *)
{
    const int stavka = lboxNazivKolone->ItemIndex();
    if (stavka < 0)
        return;
    MessageDlg(UpozorenjeOPrenosu, mtWarning, {mbOK});
    const TTabelaKljuca &tabela = TabeleKljuceva()[size_t(stavka)];
    String kolona;
    int duzina = 0;
    // The lookup writes to locals. When it fails, the panel, Tabela and KolonaKljuca stay as they
    // were, so the table and its column never come from different picks.
    if (!DMPromjID->KljucTabele(tabela.Tabela, kolona, duzina))
        return;
    // Points into the list that TabeleKljuceva returns, so that list has to stay in place for as
    // long as the form may use the entry.
    Tabela = &tabela;
    KolonaKljuca = kolona;
    // The caption names the table last chosen, not every one chosen before.
    SetCaption(FNaslov + " " + tabela.Tabela);
    // The boxes of both modes are limited to the length of the key column and emptied, so no value
    // typed for a previously chosen table is carried over.
    for (TEdit *edit : {editStaraVrijednost, editNovaVrijednost, editPodatakZaBrisanje}) {
        edit->SetMaxLength(duzina);
        edit->Clear();
    }
    // Any value other than "BRISANJE" leads to the change panel, so the mode has to be set before
    // this step is accepted.
    const bool brisanje = ModPromjene == String("BRISANJE");
    TLabel *naziv = brisanje ? lblTabelaBrisanja : lblTabelaPromjene;
    naziv->SetCaption(tabela.Stavka);
    // The panel is shown before the focus is set, because a box on a hidden panel cannot take the
    // focus.
    prikaziPanel(brisanje ? pnlBrisanje : pnlVrijednosti);
    (brisanje ? editPodatakZaBrisanje : editStaraVrijednost)->SetFocus();
}

// One handler serves the boxes of both panels and works out both buttons each time, whichever box
// was edited.
void TPromjIDForm::editVrijednostChange(TObject *)
{
    // Keys are bound without their surrounding blanks, so they are compared so.
    const String stara = Trim(editStaraVrijednost->Text());
    const String nova = Trim(editNovaVrijednost->Text());
    // With "12" as the old value and " 12 " as the new one, both trim to "12" and the button stays
    // disabled.
    btnPrihvatiPromjenu->SetEnabled(!stara.IsEmpty() && !nova.IsEmpty() && stara != nova);
    btnPrihvatiBrisanje->SetEnabled(!prazno(editPodatakZaBrisanje->Text()));
}

void TPromjIDForm::btnPrihvatiPromjenuClick(TObject *)
{
    const String stara = Trim(editStaraVrijednost->Text());
    const String nova = Trim(editNovaVrijednost->Text());
    // Repeats the button's conditions and adds the one it does not cover: a table must have been
    // chosen.
    if (!Tabela || stara.IsEmpty() || nova.IsEmpty() || stara == nova)
        return;
    const String tabela = Tabela->Tabela;
    // The two answers select the case. Old key only: spNovaSifra. Both keys: spObjeSifre. New key
    // only: spSamoNovaSifra. Neither: a message and no change.
    const bool staraPostoji = DMPromjID->SlogPostoji(tabela, KolonaKljuca, stara);
    const bool novaPostoji = DMPromjID->SlogPostoji(tabela, KolonaKljuca, nova);

    bool izvrsiti = false;
    // The starting value already fits the first branch, which therefore does not set it; when
    // neither key exists it goes unused, since `izvrsiti` stays false.
    TSlucajPromjene slucaj = spNovaSifra;
    if (staraPostoji && !novaPostoji) {
        izvrsiti = potvrdjeno("U bazi postoje podaci sa starom šifrom.\n"
                              "Nova šifra nije pronađena, prema tome promjena se može izvršiti.\n\n"
                              "  Jeste li sigurni da to želite ?");
    } else if (staraPostoji) {
        slucaj = spObjeSifre;
        izvrsiti = potvrdjeno("U bazi postoje podaci sa starom šifrom,\n"
                              "isto tako postoje i podaci sa novom šifrom.\n"
                              "Promjena će se odnositi samo na vezne tabele.\n\n"
                              " Jeste li sigurni da to želite ?");
    } else if (novaPostoji) {
        slucaj = spSamoNovaSifra;
        // The question is asked only for a table whose BezStareSifre has entries; for an empty one
        // the && stops before it and nothing is executed.
        izvrsiti = !Tabela->BezStareSifre.empty() &&
                   potvrdjeno("U bazi ne postoje podaci sa starom šifrom; nova šifra postoji\n"
                              "pa je moguće izvršiti promjenu referenci na staru šifru.\n\n"
                              "  Jeste li sigurni da to želite ?");
    } else {
        MessageDlg("Promjena nije moguća, jer u bazi\nne postoje podaci niti za jednu od unesenih šifri.", mtWarning,
                   {mbOK});
    }

    if (izvrsiti) {
        try {
            // Declared outside the inner block because it is read after that block ends. The block
            // itself limits the life of the cursor guard, which is gone before any message box
            // opens.
            bool ukljuceno;
            {
                TCursorGuard cekanje(crHourGlass);
                ukljuceno = DMPromjID->PromijeniKljuc(*Tabela, KolonaKljuca, slucaj, stara, nova);
            }
            // Reached only when the change did not raise; after an error the value panel stays in
            // view.
            prikaziPanel(pnlTabela);
            MessageDlg("Promjena podataka je izvršena.", mtInformation, {mbOK});
            // A false result does not mean that the change failed: the success message has already
            // been shown and this warning is added to it.
            if (!ukljuceno)
                MessageDlg("Nije moguće uključiti sve reference na tabelu sa novom šifrom.", mtWarning, {mbOK});
        } catch (const Exception &e) {
            // The log line also carries the table and both keys, for example "TABELA: 12 -> 15",
            // which the operator's message leaves out.
            ZapisiGreskuULog(Jedinica, "btnPrihvatiPromjenuClick", e.Message, tabela + ": " + stara + " -> " + nova);
            MessageDlg("Promjena podataka nije izvršena.\n" + e.Message, mtError, {mbOK});
        }
    }
    // Runs after success, refusal and a handled error alike, so a further attempt starts with the
    // values typed anew.
    editStaraVrijednost->Clear();
    editNovaVrijednost->Clear();
}

void TPromjIDForm::btnPrihvatiBrisanjeClick(TObject *)
{
    const String vrijednost = Trim(editPodatakZaBrisanje->Text());
    if (!Tabela || vrijednost.IsEmpty())
        return;
    const String tabela = Tabela->Tabela;
    // Existence is checked before the question, so the operator is not asked to confirm the
    // deletion of a key that is not there.
    if (!DMPromjID->SlogPostoji(tabela, KolonaKljuca, vrijednost)) {
        MessageDlg("Brisanje nije moguće, jer u bazi\nne postoje podaci sa unesenom šifrom.", mtWarning, {mbOK});
    } else if (potvrdjeno(" Brisanjem ovog podatke izgubićete i sve podatke u drugim tabelama\n"
                          "koji se referenciraju na slog sa unesenom šifrom.\n\n"
                          " Jeste li sigurni da to želite ?")) {
        try {
            {
                TCursorGuard cekanje(crHourGlass);
                // An exception here skips the panel switch and the success message and goes to the
                // handler below; the guard's block is left first in either case.
                DMPromjID->ObrisiPodatke(*Tabela, KolonaKljuca, vrijednost);
            }
            prikaziPanel(pnlTabela);
            MessageDlg("Brisanje podataka je izvršeno.", mtInformation, {mbOK});
        } catch (const Exception &e) {
            ZapisiGreskuULog(Jedinica, "btnPrihvatiBrisanjeClick", e.Message, tabela + ": " + vrijednost);
            MessageDlg("Brisanje podataka nije izvršeno.\n" + e.Message, mtError, {mbOK});
        }
    }
    editPodatakZaBrisanje->Clear();
}

// Closes the whole form from whichever panel is shown; it does not lead back from the values to
// the table list.
void TPromjIDForm::btnPonistiClick(TObject *) { Close(); }
