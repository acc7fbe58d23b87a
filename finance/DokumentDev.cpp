/*
 * Builds and runs the header window for invoices in a foreign currency on top of the general
 * document header window. A static description supplies names, captions and messages; the
 * constructor adds the lookup query, the currency controls and their handlers. Those controls meet
 * in the header's valute_val_id field: a typed short code or a pick writes it, and the change of
 * the hidden box bound to it fills in the name and the short code. A save works out the KM amount
 * first and then runs the checks, and the item window is given the header's values just before it
 * is shown.
 */
#include "finance/DokumentDev.h"

#include "codelists/Valute.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/InoUputnice.h"
#include "finance/PoljaStavki.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/UlazneFakture.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/GradnjaFormi.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"

namespace {

// The items' total in the currency.
TOpisUpita ukupno()
{
    // The alias ukupno is also the value of PoljeUkupno in the description below, so the two must
    // change together.
    TOpisUpita o{"QueryStavUkup",
                 {"select sum(upu_iznosdev) ukupno", "from inouputnice ", "where dokumenti_dok_id = :dokument"},
                 {{"DOKUMENT", ftString}}};
    o.SamoCitanje = true;
    return o;
}

}  // namespace

// Built once, at the first call, and handed out by reference. The detached workers' description
// starts as a copy of it, so a change here reaches the other kinds as well, except in what they
// set themselves.
const TOpisZaglavlja &FaktureInoUstanove()
{
    // Designated initialisers have to keep the order in which TOpisZaglavlja declares its members.
    // Stavke is a function, so DMFinance is read when it is called and not while the description
    // is being built.
    static const TOpisZaglavlja opis{
        .Ime = "DokumentDevForm",
        .Naslov = "Faktura iz ino zdravstvene ustanove",
        .Vrsta = "BF",
        .IzvorZaglavlja = "DSFaktDevZagl",
        .Stavke = [] { return DMFinance->QueryInoUputnice; },
        .IzvorStavki = "DSUputnice",
        .ImeTabele = "DBGrid1",
        .Kolone = KoloneUputnica(true),
        .ProzorStavki = "TInoUputniceForm",
        .Ukupno = ukupno(),
        .PoljeUkupno = "ukupno",
        .ImePoljaUkupno = "DBEdit1",
        .ImePoljaKljuca = "DBEdit3",
        .Stranka = Komitent([] { return DMFakture->QueryTRDev; }),
        .NaslovStranke = "Šifra komitenta",
        .ImePoljaStranke = "DBESifKom",
        .HintIzboraStranke = "Izbor iz šifarnika komitenata",
        .ImeDugmetaRacuna = "SpeedButton10",
        .HintNovogRacuna = "Unos novog transakcionog računa komitenta",
        .ImeDugmetaOrgJed = "SpeedButton6",
        .HintIzboraOrgJed = "Poziv iz šifarnika organizacionih jedinica",
        .RacuniNaIzlazu = false,
        .KalendarKnjizenja = false,
        .RacunPoTekstu = false,
        .PorukaDuplikat = "Dupli ključ za fakturu !! ",
        .PorukaIznos = "Vrijednost iznosa fakture je veća od dozvoljene!",
        .PorukaNeispravno = "Pogresno unesena vrijednost u polju %s.",
        .RijecStranke = "ŠIFRA KOMITENTA",
        .RijecRacuna = "TRANSAKCIONI RAČUN",
        .NaslovLikvidiran = "Likvidirano",
        .ImeOrgJedinice = "DBEOrgJed",
        .ImeBrojaDokumenta = "DBEBrDok",
        .ImeIzboraDokumenta = "SpeedButton9",
        .ImeKalendaraDospijeca = "SpeedButton8",
        .ImeMaticnogBroja = "EditMaticniBroj",
        .ImeRacuna = "DBLookupComboBox1",
        .KolonaIznosa = "dok_iznosdev",
        .NaslovIznosa = "Iznos (devizno)",
        .ImePoljaIznosa = "DBEIznos",
    };
    return opis;
}

