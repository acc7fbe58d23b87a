// What every document header does: its life from creation to closing, the navigator's rules,
// the field check, the names beside the codes, the picks, and approval, cancellation and the
// items window.
#include "finance/ZaglavljeDokumenta.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/PregledFaktura.h"
#include "finance/SnimanjeUProzoru.h"
#include "finance/VrsteDokumenata.h"
#include "platform/core/formatsettings.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ProvjerePolja.h"
#include "shell/kalendar.h"
#include "shell/pergledorgjed.h"

void TZaglavljeDokumentaForm::veziKljuc(TOciParam *parametar) const
{
    TField *kljuc = Zaglavlje()->FieldByName("dok_id");
    const TFieldType tip = parametar->DataType();
    if (kljuc->IsNull()) {
        parametar->Clear();
        parametar->SetDataType(tip);
    } else if (tip == ftFloat) {
        parametar->SetAsFloat(kljuc->AsFloat());
    } else if (tip == ftInteger) {
        parametar->SetAsInteger(kljuc->AsInteger());
    } else {
        parametar->SetAsString(KljucUTekst(kljuc->AsFloat()));
    }
}

bool TZaglavljeDokumentaForm::uzIzbor(const std::function<bool()> &izbor) { return isticanje_->UzIzbor(izbor); }

// --- life -------------------------------------------------------------------------------------

void TZaglavljeDokumentaForm::FormCreate(TObject *)
{
    SetMinTrackSize(544, 369);
    if (spojeno()) {
        Zaglavlje()->Open();
        DBNavigator1->SetVisibleButtons(GumbiPoPravima("DOKUMENTI"));
    } else {
        DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    }
    DSFaktZaglavljeStateChange(DSFaktZaglavlje);
}

void TZaglavljeDokumentaForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TZaglavljeDokumentaForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TZaglavljeDokumentaForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    Action = caFree;
    zatvoriStavke();
}

// No item window outlives its header.
void TZaglavljeDokumentaForm::zatvoriStavke()
{
    std::vector<TCustomForm *> prozori;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->ClassName() == String(opis_.ProzorStavki))
            prozori.push_back(Screen->Forms(i));
    for (TCustomForm *prozor : prozori)
        prozor->Close();
}

// The header's source is disabled first, so that closing it reads no items again.
void TZaglavljeDokumentaForm::FormDestroy(TObject *)
{
    DSFaktZaglavlje->SetEnabled(false);
    ZatvoriDataSetove(this);
}

void TZaglavljeDokumentaForm::DSFaktZaglavljeStateChange(TObject *)
{
    TDataSet *z = Zaglavlje();
    PokaziStanje(ImageStanje, z);
    const bool unos = uUnosu(z);
    Button1->SetEnabled(!unos);
    BBStorno->SetEnabled(!unos);
    Button5->SetEnabled(!unos && z->Active() && !z->IsEmpty());
}

// --- the navigator ----------------------------------------------------------------------------

void TZaglavljeDokumentaForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    if ((Button == nbDelete || Button == nbEdit) && DBCBLikvidiran->Checked()) {
        MessageDlg(PorukaLikvidiranDokument, mtInformation, {mbOK});
        Abort();
    }
    if (Button == nbDelete) {
        obrisi();
        Abort();
    }
    // Post saves here; any other button but Cancel saves first and is then not carried out.
    if (SnimaPrvo(Button, Zaglavlje())) {
        snimi();
        Abort();
    }
}

void TZaglavljeDokumentaForm::snimi()
{
    if (!provjera())
        return;
    SnimiUProzoru([this] { SnimiDokument(); }, opis_.PorukaDuplikat, Zaglavlje());
}

void TZaglavljeDokumentaForm::SnimiDokument() { SnimiZaglavlje(Vrsta(), static_cast<TOCIQuery *>(Zaglavlje())); }

