// What every item window does: its life from creation to closing, the navigator's rules, the
// save and the fast entry, the check, the names beside the codes, the switch between a service
// and a medicine, the approval lookup and the picks.
#include "finance/StavkeFakture.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciParams.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/SnimanjeUProzoru.h"
#include "finance/ZaglavljeDokumenta.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/DatumFje.h"
#include "shell/FSDBNav.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"
#include "shell/kalendar.h"

#include <algorithm>

namespace {

// An amount kept as text (a percentage typed) reads 0 when it is not a number.
Currency vrijednostIznosa(TField *polje)
{
    if (dynamic_cast<TStringField *>(polje))
        return Currency(TekstUBroj(polje->AsString()));
    return polje->AsCurrency();
}

void omoguci(TControl *kontrola, bool da)
{
    if (kontrola)
        kontrola->SetEnabled(da);
}

}  // namespace

char16_t KljucPolja(TTipke tipke, const String &tekst, char16_t Key)
{
    const char16_t zarez = FormatSettings().DecimalSeparator;
    if (tipke == TTipke::Sve || Key < u' ' || (Key >= u'0' && Key <= u'9'))
        return Key;
    if (tipke == TTipke::Iznos && Key == u'-')
        return Key;
    if (tipke != TTipke::Cifre && Key == zarez && Pos(String(std::u16string(1, zarez)), tekst) == 0)
        return Key;
    return 0;
}

TField *TStavkeFaktureForm::Kolona(const char *ime) const { return Stavke()->FieldByName(ime); }

const TPoljeStavke &TStavkeFaktureForm::OpisPolja(const char *ime) const
{
    for (const TPoljeStavke &p : opis_.Polja)
        if (String(p.Ime) == String(ime))
            return p;
    throw Exception(String("Nema polja ") + ime);
}

bool TStavkeFaktureForm::uzIzbor(const std::function<bool()> &izbor) { return isticanje_->UzIzbor(izbor); }

TStavkeFaktureForm::TLijek TStavkeFaktureForm::Lijek(const char *atc, const char *id)
{
    TLijek l;
    VratiPodatkeLijeka(Polje(atc)->Text(), Polje(id)->Text(), ModRada(Stavke()), l.Naziv, l.Cijena, l.Participacija,
                       l.Marza, l.Porez, l.Udio, l.MaxKolicina);
    return l;
}

void TStavkeFaktureForm::UpisiPolja()
{
    try {
        Stavke()->UpdateRecord();
    } catch (const Exception &) {
        // the check tells what is wrong
    }
}

// The header window that opened this one: the window of the header family whose items this
// class shows.
TZaglavljeDokumentaForm *TStavkeFaktureForm::zaglavlje() const
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto *z = dynamic_cast<TZaglavljeDokumentaForm *>(Screen->Forms(i)))
            if (ClassName() == String(z->Opis().ProzorStavki))
                return z;
    return nullptr;
}

// --- life -------------------------------------------------------------------------------------

