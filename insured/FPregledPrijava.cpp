/*
 * Builds the dialog that searches insurance registrations and hands the picked row back through
 * reference arguments. Two statements made from one template serve it, one on the registration
 * table and one that adds the sick lists; the kind given to Pripremi decides which of them feeds
 * the grid. Both public pick functions go through izaberiPrijavu, which readies the dialog, and
 * PretraziTabelu rebuilds the chosen statement from its saved base text for each search. A change
 * of the current row reaches prikaziTekucu, which passes that row to the caller's display while
 * the box is ticked. Pripremi has to run before a search, because the kind and the display are
 * kept from it.
 */
#include "insured/FPregledPrijava.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/NoviUpit.h"

TfrmPregledPrijava *frmPregledPrijava = nullptr;

namespace {

// Upit compares this with the kind after UpperCase, so the text has to stay in capitals or the
// sick-list statement would no longer be chosen.
constexpr const char *BolesnickiList = "LICE S BOLESNICKIM LISTOM";

// One row per registration row of the kind, with its person and payer. `T` is the registration
// rows, `POCETAK` the start that decides whether a row is in force: a row without a start is
// then neither in force nor out of it.
#define UPIT_PRIJAVA(T, POCETAK)                                                                                       \
    {                                                                                                                  \
        "select T.obveznici_obv_id OBVEZNIK, T.osiguranici_nosiocosig NOSIOC, T.osiguranici_osig_lice OSIGLICE,",      \
            "       OSL.osig_prezime || ' ' || OSL.osig_ime IMELICA, T.tra_osig_pocosigdatum POCOSIG,",                \
            "       T.tra_osig_krajosigdatum KRAJOSIG, T.atribut1 TIPPRIJAVE, T.tra_osig_brojprijave BROJ,",           \
            "       T.korisnik_prijava KORISNIK,",                                                                     \
            "       case when TRUNC(SYSDATE) between " POCETAK " and NVL(T.tra_osig_krajosigdatum, SYSDATE+1)",        \
            "            then 'A' else 'N' end STATUSPRIJAVE,",                                                        \
            "       T.tra_osig_prijavadatum PRIJAVA, T.tra_osig_odjavadatum ODJAVA, OBV.obv_naziv OBVNAZIV",           \
            "from " T ", osiguranici OSL, obveznici OBV", "where (1 = 1)",                                             \
            "and (T.osiguranici_osig_lice = OSL.osig_id)", "and (T.obveznici_obv_id = OBV.obv_id)",                    \
            "and (UPPER(T.atribut1) = UPPER(:vrstaprijave))",                                                          \
            "and (((:statusprijave = 'A') and (TRUNC(SYSDATE) between " POCETAK                                        \
            " and NVL(T.tra_osig_krajosigdatum, SYSDATE+1)))",                                                         \
            "  or ((:statusprijave = 'N') and not (TRUNC(SYSDATE) between " POCETAK                                    \
            " and NVL(T.tra_osig_krajosigdatum, SYSDATE+1))))"                                                         \
    }

// The sick lists read as registration rows (the list's number, the dates received and
// deregistered kept as text), beside the registration rows of the sick-list kind.
#define BOLESNICKI_LISTOVI                                                                                             \
    "(select B.krank_kasa_id obveznici_obv_id, B.osiguranici_osig_inoid osiguranici_nosiocosig,"                       \
    " B.osiguranici_osig_inoid osiguranici_osig_lice, TO_DATE(B.atribut2, 'DD.MM.YYYY') tra_osig_prijavadatum,"        \
    " B.lis_pocosigdatum tra_osig_pocosigdatum, B.lis_krajosigdatum tra_osig_krajosigdatum,"                           \
    " TO_DATE(B.atribut3, 'DD.MM.YYYY') tra_osig_odjavadatum, B.lis_id tra_osig_brojprijave,"                          \
    " B.korisnik korisnik_prijava, B.atribut1 atribut1"                                                                \
    " from bolesnickilist B"                                                                                           \
    " union all"                                                                                                       \
    " select R.obveznici_obv_id, R.osiguranici_nosiocosig, R.osiguranici_osig_lice, R.tra_osig_prijavadatum,"          \
    " R.tra_osig_pocosigdatum, R.tra_osig_krajosigdatum, R.tra_osig_odjavadatum, R.tra_osig_brojprijave,"              \
    " R.korisnik_prijava, R.atribut1"                                                                                  \
    " from trajanje_osiguranja R) T"

}  // namespace

