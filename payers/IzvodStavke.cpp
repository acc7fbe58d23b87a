// The statement items: the navigator's rules, the check before a save, the save and the loop of
// fast entry, the counter-entry that cancels an automatic item, and the correction of an item of
// a liquidated statement by a counter-entry and a corrected copy.
#include "payers/Izvod.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "finance/PoslovniDokumenti.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

namespace {

// "D" marks an item that came in automatically; any other value counts as typed in.
bool automatska(TDataSet *stavke) { return stavke->FieldByName("STAV_IZRAS")->AsString() == String("D"); }

// The inserted item's STAV_ID, drawn from the sequence.
double dajKljuc(TDataSet *stavke)
{
    // A sequence number is not returned when the transaction fails, so a refused insert leaves a
    // gap in the keys and the next try draws a new one.
    const double id = DMFinance->SeqIzvodstavke->GetNextValue();
    stavke->FieldByName("STAV_ID")->SetAsFloat(id);
    return id;
}

// STAV_ID_KOREKCIJE: the key of the item the row stands for, followed by the operator's unit.
void oznaciKorekciju(TDataSet *stavke, double stavka)
{
    // The two parts are joined without a separator: key text "1234" and unit "05" are stored as
    // "123405".
    stavke->FieldByName("STAV_ID_KOREKCIJE")->SetAsString(KljucUTekst(stavka) + SifraOrgJedinice);
}

}  // namespace

// --- the copy ---------------------------------------------------------------------------------

void TRasStavkaKopija::Spremi(TDataSet *s)
{
    // Text longer than the given width is cut without a message, so with width 3 "ABCD" becomes
    // "ABC". Shorter text is kept whole.
    const auto tekst = [s](const char *polje, int sirina) {
        return Copy(s->FieldByName(polje)->AsString(), 1, sirina);
    };
    STAV_ID = s->FieldByName("STAV_ID")->AsFloat();
    IZVOD_HEAD_IZV_ID = s->FieldByName("IZVOD_HEAD_IZV_ID")->AsFloat();
    VRSTEDOK_DOKV_ID = tekst("VRSTEDOK_DOKV_ID", 3);
    STAV_OPIS = tekst("STAV_OPIS", 32);
    STAV_TRANSRACUNKOM = tekst("STAV_TRANSRACUNKOM", 16);
    KOMITENTI_KOM_ID = tekst("KOMITENTI_KOM_ID", 13);
    // The amounts are plain doubles and, unlike the period dates below, have no way to record that
    // a field was null.
    STAV_IZNOSDUG = s->FieldByName("STAV_IZNOSDUG")->AsFloat();
    STAV_IZNOSPOT = s->FieldByName("STAV_IZNOSPOT")->AsFloat();
    // The dates are held as Variant so that an empty period stays empty in the copy instead of
    // turning into a real date.
    for (auto [polje, datum] :
         {std::pair{"STAV_PERIODOD", &STAV_PERIODOD}, std::pair{"STAV_PERIODDO", &STAV_PERIODDO}}) {
        TField *f = s->FieldByName(polje);
        *datum = f->IsNull() ? Variant(Null) : Variant(f->AsDateTime());
    }
    STAV_POZIVNABROJR = tekst("STAV_POZIVNABROJR", 16);
    STAV_POZIVNABROJ = tekst("STAV_POZIVNABROJ", 16);
    OPCINE_OPC_ID = tekst("OPCINE_OPC_ID", 3);
    BUDZORG_BUDZ_ID = tekst("BUDZORG_BUDZ_ID", 7);
    STAV_ZAKLJUCEN = tekst("STAV_ZAKLJUCEN", 1);
    STAV_IZRAS = tekst("STAV_IZRAS", 1);
    VRSTEPRIHODA_PRV_ID = tekst("VRSTEPRIHODA_PRV_ID", 6);
}