void TStavkeFaktureForm::FormCreate(TObject *)
{
    SetMinTrackSize(opis_.MinSirina, opis_.MinVisina);
    DBNavigator1->SetVisibleButtons(spojeno() ? GumbiPoPravima(opis_.Tabela)
                                              : TButtonSet{nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    if (TZaglavljeDokumentaForm *z = zaglavlje(); z && DBEdit11) {
        DBEdit11->SetDataField(z->Opis().PoljeUkupno);
        DSUkupno->SetDataSet(z->QueryStavUkup);
    }
    DSUputniceStateChange(DSUputnice);
    // the header showed the current item before this window listened to its codes
    for (const TPoljeStavke &p : opis_.Polja)
        if (p.Vrsta == TVrstaPolja::Sifra)
            SifraPromijenjena(p);
    // the switch shows the current item's kind; its sides wait for an edit
    if (CBUslLij)
        primijeniVrstu(-1, false);
    SetMod(Mod);
}

void TStavkeFaktureForm::SetMod(int mod)
{
    Mod = mod;
    if (!opis_.BrojPotvrde)
        return;
    const TPoljeStavke &p = OpisPolja(opis_.BrojPotvrde);
    if (TSpeedButton *izbor = p.ImeDugmeta ? Dugme(p.ImeDugmeta) : nullptr) {
        izbor->SetVisible(mod == 1);
        izbor->SetEnabled(mod == 1);
    }
}

void TStavkeFaktureForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TStavkeFaktureForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

// An item being edited is saved (and the window stays, to be closed again) or dropped.
void TStavkeFaktureForm::FormCloseQuery(TObject *, bool &CanClose)
{
    if (!uUnosu(Stavke()))
        return;
    if (MessageDlg("Da li želite potvrditi zadnje promjene", mtConfirmation, {mbYes, mbNo}) == mrYes) {
        snimi();
        CanClose = false;
    } else {
        Stavke()->Cancel();
    }
}

void TStavkeFaktureForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    Action = caFree;
}

// The shared item data set outlives the window: it tells this window nothing more.
void TStavkeFaktureForm::FormDestroy(TObject *)
{
    DSUputnice->OnDataChange = nullptr;
    DSUputnice->OnStateChange = nullptr;
    if (QueryPotvrda)
        QueryPotvrda->Close();
}

void TStavkeFaktureForm::DSUputniceStateChange(TObject *) { PokaziStanje(ImageStanje, Stavke()); }

// Another item (or none) shows: the stored total is read again, and the switch follows the
// item's kind.
void TStavkeFaktureForm::DSUputniceDataChange(TObject *, TField *Field)
{
    if (!Field) {
        procitajUkupno();
        if (BrSlogova)
            BrSlogova->SetText(IntToStr(Stavke()->RecordCount()));
    }
    // an item of no kind (or none) leaves the switch as it is
    if (const int vrsta = vrstaStavke(); vrsta >= 0)
        CBUslLij->SetItemIndex(vrsta);
}

int TStavkeFaktureForm::vrstaStavke() const
{
    if (!CBUslLij || !Stavke()->Active())
        return -1;
    TField *vrsta = Kolona(opis_.Prekidac.Kolona);
    return !vrsta->IsNull() && (vrsta->AsInteger() == 0 || vrsta->AsInteger() == 1) ? vrsta->AsInteger() : -1;
}

void TStavkeFaktureForm::procitajUkupno()
{
    if (TZaglavljeDokumentaForm *z = zaglavlje())
        z->ProcitajUkupno();
}

// --- the navigator ----------------------------------------------------------------------------

void TStavkeFaktureForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    const bool izmjena = Button == nbInsert || Button == nbDelete || Button == nbEdit;
    if (izmjena && StanjeDokumenta(Faktura()) != TStanjeDokumenta::Novi) {
        MessageDlg(PorukaLikvidiranDokument, mtInformation, {mbOK});
        Abort();
    }
    if (Button == nbCancel && CBUslLij) {
        CBUslLij->SetItemIndex(-1);
        primijeniVrstu(-1, false);
    }
    // Post saves here; any other button but Cancel saves first and is then not carried out.
    if (SnimaPrvo(Button, Stavke())) {
        if (CBUslLij && CBUslLij->ItemIndex() >= 0 && (Button == nbInsert || Button == nbEdit))
            Kolona(opis_.Prekidac.Kolona)->SetAsInteger(CBUslLij->ItemIndex());
        snimi();
        Abort();
    }
    if (Button == nbInsert)
        if (TCustomEdit *prvo = Polje(opis_.FokusNakonUnosa); prvo->CanFocus())
            prvo->SetFocus();
}

