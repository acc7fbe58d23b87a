/*
 * Lets the user assemble an SQL query page by page: tables, joins, fields, parameters, conditions,
 * grouping, sorting and sums. UrediUpit hands the data to the form, showing the form parses the
 * SQL text into the lists, and closing it builds the text again from them; the caller's data
 * changes only when the dialog ends with mrYes. Several lists are shown in a list box and backed
 * by a vector with the same indexes (Tabele and LB2, Izrazi and LB3, Parametri and lboxParametri,
 * SumPolja and lboxPoljasumarna), so every insertion, removal or move must be made in both.
 * Changing the tables raises TabeleIzmijenjene, which makes the fields page rebuild its tree when
 * it is next entered.
 */
#include "reports/Reportwizard.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "reports/DDUpiti.h"
#include "reports/KreiranjeIzraza.h"
#include "reports/SQLUpit.h"
#include "reports/SifarnikIzbor.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/Localise.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"
#include "shell/kalendar.h"

#include <algorithm>

namespace {

// Entry 0 of the join and code list combos, meaning that nothing is chosen. This is why the code
// tests for an index above 0 and not for one of at least 0.
const String Crtica = "-";

std::vector<String> stavke(const TListBox *lista)
{
    std::vector<String> v;
    for (int i = 0; i < lista->Items()->Count(); ++i)
        v.push_back(lista->Items()->Strings(i));
    return v;
}

void napuni(TListBox *lista, const std::vector<String> &v)
{
    lista->Items()->Clear();
    for (const String &s : v)
        lista->Items()->Add(s);
}

// The indexes of the selected entries, last first, so that they can be deleted in turn.
std::vector<int> izabrane(const TListBox *lista)
{
    std::vector<int> v;
    // A multi-select list is asked about each entry, a single-select one only for its current
    // index. With entries 1 and 3 selected the result is {3, 1}, and deleting 3 leaves 1 where it
    // was.
    for (int i = lista->Items()->Count() - 1; i >= 0; --i)
        if (lista->MultiSelect() ? lista->Selected(i) : i == lista->ItemIndex())
            v.push_back(i);
    return v;
}

// A column choice of the joins: "-" and the columns of the table.
void napuniKolone(TComboBox *kolone, TOCIQuery *upit, const char *param, const String &tabela)
{
    kolone->Items()->Clear();
    kolone->Items()->Add(Crtica);
    // The query may still be open from the previous table; it is closed so that the new parameter
    // takes effect on opening.
    upit->Close();
    upit->ParamByName(param)->SetAsString(tabela);
    upit->Open();
    for (; !upit->Eof(); upit->Next())
        kolone->Items()->Add(upit->FieldByName("COLUMN_NAME")->AsString());
    upit->Close();
    kolone->SetItemIndex(0);
    // A count of 1 means that only the "-" is there, so there is no column to choose.
    kolone->SetEnabled(kolone->Items()->Count() > 1);
}

// Takes over the control's OnKeyDown, so a second call for the same control would replace the
// first key. A list that needs two keys has to get its own handler.
void naKljuc(TWinControl *kontrola, WORD kljuc, std::function<void()> akcija)
{
    kontrola->OnKeyDown = [kljuc, akcija = std::move(akcija)](TObject *, WORD &key, TShiftState) {
        if (key == kljuc)
            akcija();
    };
}

}  // namespace

