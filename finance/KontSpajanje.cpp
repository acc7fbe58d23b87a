/*
 * Keeps three things in step: the two side buttons, upa_upis of the current row and
 * DMFinance->StranaUpisa. A row that becomes current sets the buttons through DSRedoviDataChange;
 * a button writes to the row only while it is being entered, and outside a picker to the module as
 * well. Saving passes through DBNavigator1BeforeAction, which leaves key, post and commit to
 * PrijeAkcijeSKljucem. As a picker the window is first built like any other and then moved by
 * PostaviIzborUparivanja from the module's query to its own filtered one.
 */
#include "finance/KontSpajanje.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/Konto.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

TKontSpajanjeForm::TKontSpajanjeForm(TComponent *AOwner)
    : TKontniPlanForm(AOwner, "KontSpajanjeForm", "Spajanje konta", 560, 440, "konta")
{
    QueryVrsteDok = NoviUpit(this, "QueryVrsteDok", {"select dokv_id, dokv_naziv from vrstedok"});
    DSVrsteDok = NoviIzvor(this, "DSVrsteDok", QueryVrsteDok, true);
    // The alias konta is the column the constructor names as the result of a pick, so it has to
    // stay in this select: synthetic 201 with analytic 15 is handed back as 20115. Only
    // PostaviIzborUparivanja binds the two parameters and opens the query.
    QueryVratiKonto = NoviUpit(this, "QueryVratiKonto",
                               {"select vrstedok_dokv_id, kontosint_ksin_id || kontovrpet_konp_id konta, ",
                                "kontosint_ksin_id, kontovrpet_konp_id, upa_id, upa_upis, rowid ", "from uparivanja",
                                "where vrstedok_dokv_id = :vrstadokumenta", "and upa_upis = :Upis"},
                               {{"vrstadokumenta"}, {"Upis", ftInteger}});
    DSRedovi->SetDataSet(DMFinance->QuerySpajKonta);

    UnosPanel->SetHeight(92);
    DBLCBVrstaDok = NovaVrstaDokumenta(this, UnosPanel, DSRedovi, DSVrsteDok);
    DBEKontoSint = NovoPolje(this, UnosPanel, "DBEKontoSint", DSRedovi, "kontosint_ksin_id", 150, 36, 80);
    NovaLabela(this, UnosPanel, "Šifra konto sintetički", 8, 39, 138)->SetFocusControl(DBEKontoSint);
    SpdBtnKontoSint = DugmeIzbora(this, UnosPanel, "Izbor sintetičkog konta", 232, 36, 0, "SpdBtnKontoSint");
    DBEKontoAnalitik = NovoPolje(this, UnosPanel, "DBEKontoAnalitik", DSRedovi, "kontovrpet_konp_id", 150, 62, 80);
    NovaLabela(this, UnosPanel, "Šifra konto analitički", 8, 65, 138)->SetFocusControl(DBEKontoAnalitik);
    SpdBtnKontoAnalitik = DugmeIzbora(this, UnosPanel, "Izbor analitičkog konta", 232, 62, 0, "SpdBtnKontoAnalitik");
    RBPotrazna = NoviRadio(this, UnosPanel, "RBPotrazna", "Upis na potraznu stranu", 300, 38);
    RBDugovna = NoviRadio(this, UnosPanel, "RBDugovna", "Upis na dugovnu stranu", 300, 64);
    for (TRadioButton *rb : {RBPotrazna, RBDugovna})
        rb->SetWidth(200);

    NovaKolona("upa_id", "Redni broj", 70);
    NovaKolona("vrstedok_dokv_id", "Vrsta dokumenta", 100);
    NovaKolona("kontosint_ksin_id", "Konto sintetički", 100);
    NovaKolona("kontovrpet_konp_id", "Konto analitički", 100);
    NovaKolona("upa_upis", "Upis  potražno / dugovno", 150);

    SpdBtnKontoSint->OnClick = [this](TObject *s) { SpdBtnKontoSintClick(s); };
    SpdBtnKontoAnalitik->OnClick = [this](TObject *s) { SpdBtnKontoAnalitikClick(s); };
    // OnMouseDown serves the press of the mouse and OnClick a choice that comes without one. Both
    // hand on the value stored in upa_upis: 1 for the credit side, 0 for the debit side.
    RBPotrazna->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int, int) { StranaMouseDown(1); };
    RBDugovna->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int, int) { StranaMouseDown(0); };
    RBPotrazna->OnClick = [this](TObject *) { stranaIzabrana(1); };
    RBDugovna->OnClick = [this](TObject *) { stranaIzabrana(0); };
    DSRedovi->OnDataChange = [this](TObject *s, TField *f) { DSRedoviDataChange(s, f); };
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    // Only a delete is committed here, after the navigator has done it. Post has its commit in
    // PrijeAkcijeSKljucem, before the navigator's own action.
    DBNavigator1->OnClick = [](TObject *, TNavigateBtn b) { PotvrdiNakon(b, {nbDelete}); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
}

