#include "shell/pergledorgjed.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/DMOrgJedinice.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

Tpregledorgjedform *pregledorgjedform = nullptr;

namespace {

TLabel *labela(Tpregledorgjedform *form, TWinControl *parent, const char *caption, int left, int top, int width)
{
    auto *l = new TLabel(form);
    l->SetParent(parent);
    l->SetCaption(caption);
    l->SetBounds(left, top, width, 16);
    return l;
}

TBitBtn *dugme(Tpregledorgjedform *form, TWinControl *parent, const char *name, const char *caption, int left,
               int result)
{
    TBitBtn *b = NovoDugme(form, parent, caption, left);
    b->SetName(name);
    b->SetModalResult(result);
    return b;
}

}  // namespace

Tpregledorgjedform::Tpregledorgjedform(TComponent *AOwner) : TForm(AOwner)
{
    SetName("pregledorgjedform");
    SetCaption("Pregled organizacionih jedinica");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(760);
    SetClientHeight(420);

    DSPregledOrgJed = new TDataSource(this);
    DSPregledOrgJed->SetName("DSPregledOrgJed");
    DSPregledOrgJed->SetDataSet(DMOrgJed->ZaPregledQuery);
    DSBrojSlogova = new TDataSource(this);
    DSBrojSlogova->SetName("DSBrojSlogova");
    DSBrojSlogova->SetDataSet(DMOrgJed->BrojSlogovaZaPregled);

    KomandePanel = NoviPanel(this, this, alTop, 44);
    DBNavigator1 = new TFSDBNavigator(this);
    DBNavigator1->SetName("DBNavigator1");
    DBNavigator1->SetParent(KomandePanel);
    DBNavigator1->SetBounds(4, 2, 290, 40);
    DBNavigator1->SetFlat(true);
    DBNavigator1->SetLayout(blGlyphTop);
    DBNavigator1->SetDataSource(DSPregledOrgJed);
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});

    lblPolje = labela(this, KomandePanel, "Polje", 302, 4, 140);
    cmboPolje = new TComboBox(this);
    cmboPolje->SetName("cmboPolje");
    cmboPolje->SetParent(KomandePanel);
    cmboPolje->SetStyle(csDropDownList);
    cmboPolje->SetBounds(302, 18, 160, 22);
    cmboPolje->SetDropDownCount(11);
    lblVrijednost = labela(this, KomandePanel, "Vrijednost", 468, 4, 140);
    editVrijednost = new TEdit(this);
    editVrijednost->SetName("editVrijednost");
    editVrijednost->SetParent(KomandePanel);
    editVrijednost->SetBounds(468, 18, 220, 22);
    spbtnFilter = new TSpeedButton(this);
    spbtnFilter->SetName("spbtnFilter");
    spbtnFilter->SetParent(KomandePanel);
    spbtnFilter->SetBounds(692, 16, 60, 26);
    spbtnFilter->SetCaption("Filter");
    spbtnFilter->Tag = 999;
    spbtnFilter->SetGroupIndex(1);
    spbtnFilter->SetAllowAllUp(true);
    spbtnFilter->SetHint("Pregled po određenom polju");
    spbtnFilter->SetShowHint(true);

    OKCancelPanel = NoviPanel(this, this, alBottom, 38);
    OKCancelPanel->SetName("OKCancelPanel");
    LeteciPanel = NoviPanel(this, OKCancelPanel, alNone, 34);
    LeteciPanel->SetName("LeteciPanel");
    LeteciPanel->SetBevelOuter(bvNone);
    LeteciPanel->SetBounds(0, 2, 196, 34);
    btnOK = dugme(this, LeteciPanel, "btnOK", "Prihvati", 4, mrOk);
    btnOK->SetDefault(true);
    btnCancel = dugme(this, LeteciPanel, "btnCancel", "Poništi", 100, mrCancel);
    btnCancel->SetCancel(true);

    BrojSlogovaPanel = NoviPanel(this, this, alBottom, 20);
    BrojSlogovaPanel->SetBevelOuter(bvNone);
    BrojSlogovaNaslov = labela(this, BrojSlogovaPanel, "Broj slogova: ", 8, 3, 80);
    BrojSlogovaLbl = new TDBText(this);
    BrojSlogovaLbl->SetName("BrojSlogovaLbl");
    BrojSlogovaLbl->SetParent(BrojSlogovaPanel);
    BrojSlogovaLbl->SetBounds(90, 3, 80, 16);
    BrojSlogovaLbl->SetDataSource(DSBrojSlogova);
    BrojSlogovaLbl->SetDataField("brojslogova");

    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions({dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                         dgAlwaysShowSelection});
    DBGrid1->SetColor(SivaPozadina);
    DBGrid1->SetDataSource(DSPregledOrgJed);
    const struct { const char *field, *title; int width; } kolone[] = {
        {"ORGJED_ID", "Šifra", 50},          {"ORGJED_NAZIV", "Naziv org.jedinice", 300},
        {"ORGJED_SKRN", "Skr.naziv", 100},   {"ORGJED_BRTELEFONA", "Tel.", 90},
        {"ORGJED_MATICNIBROJ", "Matični broj", 100}, {"ORGJED_ULICAIBR", "Adresa", 160},
        {"ZIP_KOD", "Mjesto", 50},           {"OPCINE_OPC_ID", "Općina", 50},
        {"ORGJED_DOMAIN", "Domen", 80},      {"ORGJED_IP_ADRESA", "IP adresa", 90},
        {"ORGJED_USER_NAME", "Username", 80}, {"SYSDATUM", "Datum ažuriranja", 120},
        {"KORISNIK", "Operater", 80},
    };
    for (const auto &k : kolone) {
        TColumn *column = DBGrid1->Columns()->Add();
        column->SetFieldName(k.field);
        column->Title()->SetCaption(k.title);
        column->SetWidth(k.width);
    }

    // Tab order: the filter bar, the grid, the buttons.
    KomandePanel->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);
    OKCancelPanel->SetTabOrder(2);

    DBGrid1->OnDblClick = [this](TObject *s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    cmboPolje->OnChange = [this](TObject *s) { cmboPoljeChange(s); };
    editVrijednost->OnChange = [this](TObject *s) { editVrijednostChange(s); };
    spbtnFilter->OnClick = [this](TObject *s) { spbtnFilterClick(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnResize = [this](TObject *s) { FormResize(s); };
}

void Tpregledorgjedform::FormCreate(TObject *)
{
    SetMinTrackSize(582, 400);
    for (TDataSet *data : {DSPregledOrgJed->DataSet(), DSBrojSlogova->DataSet()}) {
        try {
            data->Close();
            data->SetFiltered(false);
            data->Open();
        } catch (const Exception &e) {
            ZapisiGreskuULog("PergledOrgJed", "FormCreate", e.Message, data->Name());
            throw;
        }
    }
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
    Screen->OnActiveControlChange = nullptr;
}

void Tpregledorgjedform::FormShow(TObject *)
{
    if (cmboPolje->CanFocus())
        cmboPolje->SetFocus();
    FormResize(this);
}

void Tpregledorgjedform::FormActivate(TObject *) { DSPregledOrgJed->SetEnabled(true); }

void Tpregledorgjedform::FormDeactivate(TObject *) { DSPregledOrgJed->SetEnabled(false); }

void Tpregledorgjedform::FormClose(TObject *, TCloseAction &Action)
{
    Screen->OnActiveControlChange = nullptr;
    Screen->SetCursor(crDefault);
    Action = caHide;  // the caller frees the dialog
}

void Tpregledorgjedform::FormResize(TObject *)
{
    LeteciPanel->SetLeft((OKCancelPanel->Width() - LeteciPanel->Width()) / 2);
}

void Tpregledorgjedform::DBGrid1DblClick(TObject *) { SetModalResult(mrOk); }

void Tpregledorgjedform::DBGrid1KeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key != VK_TAB)
        return;
    SelectNext(DBGrid1, !Shift.Contains(ssShift), true);
    Key = 0;
}