// The description is a local static, built on the first call and returned by reference afterwards,
// so it outlives the window that uses it. Each condition opens with "and" because it is appended
// to a where clause that already has conditions, and the name after its colon has to equal
// Parametar. The text conditions match a beginning: 0101 typed under JMBG finds the numbers that
// start with 0101. The date received is compared for equality instead.
const TOpisPretrage &TfrmPregledPrijava::OpisPretrage()
{
    // The conditions in the order the search adds them.
    static const TOpisPretrage opis{
        .Prozor =
            {
                .Ime = "frmPregledPrijava",
                .Naslov = "Pretraživanje podataka o prijavama osiguranja",
                .Kolone = {{"OBVEZNIK", "Obveznik", 100},
                           {"NOSIOC", "JMBG nosioca", 100},
                           {"OSIGLICE", "JMBG osig.lica", 100},
                           {"IMELICA", "Prezime i ime", 160},
                           {"POCOSIG", "Poč.osiguranja", 90},
                           {"KRAJOSIG", "Kraj osiguranja", 90},
                           {"TIPPRIJAVE", "Vrsta prijave", 150},
                           {"BROJ", "Broj prijave", 80},
                           {"KORISNIK", "Operater", 80}},
                .Sirina = 800,
                .Visina = 520,
                .MinSirina = 416,
                .MinVisina = 248,
                .TabIzTabele = true,
                .Isticanje = ipKaoZaUnos,
                .JedinicaLoga = "FPregledPrijava",
                .Kreirana = "Forma frmPregledPrijava je kreirana.",
                .Zatvorena = "Forma TfrmPregledPrijava je zatvorena.",
            },
        .Polja =
            {
                {.Ime = "Edit1",
                 .Naslov = "JMBG",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 0,
                 .Uslov = "and (T.osiguranici_osig_lice LIKE :osiglice||'%')",
                 .Parametar = "osiglice"},
                {.Ime = "Edit13",
                 .Naslov = "ID Ino osig.",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 1,
                 .Uslov = "and (OSL.osig_inoid LIKE :osiginoid||'%')",
                 .Parametar = "osiginoid"},
                {.Ime = "Edit2",
                 .Naslov = "Prezime",
                 .Duzina = 18,
                 .Kolona = 0,
                 .Red = 2,
                 .Uslov = "and (UPPER(OSL.osig_prezime) LIKE UPPER(:osigprezime)||'%')",
                 .Parametar = "osigprezime"},
                {.Ime = "Edit3",
                 .Naslov = "Ime",
                 .Duzina = 18,
                 .Kolona = 0,
                 .Red = 3,
                 .Uslov = "and (UPPER(OSL.osig_ime) LIKE UPPER(:osigime)||'%')",
                 .Parametar = "osigime"},
                {.Ime = "Edit5",
                 .Naslov = "Datum prijave",
                 .Duzina = 0,
                 .Kolona = 1,
                 .Red = 1,
                 .Uslov = "and (T.tra_osig_prijavadatum = :datumprijave)",
                 .Parametar = "datumprijave",
                 .Dugme = "spbtnDatum"},
                {.Ime = "Edit6",
                 .Naslov = "Broj prijave",
                 .Duzina = 5,
                 .Kolona = 1,
                 .Red = 0,
                 .Uslov = "and (UPPER(T.tra_osig_brojprijave) LIKE UPPER(:brojprijave)||'%')",
                 .Parametar = "brojprijave"},
                {.Ime = "Edit4",
                 .Naslov = "Operater",
                 .Duzina = 13,
                 .Kolona = 0,
                 .Red = 4,
                 .Uslov = "and (UPPER(T.korisnik_prijava) LIKE UPPER(:operater)||'%')",
                 .Parametar = "operater"},
                {.Ime = "Edit7",
                 .Naslov = "MB obv.",
                 .Duzina = 13,
                 .Kolona = 1,
                 .Red = 2,
                 .Uslov = "and (T.obveznici_obv_id LIKE :obvid||'%')",
                 .Parametar = "obvid"},
                {.Ime = "Edit9",
                 .Naslov = "Reg.broj",
                 .Duzina = 13,
                 .Kolona = 1,
                 .Red = 3,
                 .Uslov = "and (OBV.obv_rb LIKE :obvrb||'%')",
                 .Parametar = "obvrb"},
                {.Ime = "Edit8",
                 .Naslov = "Naziv obv.",
                 .Duzina = 18,
                 .Kolona = 1,
                 .Red = 4,
                 .Uslov = "and (UPPER(OBV.obv_naziv) LIKE UPPER(:obvnaziv)||'%')",
                 .Parametar = "obvnaziv"},
            },
        .VisinaPretrage = 185,
        .VisinaSkrivenePretrage = 29,
        .KljucReda = nullptr,
    };
    return opis;
}