void TStavkeFaktureForm::DBNavigator1Click(TObject *, TNavigateBtn Button)
{
    if (Button != nbInsert && Button != nbEdit)
        return;
    PageControl1->SetActivePage(TSPojedinacno);
    if (CBUslLij)
        primijeniVrstu(CBUslLij->ItemIndex(), true);
    if (Button == nbInsert && Stavke()->State() == dsInsert)
        noviSlog();
    else if (Button == nbEdit && opis_.Potvrda.Polje && !Polje(opis_.Potvrda.Polje)->Text().IsEmpty())
        potvrda(false);  // the approval an edited item is checked against, found among the active ones
}

// A new item: its institution, the kind's defaults, what the fast entry carries over; then the
// invoice amount is compared with the items' total.
void TStavkeFaktureForm::noviSlog()
{
    TCustomEdit *prvo = Polje(opis_.FokusNakonUnosa);
    if (prvo->CanFocus())
        prvo->SetFocus();
    if (opis_.PoljeStranke)
        Kolona(opis_.PoljeStranke)->SetAsString(Komitent);
    Upisi(Stavke(), *DMFinance, opis_.NoviRed);
    Prenesi();
    // Showing the new item's values leaves the caret of the box it starts in at their end, where
    // a date typed would be lost: its text is selected again, as on entering a box, so that what
    // the clerk types at once replaces it.
    if (ActiveControl() == prvo)
        prvo->SelectAll();
    usporediUkupno();
}

// Tells, without refusing anything, when the stored items exceed the invoice amount.
void TStavkeFaktureForm::usporediUkupno()
{
    TDataSet *ukupno = DSUkupno->DataSet();
    if (!ukupno || !ukupno->Active() || !Faktura()->Active())
        return;
    TField *iznos = Faktura()->FieldByName(VrstaDokumenta(opis_.VrstaZaglavlja).IznosZaglavlja);
    if (ukupno->Fields(0)->AsCurrency() > iznos->AsCurrency())
        MessageDlg(opis_.PorukaUkupno, mtInformation, {mbOK});
}

void TStavkeFaktureForm::snimi()
{
    if (!uUnosu(Stavke()))
        return;
    UpisiPolja();
    if (!PrijeSnimanja() || !CheckFields())
        return;
    ZaokruziIznose();
    SnimiUProzoru(
        [this] {
            TOCIQuery *stavke = Stavke();
            const bool novi = stavke->State() == dsInsert;
            if (novi) {
                Kolona(opis_.PoljeKljuca)->SetAsFloat(opis_.Sekvenca()->GetNextValue());
                Kolona("Dokumenti_dok_id")->SetAsFloat(Dokument);
            }
            stavke->Post();
            DataModule1->TMZozizoviv->Commit();
            if (novi)
                opis_.Sekvenca()->Refresh();
        },
        opis_.PorukaDuplikat, Stavke());
}

// Leaving the last amount of a new item saves it as it stands, computing nothing again but what
// every save stores of the amounts, and starts the next one. A save with the focus still in it
// (F8) runs this exit first and saves the item itself.
void TStavkeFaktureForm::brzoSnimi()
{
    if (Stavke()->State() != dsInsert || Polje(opis_.BrzoSnimanje)->ExitingInPlace())
        return;
    UpisiPolja();
    ZapamtiPrijenos(false);
    if (!CheckFields())
        return;
    ZapamtiPrijenos(true);
    ZaokruziIznose();
    const auto snimi = [this] { SnimiNovuStavku(Stavke(), opis_.PoljeKljuca, opis_.Sekvenca(), Dokument); };
    try {
        if (!SnimiUProzoru(snimi, opis_.PorukaDuplikat, Stavke()))
            return;
        DBNavigator1->BtnClick(nbInsert);
    } catch (const EAbort &) {
        // no new item: the invoice was approved meanwhile (told), or the save stopped silently
    }
}

void TStavkeFaktureForm::Button1Click(TObject *) { Stavke()->Cancel(); }

// --- the check --------------------------------------------------------------------------------

