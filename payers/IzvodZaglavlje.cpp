// The statement header: the navigator's rules, the check before a save, the save and the
// deletion, and the liquidation of a statement whose items add up to it.
#include "payers/Izvod.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "platform/core/errors.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

// Tells whether the pressed key may reach the active control, putting its dataset into edit if
// needed. True is also the answer where there is nothing to start: a read-only or unbound control,
// or a dataset already in insert or edit.
bool TIzvodForm::tipkaZapocinjeIzmjenu()
{
    TDataSource *izvor = nullptr;
    if (auto *e = dynamic_cast<TDBEdit *>(ActiveControl()); e && !e->ReadOnly())
        izvor = e->DataSource();
    else if (auto *d = dynamic_cast<TDBDateEdit *>(ActiveControl()); d && !d->ReadOnly())
        izvor = d->DataSource();
    else if (auto *l = dynamic_cast<TDBLookupComboBox *>(ActiveControl()); l && !l->ReadOnly())
        izvor = l->DataSource();
    // The data source decides which navigator's rules apply; for a source other than these two, n
    // stays null and the key passes.
    TFSDBNavigator *n = izvor == DSZaglavlje ? DBNavigator3 : izvor == DSStavke ? DBNStavke2 : nullptr;
    TDataSet *d = izvor ? izvor->DataSet() : nullptr;
    // n is tested first because without a source d is null too.
    if (!n || !d->Active() || d->State() != dsBrowse)
        return true;
    if (n->VisibleButtons().Contains(nbEdit))
        try {
            // Going through the button runs the navigator's BeforeAction, with its questions and
            // refusals. A refusal arrives as EAbort and is swallowed here, since the dataset's
            // state below tells the outcome.
            n->BtnClick(nbEdit);
        } catch (const EAbort &) {
        }
    // False when the Edit button is hidden or the edit was refused; the key handlers then discard
    // the key.
    return d->State() == dsEdit;
}

void TIzvodForm::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    // Delete clears a box; in a list every key but those that leave it chooses a row or opens it
    const bool lista = dynamic_cast<TDBLookupComboBox *>(ActiveControl()) != nullptr;
    // F4 is left out of the leaving keys because it opens the list.
    const bool izlazi = Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_SHIFT || Key == VK_CONTROL ||
                        Key == VK_MENU || (Key >= VK_F1 && Key <= VK_F12 && Key != VK_F4);
    const bool mijenja = Key == VK_DELETE || (lista && !izlazi);
    // tipkaZapocinjeIzmjenu stands last because it can start an edit or show a question; keys that
    // change nothing, and combinations with Ctrl or Alt, must not get that far.
    if (mijenja && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt) && !tipkaZapocinjeIzmjenu())
        Key = 0;
}

void TIzvodForm::FormKeyPress(TObject *, char16_t &Key)
{
    // 8 is Backspace and 32 is the first printable character. Tab (9) and Enter (13) pass without
    // starting an edit.
    if ((Key == 8 || Key >= 32) && !tipkaZapocinjeIzmjenu())
        Key = 0;
}

void TIzvodForm::DBNavigator3BeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *z = Zaglavlje();
    if (Button == nbEdit && z->FieldByName("izv_izras")->AsString() == String("D") &&
        MessageDlg(PorukaAutomatski, mtInformation, {mbYes, mbNo}) != mrYes)
        Abort();
    // Insert is not refused here, since a new header does not touch the liquidated one.
    if ((Button == nbDelete || Button == nbEdit) && stanjeIzvoda() != 0) {
        MessageDlg(PorukaLikvidiranIzvod, mtInformation, {mbOK});
        Abort();
    }
    if (Button == nbDelete) {
        obrisiIzvod();
        // obrisiIzvod has handled the deletion, so the navigator's own must not follow.
        Abort();
    }
    // Post saves here; any other button but Cancel saves first and is then not carried out.
    if (SnimaPrvo(Button, Zaglavlje())) {
        // The result is not needed: saved or refused, the navigator's action ends with Abort.
        snimiZaglavlje();
        Abort();
    }
}

void TIzvodForm::DBNavigator3Click(TObject *, TNavigateBtn Button)
{
    if (Button != nbInsert || Zaglavlje()->State() != dsInsert)
        return;
    TDataSet *z = Zaglavlje();
    // Set before the early return, so typed-in statements receive it as well.
    z->FieldByName("RAS_IZVOD")->SetAsString(opis_.RasIzvod);
    if (opis_.Rucni)
        return;  // the clerk types the debit
    // Button2 liquidates, and a header that is still being entered cannot be liquidated.
    Button2->SetEnabled(false);
    z->FieldByName("IZV_IZRAS")->SetAsString("N");
    // The preset 0 lets the header pass the check in CheckFields1 that refuses a null debit.
    z->FieldByName("izv_iznosdug")->SetAsFloat(0);
}

// A new header leaving "Uplate" is saved, through its check, and its first item begun; a save
// with the focus still in it saves the header itself.
void TIzvodForm::DBEStavUplateExit(TObject *)
{
    // The first item begins only after the header is saved, because the save gives the header its
    // key.
    if (Zaglavlje()->State() == dsInsert && !DBEStavUplate->ExitingInPlace() && snimiZaglavlje())
        noviUnosStavke();
}

bool TIzvodForm::snimiZaglavlje()
{
    // Runs before the check, so that CheckFields1 judges the header as it will be saved.
    PripremiZaglavlje();
    if (!CheckFields1())
        return false;
    TOCIQuery *z = Zaglavlje();
    const bool novi = z->State() == dsInsert;
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        // The key is drawn after the check, so a header refused there uses up no number.
        if (novi)
            z->FieldByName("izv_id")->SetAsFloat(DMFinance->SeqIzvodHead->GetNextValue());
        // Here the log depends on the kind of statement alone, while snimiStavku logs an item only
        // if it is automatic.
        if (!opis_.Rucni)
            ZapisiSlogULog(z);
        z->Post();
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        pokaziGresku(e, opis_.DupliKljucZaglavlja, "DBNavigator3BeforeAction");
        return false;
    }
    if (novi)
        DMFinance->SeqIzvodHead->Refresh();
    return true;
}

