/*
 * Builds the window that prints form BH/HR 12 and supplies its data. Two queries with the same
 * SQL, one for basis LH and one for PH, work out the months of each person's right in a period.
 * The date fields store the period as they change; Button1Click passes it with the unit to the
 * chosen query, puts that query behind DataSource1 and prints. The report reads through
 * repDSPipeline1 and exists only after FormCreate, which must therefore run before printing. The
 * focus highlighting is installed on show and activation and taken off on deactivation, close and
 * destruction.
 */
#include "reports/Obrasci.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/cursors.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "reportengine/repDBDS.h"
#include "reports/ObrazacBHHR12.h"
#include "reports/StampaObrasca.h"
#include "shell/DBDateEdit.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"
#include "shell/pergledorgjed.h"

#include <string>

namespace {

const char *const Jedinica = "Obrasci";

// The persons a Croatian carrier bears on the basis, with the months of their right in the
// period (:paramPOCETAK to :paramKRAJ). The right's effective end is its end when that lies
// inside the period, else the period's end (so also when it has none); its effective start is the
// later of its start and the period's start, or the period's end when the two do not meet. The
// start month always counts, the end month only when the right lasts to its last day.
TOCIQuery *lista(TComponent *owner, const char *ime, const char *osnov)
{
    // A right without an end is treated as ending with the period, so the comparisons below never
    // meet a null end.
    const std::string kraj = "NVL(TRAJANJE_OSIGURANJA.TRA_OSIG_KRAJOSIGDATUM, :paramKRAJ)";
    const std::string pocetak = "TRAJANJE_OSIGURANJA.TRA_OSIG_POCOSIGDATUM";
    // For January 1 to March 31, a right from January 15 to March 20 gives 2 months, as March 20
    // is not a month's last day; without an end it gives 2 + 1 = 3. A right that ended before the
    // period gets equal start and end, hence 0, and is dropped by the outer WHERE. Both dates are
    // cut to the first of the month so that the result is a whole number, which the report reads
    // with StrToIntDef. Ordering by carrier first keeps its rows together for the report's group,
    // which starts a new page when the carrier's name changes.
    const std::vector<std::string> sql = {
        "SELECT OBVEZNICI_OBV_ID, ORG_JEDINICA, OPC_NAZIV, OBV_NAZIV, Obaveza, OSIG_ID, ImePrezime,",
        "       TRA_OSIG_POCOSIGDATUM, TRA_OSIG_KRAJOSIGDATUM, OSNOV_OSIG, OSIG_INOID",
        "FROM (SELECT R.*,",
        "             CASE WHEN R.EFEKTIVNI_POCETAK = R.EFEKTIVNI_KRAJ THEN 0",
        "                  ELSE MONTHS_BETWEEN(TRUNC(R.EFEKTIVNI_KRAJ, 'MM'), TRUNC(R.EFEKTIVNI_POCETAK, 'MM'))",
        "                       + CASE WHEN R.EFEKTIVNI_KRAJ = LAST_DAY(R.EFEKTIVNI_KRAJ) THEN 1 ELSE 0 END",
        "             END Obaveza",
        "      FROM (SELECT DISTINCT TRAJANJE_OSIGURANJA.OBVEZNICI_OBV_ID,",
        "                   orgjedinice.orgjed_naziv ORG_JEDINICA, opcine.OPC_NAZIV, OBVEZNICI.OBV_NAZIV,",
        "                   OSIGURANICI.OSIG_ID, OSIGURANICI.OSIG_PREZIME || '  ' || OSIGURANICI.OSIG_IME ImePrezime,",
        "                   TRAJANJE_OSIGURANJA.TRA_OSIG_POCOSIGDATUM, TRAJANJE_OSIGURANJA.TRA_OSIG_KRAJOSIGDATUM,",
        "                   TRAJANJE_OSIGURANJA.OSNOVEZDRO_OSN_ID OSNOV_OSIG, OSIGURANICI.OSIG_INOID,",
        "                   CASE WHEN :paramPOCETAK < " + kraj + " AND " + kraj + " < :paramKRAJ",
        "                        THEN " + kraj + " ELSE :paramKRAJ END EFEKTIVNI_KRAJ,",
        "                   CASE WHEN :paramPOCETAK > " + pocetak,
        "                        THEN CASE WHEN " + kraj + " > :paramPOCETAK THEN :paramPOCETAK ELSE :paramKRAJ END",
        "                        WHEN :paramPOCETAK < " + pocetak,
        "                        THEN CASE WHEN :paramKRAJ > " + pocetak + " THEN " + pocetak + " ELSE :paramKRAJ END",
        "                        ELSE :paramPOCETAK END EFEKTIVNI_POCETAK",
        "            FROM TRAJANJE_OSIGURANJA, OBVEZNICI, OSIGURANICI, orgjedinice, opcine",
        "            WHERE TRAJANJE_OSIGURANJA.OBVEZNICI_OBV_ID = OBVEZNICI.OBV_ID",
        "            AND OBVEZNICI.VRSTEOBV_VOB_ID = 'IOS' AND OBVEZNICI.OBV_STATUS=1",
        "            AND TRAJANJE_OSIGURANJA.OSIGURANICI_OSIG_LICE = OSIGURANICI.OSIG_ID",
        "            AND TRAJANJE_OSIGURANJA.OSIGURANICI_OSIG_LICE=TRAJANJE_OSIGURANJA.OSIGURANICI_NOSIOCOSIG",
        "            AND TRAJANJE_OSIGURANJA.ATRIBUT1 IN ('INO OSIGURANO LICE', 'CLAN PORODICE ZAPOSLENOG U INO')",
        "            AND TRAJANJE_OSIGURANJA.ORGJEDINICE_ORGJED_ID = :paramOrgJedinica",
        "            AND TRAJANJE_OSIGURANJA.ORGJEDINICE_ORGJED_ID = orgjedinice.ORGJED_ID(+)",
        "            AND orgjedinice.OPCINE_OPC_ID = opcine.OPC_ID(+)",
        std::string("            AND TRAJANJE_OSIGURANJA.OSNOVEZDRO_OSN_ID = '") + osnov + "') R) L",
        "WHERE L.Obaveza <> 0",
        "ORDER BY OBVEZNICI_OBV_ID, OSNOV_OSIG, ImePrezime"};
    TOCIQuery *q = NoviUpit(owner, ime);
    for (const std::string &line : sql)
        q->SQL().Add(String(line));
    return q;
}

// The edit starts 28 to the right of its label: with left = 145 it spans 173 to 263, inside the
// 280 wide period box.
TCustomDateEdit *datum(TComponent *owner, TWinControl *parent, const char *ime, const char *labela, int left)
{
    NovaLabela(owner, parent, labela, left, 26, 26);
    auto *edit = new TCustomDateEdit(owner);
    edit->SetName(ime);
    edit->SetParent(parent);
    edit->SetBounds(left + 28, 22, 90, 21);
    return edit;
}

}  // namespace