void Tpregledorgjedform::cmboPoljeChange(TObject *)
{
    const int index = cmboPolje->ItemIndex();
    if (index < 0 || size_t(index) >= poljaFiltera_.size())
        return;
    TField *field = DSPregledOrgJed->DataSet()->FieldByName(poljaFiltera_[size_t(index)]);
    tipPolja_ = TipPodatkaPolja(field);
    editVrijednost->SetMaxLength(field->DisplayWidth());
}

void Tpregledorgjedform::editVrijednostChange(TObject *) { PromjenaFiltera(); }

void Tpregledorgjedform::spbtnFilterClick(TObject *)
{
    PromjenaFiltera();
    if (cmboPolje->CanFocus())
        cmboPolje->SetFocus();
}

void Tpregledorgjedform::PromjenaFiltera()
{
    TDataSet *data = DSPregledOrgJed->DataSet();
    const int index = cmboPolje->ItemIndex();
    const String value = editVrijednost->Text();
    if (index < 0 || size_t(index) >= poljaFiltera_.size() || !spbtnFilter->Down() || value.IsEmpty()) {
        data->SetFiltered(false);
        return;
    }
    const String &field = poljaFiltera_[size_t(index)];
    // The value goes into the filter between quotes: a quote in it is doubled.
    String quoted = value;
    ZamijeniTekst(quoted, "'", "''", ztSvaPojavljivanja);
    data->SetFilter(tipPolja_ == ftString ? "UPPER(" + field + ") LIKE UPPER('%" + quoted + "%')"
                                          : "TO_CHAR(" + field + ") LIKE '" + quoted + "%'");
    data->SetFiltered(true);
}

bool IzaberiOrgJedinicu(String &code, String &name, String &shortName)
{
    Tpregledorgjedform *dialog = NadjiFormu<Tpregledorgjedform>();
    if (!dialog)
        dialog = CreateComponent(pregledorgjedform, Application);
    struct Zatvori {
        Tpregledorgjedform *dialog;
        ~Zatvori()
        {
            ZatvoriDataSetove(dialog);
            delete dialog;
            pregledorgjedform = nullptr;
        }
    } zatvori{dialog};

    TDataSet *data = dialog->DSPregledOrgJed->DataSet();
    data->SetFiltered(false);
    if (!code.IsEmpty())
        data->Locate("ORGJED_ID", code, {loCaseInsensitive, loPartialKey});
    if (dialog->ShowModal() != mrOk)
        return false;
    code = data->FieldByName("ORGJED_ID")->AsString();
    name = data->FieldByName("ORGJED_NAZIV")->AsString();
    shortName = data->FieldByName("ORGJED_SKRN")->AsString();
    return true;
}