// Connects the controls to the methods. The handlers capture this, so they must not run after the
// form is gone.
void TReportwizardForm::povezi()
{
    PC1->OnChanging = [this](TObject *s, bool &a) { PC1Changing(s, a); };
    PC1->OnChange = [this](TObject *s) { PC1Change(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    isticanje_ = new TIsticanjeFokusa(this, [](TWinControl *c) {
        // A control can be kept out of the focus highlighting by giving it a Tag of 90 or more.
        return c->Tag < 90 && (dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TComboBox *>(c) ||
                               dynamic_cast<TCustomListBox *>(c) || dynamic_cast<TTreeView *>(c));
    });
    auto klik = [](TControl *c, std::function<void()> akcija) {
        c->OnClick = [akcija = std::move(akcija)](TObject *) { akcija(); };
    };

    // Tables.
    klik(FLB1, [this] {
        if (FLB1->ItemIndex() >= 0)
            KomentarZaTabelu(FLB1->Items()->Strings(FLB1->ItemIndex()));
        btnDodajTabelu->SetEnabled(FLB1->SelCount() > 0);
    });
    FLB1->OnDblClick = [this](TObject *) { DodajTabele(); };
    naKljuc(FLB1, VK_RETURN, [this] { DodajTabele(); });
    klik(btnDodajTabelu, [this] { DodajTabele(); });
    klik(LB2, [this] {
        // LB2 shows aliases, so the table's real name is taken from Tabele at the same index.
        if (LB2->ItemIndex() >= 0)
            KomentarZaTabelu(Tabele[size_t(LB2->ItemIndex())]);
        osvjeziDugmad();
    });
    LB2->OnDblClick = [this](TObject *) { IzbaciTabele(); };
    naKljuc(LB2, VK_DELETE, [this] { IzbaciTabele(); });
    klik(btnIzbaciTabelu, [this] { IzbaciTabele(); });
    klik(btnIzbaciSveTabele, [this] { IzbaciSveTabele(); });

    // Joins.
    TabelaLijevi->OnChange = [this](TObject *) { TabelaVezeChange(true); };
    TabelaDesni->OnChange = [this](TObject *) { TabelaVezeChange(false); };
    KolonaLijevi->OnChange = [this](TObject *) { KolonaVezeChange(true); };
    KolonaDesni->OnChange = [this](TObject *) { KolonaVezeChange(false); };
    // Index 0 is not an operator, so a join can be added only from index 1 on.
    Veza->OnChange = [this](TObject *) { btnDodajVezu->SetEnabled(Veza->ItemIndex() > 0); };
    naKljuc(Veza, VK_RETURN, [this] { DodajVezu(); });
    klik(btnDodajVezu, [this] { DodajVezu(); });
    klik(btnZapamtiVezu, [this] { ZapamtiVezu(); });
    klik(lboxVeze, [this] {
        btnZapamtiVezu->SetEnabled(lboxVeze->ItemIndex() >= 0);
        osvjeziDugmad();
    });

    // Fields.
    TV1->OnChange = [this](TObject *, TTreeNode *n) { TV1Change(n); };
    TV1->OnDblClick = [this](TObject *) { DodajNaPolje(); };
    klik(btnDodajPolje, [this] { DodajPolje(); });
    klik(btnDodajNaPolje, [this] { DodajNaPolje(); });
    klik(btnDodajSvaPolja, [this] { DodajSvaPolja(); });
    klik(btnIzrazPolja, [this] { IzrazPolja(); });
    klik(LB3, [this] { LB3Click(); });
    // Dragged to another place, a field takes its expression along; the grouping and sort
    // entries are reordered within their lists.
    for (TListBox *l : {LB3, lboxPoljagroup, lboxPoljasort})
        l->SetDragReorder(true);
    // The list box has already moved its entry, and the expression follows it. With {a, b, c} and
    // a move from 0 to 2, erasing leaves {b, c} and inserting at 2 gives {b, c, a}, so na is the
    // place counted after the removal.
    LB3->OnItemMoved = [this](TObject *, int od, int na) {
        const String izraz = Izrazi[size_t(od)];
        Izrazi.erase(Izrazi.begin() + od);
        Izrazi.insert(Izrazi.begin() + na, izraz);
    };
    naKljuc(LB3, VK_DELETE, [this] { IzbrisiPolje(); });
    klik(btnIzbrisiPolje, [this] { IzbrisiPolje(); });
    klik(btnIzbrisiPolja, [this] { IzbrisiPolja(); });

    // Parameters.
    editImeparam->OnChange = [this](TObject *) { btnDodajParametar->SetEnabled(!editImeparam->Text().IsEmpty()); };
    cmboxTipparametra->OnChange = [this](TObject *) { TipParametraChange(); };
    cmboxSifrarnik->OnChange = [this](TObject *) { SifrarnikChange(); };
    klik(spbtnPozivforme, [this] { PozivForme(); });
    naKljuc(editTekst, VK_RETURN, [this] { DodajParametar(); });
    klik(btnDodajParametar, [this] { DodajParametar(); });
    klik(btnZapamtiParametar, [this] { ZapamtiParametar(); });
    klik(btnOcistiParametar, [this] { OcistiParametar(); });
    klik(lboxParametri, [this] { lboxParametriClick(); });

    // Conditions.
    editUslov->OnChange = [this](TObject *) { btnDodajUslov->SetEnabled(!editUslov->Text().IsEmpty()); };
    naKljuc(editUslov, VK_RETURN, [this] { DodajUslov(); });
    klik(btnDodajUslov, [this] { DodajUslov(); });
    klik(btnZapamtiUslov, [this] { ZapamtiUslov(); });
    klik(btnOcistiUslov, [this] { editUslov->Clear(); });
    klik(btnIzrazUslova, [this] { IzrazUslova(); });
    klik(LB6, [this] {
        if (LB6->ItemIndex() >= 0)
            editUslov->SetText(LB6->Items()->Strings(LB6->ItemIndex()));
        btnZapamtiUslov->SetEnabled(LB6->ItemIndex() >= 0);
        osvjeziDugmad();
    });

    // Grouping and sorting.
    klik(btnDodajGrupu, [this] { DodajGrupe(); });
    lboxPolja3->OnDblClick = [this](TObject *) { DodajGrupe(); };
    naKljuc(lboxPolja3, VK_RETURN, [this] { DodajGrupe(); });
    klik(btnIzbaciGrupu, [this] { IzbaciGrupe(false); });
    klik(btnIzbaciGrupe, [this] { IzbaciGrupe(true); });
    naKljuc(lboxPoljagroup, VK_DELETE, [this] { IzbaciGrupe(false); });
    klik(btnDodajSort, [this] { DodajSort(); });
    naKljuc(lboxPolja2, VK_RETURN, [this] { DodajSort(); });
    klik(btnIzbaciSort, [this] { IzbaciSort(); });
    klik(RG1, [this] { RG1Click(); });
    klik(lboxPoljasort, [this] { lboxPoljasortClick(); });
    // Two keys are handled here, so naKljuc would not do: Delete removes the entry and Enter
    // switches its sort order.
    lboxPoljasort->OnKeyDown = [this](TObject *, WORD &key, TShiftState) {
        if (key == VK_DELETE) {
            IzbaciSort();
        } else if (key == VK_RETURN && lboxPoljasort->ItemIndex() >= 0) {
            // Turns 0 into 1 and 1 into 0, and RG1Click then rewrites the selected entry to match.
            RG1->SetItemIndex(1 - RG1->ItemIndex());
            RG1Click();
        }
    };

    // Sum fields.
    editPoljesum->OnChange = [this](TObject *) { btnDodajSumarno->SetEnabled(!editPoljesum->Text().IsEmpty()); };
    naKljuc(cboxSumfunkcija, VK_RETURN, [this] { DodajSumarno(); });
    klik(btnDodajSumarno, [this] { DodajSumarno(); });
    klik(btnZapamtiSumarno, [this] { ZapamtiSumarno(); });
    klik(lboxPoljasumarna, [this] { lboxPoljasumarnaClick(); });

    // The lists whose entries are simply deleted.
    for (auto [lista, jedan, svi] :
         {std::tuple{lboxVeze, btnIzbrisiVezu, btnIzbrisiVeze}, std::tuple{LB6, btnIzbrisiUslov, btnIzbrisiUslove},
          std::tuple{lboxParametri, btnIzbrisiParametar, btnIzbrisiParametre},
          std::tuple{lboxPoljasumarna, btnIzbrisiSumarno, btnIzbrisiSumarna}}) {
        // The list pointer is copied into the closure because the loop variable no longer exists
        // when a button is clicked.
        auto brisi = [this, lista = lista](bool sve) {
            // Going from the end keeps the indexes of the entries still to be visited unchanged
            // while entries are being deleted.
            for (int i = lista->Items()->Count() - 1; i >= 0; --i) {
                if (!sve && i != lista->ItemIndex())
                    continue;
                lista->Items()->Delete(i);
                // Parameters and sums have a vector beside the list, and the same index must leave
                // both. Joins and conditions exist only as list entries.
                if (lista == lboxParametri)
                    Parametri.erase(Parametri.begin() + i);
                else if (lista == lboxPoljasumarna)
                    SumPolja.erase(SumPolja.begin() + i);
            }
            osvjeziDugmad();
        };
        klik(jedan, [brisi] { brisi(false); });
        klik(svi, [brisi] { brisi(true); });
        naKljuc(lista, VK_DELETE, [brisi] { brisi(false); });
        if (!lista->OnClick)
            klik(lista, [this] { osvjeziDugmad(); });
    }
    // The add and save buttons wait for what they need.
    for (TControl *c :
         {(TControl *)btnDodajTabelu, (TControl *)btnDodajVezu, (TControl *)btnZapamtiVezu, (TControl *)btnDodajPolje,
          (TControl *)btnDodajNaPolje, (TControl *)btnDodajSvaPolja, (TControl *)btnDodajUslov,
          (TControl *)btnZapamtiUslov, (TControl *)btnDodajSumarno, (TControl *)btnZapamtiSumarno})
        c->SetEnabled(false);
    klik(btnSQLUpit, [this] { PrikaziSQL(); });
    klik(btnExecSQL, [this] { PrikaziRezultat(); });
}

// Must run before the form is shown, because FormShow parses the SQLTekst stored here. The sums
// and parameters are not part of that parsing, so their list boxes are filled at once from the
// vectors.
void TReportwizardForm::Postavi(const std::vector<String> &sql, const std::vector<TSumPolje> &sumPolja,
                                const std::vector<TParametar> &parametri)
{
    SQLTekst = sql;
    SumPolja = sumPolja;
    Parametri = parametri;
    lboxPoljasumarna->Items()->Clear();
    for (const TSumPolje &s : SumPolja)
        lboxPoljasumarna->Items()->Add(s.Naziv);
    lboxParametri->Items()->Clear();
    for (const TParametar &p : Parametri)
        lboxParametri->Items()->Add(p.Naziv);
}

void TReportwizardForm::FormShow(TObject *)
{
    isticanje_->Instaliraj();
    // The query is parsed before the first page is entered, since the pages fill themselves from
    // the lists that it sets.
    ReadSQLQuery();
    PC1->SetActivePage(TabTabele);
    // Called directly so that the table list is loaded on every showing, without relying on a page
    // change event.
    UdjiNaStranicu(TabTabele);
}

void TReportwizardForm::FormClose(TObject *, TCloseAction &Action)
{
    // The text is built however the dialog ends; UrediUpit then decides whether to use it.
    KreirajSQLUpit();
    isticanje_->Ukloni();
    // The form is only hidden, because UrediUpit still reads its members after the dialog returns
    // and deletes it itself.
    Action = caHide;
}

// Takes a snapshot of all the pages. Tabele with Aliasi and Izrazi with Labele are matched by
// index, so a pair that got out of step would put a wrong alias or label into the query.
TUpitCarobnjaka TReportwizardForm::upit() const
{
    TUpitCarobnjaka u;
    u.BezDuplikata = cboxDistinct->Checked();
    u.Tabele = Tabele;
    u.Aliasi = stavke(LB2);
    u.Izrazi = Izrazi;
    u.Labele = stavke(LB3);
    u.Veze = stavke(lboxVeze);
    u.Uslovi = stavke(LB6);
    u.Grupe = stavke(lboxPoljagroup);
    u.Sortiranje = stavke(lboxPoljasort);
    return u;
}

// The leading :: selects the free function; without it the name would mean this method.
void TReportwizardForm::KreirajSQLUpit() { SQLTekst = ::KreirajSQLUpit(upit()); }

void TReportwizardForm::ReadSQLQuery()
{
    // While the flag is set, TV1Change does not query the database for comments.
    citam_ = true;
    const TUpitCarobnjaka u = ProcitajSQLUpit(SQLTekst);
    Tabele = u.Tabele;
    napuni(LB2, u.Aliasi);
    napuni(lboxVeze, u.Veze);
    Izrazi = u.Izrazi;
    napuni(LB3, u.Labele);
    napuni(LB6, u.Uslovi);
    napuni(lboxPoljagroup, u.Grupe);
    napuni(lboxPoljasort, u.Sortiranje);
    cboxDistinct->SetChecked(u.BezDuplikata);
    // A label that is already sorted by must not be offered again. The stored entry carries its
    // sort order, so LabelaSortiranja reduces it to the label before the search.
    for (const String &s : u.Sortiranje)
        if (const int i = lboxPolja2->Items()->IndexOf(LabelaSortiranja(s)); i >= 0)
            lboxPolja2->Items()->Delete(i);
    // A loaded query needs the field tree built on the first visit to that page; with an empty
    // text there are no tables to show yet.
    TabeleIzmijenjene = !SQLTekst.empty();
    citam_ = false;
    osvjeziDugmad();
}

void TReportwizardForm::KomentarZaTabelu(const String &tabela)
{
    Memo1->Lines()->Clear();
    Memo1->Lines()->Add("Tabela      :" + tabela);
    // The comments run parallel to FLB1. A table that FLB1 does not list is shown with its name
    // only.
    for (int i = 0; i < FLB1->Items()->Count(); ++i)
        if (FLB1->Items()->Strings(i) == tabela && size_t(i) < KomentariTabela.size())
            Memo1->Lines()->Add("Opis tabele :" + KomentariTabela[size_t(i)]);
    // Puts the caret back at the beginning after the lines were added.
    Memo1->SetSelStart(0);
}

void TReportwizardForm::KomentarZaKolonu(const String &tabela, const String &kolona)
{
    TOCIQuery *komentar = DDUpitModul->KomentarZaKolonu;
    TOCIQuery *fk = DDUpitModul->FKPoljaUTabeli;
    // Both queries are closed before they get new parameters and are opened together afterwards.
    komentar->Close();
    komentar->ParamByName("TPARAM")->SetAsString(tabela);
    komentar->ParamByName("KPARAM")->SetAsString(kolona);
    fk->Close();
    fk->ParamByName("PARAM")->SetAsString(tabela);
    fk->ParamByName("KPARAM")->SetAsString(kolona);
    komentar->Open();
    fk->Open();
    Memo1->Lines()->Clear();
    // Gives an empty text when the query has no row, so a column without a foreign key still gets
    // its reference lines, only blank.
    const auto polje = [](TOCIQuery *q, const char *ime) {
        return q->Eof() ? String() : q->FieldByName(ime)->AsString();
    };
    // Only the comment query advances. The foreign key query stays on its first row, so one
    // constraint is shown even if the column has several.
    for (; !komentar->Eof(); komentar->Next()) {
        Memo1->Lines()->Add("Tabela        :" + polje(komentar, "TABLE_NAME"));
        Memo1->Lines()->Add("Polje         :" + polje(komentar, "COLUMN_NAME"));
        Memo1->Lines()->Add("Opis polja    :" + polje(komentar, "COMMENTS"));
        Memo1->Lines()->Add("");
        Memo1->Lines()->Add("Ref.na tabelu :" + polje(fk, "Ref Tab"));
        Memo1->Lines()->Add("Ograničenje   :" + polje(fk, "CONSTRAINT_NAME"));
        Memo1->Lines()->Add("Ref.ogranič.  :" + polje(fk, "R_CONSTRAINT_NAME"));
        Memo1->Lines()->Add("Brisanje      :" + polje(fk, "DELETE_RULE"));
    }
    komentar->Close();
    fk->Close();
    Memo1->SetSelStart(0);
}

// --- pages ------------------------------------------------------------------------------------

void TReportwizardForm::PC1Changing(TObject *, bool &AllowChange)
{
    // Every other page works with the chosen tables, so the first page cannot be left while there
    // are none.
    if (PC1->ActivePage() == TabTabele && Tabele.empty()) {
        MessageDlg("Prvo morate odabrati tabele sa podacima !", mtWarning, {mbOK});
        AllowChange = false;
    }
}

void TReportwizardForm::PC1Change(TObject *) { UdjiNaStranicu(PC1->ActivePage()); }

// Prepares a page as it is entered. The choices are derived again from the current lists each
// time, because an earlier page may have changed them since the last visit.
void TReportwizardForm::UdjiNaStranicu(TTabSheet *stranica)
{
    if (stranica == TabTabele) {
        TOCIQuery *q = DDUpitModul->SveTabele;
        FLB1->Items()->Clear();
        KomentariTabela.clear();
        try {
            q->Close();
            // When the table view cannot be opened the wizard is useless, so it ends with mrCancel
            // and UrediUpit leaves the caller's query as it was.
            q->Open();
        } catch (const Exception &) {
            MessageDlg("Ne mogu otvoriti view sa podacima o tabelama!", mtError, {mbOK});
            SetModalResult(mrCancel);
            return;
        }
        for (; !q->Eof(); q->Next()) {
            const String tabela = q->FieldByName("TABLE_NAME")->AsString();
            // Tables whose names begin with "T_" or contain "_IMPORT" are not offered. They are
            // skipped before either list grows, which keeps FLB1 and KomentariTabela in step.
            if (Copy(tabela, 1, 2) == "T_" || Pos("_IMPORT", tabela) > 0)
                continue;
            FLB1->Items()->Add(tabela);
            KomentariTabela.push_back(q->FieldByName("COMMENTS")->AsString());
        }
        q->Close();
        // The list was refilled and has no selection, so there is nothing to add yet.
        btnDodajTabelu->SetEnabled(false);
        SetActiveControl(FLB1);
    } else if (stranica == TabVeze) {
        TabVeze->SetEnabled(!Tabele.empty());
        if (Tabele.empty())
            return;
        for (TComboBox *c : {TabelaLijevi, TabelaDesni, KolonaLijevi, KolonaDesni}) {
            c->Items()->Clear();
            c->Items()->Add(Crtica);
            c->SetItemIndex(0);
        }
        // Both sides get every alias, so any two chosen tables can be joined.
        for (int i = 0; i < LB2->Items()->Count(); ++i)
            for (TComboBox *c : {TabelaLijevi, TabelaDesni})
                c->Items()->Add(LB2->Items()->Strings(i));
        Veza->SetItemIndex(0);
        // The order of choice is enforced by enabling: a table opens its columns, and two columns
        // open the operator.
        for (TWinControl *c : {(TWinControl *)KolonaLijevi, (TWinControl *)KolonaDesni, (TWinControl *)Veza})
            c->SetEnabled(false);
        btnDodajVezu->SetEnabled(false);
        SetActiveControl(TabelaLijevi);
    } else if (stranica == TabPolja) {
        // Rebuilding runs one query for each table, so it is done only after the tables have
        // changed.
        if (TabeleIzmijenjene)
            obnoviStablo();
    } else if (stranica == TabParametri) {
        // The fields are cleared before the code lists are loaded. Since "-" is entry 0, the first
        // entry of ListaSifarnika has number 1, and that index is what a parameter stores.
        OcistiParametar();
        cmboxSifrarnik->Items()->Clear();
        cmboxSifrarnik->Items()->Add(Crtica);
        for (const TSifarnikParametra &s : ListaSifarnika)
            cmboxSifrarnik->Items()->Add(s.Naziv);
        cmboxSifrarnik->SetItemIndex(0);
    } else if (stranica == TabGrupe) {
        // The grouping page offers expressions, not labels, and leaves out those already grouped
        // by.
        std::vector<String> slobodni;
        for (const String &izraz : Izrazi)
            if (lboxPoljagroup->Items()->IndexOf(izraz) < 0)
                slobodni.push_back(izraz);
        napuni(lboxPolja3, slobodni);
    } else if (stranica == TabSortiranje) {
        std::vector<String> slobodni;
        // A sort entry holds more than the label, so it is reduced with LabelaSortiranja before
        // the comparison.
        const std::vector<String> sortirani = stavke(lboxPoljasort);
        for (const String &labela : stavke(LB3))
            if (std::none_of(sortirani.begin(), sortirani.end(),
                             [&](const String &s) { return LabelaSortiranja(s) == labela; }))
                slobodni.push_back(labela);
        napuni(lboxPolja2, slobodni);
    } else if (stranica == TabSumarna) {
        if (LB3->Items()->Count() > 0) {
            cboxPoljasum->Items()->Clear();
            for (const String &labela : stavke(LB3))
                cboxPoljasum->Items()->Add(labela);
        }
    }
    osvjeziDugmad();
}

// Sets the delete buttons from the lists, so it has to be called after each change of a list or of
// its selection. The "all" button needs any entry at all, the "one" button a current or selected
// entry.
void TReportwizardForm::osvjeziDugmad()
{
    for (auto [lista, jedan, svi] :
         {std::tuple{LB2, btnIzbaciTabelu, btnIzbaciSveTabele}, std::tuple{lboxVeze, btnIzbrisiVezu, btnIzbrisiVeze},
          std::tuple{LB3, btnIzbrisiPolje, btnIzbrisiPolja},
          std::tuple{lboxParametri, btnIzbrisiParametar, btnIzbrisiParametre},
          std::tuple{LB6, btnIzbrisiUslov, btnIzbrisiUslove},
          std::tuple{lboxPoljagroup, btnIzbaciGrupu, btnIzbaciGrupe},
          std::tuple{lboxPoljasumarna, btnIzbrisiSumarno, btnIzbrisiSumarna}}) {
        svi->SetEnabled(lista->Items()->Count() > 0);
        // Both tests are made because the lists may be single-select or multi-select.
        jedan->SetEnabled(lista->ItemIndex() >= 0 || lista->SelCount() > 0);
    }
}

// --- tables -----------------------------------------------------------------------------------

void TReportwizardForm::DodajTabele()
{
    for (int i = 0; i < FLB1->Items()->Count(); ++i) {
        if (!FLB1->Selected(i))
            continue;
        const String tabela = FLB1->Items()->Strings(i);
        // The alias is requested before the table joins Tabele, so AliasTabele is given only the
        // tables chosen earlier. The same table may be added twice and then has two entries.
        LB2->Items()->Add(AliasTabele(Tabele, tabela));
        Tabele.push_back(tabela);
        TabeleIzmijenjene = true;
    }
    osvjeziDugmad();
}

// Empties whatever was built on the tables, together with the vectors behind the lists. iParametre
// tells whether the parameters go as well. The field tree is marked for rebuilding.
void TReportwizardForm::isprazniListe(bool iParametre)
{
    for (TListBox *l : {lboxVeze, lboxPoljasort, lboxPoljagroup, lboxPoljasumarna, LB3, LB6, lboxPolja2, lboxPolja3})
        l->Items()->Clear();
    Izrazi.clear();
    SumPolja.clear();
    if (iParametre) {
        lboxParametri->Items()->Clear();
        Parametri.clear();
    }
    TabeleIzmijenjene = true;
    osvjeziDugmad();
}

// Removing one table also discards all joins, fields, conditions, grouping, sorting and sums, even
// those that concern only the remaining tables.
void TReportwizardForm::IzbaciTabele()
{
    const int i = LB2->ItemIndex();
    if (i < 0)
        return;
    LB2->Items()->Delete(i);
    Tabele.erase(Tabele.begin() + i);
    isprazniListe(true);
}

void TReportwizardForm::IzbaciSveTabele()
{
    LB2->Items()->Clear();
    Tabele.clear();
    isprazniListe(false);
}

// Translates an alias into the table's real name, which the dictionary queries need. A text that
// is not a listed alias is returned unchanged.
String TReportwizardForm::tabelaAliasa(const String &alias) const
{
    const int i = LB2->Items()->IndexOf(alias);
    return i >= 0 && size_t(i) < Tabele.size() ? Tabele[size_t(i)] : alias;
}

// --- joins ------------------------------------------------------------------------------------

void TReportwizardForm::TabelaVezeChange(bool lijevi)
{
    TComboBox *tabela = lijevi ? TabelaLijevi : TabelaDesni;
    TComboBox *kolone = lijevi ? KolonaLijevi : KolonaDesni;
    if (tabela->ItemIndex() <= 0) {
        // Without a table the column choice falls back to "-" and is closed.
        kolone->SetItemIndex(0);
        kolone->SetEnabled(false);
    } else {
        const String ime = tabelaAliasa(tabela->Text());
        // Each side has its own query and its own parameter name.
        napuniKolone(kolone, lijevi ? DDUpitModul->Lijeva : DDUpitModul->Desna, lijevi ? "LPARAM" : "DPARAM", ime);
        KomentarZaTabelu(ime);
    }
    // A new table puts its column back to "-", so the operator has to wait until KolonaVezeChange
    // finds both columns chosen again.
    Veza->SetEnabled(false);
    btnDodajVezu->SetEnabled(false);
}

void TReportwizardForm::KolonaVezeChange(bool lijevi)
{
    TComboBox *tabela = lijevi ? TabelaLijevi : TabelaDesni;
    TComboBox *kolona = lijevi ? KolonaLijevi : KolonaDesni;
    if (kolona->ItemIndex() > 0)
        KomentarZaKolonu(tabelaAliasa(tabela->Text()), kolona->Text());
    // The operator opens only when both sides have a real column.
    Veza->SetEnabled(KolonaLijevi->ItemIndex() > 0 && KolonaDesni->ItemIndex() > 0);
}

// The guard is needed although the button is disabled at times, because Enter in Veza calls this
// method directly. Index 0 is the "-" and -1 no selection at all, and either one stops the join.
void TReportwizardForm::DodajVezu()
{
    for (TComboBox *c : {TabelaLijevi, KolonaLijevi, Veza, TabelaDesni, KolonaDesni})
        if (c->ItemIndex() <= 0)
            return;
    lboxVeze->Items()->Add(TekstVeze(TabelaLijevi->Text() + "." + KolonaLijevi->Text(), Veza->Text(),
                                     TabelaDesni->Text() + "." + KolonaDesni->Text()));
    osvjeziDugmad();
}

// Replaces the selected join with what the five combos show. Clicking a join does not load its
// parts into the combos, so all of them have to be chosen before saving.
void TReportwizardForm::ZapamtiVezu()
{
    const int i = lboxVeze->ItemIndex();
    if (i < 0)
        return;
    for (TComboBox *c : {TabelaLijevi, KolonaLijevi, Veza, TabelaDesni, KolonaDesni})
        if (c->ItemIndex() <= 0)
            return;
    lboxVeze->Items()->SetStrings(i, TekstVeze(TabelaLijevi->Text() + "." + KolonaLijevi->Text(), Veza->Text(),
                                               TabelaDesni->Text() + "." + KolonaDesni->Text()));
}

// --- fields -----------------------------------------------------------------------------------

void TReportwizardForm::obnoviStablo()
{
    TV1->Items()->Clear();
    cboxSvapolja->Items()->Clear();
    // This is the query that also fills the left column combo of the joins, so it is closed before
    // and after each use.
    TOCIQuery *q = DDUpitModul->Lijeva;
    for (size_t i = 0; i < Tabele.size() && int(i) < LB2->Items()->Count(); ++i) {
        const String alias = LB2->Items()->Strings(int(i));
        // Aliases are at level 0 and their columns at level 1; the methods that read the selected
        // node rely on these two levels.
        TTreeNode *tabela = TV1->Items()->Add(nullptr, alias);
        q->Close();
        q->ParamByName("LPARAM")->SetAsString(Tabele[i]);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            const String kolona = q->FieldByName("COLUMN_NAME")->AsString();
            TV1->Items()->AddChild(tabela, kolona);
            // The same pass collects "alias.column" names, which the expression builder receives
            // as its list of fields.
            cboxSvapolja->Items()->Add(alias + "." + kolona);
        }
        q->Close();
    }
    TabeleIzmijenjene = false;
}

// The buttons are set in any case, but the comments are looked up only for a real node and not
// while a query is being read.
void TReportwizardForm::TV1Change(TTreeNode *node)
{
    const bool kolona = node && node->Level() == 1;
    btnDodajPolje->SetEnabled(kolona);
    btnDodajNaPolje->SetEnabled(kolona);
    // Adding all fields works from a table node as well as from one of its columns.
    btnDodajSvaPolja->SetEnabled(node != nullptr);
    if (citam_ || !node)
        return;
    if (kolona)
        KomentarZaKolonu(tabelaAliasa(node->Parent()->Text()), node->Text());
    else
        KomentarZaTabelu(tabelaAliasa(node->Text()));
}

// The single way in for a new field. The label is worked out first, and a refused label returns
// false before anything is stored, so Izrazi and LB3 always grow together.
bool TReportwizardForm::dodajPolje(const String &izraz, const String &labela, const String &tabela)
{
    // The whole present query is passed along, so the label can be chosen with the existing fields
    // in view.
    const String l = LabelaPolja(upit(), izraz, labela, tabela);
    if (!LabelaImenujeKontrolu(l)) {
        MessageDlg("Naziv kolone \"" + l +
                       "\" ne može biti naziv polja izvještaja: dozvoljena su samo slova bez kvačica, cifre i "
                       "znak \"_\".",
                   mtError, {mbOK});
        return false;
    }
    Izrazi.push_back(izraz);
    LB3->Items()->Add(l);
    osvjeziDugmad();
    return true;
}

// A typed expression with a name has priority over the tree. Otherwise the selected column is
// added under its own name, and with a table selected the two edits are cleared and its comment is
// shown.
void TReportwizardForm::DodajPolje()
{
    TTreeNode *n = TV1->Selected();
    // The alias is the parent's text for a column, the node's own text for a table, and empty when
    // nothing is selected.
    const String tabela = !n ? String() : n->Level() == 1 ? n->Parent()->Text() : n->Text();
    if (!prazno(editSelekcija->Text()) && !prazno(editNazivkolone->Text())) {
        dodajPolje(editSelekcija->Text(), editNazivkolone->Text(), tabela);
    } else if (n && n->Level() == 1) {
        dodajPolje(tabela + "." + n->Text(), n->Text(), tabela);
    } else if (n) {
        editSelekcija->Clear();
        editNazivkolone->Clear();
        KomentarZaTabelu(tabelaAliasa(tabela));
    }
}

void TReportwizardForm::DodajNaPolje()
{
    TTreeNode *n = TV1->Selected();
    if (!n)
        return;
    if (n->Level() == 0) {
        editSelekcija->Clear();
        editNazivkolone->Clear();
        return;
    }
    // Collects columns into one expression: choosing X and then Y of alias A gives "A.X, A.Y". The
    // name proposed from the first column stays.
    String izraz = editSelekcija->Text();
    if (!izraz.IsEmpty())
        izraz += ", ";
    editSelekcija->SetText(izraz + n->Parent()->Text() + "." + n->Text());
    if (editNazivkolone->Text().IsEmpty())
        editNazivkolone->SetText(n->Text());
}

void TReportwizardForm::DodajSvaPolja()
{
    TTreeNode *n = TV1->Selected();
    if (!n)
        return;
    // With a column selected, its parent supplies the full set.
    TTreeNode *tabela = n->Level() == 1 ? n->Parent() : n;
    // The result of dodajPolje is ignored, so a refused column shows its message and the remaining
    // ones are still added.
    for (int i = 0; i < tabela->Count(); ++i)
        dodajPolje(tabela->Text() + "." + tabela->Item(i)->Text(), tabela->Item(i)->Text(), tabela->Text());
}

void TReportwizardForm::LB3Click()
{
    const int i = LB3->ItemIndex();
    osvjeziDugmad();
    if (i < 0)
        return;
    editSelekcija->SetText(Izrazi[size_t(i)]);
    editNazivkolone->SetText(LB3->Items()->Strings(i));
    // The comment is looked up only if the text before the first point is a known alias. "A.X"
    // qualifies when A is one; "NVL(A.X, 0)" gives "NVL(A" and is passed over.
    if (const int tacka = Pos(".", Izrazi[size_t(i)]); tacka > 0) {
        const String alias = Copy(Izrazi[size_t(i)], 1, tacka - 1);
        if (LB2->Items()->IndexOf(alias) >= 0)
            KomentarZaKolonu(tabelaAliasa(alias), Copy(Izrazi[size_t(i)], tacka + 1, Izrazi[size_t(i)].Length()));
    }
}

void TReportwizardForm::IzbrisiPolje()
{
    const int i = LB3->ItemIndex();
    if (i < 0)
        return;
    // The label and its expression share the index and have to go together, or later labels would
    // belong to wrong expressions.
    LB3->Items()->Delete(i);
    Izrazi.erase(Izrazi.begin() + i);
    osvjeziDugmad();
}

void TReportwizardForm::IzbrisiPolja()
{
    LB3->Items()->Clear();
    Izrazi.clear();
    osvjeziDugmad();
}

// --- parameters -------------------------------------------------------------------------------

TParametar TReportwizardForm::parametarIzKontrola() const
{
    // Callers must make sure that a type is selected, because the index is stored as it is and -1
    // would be no type.
    TParametar p;
    p.Naziv = editImeparam->Text();
    p.Tip = cmboxTipparametra->ItemIndex();
    // No selection (-1) is stored as 0, the same as "-": no code list.
    p.Sifrarnik = std::max(cmboxSifrarnik->ItemIndex(), 0);
    // A length that is empty or not a whole number is stored as 0.
    if (!TekstUCijeliBroj(editMaxduzina->Text(), p.MaxDuzina))
        p.MaxDuzina = 0;
    p.Default = editDefvalue->Text();
    p.Pitanje = editPitanje->Text();
    p.Ispis = editTekst->Text();
    return p;
}

// Enter in editTekst also leads here, so the name and the type are checked again whatever the
// state of the button.
void TReportwizardForm::DodajParametar()
{
    const String ime = editImeparam->Text();
    if (ime.IsEmpty() || cmboxTipparametra->ItemIndex() < 0)
        return;
    // The name is known not to be empty at this point, so its first character can be read.
    if (ime[1] >= u'0' && ime[1] <= u'9') {
        MessageDlg("Prvi znak u imenu ne smije biti cifra !", mtError, {mbOK});
        return;
    }
    Parametri.push_back(parametarIzKontrola());
    lboxParametri->Items()->Add(ime);
    osvjeziDugmad();
}

void TReportwizardForm::ZapamtiParametar()
{
    const int i = lboxParametri->ItemIndex();
    if (editImeparam->Text().IsEmpty() || cmboxTipparametra->ItemIndex() < 0 || i < 0)
        return;
    // The vector gets the whole parameter and the list only its name, both at index i.
    Parametri[size_t(i)] = parametarIzKontrola();
    lboxParametri->Items()->SetStrings(i, editImeparam->Text());
}

void TReportwizardForm::lboxParametriClick()
{
    const int i = lboxParametri->ItemIndex();
    osvjeziDugmad();
    if (i < 0)
        return;
    const TParametar &p = Parametri[size_t(i)];
    editImeparam->SetText(p.Naziv);
    cmboxTipparametra->SetItemIndex(p.Tip);
    // The type goes first because for other types than text and whole number it resets the code
    // list to "-". SifrarnikChange follows the code list, since it closes the length that the type
    // has just opened.
    TipParametraChange();
    // A number beyond the loaded code lists leaves the combo as TipParametraChange left it.
    if (p.Sifrarnik < cmboxSifrarnik->Items()->Count())
        cmboxSifrarnik->SetItemIndex(p.Sifrarnik);
    SifrarnikChange();
    editMaxduzina->SetText(IntToStr(p.MaxDuzina));
    editDefvalue->SetText(p.Default);
    editPitanje->SetText(p.Pitanje);
    editTekst->SetText(p.Ispis);
    btnZapamtiParametar->SetEnabled(true);
}

// Only text and whole number parameters may have a code list and a maximum length. The picker
// button serves dates at once; for the other types it waits until SifrarnikChange sees a code
// list.
void TReportwizardForm::TipParametraChange()
{
    const int tip = cmboxTipparametra->ItemIndex();
    const bool tekst = tip == tpTekst || tip == tpCijeliBroj;
    const bool datum = tip == tpDatum || tip == tpDatumIVrijeme;
    if (!tekst)
        cmboxSifrarnik->SetItemIndex(0);
    cmboxSifrarnik->SetEnabled(tekst);
    editMaxduzina->SetEnabled(tekst);
    spbtnPozivforme->SetEnabled(datum);
}

void TReportwizardForm::SifrarnikChange()
{
    if (cmboxSifrarnik->ItemIndex() <= 0)
        return;
    // The value now comes from a code list, so it can be picked and a length limit no longer
    // applies.
    spbtnPozivforme->SetEnabled(true);
    editMaxduzina->SetEnabled(false);
}

void TReportwizardForm::PozivForme()
{
    const int tip = cmboxTipparametra->ItemIndex();
    String vrijednost = editDefvalue->Text();
    const bool izabrano = isticanje_->UzIzbor([&] {
        if (tip == tpDatum || tip == tpDatumIVrijeme) {
            TDateTime d;
            // An empty or unreadable default makes the picker start from the present moment.
            if (prazno(vrijednost) || !TryStrToDateTime(vrijednost, d))
                d = Now();
            const bool ok = tip == tpDatum ? IzaberiDatum(d) : IzaberiDatumIVrijeme(d);
            // In this format mm is the month and nn the minutes. The time is written only for the
            // type that carries one.
            if (ok)
                vrijednost = FormatDateTime(tip == tpDatum ? "dd.mm.yyyy" : "dd.mm.yyyy hh:nn", d);
            return ok;
        }
        // A parameter with a code list takes its value from the list's pick.
        if (cmboxSifrarnik->ItemIndex() > 0) {
            // Whether something was picked is judged by the text changing. Picking the same value
            // again counts as no pick, which makes no difference to the edit.
            const String prije = vrijednost;
            SifarnikIzbor(cmboxSifrarnik->ItemIndex(), vrijednost);
            return vrijednost != prije;
        }
        return false;
    });
    if (izabrano)
        editDefvalue->SetText(vrijednost);
}

void TReportwizardForm::OcistiParametar()
{
    for (TEdit *e : {editImeparam, editMaxduzina, editDefvalue, editPitanje, editTekst})
        e->Clear();
    // With no type selected, DodajParametar refuses to add until one is chosen.
    cmboxTipparametra->SetItemIndex(-1);
    // The combo may not have been filled yet, in which case there is no "-" to select.
    cmboxSifrarnik->SetItemIndex(cmboxSifrarnik->Items()->Count() > 0 ? 0 : -1);
    for (TControl *c : {(TControl *)spbtnPozivforme, (TControl *)btnDodajParametar, (TControl *)btnZapamtiParametar})
        c->SetEnabled(false);
}

// --- conditions, grouping, sorting ------------------------------------------------------------

void TReportwizardForm::DodajUslov()
{
    if (prazno(editUslov->Text()))
        return;
    // The state of the OR and NOT buttons goes into the text, and the last argument says whether
    // this is the first condition in the list.
    LB6->Items()->Add(TekstUslova(editUslov->Text(), spbtnOR->Down(), spbtnNOT->Down(), LB6->Items()->Count() == 0));
    osvjeziDugmad();
}

// Stores the edit's text exactly as it stands, without the OR and NOT buttons. Clicking a
// condition loads its whole text, so a connective already in it is kept unless the user removes
// it.
void TReportwizardForm::ZapamtiUslov()
{
    if (const int i = LB6->ItemIndex(); i >= 0)
        LB6->Items()->SetStrings(i, editUslov->Text());
}

void TReportwizardForm::DodajGrupe()
{
    // Indexes come last first, so each deletion is harmless to the next one. The entries are
    // therefore appended from the bottom up: 0 and 2 arrive as 2, then 0.
    for (int i : izabrane(lboxPolja3)) {
        lboxPoljagroup->Items()->Add(lboxPolja3->Items()->Strings(i));
        lboxPolja3->Items()->Delete(i);
    }
    osvjeziDugmad();
}

// Returns the selected expressions, or all of them with sve, to the free list. It walks from the
// end because entries are deleted on the way.
void TReportwizardForm::IzbaciGrupe(bool sve)
{
    for (int i = lboxPoljagroup->Items()->Count() - 1; i >= 0; --i) {
        if (!sve && !lboxPoljagroup->Selected(i))
            continue;
        lboxPolja3->Items()->Add(lboxPoljagroup->Items()->Strings(i));
        lboxPoljagroup->Items()->Delete(i);
    }
    osvjeziDugmad();
}

void TReportwizardForm::DodajSort()
{
    std::vector<int> redom = izabrane(lboxPolja2);
    // The order of sorting matters, so the entries are added from the top down. Nothing is deleted
    // in that pass, so the selection still holds for the second one, which deletes from the end.
    std::reverse(redom.begin(), redom.end());
    for (int i : redom)
        lboxPoljasort->Items()->Add(StavkaSortiranja(RG1->ItemIndex() == 1, lboxPolja2->Items()->Strings(i)));
    for (int i : izabrane(lboxPolja2))
        lboxPolja2->Items()->Delete(i);
}

void TReportwizardForm::IzbaciSort()
{
    const int i = lboxPoljasort->ItemIndex();
    if (i < 0)
        return;
    // The free list holds bare labels, so the sort order is taken off before the entry returns
    // there.
    lboxPolja2->Items()->Add(LabelaSortiranja(lboxPoljasort->Items()->Strings(i)));
    lboxPoljasort->Items()->Delete(i);
}

// Writes the chosen order into the selected entry, reducing it to its label first so that the old
// order does not remain. Without a selection RG1 only sets the order for the next addition.
void TReportwizardForm::RG1Click()
{
    if (const int i = lboxPoljasort->ItemIndex(); i >= 0)
        lboxPoljasort->Items()->SetStrings(
            i, StavkaSortiranja(RG1->ItemIndex() == 1, LabelaSortiranja(lboxPoljasort->Items()->Strings(i))));
}

void TReportwizardForm::lboxPoljasortClick()
{
    // The order is recognised by the first letter of the entry: "S" selects the second choice,
    // anything else the first.
    if (const int i = lboxPoljasort->ItemIndex(); i >= 0)
        RG1->SetItemIndex(Copy(lboxPoljasort->Items()->Strings(i), 1, 1) == "S" ? 1 : 0);
}

// --- sum fields -------------------------------------------------------------------------------

TSumPolje TReportwizardForm::sumPoljeIzKontrola() const
{
    // The function is the first seven characters of the chosen entry, trimmed, so an entry must
    // have nothing but the function's name within that width. The format is kept only when its box
    // is checked.
    return {editPoljesum->Text(), "", cboxPoljasum->Text(), Trim(Copy(cboxSumfunkcija->Text(), 1, 7)),
            cboxFormat->Checked() ? editFormat->Text() : String()};
}

void TReportwizardForm::DodajSumarno()
{
    // Entry 0 of the functions counts as none, hence the test for an index above 0, while the
    // fields start at 0.
    if (editPoljesum->Text().IsEmpty() || cboxPoljasum->ItemIndex() < 0 || cboxSumfunkcija->ItemIndex() <= 0)
        return;
    SumPolja.push_back(sumPoljeIzKontrola());
    lboxPoljasumarna->Items()->Add(editPoljesum->Text());
    osvjeziDugmad();
}

void TReportwizardForm::ZapamtiSumarno()
{
    const int i = lboxPoljasumarna->ItemIndex();
    if (i < 0 || editPoljesum->Text().IsEmpty() || cboxPoljasum->ItemIndex() < 0 || cboxSumfunkcija->ItemIndex() <= 0)
        return;
    SumPolja[size_t(i)] = sumPoljeIzKontrola();
    lboxPoljasumarna->Items()->SetStrings(i, editPoljesum->Text());
}

void TReportwizardForm::lboxPoljasumarnaClick()
{
    const int i = lboxPoljasumarna->ItemIndex();
    osvjeziDugmad();
    if (i < 0)
        return;
    editPoljesum->SetText(lboxPoljasumarna->Items()->Strings(i));
    const TSumPolje &s = SumPolja[size_t(i)];
    // A label that is no longer among the fields gives -1, and ZapamtiSumarno then refuses to save
    // until a field is chosen.
    cboxPoljasum->SetItemIndex(cboxPoljasum->Items()->IndexOf(s.Polje));
    // Looks for the entry that begins with the stored function name, from 1 on because entry 0 is
    // not a function.
    for (int k = 1; k < cboxSumfunkcija->Items()->Count(); ++k)
        if (!s.Funkcija.IsEmpty() && Pos(s.Funkcija, cboxSumfunkcija->Items()->Strings(k)) == 1)
            cboxSumfunkcija->SetItemIndex(k);
    btnZapamtiSumarno->SetEnabled(true);
}

// --- the query and the expression builder -----------------------------------------------------

void TReportwizardForm::PrikaziSQL()
{
    // The lists may have changed since the text was last built, so it is built again before being
    // shown.
    KreirajSQLUpit();
    PrikaziSQLUpit(SQLTekst);
}

void TReportwizardForm::PrikaziRezultat()
{
    KreirajSQLUpit();
    if (SQLTekst.empty())
        return;
    TOCIQuery *q = DDUpitModul->UpitZaIzvjestaj;
    // The query is shared through the data module, so the previous result is closed and its text
    // removed before the new lines go in.
    q->Close();
    q->SQL().Clear();
    for (const String &linija : SQLTekst)
        q->SQL().Add(linija);
    try {
        // Opening the query is the only check of the generated text; a failure is reported and no
        // result window appears.
        q->Open();
    } catch (const Exception &) {
        MessageDlg("Generisani SQL upit nije korektan!", mtError, {mbOK});
        return;
    }
    PrikaziRezultatUpita(q);
}

// The builder starts from the present expression and gets the known fields but no parameters. Its
// result replaces the whole text of the edit.
void TReportwizardForm::IzrazPolja()
{
    String rezultat;
    isticanje_->UzIzbor([&] {
        EditExpression(editSelekcija->Text(), cboxSvapolja->Items()->Text(), "", rezultat);
        return true;
    });
    editSelekcija->SetText(rezultat);
}

void TReportwizardForm::IzrazUslova()
{
    String rezultat;
    isticanje_->UzIzbor([&] {
        // A condition starts from an empty expression, and here the parameter names are offered
        // along with the fields.
        EditExpression("", cboxSvapolja->Items()->Text(), lboxParametri->Items()->Text(), rezultat);
        return true;
    });
    editUslov->SetText(rezultat);
}

bool UrediUpit(std::vector<String> &sql, std::vector<TSumPolje> &sumPolja, std::vector<TParametar> &parametri)
{
    TReportwizardForm *wizard = nullptr;
    Localisation->CreateLocalisedForm(wizard);
    // The data must be in the form before ShowModal, because showing it parses the SQL text.
    wizard->Postavi(sql, sumPolja, parametri);
    const bool prihvaceno = wizard->ShowModal() == mrYes;
    // The query, the sums and the parameters are taken over together, so the caller never gets a
    // mixture of old and new. Any result other than mrYes leaves all three as they were.
    if (prihvaceno) {
        sql = wizard->SQLTekst;
        sumPolja = wizard->SumPolja;
        parametri = wizard->Parametri;
    }
    // Closing only hid the form, so it is deleted here, after its values have been copied.
    delete wizard;
    return prihvaceno;
}
