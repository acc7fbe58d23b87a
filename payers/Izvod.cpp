// What the statement window does besides saving: its life, the items and sums following the
// current statement, the buttons following the sums and the state, the names beside the codes,
// the accounts with their bank, and the picks.
#include "payers/Izvod.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/BudzOrg.h"
#include "codelists/VrstePrihoda.h"
#include "codelists/opcine.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "finance/DMFaktura.h"
#include "finance/TransRacuni.h"
#include "payers/DMZiroRacun.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"
#include "shell/pergledorgjed.h"

// Keeps everything that depends on the current statement in step with it. A new izv_id in the
// hidden box reaches DBEdit1Change, which reopens the items by that key; the item source's data
// change then reads the sums again and ends in DSZaglavljeDataChange, which sets the buttons. A
// code box that changes looks up the name beside it, and for the unit and the client it also
// reloads their account list. Korekcija is shared with the correction code: while it is set, the
// item navigator is disabled and the correction buttons are not touched here.
TOCIQuery *TIzvodForm::Zaglavlje() const { return opis_.Zaglavlja(); }

TOCIQuery *TIzvodForm::Stavke() const { return opis_.Stavke(); }

TOCIQuery *TIzvodForm::Ukupno() const { return opis_.Ukupno(); }

// The leading :: picks the global function; without it the member would call itself without end.
bool TIzvodForm::spojeno() const { return ::spojeno(); }

// Returns normally even when a box's text cannot be converted, so a caller cannot conclude from it
// that the whole record was taken over.
void TIzvodForm::preuzmiUnos(TDataSet *dataSet)
{
    try {
        dataSet->UpdateRecord();
    } catch (const Exception &) {
        // the checks tell what is wrong
    }
}

double TIzvodForm::kljucIzvoda() const
{
    TDataSet *z = Zaglavlje();
    return z->Active() ? z->FieldByName("izv_id")->AsFloat() : 0;
}

// A statement without a state counts as open.
int TIzvodForm::stanjeIzvoda() const
{
    TDataSet *z = Zaglavlje();
    // Closed and empty headers also give 0, the same as an open statement, so
    // DSZaglavljeDataChange tests separately that a statement exists.
    return z->Active() && !z->IsEmpty() ? z->FieldByName("IZV_ZAKLJUCEN")->AsInteger() : 0;
}

// Binding goes by position: for QueryZakljuciIzvod the state comes first, then the key. The list
// must match the statement's parameters in number, since nothing compares the two. No transaction
// is begun or ended here; that is left to the caller.
void TIzvodForm::izvrsi(TOCIQuery *naredba, std::initializer_list<Variant> vrijednosti)
{
    naredba->Close();
    int i = 0;
    for (const Variant &v : vrijednosti) {
        TOciParam *p = naredba->Params()[i++];
        // The Variant's own type picks the setter, so a key must be passed as a number. Whatever
        // is not an integer, a double or a date goes in as text.
        switch (v.VarType()) {
        case varInteger: p->SetAsInteger(v.AsInteger()); break;
        case varDouble: p->SetAsFloat(v.AsFloat()); break;
        case varDate: p->SetAsDateTime(v.AsDateTime()); break;
        default: p->SetAsString(v.AsString()); break;
        }
    }
    naredba->ExecSQL();
}

void TIzvodForm::pokaziGresku(const Exception &e, const char *dupliKljuc, const char *procedura)
{
    // An abort leaves before the log as well, so a cancelled operation writes no line there.
    if (dynamic_cast<const EAbort *>(&e))
        return;
    // Logged before a dialog opens, with the key of the statement that is current now, or 0 when
    // the header is closed.
    ZapisiGreskuULog(Name(), procedura, e.Message, "IZV_ID = " + FloatToStr(kljucIzvoda()));
    // ORA-00001 is Oracle's unique-constraint error. With a null dupliKljuc that case is passed
    // over and even a duplicate key goes to the general database dialog.
    if (!dynamic_cast<const EOCINativeError *>(&e))
        MessageDlg(e.Message, mtError, {mbOK});
    else if (dupliKljuc && Pos("ORA-00001", e.Message) > 0)
        MessageDlg(dupliKljuc, mtError, {mbOK});
    else
        ShowOCIException(e);
}

bool TIzvodForm::uzIzbor(const std::function<bool()> &izbor) { return isticanje_->UzIzbor(izbor); }

// --- life -------------------------------------------------------------------------------------

