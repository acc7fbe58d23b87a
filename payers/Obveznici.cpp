#include "payers/Obveznici.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "codelists/DMObv.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciDBTransaction.h"
#include "insured/DMPromjeneOsig.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/gfx/imagelist.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <memory>

namespace {

constexpr TButtonSet OsnovniGumbi{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
const char *const Jedinica = "ObvezniciUnit";

TOCIQuery *Obveznici() { return DMObv->ObvezniciQuery; }

bool uUnosu(TDataSet *d) { return d->State() == dsInsert || d->State() == dsEdit; }

}  // namespace

TObvezniciForm::TObvezniciForm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Obveznici osiguranja");
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(640);
    SetHeight(470);

    DSObveznici = new TDataSource(this);
    DSObveznici->SetName("DSObveznici");
    DSObveznici->SetDataSet(Obveznici());

    KomandePanel = NoviPanel(this, this, alTop, 44);
    ImageStanje = new TImage(this);
    ImageStanje->SetParent(KomandePanel);
    ImageStanje->SetAlign(alRight);
    ImageStanje->SetWidth(64);
    ImageStanje->SetTransparent(true);
    DBNavigator1 = new TFSDBNavigator(this);
    DBNavigator1->SetName("DBNavigator1");
    DBNavigator1->SetParent(KomandePanel);
    DBNavigator1->SetAlign(alClient);
    DBNavigator1->SetFlat(true);
    DBNavigator1->SetLayout(blGlyphTop);
    DBNavigator1->SetDataSource(DSObveznici);
    auto natpisi = std::make_unique<TStringList>();
    for (const char *natpis : {"Prvi", "Preth...", "Naredni", "Zadnji", "Novi", "Brisanje", "Izmjene", "Prihvati",
                               "Poništi", "Osvježi"})
        natpisi->Add(natpis);
    DBNavigator1->SetCaptions(natpisi.get());
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };

    PodaciPanel = NoviPanel(this, this, alClient, 0);
    constexpr int L = 150;  // the left edge of the input column
    dbeOrgJedinica = polje("Org. jedinica *", "dbeOrgJedinica", "ORGJEDINICE_ORGJED_ID", L, 8, 60);
    dbeOrganizacionajedinica = naziv("dbeOrganizacionajedinica", L + 66, 8, 300);
    dbeSifraVrstobv = polje("Vrsta obveznika *", "dbeSifraVrstobv", "VRSTEOBV_VOB_ID", L, 34, 60);
    dbeSifraVrstobv->SetCharCase(ecUpperCase);
    dbeVrstaObveznika = naziv("dbeVrstaObveznika", L + 66, 34, 300);
    dbeMaticniBroj = polje("Matični broj *", "dbeMaticniBroj", "OBV_ID", L, 60, 130);
    dbeRegBroj = polje("Registarski broj", "dbeRegBroj", "OBV_RB", L + 250, 60, 116);
    dbeNazivObveznika = polje("Naziv obveznika *", "dbeNazivObveznika", "OBV_NAZIV", L, 86, 366);
    dbeKraciNaziv = polje("Kraći naziv *", "dbeKraciNaziv", "OBV_SKRN", L, 112, 240);
    ckboxStatusSloga = new TDBCheckBox(this);
    ckboxStatusSloga->SetName("ckboxStatusSloga");
    ckboxStatusSloga->SetParent(PodaciPanel);
    ckboxStatusSloga->SetBounds(L + 256, 114, 110, 17);
    ckboxStatusSloga->SetCaption("Slog aktivan");
    ckboxStatusSloga->SetDataSource(DSObveznici);
    ckboxStatusSloga->SetDataField("OBV_STATUS");
    ckboxStatusSloga->SetValueChecked("1");
    ckboxStatusSloga->SetValueUnchecked("0");
    dbeUlicaiBroj = polje("Ulica i broj", "dbeUlicaiBroj", "OBV_ULICAIBR", L, 138, 366);
    dbeZIPid = polje("", "dbeZIPid", "ZIP_ZIP_ID", L, 164, 10);
    dbeZIPid->SetVisible(false);
    editZIPkod = naziv("editZIPkod", L, 164, 60);
    auto *mjesto = new TLabel(this);
    mjesto->SetParent(PodaciPanel);
    mjesto->SetBounds(8, 167, 136, 14);
    mjesto->SetCaption("Mjesto");
    mjesto->SetFocusControl(editZIPkod);
    dbeNaselje = naziv("dbeNaselje", L + 66, 164, 300);
    dbeDrzava = polje("Država", "dbeDrzava", "DRZAVE_DRZ_ID", L, 190, 60);
    dbeNazivDrzave = naziv("dbeNazivDrzave", L + 66, 190, 300);
    auto *racuni = new TLabel(this);
    racuni->SetParent(PodaciPanel);
    racuni->SetBounds(8, 219, 136, 14);
    racuni->SetCaption("Transakcioni račun");
    cmboTransRacun = new TComboBox(this);
    cmboTransRacun->SetName("cmboTransRacun");
    cmboTransRacun->SetParent(PodaciPanel);
    cmboTransRacun->SetBounds(L, 216, 366, 21);
    cmboTransRacun->SetStyle(csDropDownList);
    cmboTransRacun->OnKeyPress = [](TObject *, char16_t &Key) { Key = 0; };  // it only shows the accounts
    dbeZiroRacun = polje("Žiro račun", "dbeZiroRacun", "OBV_ZIRORN", L, 242, 160);
    dbeKorisnik = polje("Operater", "dbeKorisnik", "KORISNIK", L + 270, 242, 96);
    dbeSifraDjelatnosti = polje("Djelatnost *", "dbeSifraDjelatnosti", "DJELATNOSTI_DJE_ID", L, 268, 60);
    dbeNazivDjelatnosti = naziv("dbeNazivDjelatnosti", L + 66, 268, 300);
    DBEdit1 = polje("Telefon", "DBEdit1", "TELEFON", L, 294, 200);
    DBCheckBox1 = new TDBCheckBox(this);
    DBCheckBox1->SetName("DBCheckBox1");
    DBCheckBox1->SetParent(PodaciPanel);
    DBCheckBox1->SetBounds(L + 216, 296, 170, 17);
    DBCheckBox1->SetCaption("podatak iz RAS datoteke");
    DBCheckBox1->SetDataSource(DSObveznici);
    DBCheckBox1->SetDataField("OBV_MZZO");
    DBCheckBox1->SetValueChecked("1");
    DBCheckBox1->SetValueUnchecked("0");
    DBCheckBox1->SetEnabled(false);

    dbeMaticniBroj->OnChange = [this](TObject *s) { dbeMaticniBrojChange(s); };
    dbeMaticniBroj->OnExit = [this](TObject *s) { dbeMaticniBrojExit(s); };
    dbeMaticniBroj->OnKeyPress = [this](TObject *s, char16_t &k) { dbeMaticniBrojKeyPress(s, k); };
    editZIPkod->OnChange = [this](TObject *s) { editZIPkodChange(s); };
    dbeZIPid->OnChange = [this](TObject *s) { dbeZIPidChange(s); };
    sifre_ = {{dbeOrgJedinica, dbeOrganizacionajedinica, &TDMNaziviSifri::OrgjedNazivQuery, "parORGID", "ORGJED_NAZIV", false},
              {dbeSifraVrstobv, dbeVrstaObveznika, &TDMNaziviSifri::VrstaObvQuery, "parVOBID", "VOB_NAZIV", true},
              {dbeDrzava, dbeNazivDrzave, &TDMNaziviSifri::DrzavaQuery, "parDRZID", "DRZ_NAZIV", false},
              {dbeSifraDjelatnosti, dbeNazivDjelatnosti, &TDMNaziviSifri::DjelatnostQuery, "parDJEID", "DJE_NAZIV",
               true}};
    for (const TSifraINaziv &s : sifre_)
        s.Sifra->OnChange = [this, &s](TObject *) { prikaziNaziv(s); };

    DSObveznici->OnStateChange = [this](TObject *s) { DSObvezniciStateChange(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

TObvezniciForm::~TObvezniciForm() = default;

TDBEdit *TObvezniciForm::polje(const String &labela, const String &ime, const String &kolona, int left, int top,
                               int width)
{
    auto *edit = new TDBEdit(this);
    edit->SetName(ime);
    edit->SetParent(PodaciPanel);
    edit->SetBounds(left, top, width, 21);
    edit->SetDataSource(DSObveznici);
    edit->SetDataField(kolona);
    if (!labela.IsEmpty()) {
        auto *label = new TLabel(this);
        label->SetParent(PodaciPanel);
        // a label beside a field in the input column stands left of the column
        label->SetBounds(left > 150 ? left - 96 : 8, top + 3, left > 150 ? 92 : 136, 14);
        label->SetCaption(labela);
        label->SetFocusControl(edit);
    }
    return edit;
}

TEdit *TObvezniciForm::naziv(const String &ime, int left, int top, int width)
{
    auto *edit = new TEdit(this);
    edit->SetName(ime);
    edit->SetParent(PodaciPanel);
    edit->SetBounds(left, top, width, 21);
    edit->SetText("");
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    return edit;
}

int TObvezniciForm::modRada() const { return uUnosu(Obveznici()) ? 0 : 1; }

String TObvezniciForm::nazivSifre(TOCIQuery *upit, const String &parametar, const String &sifra,
                                  const String &kolona, bool jezik)
{
    upit->Close();
    if (Trim(sifra).IsEmpty())
        return "";
    upit->ParamByName(parametar)->SetAsString(sifra);
    if (jezik)
        upit->ParamByName("parJEZIK")->SetAsInteger(JezikKorisnika);
    upit->ParamByName("modrada")->SetAsInteger(modRada());
    upit->Open();
    const String naziv = upit->IsEmpty() ? String() : upit->FieldByName(kolona)->AsString();
    upit->Close();
    return naziv;
}

void TObvezniciForm::prikaziNaziv(const TSifraINaziv &s)
{
    s.Naziv->SetText(nazivSifre(DMNaziviSifri->*s.Upit, s.Parametar, s.Sifra->Text(), s.Kolona, s.Jezik));
}

void TObvezniciForm::prikaziNazive()
{
    for (const TSifraINaziv &s : sifre_)
        prikaziNaziv(s);
}

// While browsing the hidden postal number shows its postal code and post office.
void TObvezniciForm::dbeZIPidChange(TObject *)
{
    TDataSet *d = Obveznici();
    if (!d->Active() || uUnosu(d) || unosZipa_)
        return;
    TOCIQuery *upit = DMNaziviSifri->ZIPByIDQuery;
    upit->Close();
    String kod, posta;
    const String id = d->FieldByName("ZIP_ZIP_ID")->AsString();
    if (!Trim(id).IsEmpty()) {
        upit->ParamByName("parZIPID")->SetAsInteger(StrToInt(id));
        upit->ParamByName("modrada")->SetAsInteger(1);
        upit->Open();
        if (!upit->IsEmpty()) {
            kod = upit->FieldByName("ZIP_KOD")->AsString();
            posta = upit->FieldByName("ZIP_POSTA")->AsString();
        }
        upit->Close();
    }
    unosZipa_ = true;
    editZIPkod->SetText(kod);
    unosZipa_ = false;
    dbeNaselje->SetText(posta);
}

// While entering the typed postal code sets the hidden postal number; an unknown code clears it.
void TObvezniciForm::editZIPkodChange(TObject *)
{
    TDataSet *d = Obveznici();
    if (unosZipa_ || !uUnosu(d))
        return;
    TOCIQuery *upit = DMNaziviSifri->ZIPbyKODQuery;
    upit->Close();
    Variant id;
    String posta;
    if (!Trim(editZIPkod->Text()).IsEmpty()) {
        upit->ParamByName("parZIPKOD")->SetAsString(editZIPkod->Text());
        upit->ParamByName("modrada")->SetAsInteger(0);
        upit->Open();
        if (!upit->IsEmpty()) {
            id = upit->FieldByName("ZIP_ID")->Value();
            posta = upit->FieldByName("ZIP_POSTA")->AsString();
        }
        upit->Close();
    }
    unosZipa_ = true;
    d->FieldByName("ZIP_ZIP_ID")->SetValue(id);
    unosZipa_ = false;
    dbeNaselje->SetText(posta);
}

void TObvezniciForm::prikaziRacune()
{
    cmboTransRacun->Items()->Clear();
    TOCIQuery *racuni = DMObv->TrRacunObvQuery;
    racuni->Close();
    racuni->ParamByName("parOBVID")->SetAsString(Obveznici()->FieldByName("OBV_ID")->AsString());
    racuni->Open();
    for (racuni->First(); !racuni->Eof(); racuni->Next())
        cmboTransRacun->Items()->Add(racuni->FieldByName("NAZIV")->AsString());
    if (cmboTransRacun->Items()->Count() > 0)
        cmboTransRacun->SetItemIndex(0);
}

// Showing a payer: its accounts and its postal code.
void TObvezniciForm::dbeMaticniBrojChange(TObject *)
{
    TDataSet *d = Obveznici();
    if (!d->Active() || uUnosu(d) || d->IsEmpty())
        return;
    prikaziRacune();
    dbeZIPidChange(this);
}

void TObvezniciForm::dbeMaticniBrojExit(TObject *)
{
    if (Obveznici()->State() != dsInsert)
        return;
    TOCIQuery *upit = DMNaziviSifri->ImeObveznikaQuery;
    upit->Close();
    upit->ParamByName("parOBVID")->SetAsString(dbeMaticniBroj->Text());
    upit->ParamByName("modrada")->SetAsInteger(1);
    upit->Open();
    const bool postoji = !upit->IsEmpty();
    upit->Close();
    if (postoji) {
        MessageDlg("Obveznik sa unesenim matičnim brojem već postoji !", mtError, {mbOK});
        if (dbeMaticniBroj->CanFocus())
            dbeMaticniBroj->SetFocus();
    }
}

// The number of an existing payer never changes.
void TObvezniciForm::dbeMaticniBrojKeyPress(TObject *, char16_t &)
{
    dbeMaticniBroj->SetReadOnly(Obveznici()->State() != dsInsert);
}

bool TObvezniciForm::pogresno(TWinControl *kontrola, const String &poruka)
{
    if (kontrola->CanFocus())
        kontrola->SetFocus();
    MessageDlg(poruka, mtError, {mbOK});
    return false;
}

bool TObvezniciForm::CheckFields()
{
    auto prazno = [](const String &tekst) { return Trim(tekst).IsEmpty(); };
    auto neispravno = [](const char *polje) { return "Vrijednost u polju " + String(polje) + " nije ispravna !!"; };
    auto obavezno = [](const char *polje) { return "Polje " + String(polje) + " morate unijeti !!"; };
    if (prazno(dbeOrgJedinica->Text()) || prazno(dbeOrganizacionajedinica->Text()))
        return pogresno(dbeOrgJedinica, neispravno("ORGANIZACIONA JEDINICA"));
    if (prazno(dbeSifraVrstobv->Text()) || prazno(dbeVrstaObveznika->Text()))
        return pogresno(dbeSifraVrstobv, neispravno("VRSTA OBVEZNIKA"));
    if (prazno(dbeMaticniBroj->Text()))
        return pogresno(dbeMaticniBroj, obavezno("MATIČNI BROJ"));
    if (prazno(dbeNazivObveznika->Text()))
        return pogresno(dbeNazivObveznika, obavezno("NAZIV OBVEZNIKA"));
    if (prazno(dbeKraciNaziv->Text()))
        return pogresno(dbeKraciNaziv, obavezno("KRAĆI NAZIV"));
    if (!prazno(editZIPkod->Text()) && prazno(dbeNaselje->Text()))
        return pogresno(editZIPkod, neispravno("MJESTO"));
    if (prazno(dbeDrzava->Text()) || prazno(dbeNazivDrzave->Text()))
        return pogresno(dbeDrzava, neispravno("DRŽAVA"));
    if (prazno(dbeSifraDjelatnosti->Text()) || prazno(dbeNazivDjelatnosti->Text()))
        return pogresno(dbeSifraDjelatnosti, neispravno("DJELATNOST"));
    return true;
}

void TObvezniciForm::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *d = Obveznici();
    if (Button == nbCancel || Button == nbDelete || !uUnosu(d))
        return;
    if (!CheckFields())
        Abort();
    try {
        d->UpdateRecord();
        if (d->Modified()) {
            // taken before the post, which forgets the old values; written once the row is saved
            const std::vector<String> izmjene = TDMPromjeneOsigLica::IzmjenePolja(d);
            d->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
            d->FieldByName("SYSDATUM")->SetAsDateTime(Now());
            const String broj = d->FieldByName("OBV_ID")->AsString();
            const String rb = d->FieldByName("OBV_RB")->AsString();
            d->Post();
            if (!izmjene.empty())
                DMPromjeneOsigLica->ZapamtiIzmjenePoljaObveznika(broj, rb, izmjene, DatumIVrijemeServera());
        } else {
            d->Cancel();
        }
        PrihvaceniBroj = d->FieldByName("OBV_ID")->AsString();
        dbeMaticniBrojChange(this);
        DMObv->TMObveznici->Commit();
    } catch (const EAbort &) {
        throw;
    } catch (const EOCINativeError &e) {
        if (Pos("ORA-00001", e.Message) > 0)
            MessageDlg("Podatak već postoji u bazi !!", mtError, {mbOK});
        Abort();
    } catch (const Exception &) {
        MessageDlg("Dodavanje podataka za obveznika " + d->FieldByName("OBV_ID")->AsString() + " nije izvršeno !!",
                   mtError, {mbOK});
        Abort();
    }
    if (Button == nbPost)
        Abort();  // the record is saved already
}

void TObvezniciForm::pokaziStanje()
{
    if (!DataModule1)
        return;
    auto bitmap = std::make_unique<TBitmap>();
    DataModule1->SlikeZaStanjeDS->GetBitmap(IndeksSlikeStanja(Obveznici()), bitmap.get());
    const TRect rect(0, 0, 64, 28);
    ImageStanje->Canvas()->CopyRect(rect, bitmap->Canvas(), rect);
}

void TObvezniciForm::DSObvezniciStateChange(TObject *)
{
    TDataSet *d = Obveznici();
    pokaziStanje();
    switch (d->State()) {
    case dsBrowse:
        OnemoguciUredjivanje(this, DSObveznici);
        editZIPkod->SetReadOnly(true);
        prikaziNazive();  // inactive codes show their names again
        dbeMaticniBrojChange(this);
        break;
    case dsInsert:
    case dsEdit:
        OmoguciUredjivanje(this, DSObveznici);
        DBCheckBox1->SetEnabled(false);
        editZIPkod->SetReadOnly(false);
        if (d->State() == dsInsert) {
            unosZipa_ = true;
            editZIPkod->SetText("");
            unosZipa_ = false;
            dbeNaselje->SetText("");
            cmboTransRacun->Items()->Clear();
        }
        dbeMaticniBroj->SetReadOnly(d->State() != dsInsert);
        prikaziNazive();
        if (dbeSifraVrstobv->CanFocus())
            dbeSifraVrstobv->SetFocus();
        break;
    default:
        break;
    }
}

void TObvezniciForm::FormCreate(TObject *)
{
    SetMinTrackSize(589, 462);
    SetMaxTrackSize(0, 0);
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected()) {
        Obveznici()->Close();
        Obveznici()->Open();
    }
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, "obveznici", unos, izmjena, brisanje);
    TButtonSet gumbi = OsnovniGumbi;
    if (unos || izmjena)
        gumbi = gumbi + TButtonSet{nbInsert, nbEdit, nbPost, nbCancel};
    if (brisanje)
        gumbi = gumbi + TButtonSet{nbDelete, nbPost, nbCancel};
    DBNavigator1->SetVisibleButtons(gumbi);
    ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TObvezniciForm je kreirana.");
}

void TObvezniciForm::FormShow(TObject *)
{
    DSObvezniciStateChange(DSObveznici);
}

void TObvezniciForm::FormClose(TObject *, TCloseAction &Action)
{
    if (Obveznici()->Active())
        Obveznici()->Cancel();
    ZatvoriDataSetove(this);
    ZapisiPodatkeULog(Jedinica, "FormClose", "Forma TObvezniciForm je zatvorena.");
    Action = caFree;
}
