#include "finance/PregledFaktura.h"

#include "codelists/PregledZdrUstanova.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/OpisUpita.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/PregledKomitenata.h"
#include "finance/TransRacuni.h"
#include "platform/core/errors.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/kalendar.h"

String TPregledFakturaForm::VrstaPretrage;

namespace {

TPregledFakturaForm *PregledFakturaForm = nullptr;

// The panel's heights: collapsed at first, after the collapse button, and expanded.
constexpr int VisinaNaPocetku = 33, VisinaSkupljeno = 31, VisinaRasireno = 209;

// The kinds of the list, by index; the first three name institutions, the others clients.
const struct {
    const char *Naslov;
    const char *Vrsta;
} VrsteListe[] = {
    {"Svi", ""},
    {"Faktura iz apoteke", "BA"},
    {"Faktura iz zdravstvene ustanove - unutar kantona", "BB"},
    {"Faktura iz zdravstvene ustanove - drugi kanton", "BD"},
    {"Faktura za pomagala", "BC"},
    {"Faktura iz ino - zdravstvene ustanove", "BF"},
    {"Ostale fakture", "BG"},
    {"Izlazne fakture", "CA"},
    {"Faktura za detaširane", "BH"},
};
constexpr int PrvaVrstaKomitenata = 4;

// One select of the union: the kinds whose client is a row of `tabela`, named by `naziv`.
std::vector<String> selectZa(const char *naziv, const char *tabela, const char *spoj, const char *vrste)
{
    return {"SELECT DOK.DOK_ID, DOK.ORGJEDINICE_ORG_ID SIFRAORG, ORG.ORGJED_NAZIV NAZIVORG, DOK.DOK_BROJ BROJ,",
            "DOK.DOK_DOSPJECEDATUM DOSPJECE, DOK.DOK_KNJIZENJEDATUM PROMJENADAT, DOK.DOK_DOKDATUM DOKDATUM,",
            "DOK.VRSTEDOK_DOKV_ID SIFRADOK, VRSTEDOK.DOKV_NAZIV_B NAZIVDOK, DOK.KOMITENTI_KOM_ID SIFRAKOM,",
            String(naziv) + " NAZIVKOM, DOK.DOK_OPIS OPIS, DOK.DOK_TRANSRACUN RACUN, DOK.DOK_IZNOS IZNOS,",
            "DOK.ATRIBUT1  KURS_UNOSA, DOK.ATRIBUT2  KURS_VALUTE, DOK.ATRIBUT3  KURS_PLACANJA",
            String("FROM DOKUMENTI DOK, ORGJEDINICE ORG, VRSTEDOK, ") + tabela + " USTANOVA",
            "WHERE DOK.ORGJEDINICE_ORG_ID = ORG.ORGJED_ID AND DOK.VRSTEDOK_DOKV_ID = VRSTEDOK.DOKV_ID AND",
            String(spoj) + " AND",
            String("DOK.VRSTEDOK_DOKV_ID IN (") + vrste + ") AND",
            "((DOK.VRSTEDOK_DOKV_ID like :parDok || '%') or (:parDok is NULL)) AND",
            "((DOK.KOMITENTI_KOM_ID like :parKomitent || '%') or (:parKomitent is NULL)) AND",
            "((DOK.DOK_TRANSRACUN like :parRacun) or (:parRacun is NULL)) AND",
            "((DOK.DOK_DOKDATUM = :parDokDatum) or (:parDokDatum is NULL)) AND",
            "((DOK.DOK_DOKDATUM > :parDatumOd) or (:parDatumOd is NULL)) AND",
            "((DOK.DOK_DOKDATUM < :parDatumDo) or (:parDatumDo is NULL)) AND",
            "((DOK.DOK_DOSPJECEDATUM = :parDospDatum) or (:parDospDatum is NULL)) AND",
            "((DOK.DOK_KNJIZENJEDATUM = :parKnjizDatum) or (:parKnjizDatum is NULL)) AND",
            "((DOK.DOK_BROJ like :parbrDok || '%') or (:parbrDok is NULL))"};
}

// The window's own list: the institution kinds' invoices and the client kinds', on the
// session without its transaction manager.
TOpisUpita upitPregleda()
{
    TOpisUpita o{"QueryPregledFaktura",
                 selectZa("USTANOVA.ZDRU_NAZIV", "ZDRUSTANOVE", "(DOK.KOMITENTI_KOM_ID = USTANOVA.ZDRU_ID (+))",
                          "'BA', 'BB', 'BD'"),
                 {{"PARDOK"},
                  {"PARKOMITENT"},
                  {"PARRACUN"},
                  {"PARDOKDATUM", ftDateTime},
                  {"PARDATUMOD", ftDateTime},
                  {"PARDATUMDO", ftDateTime},
                  {"PARDOSPDATUM", ftDateTime},
                  {"PARKNJIZDATUM", ftDateTime},
                  {"PARBRDOK"}},
                 false,
                 true};
    o.Sql.push_back("UNION");
    for (const String &red : selectZa("USTANOVA.KOM_OPIS", "KOMITENTI", "DOK.KOMITENTI_KOM_ID = USTANOVA.KOM_ID (+)",
                                      "'BC', 'BF', 'BH', 'BG', 'CA', 'BI'"))
        o.Sql.push_back(red);
    o.Iznosi = {"IZNOS"};
    return o;
}

// An empty text narrows nothing: it is bound as null.
void veziTekst(TOCIQuery *upit, const char *parametar, const String &tekst)
{
    TOciParam *p = upit->ParamByName(parametar);
    if (tekst.IsEmpty()) {
        p->Clear();
        p->SetDataType(ftString);
    } else {
        p->SetAsString(tekst);
    }
}

void veziDatum(TOCIQuery *upit, const char *parametar, TDateTime d)
{
    TOciParam *p = upit->ParamByName(parametar);
    if (d.Value == 0) {
        p->Clear();
        p->SetDataType(ftDateTime);
    } else {
        p->SetAsDateTime(d);
    }
}

TEdit *polje(TComponent *owner, TWinControl *parent, const char *ime, int left, int top, int width, int duzina)
{
    auto *e = new TEdit(owner);
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 22);
    e->SetMaxLength(duzina);
    return e;
}

}  // namespace