TDokumentDevForm::TDokumentDevForm(TComponent *AOwner) : TDokumentDevForm(AOwner, FaktureInoUstanove()) {}

// The base constructor runs first and makes the panel, the data source and the boxes that
// gradiValutu builds upon, so the currency controls cannot be made any earlier.
TDokumentDevForm::TDokumentDevForm(TComponent *AOwner, const TOpisZaglavlja &opis)
    : TZaglavljeDokumentaForm(AOwner, opis)
{
    QueryVal1 = NoviUpit(this, "QueryVal1", {"select val_id from valute", "where val_skrn = :valuta"}, {{"VALUTA"}});
    QueryVal1->SetTransactionManager(DataModule1->TMZozizoviv);
    gradiValutu();
    // The handler is replaced whole, so FormCreate has to be called from it. The smallest size is
    // set afterwards and therefore stands even if FormCreate sets one.
    OnCreate = [this](TObject *s) {
        FormCreate(s);
        SetMinTrackSize(544, 412);
    };
    // The method is virtual, so a derived window that overrides it is called from here without
    // assigning the handler again.
    DSFaktZaglavlje->OnStateChange = [this](TObject *s) { DSFaktZaglavljeStateChange(s); };
}

// Between the party and the description: the currency by its short code, and the rate.
void TDokumentDevForm::gradiValutu()
{
    // A plain box, not bound to the data set: DBESifValuteChange has to fill it and
    // DSFaktZaglavljeStateChange has to lock it.
    DBESkrnVal = new TEdit(this);
    DBESkrnVal->SetName("DBESkrnVal");
    DBESkrnVal->SetParent(StrankaPanel);
    DBESkrnVal->SetBounds(150, 32, 40, 21);
    DBESkrnVal->SetCharCase(ecUpperCase);
    DBESkrnVal->SetMaxLength(3);
    DBESkrnVal->Tag = 7;
    NovaLabela(this, StrankaPanel, "Valuta", 8, 35, 96)->SetFocusControl(DBESkrnVal);
    SpdBtnValuta = DugmeIzbora(this, StrankaPanel, "Izbor iz šifarnika valuta", 191, 32, 7, "SpeedButton5");
    EditValuta = SamoPrikaz(new TEdit(this));
    EditValuta->SetName("Edit3");
    EditValuta->SetParent(StrankaPanel);
    EditValuta->SetBounds(217, 32, 160, 21);
    EditValuta->SetHint("Puni naziv valute");
    EditValuta->SetShowHint(true);
    // Hidden, but bound to valute_val_id: its OnChange reports a new currency however it came
    // about, by a move to another header, a pick or a typed code.
    DBESifValute = NovoPolje(this, StrankaPanel, "DBESifValute", DSFaktZaglavlje, "valute_val_id", 380, 32, 30);
    DBESifValute->SetVisible(false);
    DBESifValute->Tag = 7;
    DBEKurs = NovoPolje(this, StrankaPanel, "DBEKurs", DSFaktZaglavlje, "dok_kurs", 430, 32, 100);
    DBEKurs->SetMaxLength(13);
    NovaLabela(this, StrankaPanel, "Kurs", 396, 35, 30)->SetFocusControl(DBEKurs);
    // the currency and the rate follow the party in the tab order
    DBESkrnVal->SetTabOrder(DBEdit13->TabOrder());
    // The position is read again because the line above has moved DBEdit13. If that box stood at
    // 5, the short code takes 5 and pushes it to 6, then the rate takes 6 and pushes it to 7.
    DBEKurs->SetTabOrder(DBEdit13->TabOrder());

    // Attached once all the controls exist, since the handlers of one box write into the others.
    DBESifValute->OnChange = [this](TObject *s) { DBESifValuteChange(s); };
    DBESkrnVal->OnChange = [this](TObject *s) { DBESkrnValChange(s); };
    DBESkrnVal->OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { DBESkrnValKeyDown(s, k, sh); };
    SpdBtnValuta->OnClick = [this](TObject *s) { SpdBtnValutaClick(s); };
}