// The dataset must already be in insert or edit state. STAV_ID, STAV_ID_KOREKCIJE and ATRIBUT1 are
// left untouched, so the caller has to set them for the new row.
void TRasStavkaKopija::Upisi(TDataSet *s, bool negirano) const
{
    // Zero is passed through as it is, because negating a double 0 gives -0. An amount of 150
    // becomes -150.
    const auto iznos = [negirano](double v) { return negirano && v != 0 ? -v : v; };
    s->FieldByName("IZVOD_HEAD_IZV_ID")->SetAsFloat(IZVOD_HEAD_IZV_ID);
    // The first element spells out std::pair because the type of the whole list is deduced from
    // it; the bare braces after it could not supply one. STAV_IZRAS and STAV_ZAKLJUCEN are copied
    // too, so a counter-entry to an automatic item is itself automatic.
    for (auto [polje, vrijednost] : {std::pair{"VRSTEDOK_DOKV_ID", &VRSTEDOK_DOKV_ID},
                                     {"STAV_OPIS", &STAV_OPIS},
                                     {"STAV_TRANSRACUNKOM", &STAV_TRANSRACUNKOM},
                                     {"KOMITENTI_KOM_ID", &KOMITENTI_KOM_ID},
                                     {"STAV_POZIVNABROJR", &STAV_POZIVNABROJR},
                                     {"STAV_POZIVNABROJ", &STAV_POZIVNABROJ},
                                     {"OPCINE_OPC_ID", &OPCINE_OPC_ID},
                                     {"BUDZORG_BUDZ_ID", &BUDZORG_BUDZ_ID},
                                     {"STAV_ZAKLJUCEN", &STAV_ZAKLJUCEN},
                                     {"STAV_IZRAS", &STAV_IZRAS},
                                     {"VRSTEPRIHODA_PRV_ID", &VRSTEPRIHODA_PRV_ID}})
        s->FieldByName(polje)->SetAsString(*vrijednost);
    s->FieldByName("STAV_IZNOSDUG")->SetAsFloat(iznos(STAV_IZNOSDUG));
    s->FieldByName("STAV_IZNOSPOT")->SetAsFloat(iznos(STAV_IZNOSPOT));
    for (auto [polje, datum] :
         {std::pair{"STAV_PERIODOD", &STAV_PERIODOD}, std::pair{"STAV_PERIODDO", &STAV_PERIODDO}}) {
        TField *f = s->FieldByName(polje);
        if (VarIsNull(*datum))
            f->Clear();
        else
            f->SetAsDateTime(datum->AsDateTime());
    }
}

// --- the navigator ----------------------------------------------------------------------------

void TIzvodForm::DBNStavke2BeforeAction(TObject *, TNavigateBtn Button)
{
    TOCIQuery *s = Stavke();
    // A new header receives its izv_id only when it is saved, so work on items has to wait until
    // the header is out of insert or edit.
    if (uUnosu(Zaglavlje())) {
        MessageDlg("Morate prvo potvrditi promjene napravljene u zaglavlju izvoda!", mtInformation, {mbOK});
        Abort();
    }
    // State 0 is the one state open to changes. Liquidation sets 1 and a correction sets 2, and
    // both end here; such items are changed through KorBtnClick instead.
    if ((Button == nbInsert || Button == nbDelete || Button == nbEdit) && stanjeIzvoda() != 0) {
        MessageDlg(PorukaLikvidiranIzvod, mtInformation, {mbOK});
        Abort();
    }
    // This question covers editing alone, since obrisiStavku asks its own about an automatic item.
    if (Button == nbEdit && automatska(s) && MessageDlg(PorukaAutomatski, mtInformation, {mbYes, mbNo}) != mrYes)
        Abort();
    if (Button == nbDelete) {
        obrisiStavku();
        // The deletion has been done or declined by now; Abort keeps the navigator from deleting
        // the current row as well.
        Abort();
    }
    // Post saves here; any other button but Cancel saves first and is then not carried out.
    if (SnimaPrvo(Button, s)) {
        // Abort follows whether or not the save succeeds, so the navigator never adds a Post of
        // its own. An item that fails the check stays in edit with its values.
        if (CheckFields2())
            snimiStavku(opis_.DupliKljucStavke);
        Abort();
    }
}