void TIzvodForm::FormCreate(TObject *)
{
    Korekcija = false;
    if (spojeno()) {
        // The header must be open first, because otvoriStavke does nothing while it is closed.
        Zaglavlje()->Open();
        otvoriStavke();
        // This query belongs to a shared data module and may already be open; closing it first
        // makes Open read the balances anew.
        DMZrRacun->QuerySaldoZR->Close();
        DMZrRacun->QuerySaldoZR->Open();
        QueryPretStanje->Open();
        DBNavigator3->SetVisibleButtons(GumbiPoPravima("IZVOD_HEAD"));
        DBNStavke2->SetVisibleButtons(GumbiPoPravima("IZVOD_STAVKE"));
        // Only the right to insert is kept; the other two variables just receive the remaining
        // answers.
        bool izmjena = false, brisanje = false;
        ProvjeriPrava(KorisnickoIme, "IZVOD_STAVKE", pravoUnosaStavki_, izmjena, brisanje);
    } else {
        // Without a connection only moving and refreshing are offered, and pravoUnosaStavki_ keeps
        // its initial false, which disables the import button below.
        DBNavigator3->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
        DBNStavke2->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    }
    Button1->SetEnabled(pravoUnosaStavki_);
    // Called by hand so that the state images and buttons are also set in the branch that opened
    // nothing.
    DSZaglavljeStateChange(DSZaglavlje);
    DSStavkeStateChange(DSStavke);
    DSZaglavljeDataChange(DSZaglavlje, nullptr);
}

void TIzvodForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TIzvodForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TIzvodForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    // caFree has the form destroyed instead of merely hidden, so FormDestroy follows and closes
    // its data sets.
    Action = caFree;
}

// The header's source is disabled first, so that closing it reads no items again.
void TIzvodForm::FormDestroy(TObject *)
{
    DSZaglavlje->SetEnabled(false);
    // The items' source is silenced too: its data change would open the sums again while the
    // header is still active.
    DSStavke->SetEnabled(false);
    ZatvoriDataSetove(this);
}

// --- the current statement, its items and sums ------------------------------------------------

void TIzvodForm::DBEdit1Change(TObject *) { otvoriStavke(); }

// The query is closed and opened again so that it runs with the new key. On an empty header the
// key is 0, so the former statement's items do not stay on show.
void TIzvodForm::otvoriStavke()
{
    TOCIQuery *s = Stavke();
    if (!Zaglavlje()->Active())
        return;
    s->Close();
    s->Params()[0]->SetAsFloat(kljucIzvoda());
    s->Open();
}

// The sums of the stored items are read again when another item row shows, not as its fields
// are typed.
void TIzvodForm::DSStavkeDataChange(TObject *, TField *Field)
{
    TOCIQuery *s = Stavke();
    LabelBrojStavki->SetCaption(s->Active() ? "Broj stavki: " + IntToStr(s->RecordCount()) : String());
    if (!Field && Zaglavlje()->Active()) {
        TOCIQuery *u = Ukupno();
        u->Close();
        u->Params()[0]->SetAsFloat(kljucIzvoda());
        u->Open();
    }
    // Must come after the sums are read, because the liquidation button is decided by comparing
    // them with the header. It runs for a single changed field as well.
    DSZaglavljeDataChange(DSZaglavlje, nullptr);
}

// Likvidacija follows the sums of a stored statement; the correction buttons follow its state
// unless a correction is in course.
void TIzvodForm::DSZaglavljeDataChange(TObject *, TField *)
{
    TDataSet *z = Zaglavlje();
    // A header being inserted or edited does not count, so neither liquidation nor correction is
    // offered on unsaved values.
    const bool postoji = z->Active() && !z->IsEmpty() && !uUnosu(z);
    if (Ukupno()->Active())
        Button2->SetEnabled(postoji && MozeSeLikvidirati(false));
    if (Korekcija)
        return;
    // A correction needs a liquidated (1) or already corrected (2) statement; with state 0 the
    // button stays off.
    KorBtn->SetEnabled(postoji && stanjeIzvoda() != 0);
    OkBtn->SetEnabled(false);
    CanBtn->SetEnabled(false);
}

void TIzvodForm::DSZaglavljeStateChange(TObject *)
{
    PokaziStanje(ImageZaglavlje, Zaglavlje());
    // Items may be worked on only under a stored header, and not beside a correction in course.
    DBNStavke2->SetEnabled(!uUnosu(Zaglavlje()) && !Korekcija);
    DSZaglavljeDataChange(DSZaglavlje, nullptr);
}