bool TStavkeFaktureForm::CheckFields()
{
    UpisiPolja();
    TWinControl *fokus = nullptr;
    String poruka;
    const auto greska = [&](TWinControl *kontrola, const String &tekst) {
        if (poruka.IsEmpty() || opis_.ZadnjaGreska) {
            fokus = kontrola;
            poruka = tekst;
        }
    };
    const auto sifre = [&](bool nakonPotvrde) {
        for (const TPoljeStavke &p : opis_.Polja) {
            if (p.Vrsta != TVrstaPolja::Sifra || !p.Rijec || !p.ImeNaziva || p.NakonPotvrde != nakonPotvrde)
                continue;
            TCustomEdit *sifra = Polje(p.Ime);
            const bool upisana = !sifra->Text().IsEmpty() || (p.DrugoIme && !Polje(p.DrugoIme)->Text().IsEmpty());
            if (upisana && Naziv(p.ImeNaziva)->Text().IsEmpty())
                greska(sifra, Format(opis_.PorukaNeispravno, {p.Rijec}));
        }
    };
    sifre(false);
    if (opis_.Potvrda.Polje && (!QueryPotvrda->Active() || QueryPotvrda->IsEmpty())) {
        TCustomEdit *broj = Polje(opis_.Potvrda.Polje);
        greska(broj, Format(opis_.Potvrda.Poruka, {broj->Text()}));
    }
    sifre(true);
    if (opis_.ObaveznaKolona && Kolona(opis_.ObaveznaKolona)->AsString().IsEmpty())
        greska(nullptr, Format("Polje %s mora imati vrijednost!", {opis_.ObaveznaRijec}));
    const Currency granica(opis_.Granica);
    // the amounts only once every code, the approval and the required column passed
    if (poruka.IsEmpty())
        for (const TPoljeStavke &p : opis_.Polja) {
            const Currency najvise = p.Granica != 0 ? Currency(p.Granica) : granica;
            if (p.Vrsta == TVrstaPolja::Iznos && p.Rijec && vrijednostIznosa(Kolona(p.Kolona)) > najvise)
                greska(Polje(p.FokusGranice ? p.FokusGranice : p.Ime), Format(opis_.PorukaGranica, {p.Rijec}));
        }
    return poruka.IsEmpty() || Odbij(fokus, poruka);
}

// --- names, the switch, the approval ----------------------------------------------------------

String TStavkeFaktureForm::NazivSifre(const TPoljeStavke &polje)
{
    const String druga = polje.DrugoIme ? Polje(polje.DrugoIme)->Text() : String();
    return polje.Naziv(Polje(polje.Ime)->Text(), druga, ModRada(polje.IzZaglavlja ? Faktura() : Stavke()));
}

bool TStavkeFaktureForm::promijenjena(const TPoljeStavke &p)
{
    return promjene_.Promijenjena(Polje(p.Ime), p.DrugoIme ? Polje(p.DrugoIme) : nullptr);
}

void TStavkeFaktureForm::SifraPromijenjena(const TPoljeStavke &polje)
{
    if (polje.Naziv && polje.ImeNaziva)
        Naziv(polje.ImeNaziva)->SetText(NazivSifre(polje));
}

// While browsing the switch takes no choice: it shows the current item's kind, which an edit then
// starts from.
void TStavkeFaktureForm::CBUslLijChange(TObject *)
{
    if (uUnosu(Stavke()))
        PostaviVrstu(CBUslLij->ItemIndex());
    else
        CBUslLij->SetItemIndex(vrstaStavke());
}

void TStavkeFaktureForm::PostaviVrstu(int vrsta)
{
    CBUslLij->SetItemIndex(vrsta);
    primijeniVrstu(vrsta, true);
}