const TOpisIzbora &TPregledFakturaForm::OpisIzbora()
{
    static const TOpisIzbora opis{
        .Ime = "PregledFakturaForm",
        .Naslov = "Pregled Faktura",
        .Kolone = {{"SIFRAORG", "Organizaciona jedinica", 80},
                   {"nazivorg", "Naziv org.jedinice", 140},
                   {"broj", "Broj dokumenta", 100},
                   {"DOSPJECE", "Datum dospijeća", 80},
                   {"PROMJENADAT", "Datum promjene", 80},
                   {"DOKDATUM", "Datum dokumenta", 80},
                   {"SIFRADOK", "Vrsta dokumenta", 50},
                   {"nazivdok", "Vrsta dokumenta", 200},
                   {"SIFRAKOM", "Komitent", 90},
                   {"NAZIVKOM", "Naziv komitenta", 180},
                   {"OPIS", "Opis", 150},
                   {"RACUN", "Transakcioni račun", 120},
                   {"IZNOS", "Iznos potražno", 100},
                   {"KURS_UNOSA", "Kurs unosa", 70},
                   {"KURS_VALUTE", "Kurs valute", 70},
                   {"KURS_PLACANJA", "Kurs plaćanja", 70}},
        .Sirina = 760,
        .Visina = 480,
        .MinSirina = 586,
        .MinVisina = 440,
        .Isticanje = ipObicno,
        .Izlaz = true,
        .OslobodiPriZatvaranju = true,
        .DvoklikPrihvata = false,
    };
    return opis;
}

TPregledFakturaForm::TPregledFakturaForm(TComponent *AOwner) : TIzborForm(AOwner, OpisIzbora())
{
    static const TOpisUpita opis = upitPregleda();
    QueryPregledFaktura = NapraviUpit(this, *DMFinance, opis);
    DSpregledZdrUst = NoviIzvor(this, "DSpregledZdrUst", QueryPregledFaktura, false);
    DSpregledZdrUst->OnDataChange = [this](TObject *s, TField *f) { DSpregledZdrUstDataChange(s, f); };
    Prikazi(DSpregledZdrUst);

    gradiPretragu();
    // The search first, then the list, its navigator and the buttons.
    PSearchBig->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);
    NavigatorPanel->SetTabOrder(2);
    OKCancelPanel->SetTabOrder(3);

    stBrojslogova = NovaLabela(this, NavigatorPanel, "", 400, 14, 80);
    stBrojslogova->SetName("stBrojslogova");
    NovaLabela(this, NavigatorPanel, "Broj slogova: ", 320, 14, 78);
}