void TIzvodForm::DSStavkeStateChange(TObject *) { PokaziStanje(ImageStavke, Stavke()); }

// --- names and accounts -----------------------------------------------------------------------

// The code boxes say that they changed also when an edit starts or another row shows the same
// code: a name is looked up, and accounts read, only for a code they have not shown.
void TIzvodForm::DBSifOrgJedChange(TObject *)
{
    if (DBSifOrgJed->Text() != prikazanaOrgJedinica_)
        procitajOrgJedinicu();
}

// The unit's name and accounts; while the header is edited its account is chosen again.
void TIzvodForm::procitajOrgJedinicu()
{
    const String sifra = DBSifOrgJed->Text();
    // Remembered before the lookup, so that a change event with the same code arriving meanwhile
    // starts no second reading.
    prikazanaOrgJedinica_ = sifra;
    String ime;
    VratiNazivOrgJedinice(sifra, ModRada(Zaglavlje()), ime);
    EditOrgJed->SetText(ime);
    TOCIQuery *racuni = opis_.UplatniRacuni();
    racuni->Close();
    racuni->Params()[0]->SetAsString(sifra);
    racuni->Open();
    // The account belonged to the former unit. In a browsed header it is left alone, as the field
    // can be written only during an edit.
    if (uUnosu(Zaglavlje()))
        Zaglavlje()->FieldByName("izv_transracunzzo")->Clear();
    prikaziBanku();
}

void TIzvodForm::DSUplatniRacunDataChange(TObject *, TField *)
{
    TDataSet *z = Zaglavlje();
    if (uUnosu(z)) {
        // Brings the account just chosen in the list into its field, which the next line reads.
        z->UpdateRecord();
        const String racun = z->FieldByName("izv_transracunzzo")->AsString();
        QueryPretStanje->Close();
        QueryPretStanje->Params()[0]->SetAsString(racun);
        QueryPretStanje->Open();
        // Only a new header takes its opening balance from the account's last statement: if that
        // one closed at 1500, this one opens at 1500. An edited header keeps its own. Without an
        // earlier closing balance the field becomes null, not 0.
        if (z->State() == dsInsert && !racun.IsEmpty()) {
            TField *pocetno = z->FieldByName("izv_pocbilkon");
            if (QueryPretStanje->IsEmpty() || QueryPretStanje->Fields(0)->IsNull())
                pocetno->Clear();
            else
                pocetno->SetAsFloat(QueryPretStanje->Fields(0)->AsFloat());
        }
    }
    prikaziBanku();
}

// The bank of the account list's row, while the header names that account.
void TIzvodForm::prikaziBanku()
{
    TDataSet *z = Zaglavlje();
    TDataSet *racuni = DSUplatniRacun->DataSet();
    String banka;
    const String racun = z->Active() ? z->FieldByName("izv_transracunzzo")->AsString() : String();
    // If the list is closed, empty or standing on another account, the box is emptied, so a bank
    // is not shown beside the wrong account.
    if (!racun.IsEmpty() && racuni->Active() && !racuni->IsEmpty() &&
        racuni->FieldByName("zavtr_racun")->AsString() == racun)
        VratiNazivBanke(racuni->FieldByName("banke_ban_id")->AsString(), ModRada(z), banka);
    EditBanka->SetText(banka);
}

void TIzvodForm::DBSifObvChange(TObject *)
{
    if (DBSifObv->Text() != prikazaniObveznik_)
        procitajObveznika();
}

void TIzvodForm::procitajObveznika()
{
    const String sifra = DBSifObv->Text();
    prikazaniObveznik_ = sifra;
    String ime;
    VratiNazivObveznika(sifra, ModRada(Stavke()), ime);
    EditObveznik->SetText(ime);
    TOCIQuery *racuni = DMZrRacun->QueryTrobv;
    // The source is built without a data set; the client's accounts get attached here, at the
    // first reading.
    DSTrobv->SetDataSet(racuni);
    racuni->Close();
    racuni->Params()[0]->SetAsString(sifra);
    racuni->Open();
}

void TIzvodForm::DBEVrstaPrihodaChange(TObject *)
{
    // No shown code is remembered for this box, nor for the two below, so the lookup runs at every
    // change event.
    String ime;
    VratiNazivVrstePrihoda(DBEVrstaPrihoda->Text(), ModRada(Stavke()), ime);
    EditVrstaPrihoda->SetText(ime);
}