// An automatic item is cancelled by a counter-entry and stays; one typed in is deleted.
void TIzvodForm::obrisiStavku()
{
    TOCIQuery *s = Stavke();
    if (automatska(s)) {
        if (MessageDlg("Stavka je unesena automatski iz RAS izvoda.\n\rJeste li sigurni da je zelite stornirati?",
                       mtConfirmation, mbOKCancel) != mrOk)
            return;
        // The key of the counter-entry is needed only to undo a correction, so here it is dropped.
        double kontraId = 0;
        NapraviKontraUnos(s->FieldByName("STAV_ID")->AsFloat(), false, kontraId);
        return;
    }
    if (MessageDlg("Jeste li sigurni da želite obrisati slog?", mtConfirmation, mbOKCancel) != mrOk)
        return;
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        s->Delete();
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        pokaziGresku(e, nullptr, "DBNStavke2BeforeAction");
        // After a failed delete the dataset and the database may disagree, so the items are opened
        // again.
        otvoriStavke();
    }
}

// Fills in the defaults of a new item. It runs after the navigator's insert and is also called
// directly by noviUnosStavke; the state test leaves the row alone if no insert has begun.
void TIzvodForm::DBNStavke2Click(TObject *, TNavigateBtn Button)
{
    TDataSet *s = Stavke();
    if (Button != nbInsert || s->State() != dsInsert)
        return;
    // KorBtnClick later accepts an item for correction only if it carries this "N".
    s->FieldByName("STAV_IZRAS")->SetAsString("N");
    if (!opis_.Rucni) {
        s->FieldByName("vrstedok_dokv_id")->SetAsString("AA");
        s->FieldByName("ATRIBUT1")->SetAsString("NE");
    }
    // Called for its warnings about sums that are too large; the result is not used.
    MozeSeLikvidirati(true);
}

void TIzvodForm::noviUnosStavke()
{
    // Append does not pass through the navigator, so its click handler is called by hand to give
    // the row the same defaults as a pressed Insert.
    Stavke()->Append();
    DBNStavke2Click(DBNStavke2, nbInsert);
    if (DBSifObv->CanFocus())
        DBSifObv->SetFocus();
}

// Typing a statement is a loop of items: each one that passes its check is saved on leaving its
// last box, and the next one begins. A save with the focus still in it saves the item itself.
void TIzvodForm::DBEPozNaBrojExit(TObject *)
{
    // The order of the conditions matters: the save is tried only after the check passes, and a
    // new item begins only after the save succeeds. Otherwise the row stays in insert for the
    // clerk to mend.
    if (Stavke()->State() == dsInsert && !DBEPozNaBroj->ExitingInPlace() && CheckFields2() &&
        snimiStavku(opis_.DupliKljucBrzogUnosa))
        noviUnosStavke();
}

// Saves without checking, so callers run CheckFields2 first. A false result means the error has
// already been shown; dupliKljuc lets the navigator and fast entry pass different texts for a
// duplicate key.
bool TIzvodForm::snimiStavku(const char *dupliKljuc)
{
    TOCIQuery *s = Stavke();
    // Read before Post, which takes the dataset out of insert; the answer is needed again after
    // the commit.
    const bool nova = s->State() == dsInsert;
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        if (nova) {
            // A new item that is not on a typed-in statement starts out referring to itself:
            // STAV_ID_KOREKCIJE is built from its own key.
            const double id = dajKljuc(s);
            if (!opis_.Rucni)
                oznaciKorekciju(s, id);
        }
        if (automatska(s))
            ZapisiSlogULog(s);
        s->Post();
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        pokaziGresku(e, dupliKljuc, "DBNStavke2BeforeAction");
        return false;
    }
    if (nova)
        DMFinance->SeqIzvodstavke->Refresh();
    return true;
}