TfrmPregledPrijava::TfrmPregledPrijava(TComponent *AOwner) : TPretragaZaIzborForm(AOwner, OpisPretrage())
{
    // The end day still counts: TRUNC(SYSDATE) drops the time, so an end of 15 March at midnight
    // leaves the row in force on the 15th and out of force on the 16th. Without a start and
    // without a past end, the test gives NULL, and so does its negation, so the row is found under
    // neither button.
    PrviDioUpita = NoviUpit(this, "PrviDioUpita", UPIT_PRIJAVA("trajanje_osiguranja T", "T.tra_osig_pocosigdatum"));
    // A row without a start is given one 24 hours back, which lies before today's midnight at any
    // time of day, so it counts as in force until its end has passed. Plain SYSDATE would not do:
    // it is later than TRUNC(SYSDATE) except at midnight itself.
    BolListPrijave =
        NoviUpit(this, "BolListPrijave", UPIT_PRIJAVA(BOLESNICKI_LISTOVI, "NVL(T.tra_osig_pocosigdatum, SYSDATE-1)"));
    DSPrijave = new TDataSource(this);
    DSPrijave->SetName("DSPrijave");
    DSPrijave->SetDataSet(PrviDioUpita);
    // The handler reads chkPrikazPrijave first, and that box is created only further down, so
    // neither query may be opened before the constructor has got past it.
    DSPrijave->OnDataChange = [this](TObject *, TField *) { prikaziTekucu(); };
    Prikazi(DSPrijave);

    // With a search panel 185 high this gives 151; the buttons are 25 high and end at 176, nine
    // above the panel's lower edge. A change of VisinaPretrage moves the whole row with it.
    const int top = OpisPretrage().VisinaPretrage - 34;
    const auto grupno = [this, top](const char *ime, const char *naslov, const char *hint, int left) {
        TSpeedButton *button = NovoBrzoDugme(this, pnlSearch, ime, naslov, hint, left, top, 80, 25);
        // Sharing one group makes the two buttons exclusive: pressing one releases the other.
        // PretraziTabelu relies on this when it reads sbtnAktivne alone.
        button->SetGroupIndex(1);
        return button;
    };
    sbtnAktivne = grupno("sbtnAktivne", "Aktivne", "Prikaži samo aktivne prijave", 406);
    sbtnNeaktivne = grupno("sbtnNeaktivne", "Neaktivne", "Prikaži samo neaktivne prijave", 488);
    sbtnAktivne->SetDown(true);
    chkPrikazPrijave = new TCheckBox(this);
    chkPrikazPrijave->SetName("chkPrikazPrijave");
    chkPrikazPrijave->SetParent(pnlSearch);
    chkPrikazPrijave->SetCaption("Prikaz prijave");
    chkPrikazPrijave->SetBounds(584, top + 4, 120, 17);
    // Ticking the box shows the current row at once, without waiting for a move in the grid;
    // unticking also lands there, but returns at the first test.
    chkPrikazPrijave->OnClick = [this](TObject *) { prikaziTekucu(); };

    // With default drawing off, the cells are painted by obojiCeliju, which sets the colours and
    // then asks the grid for its usual drawing.
    DBGrid1->DefaultDrawing = false;
    DBGrid1->OnDrawColumnCell = [this](TObject *, const TRect &rect, int kolona, TColumn *column,
                                       TGridDrawState state) { obojiCeliju(rect, kolona, column, state); };
    // Kept before a search has added anything. PretraziTabelu starts from these texts again,
    // otherwise the conditions of one search would pile up on those of the previous one.
    osnovaPrijava_ = PrviDioUpita->SQL().Text();
    osnovaBolListova_ = BolListPrijave->SQL().Text();
}

