#include "shell/PregledZaIzbor.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/UvjetFiltera.h"
#include "shell/kalendar.h"

namespace {

TLabel *labela(TComponent *owner, TWinControl *parent, const char *caption, int left, int top, int width)
{
    auto *label = new TLabel(owner);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 16);
    return label;
}

TSpeedButton *dugmeFiltera(TComponent *owner, TWinControl *parent, const char *name, const char *caption,
                           const char *hint, int left, int width)
{
    auto *button = new TSpeedButton(owner);
    button->SetName(name);
    button->SetParent(parent);
    button->SetBounds(left, 16, width, 26);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetShowHint(true);
    return button;
}

TBitBtn *dugme(TComponent *owner, TWinControl *parent, const char *name, const char *caption, const char *hint,
               int left, int result)
{
    TBitBtn *button = NovoDugme(owner, parent, caption, left);
    button->SetName(name);
    button->SetModalResult(result);
    button->SetHint(hint);
    button->SetShowHint(true);
    return button;
}

bool jeDatum(TFieldType type) { return type == ftDate || type == ftDateTime; }

}  // namespace

TPregledZaIzborForm::TPregledZaIzborForm(TComponent *AOwner, const TOpisPregleda &opis)
    : TForm(AOwner), opis_(opis)
{
    SetName(opis.Ime);
    SetCaption(opis.Naslov);
    SetPosition(opis.Pozicija);
    SetBorderStyle(opis.Okvir);
    SetClientWidth(opis.Sirina);
    SetClientHeight(opis.Visina);

    DSPregled = new TDataSource(this);
    DSPregled->SetName("DSPregled");
    DSPregled->SetDataSet(opis.Lista());
    DSBrojSlogova = new TDataSource(this);
    DSBrojSlogova->SetName("DSBrojSlogova");
    DSBrojSlogova->SetDataSet(opis.Brojac());

    gradiFilter();
    gradiDno();
    gradiTabelu();
    FilterPanel->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);
    NavigatorPanel->SetTabOrder(2);
    OKCancelPanel->SetTabOrder(3);

    if (opis.Isticanje != ipBez) {
        isticanje_ = new TIsticanjeFokusa(this);
        isticanje_->BojeZaUnos = opis.Isticanje == ipKaoZaUnos;
    }

    DBGrid1->OnDblClick = [this](TObject *s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    cmboPolje->OnChange = [this](TObject *s) { cmboPoljeChange(s); };
    editVrijednost->OnChange = [this](TObject *s) { editVrijednostChange(s); };
    spbtnFilter->OnClick = [this](TObject *s) { spbtnFilterClick(s); };
    spbtnDatum->OnClick = [this](TObject *s) { spbtnDatumClick(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnResize = [this](TObject *s) { FormResize(s); };
}

// The filter bar on top: field, value, the toggle and the calendar for a date field.
void TPregledZaIzborForm::gradiFilter()
{
    FilterPanel = NoviPanel(this, this, alTop, 46);
    FilterPanel->SetName("FilterPanel");
    lblPolje = labela(this, FilterPanel, "Polje", 8, 2, 140);
    cmboPolje = new TComboBox(this);
    cmboPolje->SetName("cmboPolje");
    cmboPolje->SetParent(FilterPanel);
    cmboPolje->SetStyle(csDropDownList);
    cmboPolje->SetBounds(8, 18, 170, 22);
    cmboPolje->SetDropDownCount(10);
    lblVrijednost = labela(this, FilterPanel, "Vrijednost", 184, 2, 140);
    editVrijednost = new TEdit(this);
    editVrijednost->SetName("editVrijednost");
    editVrijednost->SetParent(FilterPanel);
    editVrijednost->SetBounds(184, 18, 220, 22);
    editVrijednost->SetHint("Vrijednost koju tražite");
    editVrijednost->SetShowHint(true);
    spbtnFilter = dugmeFiltera(this, FilterPanel, "spbtnFilter", "Filter", "Pregled po određenom polju", 440, 60);
    spbtnFilter->Tag = 999;  // the main window's F2
    spbtnFilter->SetGroupIndex(1);
    spbtnFilter->SetAllowAllUp(true);
    spbtnDatum = dugmeFiltera(this, FilterPanel, "spbtnDatum", "...", "Kalendar", 408, 28);
    spbtnDatum->SetVisible(false);
}

// Bottom to top: OK and Cancel, the record counter, the navigator with the check box.
void TPregledZaIzborForm::gradiDno()
{
    OKCancelPanel = NoviPanel(this, this, alBottom, 38);
    OKCancelPanel->SetName("OKCancelPanel");
    LeteciPanel = NoviPanel(this, OKCancelPanel, alNone, 34);
    LeteciPanel->SetName("LeteciPanel");
    LeteciPanel->SetBevelOuter(bvNone);
    LeteciPanel->SetBounds(0, 2, 196, 34);
    btnOK = dugme(this, LeteciPanel, "btnOK", "Prihvati", "Prihvati izabrani podatak", 4, mrOk);
    btnOK->SetDefault(true);
    btnCancel = dugme(this, LeteciPanel, "btnCancel", "Poništi", "Odustani od izbora podatka", 100, mrCancel);
    btnCancel->SetCancel(true);

    BrojSlogovaPanel = NoviPanel(this, this, alBottom, 20);
    BrojSlogovaPanel->SetName("BrojSlogovaPanel");
    BrojSlogovaPanel->SetBevelOuter(bvNone);
    BrojSlogovaNaslov = labela(this, BrojSlogovaPanel, opis_.NaslovBrojaca, 8, 3, 84);
    BrojSlogovaLbl = new TDBText(this);
    BrojSlogovaLbl->SetName("BrojSlogovaLbl");
    BrojSlogovaLbl->SetParent(BrojSlogovaPanel);
    BrojSlogovaLbl->SetBounds(94, 3, 80, 16);
    BrojSlogovaLbl->SetDataSource(DSBrojSlogova);
    BrojSlogovaLbl->SetDataField("brojslogova");

    NavigatorPanel = NoviPanel(this, this, alBottom, 44);
    NavigatorPanel->SetName("NavigatorPanel");
    DBNavigator1 = new TFSDBNavigator(this);
    DBNavigator1->SetName("DBNavigator1");
    DBNavigator1->SetParent(NavigatorPanel);
    DBNavigator1->SetBounds(4, 2, 290, 40);
    DBNavigator1->SetFlat(true);
    DBNavigator1->SetLayout(blGlyphTop);
    DBNavigator1->SetDataSource(DSPregled);
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    if (opis_.NaslovKvacice[0]) {
        CheckBox1 = new TCheckBox(this);
        CheckBox1->SetName("CheckBox1");
        CheckBox1->SetParent(NavigatorPanel);
        CheckBox1->SetBounds(304, 13, 300, 20);
        CheckBox1->SetCaption(opis_.NaslovKvacice);
        CheckBox1->SetHint(opis_.HintKvacice);
        CheckBox1->SetShowHint(opis_.HintKvacice[0] != 0);
        CheckBox1->SetChecked(true);  // before its handler: the pick routine decides the first list
        CheckBox1->OnClick = [this](TObject *s) { CheckBox1Click(s); };
    }
}

void TPregledZaIzborForm::gradiTabelu()
{
    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions({dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                         dgAlwaysShowSelection});
    DBGrid1->SetColor(SivaPozadina);
    DBGrid1->SetDataSource(DSPregled);
    for (const TKolonaPregleda &k : opis_.Kolone) {
        TColumn *column = DBGrid1->Columns()->Add();
        column->SetFieldName(k.Polje);
        column->Title()->SetCaption(k.Naslov);
        column->SetWidth(k.Sirina);
    }
}

TDataSet *TPregledZaIzborForm::Lista() const { return DSPregled->DataSet(); }

void TPregledZaIzborForm::FormCreate(TObject *)
{
    SetMinTrackSize(opis_.MinSirina, opis_.MinVisina);
    poljaFiltera_.clear();
    cmboPolje->Items()->Clear();
    for (int i = 0; i < DBGrid1->Columns()->Count(); ++i) {
        TColumn *column = DBGrid1->Columns()->Items(i);
        const String field = AnsiUpperCase(column->FieldName());
        if (field == String("SYSDATUM") || field == String("KORISNIK"))
            continue;
        cmboPolje->Items()->Add(column->Title()->Caption());
        poljaFiltera_.push_back(column->FieldName());
    }
    zapisiULog("FormCreate", "kreirana");
}

void TPregledZaIzborForm::FormShow(TObject *)
{
    if (opis_.FokusNaPoljeIzvorDokJeAktivan && cmboPolje->CanFocus())
        cmboPolje->SetFocus();
    FormResize(this);
}

void TPregledZaIzborForm::FormActivate(TObject *)
{
    if (opis_.FokusNaPoljeIzvorDokJeAktivan)
        DSPregled->SetEnabled(true);
    istici(true);
}

void TPregledZaIzborForm::FormDeactivate(TObject *)
{
    istici(false);
    if (opis_.FokusNaPoljeIzvorDokJeAktivan)
        DSPregled->SetEnabled(false);
}

void TPregledZaIzborForm::FormClose(TObject *, TCloseAction &Action)
{
    istici(false);
    Screen->OnActiveControlChange = nullptr;
    zapisiULog("FormClose", "zatvorena");
    Action = caHide;  // the pick routine frees the window
}

void TPregledZaIzborForm::FormResize(TObject *)
{
    LeteciPanel->SetLeft((OKCancelPanel->Width() - LeteciPanel->Width()) / 2);
}

void TPregledZaIzborForm::DBGrid1DblClick(TObject *) { SetModalResult(mrOk); }

void TPregledZaIzborForm::DBGrid1KeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key != VK_TAB || !opis_.TabIzTabele)
        return;
    SelectNext(DBGrid1, !Shift.Contains(ssShift), true);
    Key = 0;
}

