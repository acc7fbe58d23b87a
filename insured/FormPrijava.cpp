/*
 * Lets the clerk enter or change one insured person and, where the person has no registration in
 * force, writes one with fixed values and the chosen payer. JMBGPrijave and ModPrijave have to be
 * set before FormCreate, which opens the person by them and starts an insert or an edit. Each
 * change of the person's state reopens the registrations through DataSource1StateChange and,
 * during entry, adds a blank row that only holds the payer. The navigator's post is taken over by
 * prihvati, which posts the person in a transaction; the registration is written inside that post,
 * by QueryOsiguraniciAfterPost. If this fails, the entries are put back from a snapshot.
 */
#include "insured/FormPrijava.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciUpdateSQL.h"
#include "insured/SnimakSloga.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/dbui/db_navigator.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

#include <optional>

TFormPrijava *FormPrijava = nullptr;

namespace {

const char *const Jedinica = "FormPrijava";
constexpr int L = 110;  // the left edge of the input column

// The row's person, holder and dates, and the fixed values of a registration of a person with
// his own insurance in the canton.
void vrijednostiPrijave(TDataSet *t, const String &obveznik, const String &jmbg)
{
    t->FieldByName("OBVEZNICI_OBV_ID")->SetAsString(obveznik);
    t->FieldByName("OSIGURANICI_OSIG_LICE")->SetAsString(jmbg);
    t->FieldByName("OSIGURANICI_NOSIOCOSIG")->SetAsString(jmbg);
    // the date received is the day, as of every registration; the time stays in SYSDATUM
    t->FieldByName("TRA_OSIG_PRIJAVADATUM")->SetAsDateTime(Date());
    t->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    // The start is fixed and does not follow the day of entry, so imaPrijavuNaSnazi finds the new
    // row already begun.
    t->FieldByName("TRA_OSIG_POCOSIGDATUM")->SetAsDateTime(EncodeDate(2017, 1, 1));
    t->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString("10000");
    t->FieldByName("STATUSOSIG_STA_ID")->SetAsString("1");
    t->FieldByName("OSNOVEZDRO_OSN_ID")->SetAsString("A");
    t->FieldByName("KORISNIK_PRIJAVA")->SetAsString(KorisnickoIme);
    // This is the kind that the registration search filters on, so a search finds the row only
    // when its kind equals this text, letter case aside.
    t->FieldByName("ATRIBUT1")->SetAsString("BH OSIGURANO LICE");
    t->FieldByName("TRA_OSIG_BROJRADSATI")->SetAsFloat(40.0);
}

}  // namespace