void TIzvodForm::DBEBudzOrganChange(TObject *)
{
    String ime;
    VratiNazivBudzetskeOrg(DBEBudzOrgan->Text(), ModRada(Stavke()), ime);
    EditBudzOrgan->SetText(ime);
}

void TIzvodForm::DBESifOpcinaChange(TObject *)
{
    String ime;
    VratiNazivOpcine(DBESifOpcina->Text(), ModRada(Stavke()), ime);
    EditOpcina->SetText(ime);
}

void TIzvodForm::DBDateEdit2Exit(TObject *)
{
    TDataSet *s = Stavke();
    if (!s->Active())
        return;
    TField *od = s->FieldByName("stav_periodod"), *doDana = s->FieldByName("stav_perioddo");
    // Equal dates pass, and so does a period with one end empty. This is a warning only: the dates
    // stay as typed.
    if (!od->IsNull() && !doDana->IsNull() && od->AsDateTime() > doDana->AsDateTime())
        MessageDlg("Datum 'Period plaćanja do' ne smije biti manji\n\rod datuma 'Period plaćanja od'!", mtWarning,
                   {mbOK});
}

// --- picks ------------------------------------------------------------------------------------

void TIzvodForm::kalendar(TDBDateEdit *polje)
{
    TField *f = polje->GetField();
    if (!f || !uUnosu(f->DataSet()))
        return;
    // The calendar starts from the text in the box, which may not have reached the field yet.
    TDateTime datum = PretvoriUDatum(polje->Text());
    if (uzIzbor([&] { return IzaberiDatum(datum); }))
        f->SetAsDateTime(datum);
}

void TIzvodForm::izaberiSifru(TSpeedButton *dugme)
{
    TDataSet *z = Zaglavlje(), *s = Stavke();
    String sifra, a, b, c;
    TDateTime d;
    if (dugme == SpdBtnRacunOrgJed) {
        // The editor's answer is ignored and the accounts are read again regardless, because the
        // code is unchanged while its list of accounts may not be.
        uzIzbor([&] { return PrikaziTransRacuneOrgJedinice(DBSifOrgJed->Text(), ""); });
        procitajOrgJedinicu();
    } else if (dugme == SpdBtnRacunObv) {
        uzIzbor([&] { return PrikaziTransRacuneObveznika(DBSifObv->Text(), ""); });
        procitajObveznika();
    } else if (dugme == SpdBtnOrgJed) {
        if (uUnosu(z) && uzIzbor([&] { return IzaberiOrgJedinicu(sifra, a, b); }))
            z->FieldByName("orgjedinice_orgjed_id")->SetAsString(sifra);
    } else if (!uUnosu(s)) {
        // Turns away every button below this point unless an item is being edited or inserted; the
        // branches above work without one.
        return;
    } else if (dugme == SpdBtnObveznik) {
        if (uzIzbor([&] { return ObvezniciIzbor(sifra, a, b, c, c); })) {
            s->FieldByName("komitenti_kom_id")->SetAsString(sifra);
            s->UpdateRecord();
        }
    } else if (dugme == SpdBtnOpcina) {
        if (uzIzbor([&] { return OpcineIzbor(sifra, a, b, c, d); }))
            s->FieldByName("opcine_opc_id")->SetAsString(sifra);
    } else if (dugme == SpdBtnVrstaPrihoda) {
        if (uzIzbor([&] { return VrstePrihodaIzbor(sifra, a, b, c, d); }))
            s->FieldByName("vrsteprihoda_prv_id")->SetAsString(sifra);
    } else if (dugme == SpdBtnBudzOrgan) {
        if (uzIzbor([&] { return BudzetskeOrganizacijeIzbor(sifra, a, b, d); }))
            s->FieldByName("budzorg_budz_id")->SetAsString(sifra);
    }
}

void TIzvodForm::SpeedButton9Click(TObject *)
{
    // Moving to another statement would end a pending edit or insert, so both data sets must be
    // merely browsed. A closed one stops the pick too.
    if (Zaglavlje()->State() != dsBrowse || Stavke()->State() != dsBrowse)
        return;
    double izv_id = 0;
    // Locate moves the header's row; the items and sums follow through the hidden izv_id box.
    if (uzIzbor([&] { return opis_.IzborIzvoda(izv_id); }))
        Zaglavlje()->Locate("izv_id", izv_id, {});
}