void TPregledFakturaForm::gradiPretragu()
{
    PSearchBig = NoviPanel(this, this, alTop, VisinaNaPocetku);
    PSearchBig->SetName("PSearchBig");

    NovaLabela(this, PSearchBig, "Broj dokumenta", 8, 8, 110);
    EBrDok = polje(this, PSearchBig, "EBrDok", 120, 5, 160, 20);
    EBrDok->SetReadOnly(true);
    SpeedButton2 = NovoBrzoDugme(this, PSearchBig, "SpeedButton2", u"\u25B2", "", 286, 5, 22, 22);
    SpeedButton2->SetHint("Sakrij polja pretrage");
    SpeedButton2->SetVisible(false);
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    SpdBtnSve = NovoBrzoDugme(this, PSearchBig, "SpdBtnSve", u"\u25BC", "", 286, 5, 22, 22);
    SpdBtnSve->SetHint("Prikaži sva polja pretrage");
    SpdBtnSve->OnClick = [this](TObject *s) { SpdBtnSveClick(s); };

    RadioButton1 = NoviRadio(this, PSearchBig, "RadioButton1", "Za dan ", 120, 36);
    RadioButton1->SetChecked(true);
    RadioButton1->OnClick = [this](TObject *s) { RadioButton1Click(s); };
    RadioButton2 = NoviRadio(this, PSearchBig, "RadioButton2", "Za period", 204, 36);
    RadioButton2->OnClick = [this](TObject *s) { RadioButton2Click(s); };

    NovaLabela(this, PSearchBig, "Datum dokumenta", 8, 63, 110);
    Edit11 = datum("Edit11", nullptr, PSearchBig, 120, 60, "SpeedButton6", SpeedButton6);
    Panel12 = NoviPanel(this, PSearchBig, alNone, 28);
    Panel12->SetName("Panel12");
    Panel12->SetBevelOuter(bvNone);
    Panel12->SetBounds(4, 57, 372, 28);
    Panel12->SetVisible(false);
    EDatumOd = datum("EDatumOd", "Period od:", Panel12, 4, 3, "SpeedButton4", SpeedButton4);
    EDatumDo = datum("EDatumDo", "Period do:", Panel12, 192, 3, "SpeedButton5", SpeedButton5);
    NovaLabela(this, PSearchBig, "Datum dospijeća", 8, 91, 110);
    EDatDosp = datum("EDatDosp", nullptr, PSearchBig, 120, 88, "SpeedButton1", SpeedButton1);
    NovaLabela(this, PSearchBig, "Datum promjene", 8, 119, 110);
    EDatKnjiz = datum("EDatKnjiz", nullptr, PSearchBig, 120, 116, "SpeedButton7", SpeedButton7);

    NovaLabela(this, PSearchBig, "Vrsta dokumenta", 390, 39, 110);
    ComboBox1 = new TComboBox(this);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetParent(PSearchBig);
    ComboBox1->SetBounds(502, 36, 250, 22);
    ComboBox1->SetStyle(csDropDownList);
    for (const auto &v : VrsteListe)
        ComboBox1->Items()->Add(v.Naslov);
    ComboBox1->OnChange = [this](TObject *s) { ComboBox1Change(s); };

    NovaLabela(this, PSearchBig, "Komitent", 390, 63, 110);
    EKomitent = polje(this, PSearchBig, "EKomitent", 502, 60, 104, 13);
    EKomitent->OnChange = [this](TObject *s) { EKomitentChange(s); };
    SpdBtnKomitent = NovoBrzoDugme(this, PSearchBig, "SpdBtnKomitent", "...", "", 607, 60, 22, 22);
    SpdBtnKomitent->OnClick = [this](TObject *s) { SpdBtnKomitentClick(s); };
    Edit5 = polje(this, PSearchBig, "Edit5", 631, 60, 121, 0);
    Edit5->SetReadOnly(true);
    Edit5->SetTabStop(false);
    Edit5->Tag = 95;
    NovaLabela(this, PSearchBig, "Transakcioni račun", 390, 91, 110);
    ERacun = polje(this, PSearchBig, "ERacun", 502, 88, 128, 16);
    SpeedButton3 = NovoBrzoDugme(this, PSearchBig, "SpeedButton3", "...", "", 631, 88, 22, 22);
    SpeedButton3->OnClick = [this](TObject *s) { SpeedButton3Click(s); };

    const struct {
        TBitBtn *TPregledFakturaForm::*Clan;
        const char *Ime, *Naslov, *Hint;
        int Left;
    } dugmad[] = {
        {&TPregledFakturaForm::BitBtnObrisi, "BitBtnObrisi", "&Obriši polja", "Isprazni sadržaj svih polja", 120},
        {&TPregledFakturaForm::BitBtnTrazi, "BitBtnTrazi", "&Traži", "Pokreni pretraživanje", 216},
        {&TPregledFakturaForm::BitBtnPonisti, "BitBtnPonisti", "&Poništi", "Poništi pretragu", 312},
    };
    for (const auto &d : dugmad) {
        TBitBtn *b = this->*d.Clan = NovoDugme(this, PSearchBig, d.Naslov, d.Left);
        b->SetName(d.Ime);
        b->SetTop(VisinaRasireno - 40);
        b->SetHint(d.Hint);
        b->SetShowHint(true);
    }
    BitBtnObrisi->OnClick = [this](TObject *s) { BitBtnObrisiClick(s); };
    BitBtnTrazi->OnClick = [this](TObject *s) { BitBtnTraziClick(s); };
}