void TPregledZaIzborForm::cmboPoljeChange(TObject *)
{
    const int index = cmboPolje->ItemIndex();
    if (index < 0 || size_t(index) >= poljaFiltera_.size())
        return;
    TField *field = Lista()->FieldByName(poljaFiltera_[size_t(index)]);
    tipPolja_ = TipPodatkaPolja(field);
    editVrijednost->SetMaxLength(field->DisplayWidth());
    // A date comes only from the calendar.
    spbtnDatum->SetVisible(jeDatum(tipPolja_));
    editVrijednost->SetReadOnly(jeDatum(tipPolja_));
}

void TPregledZaIzborForm::editVrijednostChange(TObject *) { PromjenaFiltera(); }

void TPregledZaIzborForm::spbtnFilterClick(TObject *)
{
    PromjenaFiltera();
    if (cmboPolje->CanFocus())
        cmboPolje->SetFocus();
}

void TPregledZaIzborForm::spbtnDatumClick(TObject *)
{
    istici(false);
    TDateTime date = Now();
    const bool chosen = IzaberiDatum(date);
    istici(true);
    if (chosen)
        editVrijednost->SetText(DateTimeToStr(date));
}

void TPregledZaIzborForm::PromjenaFiltera()
{
    TDataSet *list = Lista();
    const int index = cmboPolje->ItemIndex();
    const String value = editVrijednost->Text();
    list->SetFiltered(false);
    if (index < 0 || size_t(index) >= poljaFiltera_.size() || !spbtnFilter->Down() || value.IsEmpty())
        return;
    list->SetFilter(UvjetFilteraPolja(poljaFiltera_[size_t(index)], tipPolja_, value));
    list->SetFiltered(true);
}

void TPregledZaIzborForm::istici(bool ukljuci)
{
    if (!isticanje_)
        return;
    if (ukljuci)
        isticanje_->Instaliraj();
    else
        isticanje_->Ukloni();
}

void TPregledZaIzborForm::zapisiULog(const char *procedure, const char *event)
{
    if (opis_.JedinicaLoga[0])
        ZapisiPodatkeULog(opis_.JedinicaLoga, procedure, "Forma " + ClassName() + " je " + event + ".");
}

namespace pregled {

void uListuIBrojac(const TOpisPregleda &opis, const std::function<void(TOCIQuery *upit)> &step)
{
    step(opis.Lista());
    step(opis.Brojac());
}

bool izaberi(TPregledZaIzborForm *forma, const std::function<void()> &pripremi, const char *kljuc,
             const String &sifra, const std::function<bool(TDataSet *red)> &prihvati)
{
    pripremi();
    TDataSet *list = forma->Lista();
    if (!sifra.IsEmpty())
        list->Locate(kljuc, sifra, {loCaseInsensitive, loPartialKey});
    // Accepting an empty list picks nothing.
    return forma->ShowModal() == mrOk && !list->IsEmpty() && prihvati(list);
}

}  // namespace pregled