void TKontSpajanjeForm::FormCreate(TObject *)
{
    // -1 stands for no side chosen yet.
    DMFinance->StranaUpisa = -1;
    OtvoriSaVrstama(DSRedovi, DSVrsteDok);
}

// The module's side for new rows follows the buttons of the pairing window in front.
void TKontSpajanjeForm::FormActivate(TObject *)
{
    // The module holds one value for all open pairing windows, so each window puts its own side
    // there again when it comes to the front. A picker leaves the value as it found it.
    if (!UIzboru())
        DMFinance->StranaUpisa = RBPotrazna->Checked() ? 1 : RBDugovna->Checked() ? 0 : -1;
}

// A side chosen from the keyboard goes into the row being entered, as a click puts it there.
void TKontSpajanjeForm::stranaIzabrana(int strana)
{
    if (!UIzboru())
        DMFinance->StranaUpisa = strana;
    if (!uUnosu(Redovi()))
        return;
    TField *upis = Redovi()->FieldByName("upa_upis");
    // An equal value is not written again, so a call that follows StranaMouseDown or
    // DSRedoviDataChange leaves the field untouched.
    if (upis->IsNull() || upis->AsInteger() != strana)
        upis->SetAsInteger(strana);
}

// Called through IzborKontnogPlana once the window is built and before it is shown. From then on
// Redovi() returns QueryVratiKonto, so Izabrano finds the konta column there.
void TKontSpajanjeForm::PostaviIzborUparivanja(int strana, const String &vrsta)
{
    // The query is closed before its parameters change and opened after, so the list is read for
    // the new kind and side.
    QueryVratiKonto->Close();
    QueryVratiKonto->ParamByName("vrstadokumenta")->SetAsString(vrsta);
    QueryVratiKonto->ParamByName("Upis")->SetAsInteger(strana);
    QueryVratiKonto->Open();
    DSRedovi->SetDataSet(QueryVratiKonto);
    // What remains is moving and refreshing; the buttons that add, change, delete or save rows are
    // not offered in a picker.
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
}

void TKontSpajanjeForm::SpdBtnKontoSintClick(TObject *)
{
    String sifra;
    KontoSintIzbor(sifra);
    Redovi()->FieldByName("kontosint_ksin_id")->SetAsString(sifra);
}

void TKontSpajanjeForm::SpdBtnKontoAnalitikClick(TObject *)
{
    String sifra;
    KontoAnalitikIzbor(sifra);
    Redovi()->FieldByName("kontovrpet_konp_id")->SetAsString(sifra);
}

// The button shows as chosen whatever the row's state; only a row being entered takes the side.
void TKontSpajanjeForm::StranaMouseDown(int strana)
{
    // The row takes the side before the button is checked. If checking the button then leads to
    // stranaIzabrana, the field already holds that side and is not written twice.
    if (uUnosu(Redovi()))
        Redovi()->FieldByName("upa_upis")->SetAsInteger(strana);
    (strana == 1 ? RBPotrazna : RBDugovna)->SetChecked(true);
}

void TKontSpajanjeForm::DSRedoviDataChange(TObject *, TField *Field)
{
    // A given Field means that one field has changed; null means that the row or the whole data
    // set has, and only then are the buttons read anew.
    if (Field || !Redovi()->Active())
        return;
    const TField *upis = Redovi()->FieldByName("upa_upis");
    // A row without a side leaves the buttons as they were, so the side chosen last stays visible
    // on a new row.
    if (upis->IsNull())
        return;
    if (upis->AsInteger() == 1)
        RBPotrazna->SetChecked(true);
    else if (upis->AsInteger() == 0)
        RBDugovna->SetChecked(true);
}

void TKontSpajanjeForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    PrijeAkcijeSKljucem(Button, Redovi(), DMFinance->SequenceUpa, "upa_id", DBGrid1, DBLCBVrstaDok);
}

void UparivanjeKontaIzbor(int strana, const String &vrsta, String &konta)
{
    // The set-up runs inside this call, before the dialog is shown, so capturing the arguments by
    // reference is enough.
    IzborKontnogPlana<TKontSpajanjeForm>(
        konta, [&](TKontSpajanjeForm *forma) { forma->PostaviIzborUparivanja(strana, vrsta); });
}