// A date box with its calendar, which starts at the box's date (today when it holds none).
TCustomDateEdit *TPregledFakturaForm::datum(const char *ime, const char *naslov, TWinControl *parent, int left, int top,
                                            const char *dugmeKalendara, TSpeedButton *&kalendar)
{
    if (naslov)
        NovaLabela(this, parent, naslov, left, top + 3, 64);
    const int x = naslov ? left + 66 : left;
    auto *d = new TCustomDateEdit(this);
    d->SetName(ime);
    d->SetParent(parent);
    d->SetBounds(x, top, 84, 22);
    kalendar = NovoBrzoDugme(this, parent, dugmeKalendara, "...", "", x + 85, top, 22, 22);
    kalendar->SetHint("Kalendar");
    kalendar->OnClick = [this, d](TObject *) {
        TDateTime izabran = PretvoriUDatum(d->Text());
        istici(false);
        const bool ok = IzaberiDatum(izabran);
        istici(true);
        if (ok)
            d->SetDate(izabran);
    };
    return d;
}

void TPregledFakturaForm::FormCreate(TObject *Sender)
{
    TIzborForm::FormCreate(Sender);
    Screen->OnActiveControlChange = nullptr;
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    if (spojeno())
        Pretrazi({});
}

void TPregledFakturaForm::Pretrazi(const TFilterFaktura &filter)
{
    TOCIQuery *upit = QueryPregledFaktura;
    upit->Close();
    veziTekst(upit, "PARDOK", filter.Vrsta);
    veziTekst(upit, "PARKOMITENT", filter.Komitent);
    veziTekst(upit, "PARRACUN", filter.Racun);
    veziDatum(upit, "PARDOKDATUM", filter.DokDatum);
    veziDatum(upit, "PARDATUMOD", filter.DatumOd);
    veziDatum(upit, "PARDATUMDO", filter.DatumDo);
    veziDatum(upit, "PARDOSPDATUM", filter.DospDatum);
    veziDatum(upit, "PARKNJIZDATUM", filter.KnjizDatum);
    veziTekst(upit, "PARBRDOK", filter.BrojDokumenta);
    try {
        upit->Open();
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtError, {mbOK});
    }
}

TPregledFakturaForm::TStranaPretrage TPregledFakturaForm::strana() const
{
    const int i = ComboBox1->ItemIndex();
    return i <= 0                    ? TStranaPretrage::Sve
           : i < PrvaVrstaKomitenata ? TStranaPretrage::Ustanove
                                     : TStranaPretrage::Komitenti;
}

void TPregledFakturaForm::ComboBox1Change(TObject *)
{
    const int i = ComboBox1->ItemIndex();
    SpdBtnKomitent->SetEnabled(i > 0);
    VrstaPretrage = i > 0 ? VrsteListe[i].Vrsta : "";
    EKomitent->SetText("");
    ERacun->SetText("");
}

// The search takes the list's kind, not the one its caller started with; the number narrows
// only once the panel is expanded, as until then the box shows the current row's number.
TFilterFaktura TPregledFakturaForm::FilterPretrage() const
{
    TFilterFaktura f;
    f.Vrsta = VrstaPretrage;
    f.Komitent = EKomitent->Text();
    f.Racun = ERacun->Text();
    f.BrojDokumenta = EBrDok->ReadOnly() ? String() : EBrDok->Text();
    f.DokDatum = Edit11->GetDate();
    f.DatumOd = EDatumOd->GetDate();
    f.DatumDo = EDatumDo->GetDate();
    f.DospDatum = EDatDosp->GetDate();
    f.KnjizDatum = EDatKnjiz->GetDate();
    return f;
}