// The side of the switch `vrsta` (0 service, 1 medicine) is enabled and the other disabled; with
// `ocisti` the other side's codes are emptied and the item takes the kind. With -1 both sides are
// disabled.
void TStavkeFaktureForm::primijeniVrstu(int vrsta, bool ocisti)
{
    const struct {
        const TPoljeStavke &Polje;
        bool Izabrana;
    } strane[] = {{OpisPolja(opis_.Prekidac.Usluga), vrsta == 0}, {OpisPolja(opis_.Prekidac.Lijek), vrsta == 1}};
    for (const auto &s : strane) {
        const TPoljeStavke &p = s.Polje;
        omoguci(Polje(p.Ime), s.Izabrana);
        omoguci(p.DrugoIme ? Polje(p.DrugoIme) : nullptr, s.Izabrana);
        omoguci(Naziv(p.ImeNaziva), s.Izabrana);
        if (vrsta >= 0)
            omoguci(Dugme(p.ImeDugmeta), s.Izabrana);
        if (ocisti && vrsta >= 0 && uUnosu(Stavke()) && !s.Izabrana) {
            Kolona(p.Kolona)->Clear();
            if (p.DrugaKolona)
                Kolona(p.DrugaKolona)->Clear();
        }
    }
    if (ocisti && vrsta >= 0 && uUnosu(Stavke()))
        Kolona(opis_.Prekidac.Kolona)->SetAsInteger(vrsta);
}

// The approval of the number shown (an item being edited finds active ones only, and only the
// handed-over person's, when the kind asks). A number the item was given while editing gives the
// item the approval's columns, or takes them when there is none; a saved item put into edit keeps
// what it holds, however the clerk came to it.
void TStavkeFaktureForm::potvrda(bool kopiraj)
{
    const TPotvrdaStavke &p = opis_.Potvrda;
    QueryPotvrda->Close();
    if (TOciParam *vrsta = QueryPotvrda->Params().FindParam("vrstaPotvrde"))
        vrsta->SetAsString(p.Vrsta);
    QueryPotvrda->ParamByName("brojpotvrde")->SetAsString(Polje(p.Polje)->Text());
    if (TOciParam *mod = QueryPotvrda->Params().FindParam("modrada"))
        mod->SetAsInteger(ModRada(Stavke()));
    if (TOciParam *osoba = QueryPotvrda->Params().FindParam("parKomitent"))
        osoba->SetAsString(Komitent);
    QueryPotvrda->Open();
    if (!kopiraj)
        return;
    const bool ima = !QueryPotvrda->IsEmpty();
    for (const auto &[stavka, potvrda] : p.Kopija) {
        if (ima)
            Kolona(stavka)->SetAsVariant(QueryPotvrda->FieldByName(potvrda)->AsVariant());
        else
            Kolona(stavka)->Clear();
    }
    if (ima)
        Upisi(Stavke(), *DMFinance, p.Postavi);
}

// --- picks ------------------------------------------------------------------------------------

void TStavkeFaktureForm::izaberi(const TPoljeStavke &p)
{
    if (!uUnosu(Stavke()))
        return;
    if (p.Vrsta == TVrstaPolja::Datum) {
        auto *datum = static_cast<TDBDateEdit *>(Polje(p.Ime));
        const String tekst = datum->Text();
        const auto cifra = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        const bool prazan = std::none_of(tekst.utf16().begin(), tekst.utf16().end(), cifra);
        TDateTime izabrani = p.KalendarOdNule && prazan ? TDateTime() : PretvoriUDatum(tekst);
        if (uzIzbor([&] { return IzaberiDatum(izabrani); }))
            datum->GetField()->SetAsDateTime(izabrani);
        return;
    }
    if (!p.Izbor || (opis_.BrojPotvrde && String(p.Ime) == String(opis_.BrojPotvrde) && Mod != 1))
        return;
    String sifra, druga;
    if (!uzIzbor([&] { return p.Izbor(*this, sifra, druga); }))
        return;
    Kolona(p.Kolona)->SetAsString(sifra);
    if (p.DrugaKolona)
        Kolona(p.DrugaKolona)->SetAsString(druga);
}