// True means the code is wrong and has been refused. An empty code passes; a filled code with an
// empty name box beside it counts as not found. The negation relies on Odbij returning false.
bool TIzvodForm::greskaSifre(TDBEdit *sifra, TEdit *naziv, const char *rijec)
{
    return !prazno(sifra->Text()) && naziv->Text().IsEmpty() && !Odbij(sifra, Format(PorukaNeispravno, {rijec}));
}

bool TIzvodForm::provjeriSifre(const char *sifraKomitenta)
{
    // The chain stops at the first wrong code, so the clerk gets one message at a time.
    return !greskaSifre(DBSifObv, EditObveznik, sifraKomitenta) &&
           !greskaSifre(DBEVrstaPrihoda, EditVrstaPrihoda, "ŠIFRA VRSTE PRIHODA") &&
           !greskaSifre(DBEBudzOrgan, EditBudzOrgan, "BUDŽETSKA ORGANIZACIJA") &&
           !greskaSifre(DBESifOpcina, EditOpcina, "ŠIFRA OPĆINE");
}

bool TIzvodForm::CheckFields2()
{
    TDataSet *s = Stavke();
    // Must come first, because the amount tests below read the dataset's fields and not the boxes.
    preuzmiUnos(s);
    // Only a missing amount is refused; an entered 0 passes.
    if (s->FieldByName("stav_iznospot")->IsNull())
        return Odbij(DBEPotrazuje, moraImatiVrijednost("POTRAZUJE"));
    if (!provjeriSifre("JMB OBVEZNIKA"))
        return false;
    // An amount equal to NajveciIznosIzvoda is still accepted.
    if (s->FieldByName("stav_iznospot")->AsFloat() > NajveciIznosIzvoda)
        return Odbij(DBEPotrazuje, Format(PorukaPrevelik, {"POTRAŽUJE"}));
    return true;
}

// --- counter-entries and corrections ----------------------------------------------------------

// The mark of the cancelled item, the counter-entry and, in a correction, the statement's state
// are written together. A typed-in item is not marked: its counter-entry carries its key.
bool TIzvodForm::NapraviKontraUnos(double stavka, bool sKorekcijom, double &kontraId)
{
    TOCIQuery *s = Stavke();
    // The copy has to be taken before Append moves the dataset off the item. KorBtnClick uses the
    // same copy again for the corrected row.
    RasStavkaKopija.Spremi(s);
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        // CanBtnClick reverses this mark by running the same query with "NE".
        if (!opis_.Rucni)
            izvrsi(QueryOznaciStavku, {String("DA"), stavka});
        s->Append();
        // With the signs turned, the item and its counter-entry cancel out in the sums: 150 and
        // -150 add up to 0.
        RasStavkaKopija.Upisi(s, true);
        kontraId = dajKljuc(s);
        if (opis_.Rucni) {
            oznaciKorekciju(s, stavka);
        } else {
            oznaciKorekciju(s, kontraId);
            s->FieldByName("ATRIBUT1")->SetAsString("DA");
        }
        s->Post();
        // State 2 is set only for a correction; a plain cancellation leaves the statement's state
        // as it was.
        if (sKorekcijom)
            izvrsi(QueryZakljuciIzvod, {2, kljucIzvoda()});
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        // The half-made row is dropped before the items are reopened. If the failure came before
        // Append, there is no insert to cancel.
        if (s->State() == dsInsert)
            s->Cancel();
        pokaziGresku(e, opis_.DupliKljucStavke, "NapraviKontraUnos");
        otvoriStavke();
        return false;
    }
    DMFinance->SeqIzvodstavke->Refresh();
    otvoriStavke();
    // Reopening loses the position, so the cursor is put on the new counter-entry by its key.
    s->Locate("STAV_ID", kontraId, {});
    return true;
}