TFRMObrasci::TFRMObrasci(TComponent *AOwner) : TForm(AOwner)
{
    SetName("FRMObrasci");
    SetCaption("Ino-Obrasci");
    SetFormStyle(fsMDIChild);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(963);
    SetHeight(543);

    OCIQuery1 = lista(this, "OCIQuery1", "LH");
    OCIQuery2 = lista(this, "OCIQuery2", "PH");
    // Starts without a dataset; Button1Click attaches one of the two queries. The pipeline stays
    // bound to this source, so changing the query needs no change to the report.
    DataSource1 = NoviIzvor(this, "DataSource1", nullptr, false);
    repDSPipeline1 = new TRepDSPipeline(this);
    repDSPipeline1->SetName("repDSPipeline1");
    repDSPipeline1->SetDataSource(DataSource1);

    TPanel *dno = NoviPanel(this, this, alBottom, 36);
    Button2 = NovoDugme(this, dno, "Izlaz", 850);
    Button2->SetName("Button2");
    TPanel *sredina = NoviPanel(this, this, alClient, 0);
    // The order of the choices matters, because the handlers test positions: RadioGroup1Click
    // looks for 0 here, and Button1Click for 1 in RadioGroup2 and 0 in RadioGroup3.
    RadioGroup1 = NovaGrupaRadio(this, sredina, "RadioGroup1", "Konvencija sa R Hrvatskom", 16, 12, 300, 70,
                                 {"1 -  BH/HR12", "2 -  BH/HR ---"});
    GroupBox1 = NovaGrupa(this, sredina, "Period", 330, 12, 280, 70);
    GroupBox1->SetName("GroupBox1");
    DatumOd = datum(this, GroupBox1, "DatumOd", "Od: ", 10);
    DatumDo = datum(this, GroupBox1, "DatumDo", "Do:", 145);
    RadioGroup2 =
        NovaGrupaRadio(this, sredina, "RadioGroup2", "Osnov osiguranja", 16, 94, 594, 70,
                       {"1 -  za članove porodice uposlenih u Hrvatskoj ((Ugovor: čl. 12. st. 3 prva rečenica))",
                        "2 -  za penzionere i članove njihove porodice (Ugovor: član 14. st. 1. i 4.)"});
    GroupBox2 = NovaGrupa(this, sredina, "Org. Jedinice", 16, 176, 594, 130);
    GroupBox2->SetName("GroupBox2");
    RadioGroup3 = NovaGrupaRadio(this, GroupBox2, "RadioGroup3", "", 10, 18, 574, 40,
                                 {"Sve org.jedinice", "Izaberi org. jedinicu"});
    RadioGroup3->SetColumns(2);
    GroupBox3 = NovaGrupa(this, GroupBox2, "", 10, 62, 460, 56);
    GroupBox3->SetName("GroupBox3");
    EdSifraorgjedinice = new TEdit(this);
    EdSifraorgjedinice->SetName("EdSifraorgjedinice");
    EdSifraorgjedinice->SetParent(GroupBox3);
    EdSifraorgjedinice->SetBounds(10, 20, 80, 21);
    spbtnSifraorgjedinice =
        DugmeIzbora(this, GroupBox3, "Izbor iz šifarnika organizacionih jedinica", 92, 20, 0, "spbtnSifraorgjedinice");
    // Display only: EdSifraorgjediniceChange fills it with the name belonging to the code typed
    // beside it.
    dbeOrganizacionajedinica = SamoPrikaz(new TEdit(this));
    dbeOrganizacionajedinica->SetName("dbeOrganizacionajedinica");
    dbeOrganizacionajedinica->SetParent(GroupBox3);
    dbeOrganizacionajedinica->SetBounds(120, 20, 330, 21);
    dbeOrganizacionajedinica->SetHint("Naziv organizacione jedinice VOZ");
    dbeOrganizacionajedinica->SetShowHint(true);
    Button1 = NovoDugme(this, GroupBox2, "Štampa", 484);
    Button1->SetName("Button1");
    Button1->SetTop(88);

    // The three groups stay hidden until the first convention is chosen in RadioGroup1. GroupBox3
    // lies inside GroupBox2 and has its own condition, the choice of a single unit.
    GroupBox1->SetVisible(false);
    RadioGroup2->SetVisible(false);
    GroupBox2->SetVisible(false);
    GroupBox3->SetVisible(false);
    // The starting choices are set before the handlers are attached, so no handler runs on a
    // half-built window; the hidden GroupBox3 already agrees with choice 0.
    RadioGroup2->SetItemIndex(0);
    RadioGroup3->SetItemIndex(0);

    isticanje_ = new TIsticanjeFokusa(this);
    isticanje_->BojeZaUnos = true;

    RadioGroup1->OnClick = [this](TObject *s) { RadioGroup1Click(s); };
    RadioGroup3->OnClick = [this](TObject *s) { RadioGroup3Click(s); };
    DatumOd->OnChange = [this](TObject *s) { DatumOdChange(s); };
    DatumDo->OnChange = [this](TObject *s) { DatumDoChange(s); };
    EdSifraorgjedinice->OnChange = [this](TObject *s) { EdSifraorgjediniceChange(s); };
    spbtnSifraorgjedinice->OnClick = [this](TObject *s) { spbtnSifraorgjediniceClick(s); };
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    Button2->OnClick = [this](TObject *s) { Button2Click(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// Ukloni may already have run on deactivation or close, so it must bear being called again, as
// must Instaliraj, which both show and activation call.
TFRMObrasci::~TFRMObrasci() { isticanje_->Ukloni(); }

// The layout is made once the window is read, so that it is not taken for one stored by an
// older engine.
void TFRMObrasci::FormCreate(TObject *) { repReport1 = NoviObrazacBHHR12(this, repDSPipeline1); }

void TFRMObrasci::FormShow(TObject *)
{
    // The minimum equals the size set in the constructor, because the controls stand at fixed
    // coordinates.
    SetMinTrackSize(963, 543);
    isticanje_->Instaliraj();
}

void TFRMObrasci::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TFRMObrasci::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TFRMObrasci::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    // the close box, "Zatvori sve" and Ctrl+F4 end the window as "Izlaz" does
    Action = caFree;
}

void TFRMObrasci::RadioGroup1Click(TObject *)
{
    // The second convention, or no choice at all, hides everything needed for printing, the print
    // button included, since that stands in GroupBox2.
    const bool bhhr12 = RadioGroup1->ItemIndex() == 0;
    GroupBox1->SetVisible(bhhr12);
    RadioGroup2->SetVisible(bhhr12);
    GroupBox2->SetVisible(bhhr12);
}

// Hiding the box keeps the code typed in it; Button1Click ignores that code while all units are
// chosen.
void TFRMObrasci::RadioGroup3Click(TObject *) { GroupBox3->SetVisible(RadioGroup3->ItemIndex() == 1); }

// Printing reads the stored date and not the field, so a date never entered stays at the initial
// 0. The end of the period works the same way.
void TFRMObrasci::DatumOdChange(TObject *) { PocetakPerioda = DatumOd->GetDate(); }

void TFRMObrasci::DatumDoChange(TObject *) { KrajPerioda = DatumDo->GetDate(); }

void TFRMObrasci::spbtnSifraorgjediniceClick(TObject *)
{
    String sifra = EdSifraorgjedinice->Text(), naziv, skraceni;
    // Only the code is kept from the selection. Setting it as text triggers
    // EdSifraorgjediniceChange, which looks up the name, so a typed code and a picked one take the
    // same path.
    if (isticanje_->UzIzbor([&] { return IzaberiOrgJedinicu(sifra, naziv, skraceni); }) && !sifra.IsEmpty())
        EdSifraorgjedinice->SetText(sifra);
}

void TFRMObrasci::EdSifraorgjediniceChange(TObject *)
{
    TOCIQuery *naziv = DMNaziviSifri->OrgjedNazivQuery;
    try {
        // The query belongs to a shared data module and may have been left open, so it is closed
        // before its parameters change and again once the name is read.
        naziv->Close();
        naziv->ParamByName("parORGID")->SetAsString(EdSifraorgjedinice->Text());
        naziv->ParamByName("modrada")->SetAsInteger(0);  // active units only
        naziv->Open();
        dbeOrganizacionajedinica->SetText(naziv->FieldByName("ORGJED_NAZIV")->AsString());
        naziv->Close();
    } catch (const Exception &e) {
        // The log lists this handler under dbeSifraorgjediniceChange, the name to search for. The
        // error is then passed on, so the caller still learns of it.
        ZapisiGreskuULog(Jedinica, "dbeSifraorgjediniceChange", e.Message, "");
        throw;
    }
}

void TFRMObrasci::Button1Click(TObject *)
{
    // Only the second choice selects PH; anything else falls back to LH.
    TOCIQuery *q = RadioGroup2->ItemIndex() == 1 ? OCIQuery2 : OCIQuery1;
    // The source is off while the query is closed, given new parameters and reopened, so the
    // pipeline does not follow the steps in between. It must be on again before StampajObrazac.
    DataSource1->SetEnabled(false);
    DataSource1->SetDataSet(q);
    // On a second print the query is still open from the first one, and it must run again with the
    // new values.
    q->Close();
    q->ParamByName("paramPOCETAK")->SetAsDateTime(PocetakPerioda);
    q->ParamByName("paramKRAJ")->SetAsDateTime(KrajPerioda);
    String jedinica = RadioGroup3->ItemIndex() == 0 ? SifraKantonalneJedinice : EdSifraorgjedinice->Text();
    // Oracle treats an empty string as null, and a comparison with null matches no row; the \"0\"
    // gives the condition a real value to compare.
    if (jedinica.IsEmpty())
        jedinica = "0";
    q->ParamByName("paramORGJEDINICA")->SetAsString(jedinica);
    q->Open();
    DataSource1->SetEnabled(true);
    StampajObrazac(repReport1);
}

// Release puts off the destruction until pending messages are handled, so the form is not deleted
// inside the click of its own button.
void TFRMObrasci::Button2Click(TObject *) { Release(); }