// Letter case in the kind does not matter here, as it does not in the statement's own UPPER
// comparison. Any kind other than the sick-list one, an empty one included, falls to PrviDioUpita.
TOCIQuery *TfrmPregledPrijava::Upit() const
{
    return UpperCase(vrsta_) == String(BolesnickiList) ? BolListPrijave : PrviDioUpita;
}

// The kind is stored before Upit is asked for the statement, since Upit decides by vrsta_. Both
// queries are closed, not just the one about to be used, so that no rows of an earlier kind stay
// open behind the grid. An empty `prikazi` is allowed: prikaziTekucu tests it before calling.
void TfrmPregledPrijava::Pripremi(const String &vrsta, const TPrikaziPrijavu &prikazi)
{
    prikazi_ = prikazi;
    vrsta_ = vrsta;
    PrviDioUpita->Close();
    BolListPrijave->Close();
    DSPrijave->SetDataSet(Upit());
    IsprazniPolja();
    if (PretragaSkrivena())
        spbtnPrikaziSearchClick(this);
}

// Runs one search: base text, then the conditions with the ordering, then the parameters, then the
// opening. The text has to be complete before the query is opened.
void TfrmPregledPrijava::PretraziTabelu(int kolona)
{
    // The guard lasts until the end of the method, so the cursor is released even when opening the
    // query raises.
    TCursorGuard hourglass(crHourGlass);
    TOCIQuery *upit = Upit();
    upit->Close();
    upit->SQL().SetText(upit == BolListPrijave ? osnovaBolListova_ : osnovaPrijava_);
    ZaPrvePrikazane(upit);
    // The ordering goes in together with the conditions because it has to end the statement; an
    // empty string leaves the rows unordered.
    DodajUslove(upit, TrebaSortirati() ? Poredak(kolona, "") : String());
    // These two parameters belong to the base statement, so they are needed in each search, even
    // when all the boxes are empty.
    upit->ParamByName("vrstaprijave")->SetAsString(vrsta_);
    // The value picks one branch of the statement's status test: A keeps the rows in force, N
    // those for which the same test is false.
    upit->ParamByName("statusprijave")->SetAsString(sbtnAktivne->Down() ? "A" : "N");
    upit->Open();
    ZavrsiPretragu(kolona, true, DSPrijave);
}

void TfrmPregledPrijava::FormShow(TObject *Sender)
{
    // The base class goes first, so that the focus set afterwards is the one that stays.
    TPretragaZaIzborForm::FormShow(Sender);
    Polje("Edit1")->SetFocus();
}