TFormPrijava::TFormPrijava(TComponent *AOwner) : TForm(AOwner)
{
    SetName("FormPrijava");
    SetCaption("Prijava/Promjena osiguranika");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetClientWidth(460);
    SetClientHeight(300);

    // The star is qualified with the table name because Oracle does not accept a bare star beside
    // another selected column, here the rowid.
    QueryOsiguranici = NoviUpit(
        this, "QueryOsiguranici",
        {"select osiguranici.*  , osiguranici.rowid from osiguranici", "where osig_id = :osigid"}, {{"OSIGID"}});
    QueryOsiguranici->SetUpdateObject(NoviUpdateSQL(this, "UpdateOsiguranici", "osiguranici"));
    // The person and the registrations share this transaction manager, the same one prihvati opens
    // its transaction on. With different managers the two rows could no longer be confirmed
    // together.
    QueryOsiguranici->SetTransactionManager(DataModule1->TMZozizoviv);
    QueryOsiguranici->AfterPost = [this](TDataSet *d) { QueryOsiguraniciAfterPost(d); };
    // Reads all the person's registrations, ended ones and other kinds included; imaPrijavuNaSnazi
    // picks out what is in force.
    QueryTrajanje_osiguranja =
        NoviUpit(this, "QueryTrajanje_osiguranja",
                 {"select trajanje_osiguranja.*, trajanje_osiguranja.rowid from trajanje_osiguranja",
                  "where osiguranici_osig_lice = :Param1"},
                 {{"PARAM1"}});
    QueryTrajanje_osiguranja->SetUpdateObject(NoviUpdateSQL(this, "UpdateTrajanje_osiguranja", "trajanje_osiguranja"));
    QueryTrajanje_osiguranja->SetTransactionManager(DataModule1->TMZozizoviv);
    QueryMjesto = NoviUpit(this, "QueryMjesto", {"select * from zip order by zip_posta"});
    QueryKanton = NoviUpit(this, "QueryKanton", {"select * from obveznici"});
    // Leads from a place to its municipality and returns the first two characters of that
    // municipality's canton: an identifier 0912 would give 09.
    OCIQueryTraziObveznika = NoviUpit(this, "OCIQueryTraziObveznika",
                                      {"select substr(kantoni_kan_id,1,2) as POCETNI from opcine",
                                       "where opc_id = (select opcine_opc_id from zip",
                                       "where zip.opcine_opc_id = opcine.opc_id and zip.zip_id = :zipid)"},
                                      {{"ZIPID", ftInteger}});

    PrijaveJS = new TOCIDatabase(this);
    PrijaveJS->SetName("PrijaveJS");
    PrijaveJS->SetDatabaseName("js");
    PrijaveJS->LoginPrompt = false;
    // on the second database from the start: a query keeps the connection it was prepared on
    QueryJS = new TOCIQuery(this);
    QueryJS->SetName("QueryJS");
    QueryJS->SetDatabaseName("js");
    // A missing start reads as yesterday and a missing end as tomorrow, so registrations with open
    // dates count as in force. The number is matched by its beginning, so a shortened JMBG can
    // return several persons.
    for (const char *line :
         {"select T.tra_osig_pocosigdatum POCOSIG, T.tra_osig_krajosigdatum KRAJOSIG,",
          "OSL.osig_id JMBG, nvl(OSL.osig_prezime, '') prezime, nvl(OSL.osig_ime, '') ime,",
          "nvl(OSL.osig_djevprezime, '') djevojacko, nvl(OSL.osig_ulicaibr, '') adresa,",
          "OSL.osig_datrodjenja rodjen, OSL.zip_zip_id zip,", "nvl(OSL.orgjedinice_orgjed_id, '') orgjedinica",
          "from trajanje_osiguranja T, osiguranici OSL", "where T.osiguranici_osig_lice = OSL.osig_id",
          "and T.osiguranici_osig_lice LIKE :osigid||'%'",
          "and SYSDATE BETWEEN NVL(T.tra_osig_pocosigdatum, SYSDATE-1)",
          "and NVL(T.tra_osig_krajosigdatum, SYSDATE+1)"})
        QueryJS->SQL().Add(line);
    // Set as text because the number is matched by its beginning and may start with a zero, which
    // a numeric value would lose.
    QueryJS->ParamByName("OSIGID")->SetDataType(ftString);

    DataSource1 = NoviIzvor(this, "DataSource1", QueryOsiguranici, false);
    DataSource2 = NoviIzvor(this, "DataSource2", QueryTrajanje_osiguranja, false);
    DataSource3 = NoviIzvor(this, "DataSource3", QueryJS, false);
    DataSourceMjesto = NoviIzvor(this, "DataSourceMjesto", QueryMjesto, false);
    DataSourceKanton = NoviIzvor(this, "DataSourceKanton", QueryKanton, false);
    // The handler uses the registrations query and, in browse state, DBNavigator1, which is
    // created below; the person's query must stay closed until the constructor is through.
    DataSource1->OnStateChange = [this](TObject *s) { DataSource1StateChange(s); };

    DBNavigator1 = new TDBNavigator(this);
    DBNavigator1->SetName("DBNavigator1");
    DBNavigator1->SetParent(this);
    DBNavigator1->SetBounds(8, 8, 240, 25);
    DBNavigator1->SetDataSource(DataSource1);
    // This event comes before the navigator's own action, which is what lets prihvati stand in for
    // its post.
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator1Click(s, b); };

    int top = 48;
    // Labels one line and returns its top, moving on by 28 for the next: JMBG lands at 48, Prezime
    // at 76, and Napomena, the seventh, at 216. The calls have to stay in the order the boxes
    // appear.
    auto red = [&](const String &natpis) {
        NovaLabela(this, this, natpis, 8, top + 3, L - 12);
        const int y = top;
        top += 28;
        return y;
    };
    JMBG = NovoPolje(this, this, "JMBG", DataSource1, "OSIG_ID", L, red("JMBG"), 110);
    JMBG->SetMaxLength(13);
    Prezime = NovoPolje(this, this, "Prezime", DataSource1, "OSIG_PREZIME", L, red("Prezime"), 220);
    Ime = NovoPolje(this, this, "Ime", DataSource1, "OSIG_IME", L, red("Ime"), 220);
    Adresa = NovoPolje(this, this, "Adresa", DataSource1, "OSIG_ULICAIBR", L, red("Adresa"), 330);
    // The box stores the list's `kljuc` value in the field `polje` and shows `prikaz` instead:
    // Mjesto shows ZIP_POSTA but saves ZIP_ID.
    auto lookup = [&](const char *ime, TDataSource *izvor, const char *polje, TDataSource *lista, const char *kljuc,
                      const char *prikaz, int y) {
        auto *c = new TDBLookupComboBox(this);
        c->SetName(ime);
        c->SetParent(this);
        c->SetBounds(L, y, 330, 21);
        c->SetDataSource(izvor);
        c->SetDataField(polje);
        c->SetListSource(lista);
        c->SetKeyField(kljuc);
        c->SetListField(prikaz);
        return c;
    };
    DBLookupComboBox1 =
        lookup("DBLookupComboBox1", DataSource1, "ZIP_ZIP_ID", DataSourceMjesto, "ZIP_ID", "ZIP_POSTA", red("Mjesto"));
    // Unlike the boxes around it, this one writes to the registration row, so it needs the blank
    // row that DataSource1StateChange inserts.
    DBLookupComboBox2 = lookup("DBLookupComboBox2", DataSource2, "OBVEZNICI_OBV_ID", DataSourceKanton, "OBV_ID",
                               "OBV_NAZIV", red("Institucija"));
    DBEdit1 = NovoPolje(this, this, "DBEdit1", DataSource1, "ATRIBUT3", L, red("Napomena"), 330);

    Button1 = NovoDugme(this, this, "IZLAZ", ClientWidth() - 100);
    Button1->SetName("Button1");
    Button1->SetTop(ClientHeight() - 34);
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };

    isticanje_ = new TIsticanjeFokusa(this);
    JMBG->OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { JMBGKeyDown(s, k, sh); };
    JMBG->OnChange = [this](TObject *s) { JMBGChange(s); };
    JMBG->OnExit = [this](TObject *s) { JMBGExit(s); };
    DBLookupComboBox1->OnExit = [this](TObject *s) { DBLookupComboBox1Exit(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

TFormPrijava::~TFormPrijava()
{
    isticanje_->Ukloni();
    // the second connection ends with the window, its query first
    QueryJS->Close();
    PrijaveJS->SetConnected(false);
    // Cleared only when it points to this very window, so that a pointer already set to another
    // one is kept.
    if (FormPrijava == this)
        FormPrijava = nullptr;
}

void TFormPrijava::FormCreate(TObject *)
{
    isticanje_->Instaliraj();
    // the one person of the JMBG, read by it rather than filtered out of the whole table
    QueryOsiguranici->ParamByName("OSIGID")->SetAsString(JMBGPrijave);
    QueryOsiguranici->Open();
    QueryTrajanje_osiguranja->ParamByName("PARAM1")->SetAsString(JMBGPrijave);
    QueryTrajanje_osiguranja->Open();
    QueryKanton->Open();
    QueryMjesto->Open();
    // An insert makes DataSource1StateChange copy JMBGPrijave into the new row. With PROMIJENI and
    // no such person, or with any other mode, the window stays in browse and waits for the
    // navigator.
    if (ModPrijave == String("NOVI"))
        QueryOsiguranici->Insert();
    else if (ModPrijave == String("PROMIJENI") && !QueryOsiguranici->IsEmpty())
        QueryOsiguranici->Edit();
}

void TFormPrijava::FormActivate(TObject *)
{
    // once: coming back from a message box must not overwrite what the clerk corrected
    if (!aktiviran_ && JMBGPrijave.Length() == 13) {
        // Marks the number as typed, as JMBGKeyDown does for a real key, so that JMBGChange treats
        // the number handed to the window like one entered by the clerk.
        jmbgKucan_ = true;
        JMBGChange(JMBG);
    }
    // Set even when the number was not 13 long, so only the first activation can start the lookup.
    aktiviran_ = true;
    isticanje_->Instaliraj();
}

void TFormPrijava::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    // The window is hidden, not freed: its queries and the second connection stay until the
    // destructor runs.
    Action = caHide;
}

void TFormPrijava::Button1Click(TObject *)
{
    // Nothing is posted here. The result tells the caller only that the window was left with this
    // button; saving goes through the navigator.
    SetModalResult(mrOk);
    Close();
}

void TFormPrijava::DBNavigator1Click(TObject *, TNavigateBtn Button)
{
    if (Button == nbInsert)
        JMBG->SetFocus();
}

// The key event precedes the change it causes, so the flag is already set when JMBGChange runs.
void TFormPrijava::JMBGKeyDown(TObject *, WORD &, TShiftState) { jmbgKucan_ = true; }

void TFormPrijava::JMBGExit(TObject *)
{
    // Only the length is tested, and an empty box counts as too short. Longer input is already
    // stopped by the box's limit of 13.
    if (JMBG->Text().Length() != 13) {
        MessageDlg("Nije izvršen unos osiguranika - JMBG je prekratak", mtError, {mbOK});
        JMBG->SetFocus();
    }
}

// Fills in what the clerk does not enter, for a new person only. It is called when the insert
// begins and again before each navigator action, so the sex follows a JMBG corrected in between
// and SYSDATUM moves to the later moment.
void TFormPrijava::postaviNovuOsobu()
{
    if (QueryOsiguranici->State() != dsInsert)
        return;
    TDataSet *o = QueryOsiguranici;
    o->FieldByName("OSIG_IMAPROMJENE")->SetAsString("1");
    o->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    o->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    String spol;
    // When no sex can be read from the number, the field keeps what it had.
    if (SpolIzJMBG(o->FieldByName("OSIG_ID")->AsString(), spol))
        o->FieldByName("OSIG_SPOL")->SetAsString(spol);
    o->FieldByName("OSIG_STATUS")->SetAsString("1");
    o->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString("10000");
}

void TFormPrijava::urediIzvore(bool uredjivanje)
{
    // With AutoEdit on, typing in a bound box is enough to put its record into edit; ponisti turns
    // it off again.
    DataSource1->SetAutoEdit(uredjivanje);
    DataSource2->SetAutoEdit(uredjivanje);
}

// The registration row under the person carries only the payer the clerk chooses: no row of
// the person is put into edit, the post writes a row of its own.
void TFormPrijava::DataSource1StateChange(TObject *)
{
    // Closing the query is a state change too, and there is no person to read the number from
    // then.
    if (!QueryOsiguranici->Active())
        return;
    TOCIQuery *t = QueryTrajanje_osiguranja;
    // Closing drops a registration row still being entered. Posting the person also passes through
    // here, which is why prihvati notes the payer beforehand.
    t->Close();
    t->ParamByName("PARAM1")->SetAsString(QueryOsiguranici->FieldByName("OSIG_ID")->AsString());
    t->Open();
    switch (QueryOsiguranici->State()) {
    case dsInsert:
        // The number goes in first because postaviNovuOsobu, called below, derives the sex from
        // it.
        QueryOsiguranici->FieldByName("OSIG_ID")->SetAsString(JMBGPrijave);
        t->Insert();
        t->FieldByName("TRA_OSIG_POCOSIGDATUM")->SetAsDateTime(EncodeDate(2017, 1, 1));
        urediIzvore(true);
        postaviNovuOsobu();
        break;
    case dsEdit:
        t->Insert();
        urediIzvore(true);
        break;
    case dsBrowse: DBNavigator1->SetEnabled(true); break;
    default: break;
    }
}

void TFormPrijava::DBNavigator1BeforeAction(TObject *, TNavigateBtn Button)
{
    postaviNovuOsobu();
    switch (Button) {
    // Abort raises a silent exception, so the navigator does not post a second time and control
    // does not fall into the next case.
    case nbPost: prihvati(); Abort();  // the person is posted, or the failure raised
    // Only the registration row is cancelled here; with no Abort, the navigator goes on to cancel
    // the person itself.
    case nbCancel: ponisti(); break;
    case nbInsert: ModPrijave = "NOVI"; break;
    default: ModPrijave = ""; break;
    }
}

void TFormPrijava::postaviObveznika(const String &obveznik)
{
    if (uUnosu(QueryTrajanje_osiguranja))
        QueryTrajanje_osiguranja->FieldByName("OBVEZNICI_OBV_ID")->SetAsString(obveznik);
    // Remembered even when no row is under entry, since upisiPrijavu takes the payer from here and
    // not from the row.
    zapamceniObveznik_ = obveznik;
}

// Saves the window's entries as one unit: text still in the boxes into the records, a snapshot,
// then the post within a transaction. Does nothing when the person is not being entered.
void TFormPrijava::prihvati()
{
    if (!uUnosu(QueryOsiguranici))
        return;
    if (uUnosu(QueryTrajanje_osiguranja))
        QueryTrajanje_osiguranja->UpdateRecord();
    // Both values are noted before the post, because the post reopens the registrations and the
    // row holding the chosen payer is gone by then.
    zapamceniObveznik_ = QueryTrajanje_osiguranja->FieldByName("OBVEZNICI_OBV_ID")->AsString();
    zapamceniJMBG_ = JMBG->Text();
    // Stays empty if UpdateRecord fails, so the handler can tell that there is nothing to put
    // back.
    std::optional<TSnimakSloga> snimak;
    try {
        QueryOsiguranici->UpdateRecord();
        // Taken after UpdateRecord so that it includes the text of the box the clerk is still in.
        snimak.emplace(QueryOsiguranici);
        // Declared inside the try block, so its scope has ended before the handler starts putting
        // entries back.
        TJednaTransakcija prijava(DataModule1->TMZozizoviv);
        // Writes the registration as well: QueryOsiguraniciAfterPost runs inside this call, and an
        // exception from it skips Potvrdi.
        QueryOsiguranici->Post();
        prijava.Potvrdi();
        JMBGPrijave = zapamceniJMBG_;
    } catch (const Exception &e) {
        ZapisiGreskuULog(Jedinica, "QueryOsiguraniciAfterPost", e.Message, zapamceniJMBG_);
        try {
            // The payer is not part of the person's snapshot, so it is set separately in the
            // registration row.
            if (snimak && snimak->Vrati())
                postaviObveznika(zapamceniObveznik_);
        } catch (const Exception &vracanje) {
            // A failure while restoring is only logged, so that the clerk sees the error that
            // stopped the save and not this one.
            ZapisiGreskuULog(Jedinica, "DBNavigator1BeforeAction", vracanje.Message, "vraćanje unosa");
        }
        // Rethrows the first exception, since the inner one is already finished; it also keeps the
        // navigator from carrying on with its own post.
        throw;
    }
}

// Only this window's entries are dropped: the connection, and what other windows hold open on
// it, is left alone.
void TFormPrijava::ponisti()
{
    if (uUnosu(QueryTrajanje_osiguranja))
        QueryTrajanje_osiguranja->Cancel();
    urediIzvore(false);
    ModPrijave = "";
}

// True when at least one registration of the person, of whatever kind, is in force now. It walks
// the set from the first row and leaves it on the row found, so it must be called with no
// registration under entry.
bool TFormPrijava::imaPrijavuNaSnazi()
{
    TDataSet *t = QueryTrajanje_osiguranja;
    const TDateTime sada = Now();
    for (t->First(); !t->Eof(); t->Next()) {
        TField *pocetak = t->FieldByName("TRA_OSIG_POCOSIGDATUM");
        TField *kraj = t->FieldByName("TRA_OSIG_KRAJOSIGDATUM");
        // Missing dates count as open. The end is compared by whole days: an end of 45366.0
        // against a present moment of 45366.6 gives 45366 on both sides and still counts, while a
        // day later it does not. The start is compared with its time of day.
        if ((pocetak->IsNull() || pocetak->AsDateTime() <= sada) &&
            (kraj->IsNull() || int(kraj->AsDateTime().Value) >= int(sada.Value)))
            return true;
    }
    return false;
}

void TFormPrijava::upisiPrijavu()
{
    TDataSet *t = QueryTrajanje_osiguranja;
    // A fresh row is needed because the one the clerk chose the payer in went with the reopening;
    // the remembered payer and number fill it.
    t->Insert();
    vrijednostiPrijave(t, zapamceniObveznik_, zapamceniJMBG_);
    t->Post();
}

// Posting the person reopened his registrations (DataSource1StateChange): the row of his own
// comes only where none is in force, so that no registration of another kind is rewritten.
void TFormPrijava::QueryOsiguraniciAfterPost(TDataSet *)
{
    // Runs after an edit as well as an insert. When a registration is in force, only the person's
    // own data change.
    if (!imaPrijavuNaSnazi())
        upisiPrijavu();
}