// The statement goes with its items and what hangs on it, or nothing goes.
void TIzvodForm::obrisiIzvod()
{
    TOCIQuery *z = Zaglavlje();
    if (MessageDlg("Jeste li sigurni da želite obrisati slog?", mtConfirmation, mbOKCancel) != mrOk)
        return;
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        // What depends on the statement is removed before the header row, and izv_broj is read
        // while that row is still current.
        izvrsi(QueryDelete, {kljucIzvoda()});
        ObrisiPrateceIzvoda(z->FieldByName("izv_broj")->AsString());
        z->Delete();
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        pokaziGresku(e, nullptr, "DBNavigator3BeforeAction");
        z->Refresh();
    }
}

// Does nothing here, so at this step obrisiIzvod removes nothing further.
void TIzvodForm::ObrisiPrateceIzvoda(const String &) {}

bool TIzvodForm::CheckFields1()
{
    TDataSet *z = Zaglavlje();
    preuzmiUnos(z);
    if (prazno(DBEBrIzvoda->Text()))
        return Odbij(DBEBrIzvoda, moraImatiVrijednost("BROJ IZVODA"));
    // A date value of 0 stands for an empty date box.
    if (DBEDatumIzvoda->GetDate().Value == 0)
        return Odbij(DBEDatumIzvoda, moraImatiVrijednost("DATUM IZVODA"));
    if (z->FieldByName("izv_iznospot")->IsNull())
        return Odbij(DBEUKorist, moraImatiVrijednost("IZNOS POTRAZNO"));
    if (z->FieldByName("izv_iznosdug")->IsNull())
        return Odbij(DBENaTeret, moraImatiVrijednost("IZNOS DUGOVNO"));
    // Unlike the codes of an item, the unit is required: an empty code leaves the name empty and
    // is refused too.
    if (EditOrgJed->Text().IsEmpty())
        return Odbij(DBSifOrgJed, Format(PorukaNeispravno, {"ŠIFRA ORGANIZACIONE JEDINICE"}));
    // The account may be left out, but one that is entered must have found its bank.
    if (!z->FieldByName("izv_transracunzzo")->AsString().IsEmpty() && EditBanka->Text().IsEmpty())
        return Odbij(DBLUplatniRacun, Format(PorukaNeispravno, {"TRANSAKCIONI RAČUN"}));
    // As with items, only amounts above the limit are refused; the limit itself passes.
    if (z->FieldByName("izv_iznosdug")->AsFloat() > NajveciIznosIzvoda)
        return Odbij(DBENaTeret, Format(PorukaPrevelik, {"NA TERET"}));
    if (z->FieldByName("izv_iznospot")->AsFloat() > NajveciIznosIzvoda)
        return Odbij(DBEUKorist, Format(PorukaPrevelik, {"U KORIST"}));
    return true;
}

// Sums and amounts are compared to the cent; a statement without items has sums 0. A typed-in
// statement tells both sums that are too large.
bool TIzvodForm::MozeSeLikvidirati(bool sPorukama)
{
    TDataSet *u = Ukupno(), *z = Zaglavlje();
    if (!z->Active())
        return false;
    // A closed or empty dataset counts as 0, so a header with both amounts 0 and no items
    // balances.
    const auto iznos = [](TDataSet *d, const char *polje) {
        return d->Active() && !d->IsEmpty() ? d->FieldByName(polje)->AsCurrency() : Currency();
    };
    // Currency is a fixed-point type, so the equality test below is exact; with doubles, 0.1 + 0.2
    // would not equal 0.3.
    const Currency dugovno = iznos(u, "DUGOVNO"), potrazno = iznos(u, "POTRAZNO");
    const Currency naTeret = iznos(z, "izv_iznosdug"), uKorist = iznos(z, "izv_iznospot");
    if (sPorukama) {
        // Only sums that are too large give a warning, because a sum that is too small is normal
        // while items are still being typed.
        const bool prevelikDug = dugovno > naTeret;
        if (prevelikDug)
            MessageDlg("Suma iznosa dugovno je veca od one upisane u zaglavlju izvoda!", mtInformation, {mbOK});
        if ((opis_.Rucni || !prevelikDug) && potrazno > uKorist)
            MessageDlg("Suma iznosa potrazno je veca od one upisane u zaglavlju izvoda!", mtInformation, {mbOK});
    }
    // Both sides must match exactly. With a header of 0 and 1500.00, items adding up to 0 and
    // 1499.99 give false, and no warning is shown.
    return dugovno == naTeret && potrazno == uKorist;
}

void TIzvodForm::Button2Click(TObject *)
{
    if (likvidiraj())
        Zaglavlje()->Refresh();
}

// The statement and every item become liquidated together.
bool TIzvodForm::likvidiraj()
{
    // A header in edit is refused first, since its unsaved amounts could make the comparison come
    // out differently from what is stored.
    if (uUnosu(Zaglavlje()) || !MozeSeLikvidirati(false))
        return false;
    const double izv_id = kljucIzvoda();
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        // State 1 closes the statement to the navigators' edit and delete and opens the way to
        // KorBtnClick.
        izvrsi(QueryZakljuciIzvod, {1, izv_id});
        izvrsi(QueryZakljuciStavke, {izv_id});
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        pokaziGresku(e, nullptr, "Button2Click");
        return false;
    }
    return true;
}