// The items and the header go together or not at all; a failure reaches the error dialog.
void TZaglavljeDokumentaForm::obrisi()
{
    if (MessageDlg("Jeste li sigurni da želite obrisati slog?", mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    ObrisiDokument(Vrsta(), static_cast<TOCIQuery *>(Zaglavlje()));
    DSFaktZaglavljeStateChange(DSFaktZaglavlje);
}

void TZaglavljeDokumentaForm::UpisiPolja()
{
    try {
        Zaglavlje()->UpdateRecord();
    } catch (const Exception &) {
        // the checks tell what is wrong
    }
}

bool TZaglavljeDokumentaForm::provjeriObavezna()
{
    UpisiPolja();
    if (prazno(DBEOrgJedSif->Text()))
        return Odbij(DBEOrgJedSif, moraImatiVrijednost("SIFRA ORGANIZACIONE JEDINICE"));
    if (prazno(DBEdit3->Text()))
        return Odbij(DBEdit3, moraImatiVrijednost("BROJ DOKUMENTA"));
    if (DBEDatDok->GetDate().Value == 0)
        return Odbij(DBEDatDok, moraImatiVrijednost("DATUM DOKUMENTA"));
    return true;
}

bool TZaglavljeDokumentaForm::provjera()
{
    if (!provjeriObavezna())
        return false;
    const auto neispravno = [this](const char *rijec) { return Format(opis_.PorukaNeispravno, {rijec}); };
    if (Zaglavlje()->FieldByName("dok_iznos")->AsFloat() > NajveciIznosDokumenta)
        return Odbij(DBEdit15, opis_.PorukaIznos);
    if (Edit1->Text().IsEmpty())
        return Odbij(DBEOrgJedSif, neispravno("SIFRA ORGANIZACIONE JEDINICE"));
    if (!prazno(DBESifZdru->Text()) && Edit2->Text().IsEmpty())
        return Odbij(DBESifZdru, neispravno(opis_.RijecStranke));
    const bool imaRacun = opis_.RacunPoTekstu ? !DBLookTransRasun->Text().IsEmpty()
                                              : !Zaglavlje()->FieldByName("dok_transracun")->AsString().IsEmpty();
    if (imaRacun && Edit4->Text().IsEmpty())
        return Odbij(DBLookTransRasun, neispravno(opis_.RijecRacuna));
    return true;
}

// The amount takes digits and one decimal separator, and Backspace; Tab and Return move on from
// it as from every box.
void TZaglavljeDokumentaForm::DBEdit15KeyPress(TObject *, char16_t &Key)
{
    const char16_t zarez = FormatSettings().DecimalSeparator;
    if (Key == 8 || Key == u'\t' || Key == u'\r' || (Key >= u'0' && Key <= u'9'))
        return;
    if (Key != zarez || Pos(String(std::u16string(1, zarez)), DBEdit15->Text()) > 0)
        Key = 0;
}

// --- names and accounts -----------------------------------------------------------------------

// The code boxes say that they changed also when an edit starts or another row shows the same
// code: a name is looked up, and a party's accounts read, only for a code they have not shown.
void TZaglavljeDokumentaForm::DBEOrgJedSifChange(TObject *)
{
    if (DBEOrgJedSif->Text() == prikazanaOrgJedinica_)
        return;
    prikazanaOrgJedinica_ = DBEOrgJedSif->Text();
    String ime;
    VratiNazivOrgJedinice(prikazanaOrgJedinica_, ModRada(Zaglavlje()), ime);
    Edit1->SetText(ime);
}

void TZaglavljeDokumentaForm::DBESifZdruChange(TObject *)
{
    if (DBESifZdru->Text() == prikazanaStranka_)
        return;
    procitajStranku();
}

// The party's name and accounts; a new party needs its account chosen again.
void TZaglavljeDokumentaForm::procitajStranku()
{
    prikazanaStranka_ = DBESifZdru->Text();  // writing it into the row below comes back here
    TDataSet *z = Zaglavlje();
    const bool unos = uUnosu(z);
    if (unos)
        z->UpdateRecord();
    String ime, maticniBroj;
    opis_.Stranka.Naziv(prikazanaStranka_, ModRada(z), ime, maticniBroj);
    Edit2->SetText(ime);
    Edit3->SetText(maticniBroj);
    TOCIQuery *racuni = opis_.Stranka.Racuni();
    racuni->Close();
    racuni->Params()[0]->SetAsString(z->Active() ? z->FieldByName("komitenti_kom_id")->AsString() : String());
    racuni->Open();
    if (unos)
        z->FieldByName("dok_transracun")->Clear();
    prikaziBanku();
}

void TZaglavljeDokumentaForm::DSTransRacunDataChange(TObject *, TField *)
{
    if (uUnosu(Zaglavlje()))
        Zaglavlje()->UpdateRecord();
    prikaziBanku();
}

// The bank of the account list's current row, while the header names an account.
void TZaglavljeDokumentaForm::prikaziBanku()
{
    TDataSet *racuni = DSTransRacun->DataSet();
    TDataSet *z = Zaglavlje();
    String banka;
    if (z->Active() && !z->FieldByName("dok_transracun")->AsString().IsEmpty() && racuni->Active() &&
        !racuni->IsEmpty())
        VratiNazivBanke(racuni->FieldByName("banke_ban_id")->AsString(), ModRada(z), banka);
    Edit4->SetText(banka);
}

void TZaglavljeDokumentaForm::DBEdit1Change(TObject *)
{
    if (!Zaglavlje()->Active())
        return;
    TOCIQuery *stavke = Stavke();
    stavke->Close();
    veziKljuc(stavke->Params()[0]);
    stavke->Open();
    ProcitajUkupno();
}

void TZaglavljeDokumentaForm::ProcitajUkupno()
{
    if (!Zaglavlje()->Active())
        return;
    QueryStavUkup->Close();
    veziKljuc(QueryStavUkup->Params()[0]);
    QueryStavUkup->Open();
}

// --- picks ------------------------------------------------------------------------------------

// The booking date's calendar, and a kind's that says so, is offered only while editing.
void TZaglavljeDokumentaForm::kalendar(TDBDateEdit *polje)
{
    if ((polje == DBEDatPro || opis_.KalendarUUnosu) && !uUnosu(Zaglavlje()))
        return;
    TDateTime datum = polje == DBEDatPro ? Now() : PretvoriUDatum(polje->Text());
    if (!uzIzbor([&] { return IzaberiDatum(datum); }) || !uUnosu(Zaglavlje()))
        return;
    polje->GetField()->SetAsDateTime(datum);
}

void TZaglavljeDokumentaForm::SpeedButton1Click(TObject *)
{
    TDataSet *z = Zaglavlje();
    if (z->State() != dsBrowse)
        return;
    double kljuc = 0;
    if (uzIzbor([&] { return FakturaIzbor(opis_.Vrsta, kljuc); }))
        z->Locate("dok_id", kljuc, {loCaseInsensitive, loPartialKey});
}

void TZaglavljeDokumentaForm::SpeedButton4Click(TObject *)
{
    if (!uUnosu(Zaglavlje()))
        return;
    String sifra;
    if (uzIzbor([&] { return opis_.Stranka.Izaberi(sifra); }))
        Zaglavlje()->FieldByName("komitenti_kom_id")->SetAsString(sifra);
}

void TZaglavljeDokumentaForm::SpeedButton5Click(TObject *)
{
    if (!uUnosu(Zaglavlje()))
        return;
    String sifra, ime, skraceno;
    if (uzIzbor([&] { return IzaberiOrgJedinicu(sifra, ime, skraceno); }))
        DBEOrgJedSif->Field()->SetAsString(sifra);
}

// In any state: a new account of the party; while editing, the party's account is chosen again.
void TZaglavljeDokumentaForm::SpeedButton6Click(TObject *)
{
    if (uzIzbor([this] { return opis_.Stranka.NoviRacun(DBESifZdru->Text()); }))
        procitajStranku();
}

// --- approval, cancellation, items ------------------------------------------------------------

void TZaglavljeDokumentaForm::Button1Click(TObject *) { Likvidiraj(Vrsta(), static_cast<TOCIQuery *>(Zaglavlje())); }

void TZaglavljeDokumentaForm::BBStornoClick(TObject *) { Storniraj(Vrsta(), static_cast<TOCIQuery *>(Zaglavlje())); }

void TZaglavljeDokumentaForm::Button5Click(TObject *) { unosStavki(opis_.ProzorStavki); }

void TZaglavljeDokumentaForm::unosStavki(const char *prozor)
{
    if (uUnosu(Zaglavlje())) {
        MessageDlg("Morate prvo potvrditi promjene", mtInformation, {mbOK});
        return;
    }
    OtvoriStavke(prozor);
}

// The item window, reused when open, gets the document's key and party and the switch, as far
// as it takes them; its class is registered by name (finance/EntryPoints.cpp).
void TZaglavljeDokumentaForm::OtvoriStavke(const char *prozor)
{
    TDataSet *z = Zaglavlje();
    TCustomForm *stavke = EntryPoints::ShowForm(prozor, true);
    if (spojeno() && IsPublishedProp(stavke, "Dokument")) {
        SetOrdProp(stavke, "Dokument", z->FieldByName("dok_id")->AsInteger());
        SetStrProp(stavke, "Komitent", z->FieldByName("komitenti_kom_id")->AsString());
    }
    SetOrdProp(stavke, "Mod", Mod);
    stavke->Show();
}