void TPregledFakturaForm::BitBtnTraziClick(TObject *)
{
    if (spojeno())
        Pretrazi(FilterPretrage());
}

void TPregledFakturaForm::BitBtnObrisiClick(TObject *)
{
    for (TCustomEdit *e : std::initializer_list<TCustomEdit *>{EBrDok, EDatumOd, EDatumDo, EKomitent, ERacun, Edit11,
                                                               EDatDosp, EDatKnjiz})
        e->SetText("");
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
}

void TPregledFakturaForm::SpdBtnKomitentClick(TObject *)
{
    String sifra, naziv, a, b, c;
    bool izabrano = false;
    istici(false);
    if (strana() == TStranaPretrage::Ustanove)
        izabrano = ZdravstveneUstanoveIzbor(sifra, naziv, a, b);
    else if (strana() == TStranaPretrage::Komitenti)
        izabrano = KomitentIzbor(sifra, naziv, a, b, c);
    istici(true);
    if (izabrano)
        EKomitent->SetText(sifra);
}

void TPregledFakturaForm::EKomitentChange(TObject *)
{
    const String sifra = EKomitent->Text();
    String naziv, maticniBroj;
    if (strana() != TStranaPretrage::Komitenti)
        VratiPodatkeZdrUstanove(sifra, 1, naziv, maticniBroj);
    if (strana() == TStranaPretrage::Komitenti || (strana() == TStranaPretrage::Sve && naziv.IsEmpty()))
        VratiNazivKomitenta(sifra, 1, naziv);
    Edit5->SetText(naziv);
}

void TPregledFakturaForm::SpeedButton3Click(TObject *)
{
    if (strana() == TStranaPretrage::Sve)
        return;
    String racun;
    istici(false);
    const bool izabrano = strana() == TStranaPretrage::Ustanove ? TransRacunZdrUstanoveIzbor(racun, "")
                                                                : TransRacunKomitentaIzbor(racun, "");
    istici(true);
    if (izabrano)
        ERacun->SetText(racun);
}

void TPregledFakturaForm::RadioButton1Click(TObject *)
{
    Panel12->SetVisible(false);
    EDatumOd->SetText("");
    EDatumDo->SetText("");
}

void TPregledFakturaForm::RadioButton2Click(TObject *)
{
    Panel12->SetVisible(true);
    Edit11->SetText("");
}

void TPregledFakturaForm::SpeedButton2Click(TObject *)
{
    PSearchBig->SetHeight(VisinaSkupljeno);
    SpeedButton2->SetVisible(false);
    SpdBtnSve->SetVisible(true);
    EBrDok->SetReadOnly(true);
    DSpregledZdrUstDataChange(DSpregledZdrUst, nullptr);
}

void TPregledFakturaForm::SpdBtnSveClick(TObject *)
{
    PSearchBig->SetHeight(VisinaRasireno);
    SpdBtnSve->SetVisible(false);
    SpeedButton2->SetVisible(true);
    EBrDok->SetReadOnly(false);
    EBrDok->SetText("");
}

void TPregledFakturaForm::DSpregledZdrUstDataChange(TObject *, TField *)
{
    TDataSet *lista = QueryPregledFaktura;
    const bool otvoren = lista->Active();
    stBrojslogova->SetCaption(otvoren ? IntToStr(lista->RecordCount()) : String());
    if (EBrDok->ReadOnly())
        EBrDok->SetText(otvoren && !lista->IsEmpty() ? lista->FieldByName("broj")->AsString() : String());
}

void TPregledFakturaForm::FormClose(TObject *Sender, TCloseAction &Action)
{
    TIzborForm::FormClose(Sender, Action);
    Screen->SetCursor(crDefault);
}

bool FakturaIzbor(const String &vrsta, double &kljuc)
{
    const auto pripremi = [&vrsta](TPregledFakturaForm *dialog) {
        TFilterFaktura filter;
        filter.Vrsta = vrsta;
        dialog->Pretrazi(filter);
    };
    return pregled::izaberi<TPregledFakturaForm>(PregledFakturaForm, pripremi, "DOK_ID", "", [&](TDataSet *red) {
        kljuc = red->FieldByName("DOK_ID")->AsFloat();
        return true;
    });
}