void TDokumentDevForm::DSFaktZaglavljeStateChange(TObject *Sender)
{
    TZaglavljeDokumentaForm::DSFaktZaglavljeStateChange(Sender);
    DBESkrnVal->SetReadOnly(!uUnosu(Zaglavlje()));
}

// --- the currency -------------------------------------------------------------------------------

// The name and short code of the currency the header names.
void TDokumentDevForm::DBESifValuteChange(TObject *)
{
    if (DBESifValute->Text() == prikazanaValuta_)
        return;
    // Kept before the boxes are filled: setting the short code can call DBESkrnValChange, which
    // may lead back here, and the test above then finds the text already shown.
    prikazanaValuta_ = DBESifValute->Text();
    String naziv, skraceno;
    VratiPodatkeValute(prikazanaValuta_, ModRada(Zaglavlje()), naziv, skraceno);
    EditValuta->SetText(naziv);
    DBESkrnVal->SetText(skraceno);
}

// A short code typed names its currency; one that names none leaves the header without a
// currency, which the save refuses.
void TDokumentDevForm::DBESkrnValChange(TObject *)
{
    // Moving through saved headers also changes the box and fires this handler; without this
    // return, browsing would try to write the field.
    if (!uUnosu(Zaglavlje()))
        return;
    TField *valuta = Zaglavlje()->FieldByName("valute_val_id");
    const bool ima = OtvoriZa(QueryVal1, {DBESkrnVal->Text()});
    const int id = ima ? QueryVal1->FieldByName("val_id")->AsInteger() : 0;
    // The id is copied out before the query closes, and the query closes before the field is
    // written, because that write can lead back into this method and open the same query again.
    QueryVal1->Close();
    // Writes only a difference. With 5 in the field, a code that finds 5 writes nothing, one that
    // finds 7 writes 7, and an unknown one clears it. This also ends the exchange of changes with
    // DBESifValuteChange.
    if (!ima && !valuta->IsNull())
        valuta->Clear();
    else if (ima && (valuta->IsNull() || valuta->AsInteger() != id))
        valuta->SetAsInteger(id);
}

// Escape only empties the box; the header's field follows through DBESkrnValChange, as it does for
// typed text.
void TDokumentDevForm::DBESkrnValKeyDown(TObject *, WORD &Key, TShiftState)
{
    if (Key == VK_ESCAPE)
        DBESkrnVal->SetText("");
}