void TfrmPregledPrijava::prikaziTekucu()
{
    TDataSet *red = DSPrijave->DataSet();
    // The data source also reports changes while its query is closed or empty, when there is no
    // row to read; Active is tested before IsEmpty for that reason.
    if (!chkPrikazPrijave->Checked() || !prikazi_ || !red->Active() || red->IsEmpty())
        return;
    // The holder is passed here, not the insured person of the row; for a dependant the two
    // numbers differ.
    prikazi_(red->FieldByName("OBVEZNIK")->AsString(), red->FieldByName("NOSIOC")->AsString(),
             red->FieldByName("PRIJAVA")->AsDateTime());
}

// Rows in force in black, the others in maroon; the selected cells in bold black or in red.
void TfrmPregledPrijava::obojiCeliju(const TRect &rect, int kolona, TColumn *column, TGridDrawState state)
{
    // While painting, the grid makes the row being drawn the current record, so this reads the
    // status of that row and not of the selected one.
    const bool aktivna = DSPrijave->DataSet()->FieldByName("STATUSPRIJAVE")->AsString() == String("A");
    TCanvas *canvas = DBGrid1->Canvas();
    // The background stays white for selected cells too, so the selection is recognised by the
    // font alone.
    canvas->Brush()->SetColor(clWhite);
    if (state.Contains(gdSelected)) {
        canvas->Font()->SetColor(aktivna ? clBlack : clRed);
        // Only a selected row in force gets bold; a selected one out of force is told apart by red
        // in normal weight.
        if (aktivna)
            canvas->Font()->SetStyle(canvas->Font()->Style() + TFontStyles{fsBold});
    } else {
        canvas->Font()->SetColor(aktivna ? clBlack : clMaroon);
    }
    // This has to come last, because it draws with the brush and font set above.
    DBGrid1->DefaultDrawColumnCell(rect, kolona, column, state);
}

namespace {

// The dialog of every call: kind and display set, the pick taken by `prihvati`.
bool izaberiPrijavu(const String &vrsta, const TPrikaziPrijavu &prikazi,
                    const std::function<bool(TDataSet *red)> &prihvati)
{
    // The arguments are captured by reference, so this function object may be used only while the
    // call that made it is still running.
    const auto pripremi = [&](TfrmPregledPrijava *dialog) { dialog->Pripremi(vrsta, prikazi); };
    return pregled::izaberi<TfrmPregledPrijava>(frmPregledPrijava, pripremi, "OBVEZNIK", "", prihvati);
}

}  // namespace

bool IzaberiPrijavu(String &Obveznik, String &Nosioc, TDateTime &DatumPrijave, const String &Vrsta,
                    const TPrikaziPrijavu &Prikazi)
{
    // The arguments are written straight from the picked row, which must therefore still be open
    // and current when this runs.
    return izaberiPrijavu(Vrsta, Prikazi, [&](TDataSet *red) {
        Obveznik = red->FieldByName("OBVEZNIK")->AsString();
        Nosioc = red->FieldByName("NOSIOC")->AsString();
        DatumPrijave = red->FieldByName("PRIJAVA")->AsDateTime();
        // The status comes from the statement, reckoned by the database's date. The warning does
        // not refuse the pick: the arguments are already filled and true is returned either way.
        if (red->FieldByName("STATUSPRIJAVE")->AsString() != String("A"))
            MessageDlg("Prijava koju ste odabrali nije više aktivna !", mtWarning, {mbOK});
        return true;
    });
}

bool IzaberiPrijavuOsiguranika(String &Obveznik, String &OsigLice, String &Broj, TDateTime &DatumPrijave,
                               const String &Vrsta, const TPrikaziPrijavu &Prikazi)
{
    // OSIGLICE is taken where IzaberiPrijavu takes NOSIOC, so a dependant's own number comes back.
    // The status is not looked at, and a row out of force is accepted silently.
    return izaberiPrijavu(Vrsta, Prikazi, [&](TDataSet *red) {
        Obveznik = red->FieldByName("OBVEZNIK")->AsString();
        OsigLice = red->FieldByName("OSIGLICE")->AsString();
        Broj = red->FieldByName("BROJ")->AsString();
        DatumPrijave = red->FieldByName("PRIJAVA")->AsDateTime();
        return true;
    });
}