void TIzvodForm::KorBtnClick(TObject *)
{
    TOCIQuery *s = Stavke();
    // Correction is meant for a statement past state 0; in state 0 an item can be edited directly.
    if (stanjeIzvoda() == 0 || !s->Active() || s->IsEmpty())
        return;
    if (s->FieldByName("STAV_IZRAS")->AsString() != String("N")) {
        MessageDlg("Nemate pravo mijenjati automatski unesene slogove", mtInformation, {mbOK});
        return;
    }
    Korekcija = true;
    // Kept because the cursor moves to other rows during the correction; both OkBtnClick and
    // CanBtnClick return to this item.
    ispravljenaStavka_ = s->FieldByName("STAV_ID")->AsFloat();
    // Every path out of here must call EnableControls once, or the bound controls stay frozen.
    s->DisableControls();
    // On success the counter-entry is already committed, before the clerk has typed the corrected
    // values. Cancelling therefore needs kontraId_ to delete it.
    if (!NapraviKontraUnos(ispravljenaStavka_, true, kontraId_)) {
        s->EnableControls();
        Korekcija = false;
        DSZaglavljeDataChange(DSZaglavlje, nullptr);
        return;
    }
    // the corrected copy, its key drawn but not yet used
    s->Append();
    // The saved copy still holds the original signs, since Upisi negates only what it writes. The
    // clerk starts from the item's old values.
    RasStavkaKopija.Upisi(s, false);
    const double id = dajKljuc(s);
    if (opis_.Rucni) {
        oznaciKorekciju(s, ispravljenaStavka_);
    } else {
        oznaciKorekciju(s, id);
        s->FieldByName("ATRIBUT1")->SetAsString("NE");
    }
    s->EnableControls();
    stanjeKorekcije(true);
}

// A copy the server refuses keeps the correction open, to be mended or cancelled.
void TIzvodForm::OkBtnClick(TObject *)
{
    TOCIQuery *s = Stavke();
    if (s->State() == dsInsert) {
        try {
            TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
            s->Post();
            transakcija.Potvrdi();
        } catch (const Exception &e) {
            pokaziGresku(e, opis_.DupliKljucStavke, "OkBtnClick");
            return;
        }
        DMFinance->SeqIzvodstavke->Refresh();
    }
    zavrsiKorekciju();
    if (!opis_.Rucni)
        Zaglavlje()->Refresh();
    // The cursor goes back to the item that was corrected, not to the new copy.
    s->Locate("STAV_ID", ispravljenaStavka_, {});
}

// The counter-entry goes and the corrected item is active again; the statement stays corrected.
void TIzvodForm::CanBtnClick(TObject *)
{
    TOCIQuery *s = Stavke();
    // The unsaved copy exists only in the dataset, so Cancel is enough for it; the committed
    // counter-entry needs the transaction below.
    if (s->State() == dsInsert)
        s->Cancel();
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        izvrsi(QueryObrisiStavku, {kontraId_});
        if (!opis_.Rucni)
            izvrsi(QueryOznaciStavku, {String("NE"), ispravljenaStavka_});
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        pokaziGresku(e, nullptr, "CanBtnClick");
        // The correction stays open, so the cancellation can be tried again.
        return;
    }
    zavrsiKorekciju();
    otvoriStavke();
    s->Locate("STAV_ID", ispravljenaStavka_, {});
}

void TIzvodForm::zavrsiKorekciju()
{
    Korekcija = false;
    stanjeKorekcije(false);
}

// While a correction runs, both navigators and the other entry buttons are off, leaving OkBtn and
// CanBtn as the ways to finish it. Afterwards each control returns to its own condition.
void TIzvodForm::stanjeKorekcije(bool uToku)
{
    DBNavigator3->SetEnabled(!uToku);
    DBNStavke2->SetEnabled(!uToku && !uUnosu(Zaglavlje()));
    Button1->SetEnabled(!uToku && pravoUnosaStavki_);
    OkBtn->SetEnabled(uToku);
    CanBtn->SetEnabled(uToku);
    KorBtn->SetEnabled(!uToku && stanjeIzvoda() != 0);
}