void TDokumentDevForm::SpdBtnValutaClick(TObject *)
{
    if (!uUnosu(Zaglavlje()))
        return;
    int id = 0;
    String naziv, skraceno;
    TDateTime promjena;
    // Without a choice the header keeps its currency. Of what the pick returns only the id is
    // used, since the name and short code are shown through DBESifValuteChange once the field is
    // written.
    if (!uzIzbor([&] { return ValuteIzbor(id, naziv, skraceno, promjena); }))
        return;
    try {
        Zaglavlje()->FieldByName("valute_val_id")->SetAsInteger(id);
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}

// --- the save -----------------------------------------------------------------------------------

// The amount in KM follows the amount and the rate at every save; then the checks in their order.
bool TDokumentDevForm::provjera()
{
    // Comes first because the amounts below are read from the fields, not from the boxes.
    UpisiPolja();
    TDataSet *z = Zaglavlje();
    // An amount of 100 at the rate 1.95583 gives 195.58. It is computed before the checks because
    // ProvjeriIznose tests the KM amount too.
    z->FieldByName("dok_iznos")
        ->SetAsCurrency(IznosUKM(z->FieldByName("dok_iznosdev")->AsFloat(), z->FieldByName("dok_kurs")->AsFloat()));
    const auto neispravno = [this](const char *rijec) { return Format(Opis().PorukaNeispravno, {rijec}); };
    const bool bezValute = z->FieldByName("valute_val_id")->IsNull();
    // Missing values are checked first, then the limits, then codes whose name box stayed empty.
    // The first failure ends the method, so the clerk meets one refusal at a time.
    if (prazno(DBEOrgJedSif->Text()))
        return Odbij(DBEOrgJedSif, moraImatiVrijednost("SIFRA ORGANIZACIONE JEDINICE"));
    if (prazno(DBEdit3->Text()))
        return Odbij(DBEdit3, moraImatiVrijednost("BROJ DOKUMENTA"));
    // The field is what is tested, but the short code box is passed on, because the box bound to
    // the field is hidden.
    if (bezValute)
        return Odbij(DBESkrnVal, moraImatiVrijednost("VALUTA"));
    if (prazno(DBEKurs->Text()))
        return Odbij(DBEKurs, moraImatiVrijednost("KURS"));
    if (DBEDatDok->GetDate().Value == 0)
        return Odbij(DBEDatDok, moraImatiVrijednost("DATUM DOKUMENTA"));
    if (!ProvjeriIznose())
        return false;
    if (Edit1->Text().IsEmpty())
        return Odbij(DBEOrgJedSif, neispravno("ORGANIZACIONA JEDINICA"));
    // A blank party code passes; only a code that brought no name is refused.
    if (!prazno(DBESifZdru->Text()) && Edit2->Text().IsEmpty())
        return Odbij(DBESifZdru, neispravno(Opis().RijecStranke));
    if (EditValuta->Text().IsEmpty())
        return Odbij(DBESkrnVal, neispravno("ŠIFRA VALUTE"));
    return true;
}

bool TDokumentDevForm::ProvjeriIznose()
{
    TDataSet *z = Zaglavlje();
    // Both amounts have to keep the limit: 900 billion in the currency passes by itself, but at
    // the rate 1.95583 it makes about 1.76 * 10^12 KM and is refused. An amount equal to the limit
    // passes.
    for (const char *iznos : {"dok_iznosdev", "dok_iznos"})
        if (z->FieldByName(iznos)->AsFloat() > NajveciIznosDokumenta)
            return Odbij(DBEdit15, Opis().PorukaIznos);
    return true;
}

// --- approval and the items ---------------------------------------------------------------------

void TDokumentDevForm::Button1Click(TObject *)
{
    TOCIQuery *stavke = Stavke();
    if (!stavke->Active() || stavke->IsEmpty())
        return;
    // The cast is not checked at run time, so Zaglavlje() has to return a TOCIQuery in every
    // window that inherits this method.
    auto *z = static_cast<TOCIQuery *>(Zaglavlje());
    if (!Likvidiraj(Vrsta(), z))
        z->Refresh();
}

// The window name passed in is ignored; the virtual NoviProzorStavki decides which item window is
// made.
void TDokumentDevForm::OtvoriStavke(const char *)
{
    TInoUputniceForm *stavke = NoviProzorStavki();
    // The values are copied before Show, so the window already has them when it appears.
    if (spojeno()) {
        TDataSet *z = Zaglavlje();
        stavke->Dokument = z->FieldByName("dok_id")->AsInteger();
        stavke->Komitent = z->FieldByName("komitenti_kom_id")->AsString();
        stavke->Valuta = z->FieldByName("valute_val_id")->AsInteger();
        stavke->SetKurs(z->FieldByName("dok_kurs")->AsFloat());
    }
    stavke->Show();
}

TInoUputniceForm *TDokumentDevForm::NoviProzorStavki()
{
    // The pointer's type selects the window that CreateLocalisedForm makes and the call fills the
    // pointer in, so a derived kind needs an override with a pointer of its own type.
    TInoUputniceForm *stavke = nullptr;
    Localisation->CreateLocalisedForm(stavke);
    return stavke;
}
