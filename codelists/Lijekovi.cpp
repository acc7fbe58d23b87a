/*
 * Runs the medicines list, where each row is found by an ATC code plus a supplementary code and
 * group rows share the table with medicines. OpisListe lays out the grid, the input panel and the
 * four-level tree; the constructor then adds pick buttons, name displays and change handlers to
 * the boxes. Linked codes are collected in veze_, so their names can be refreshed together. The
 * price follows from points times point value, recalculated when promjene_ reports a real change.
 * The queries sit in the shared DMNomenkl, so SQL left there by one opening affects the next.
 */
#include "codelists/Lijekovi.h"

#include "codelists/Esencijalnost.h"
#include "codelists/NacinPrimjene.h"
#include "codelists/OblikLijeka.h"
#include "codelists/Proizlijekova.h"
#include "codelists/Usluge.h"
#include "codelists/bodovi.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

TLijekoviForm *LijekoviForm = nullptr;

int TLijekoviForm::ModIzbora = 0;

namespace {

// The id column joins both codes with two blanks, so M01AE01 and 001 give "M01AE01  001", which
// tells apart medicines with the same ATC code. The rowid has to be named because Oracle does not
// include it in lijekovi.*.
const char *const SviLijekovi = "select lij_atcid || '  ' ||  lij_id as id, lijekovi.*, lijekovi.rowid from lijekovi";

// The description of a linked row in the operator's language.
String opis(const char *prefiks) { return String(prefiks) + (JezikKorisnika == 1 ? "_opis_b" : "_opis_h"); }

}  // namespace

const TOpisSifarnika &TLijekoviForm::OpisListe()
{
    // Built on the first call and shared by later windows. In Polja, fields with the same Red
    // stand side by side and Lijevo sets their distance from the left, so widening one box may run
    // into the next. The fields id and lij_odobrenje are shown in the grid only and have no
    // control.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Šifrarnik lijekova";
        o.Tabela = "lijekovi";
        o.StatusPolje = "lij_status";
        o.Upit = &TDMNomenkl::QueryLijekovi;
        o.Brojac = &TDMNomenkl::QueryLijekoviBrojac;
        o.TabelaPrava = "LIJEKOVI";
        o.MinSirina = 776;
        o.MinVisina = 448;
        // in the grid's order; the input panel is laid out in rows
        o.Polja = {
            {.Polje = "id", .NaslovKolone = "Šifra", .Vrsta = vkSamoTabela},
            {.Uloga = upSifra,
             .Polje = "LIJ_ATCID",
             .ImeKontrole = "SifraEdBox",
             .Labela = "ATC šifra *",
             .NaslovKolone = "ATC šifra",
             .Poruka = "ATC šifra nije ispravno unešena!",
             .MaxDuzina = 7,
             .Red = 0,
             .SirinaLabele = 100,
             .Sirina = 70},
            {.Polje = "LIJ_ID",
             .ImeKontrole = "DopSifraDBEdit",
             .Labela = "Dop.šifra *",
             .NaslovKolone = "Dop.šifra",
             .MaxDuzina = 3,
             .Red = 0,
             .Lijevo = 196,
             .SirinaLabele = 70,
             .Sirina = 40},
            {.Uloga = upNazivBosanski,
             .Polje = "lij_nazivg",
             .ImeKontrole = "GenericDBEdit",
             .Labela = "Generički naziv lijeka *",
             .NaslovKolone = "Generički naziv lijeka",
             .Red = 0,
             .Lijevo = 330,
             .SirinaLabele = 140,
             .Sirina = 400},
            {.Polje = "proizlijekova_pro_id",
             .ImeKontrole = "ProizvDBEdit",
             .Labela = "Proizvođač:",
             .NaslovKolone = "Šifra proiz.",
             .Red = 2,
             .SirinaLabele = 100,
             .Sirina = 40},
            {.Polje = "lij_nazivz",
             .ImeKontrole = "ZasticDBEdit",
             .Labela = "Zaštićeni naziv:",
             .NaslovKolone = "Zaštićeni naziv lijeka",
             .Red = 1,
             .SirinaLabele = 100,
             .Sirina = 310},
            {.Polje = "obliklijeka_obl_id",
             .ImeKontrole = "OblikDBEdit",
             .Labela = "Oblik:",
             .NaslovKolone = "Oblik lijeka",
             .Red = 2,
             .Lijevo = 440,
             .SirinaLabele = 60,
             .Sirina = 40},
            {.Polje = "lij_jacina",
             .ImeKontrole = "JacinaDBEdit",
             .Labela = "Jačina:",
             .NaslovKolone = "Jačina",
             .Red = 1,
             .Lijevo = 440,
             .SirinaLabele = 60,
             .Sirina = 130},
            {.Polje = "lij_pakovanje",
             .ImeKontrole = "PakovDBEdit",
             .Labela = "Pakovanje:",
             .NaslovKolone = "Pakovanje",
             .Red = 1,
             .Lijevo = 650,
             .SirinaLabele = 70,
             .Sirina = 150},
            {.Polje = "nacinprimjene_nacp_id",
             .ImeKontrole = "NacprimDBEdit",
             .Labela = "Primjena:",
             .NaslovKolone = "Način primjene",
             .Red = 3,
             .SirinaLabele = 100,
             .Sirina = 40},
            {.Polje = "lij_odobrenje", .NaslovKolone = "Ima odobrenje", .Vrsta = vkSamoTabela},
            {.Polje = "lij_brojodobrenja",
             .ImeKontrole = "BrojOdobDBEdit",
             .Labela = "Broj odobrenja lijeka:",
             .NaslovKolone = "Broj odobrenja",
             .Red = 4,
             .SirinaLabele = 130,
             .Sirina = 120},
            {.Polje = "lij_odobdatum",
             .ImeKontrole = "DatumRjDBEdit",
             .Labela = "Datum rješenja o odobrenju:",
             .NaslovKolone = "Datum odobrenja",
             .Red = 4,
             .Lijevo = 276,
             .SirinaLabele = 160,
             .Sirina = 80},
            {.Polje = "lij_narecept",
             .ImeKontrole = "NaReceptChBox",
             .Labela = "Izdaje se na recept",
             .NaslovKolone = "Na recept",
             .Vrsta = vkKvacica,
             .Red = 4,
             .Lijevo = 730,
             .Sirina = 140},
            {.Polje = "lij_maxkol",
             .ImeKontrole = "MakskolDBEdit",
             .Labela = "Maks.količina:",
             .NaslovKolone = "Maks. kol.",
             .Red = 4,
             .Lijevo = 560,
             .SirinaLabele = 90,
             .Sirina = 60},
            {.Polje = "esencijalnost_ese_id",
             .ImeKontrole = "EsencDBEdit",
             .Labela = "Esenc.:",
             .NaslovKolone = "Esencijalnost",
             .Red = 3,
             .Lijevo = 440,
             .SirinaLabele = 60,
             .Sirina = 40},
            {.Polje = "lij_brbodova",
             .ImeKontrole = "BrojBodDBEdit",
             .Labela = "Broj bodova:",
             .NaslovKolone = "Broj bodova",
             .MaxDuzina = 10,
             .Red = 5,
             .SirinaLabele = 100,
             .Sirina = 80},
            {.Polje = "bodovi_bod_id",
             .ImeKontrole = "VrstaBodDBEdit",
             .Labela = "Vrsta boda:",
             .NaslovKolone = "Vrsta boda",
             .Red = 5,
             .Lijevo = 440,
             .SirinaLabele = 80,
             .Sirina = 40},
            {.Polje = "lij_cijena",
             .ImeKontrole = "CijenalijDBEdit",
             .Labela = "Nab. cij.:",
             .NaslovKolone = "Nabavna cijena",
             .MaxDuzina = 10,
             .Red = 6,
             .SirinaLabele = 100,
             .Sirina = 80},
            {.Polje = "lij_marza",
             .ImeKontrole = "MarzaDBEdit",
             .Labela = "Marža(%):",
             .NaslovKolone = "Marža(%)",
             .MaxDuzina = 11,
             .Red = 6,
             .Lijevo = 210,
             .SirinaLabele = 70,
             .Sirina = 60},
            {.Polje = "lij_porez",
             .ImeKontrole = "PorezDBEdit",
             .Labela = "Porez(%):",
             .NaslovKolone = "Porez(%)",
             .MaxDuzina = 6,
             .Red = 6,
             .Lijevo = 360,
             .SirinaLabele = 64,
             .Sirina = 50},
            {.Polje = "lij_participacija",
             .ImeKontrole = "ParticDBEdit",
             .Labela = "Partic.(KM):",
             .NaslovKolone = "Participacija",
             .MaxDuzina = 3,
             .Red = 6,
             .Lijevo = 494,
             .SirinaLabele = 80,
             .Sirina = 50},
            {.Polje = "lij_placazavod",
             .ImeKontrole = "UcesceDBEdit",
             .Labela = "Učešće zavoda(%):",
             .NaslovKolone = "Učešće zavoda %",
             .MaxDuzina = 6,
             .Red = 6,
             .Lijevo = 644,
             .SirinaLabele = 120,
             .Sirina = 50},
            {.Polje = "lij_napomena",
             .ImeKontrole = "NapomenaDBEdit",
             .Labela = "Napomena:",
             .NaslovKolone = "Napomena",
             .Red = 7,
             .SirinaLabele = 100,
             .Sirina = 560},
        };
        o.NaslovDatuma = "Zadnja izmjena";
        o.Pretraga = vpPocetakSaIzborom;
        o.PretragaBezDatuma = true;
        // The condition is appended to SviLijekovi, which must therefore stay without a where
        // clause of its own.
        o.UpitIzbora = String(SviLijekovi) + " where lij_id<> '000'";  // medicines only, no group rows
        const String hint = "Pozicioniranje na generički naziv lijeka";
        // The text stops inside the substr call; each use adds the number of characters to compare
        // and closes it. With "5) = :ParamNivo3" and the parameter M01AE, the row M01AE01 matches;
        // with "3)" the parameter M01 would match it too. The length test keeps only full
        // seven-character codes.
        const String lijekovi = "select lij_atcid || '  ' ||  lij_id as id, lijekovi.*  , lijekovi.rowid from lijekovi "
                                "where length(lij_atcid) = 7 and substr(lij_atcid, 1,";
        // Both languages use lij_nazivg, as the generic name is stored once. The first three
        // levels run queries of the data module; the last one brings its own SQL for testQuery, in
        // a pair for maintenance and a pair for picking. The pick pair leaves out lij_id 000, the
        // mark of a group row, while maintenance keeps such rows if their code has seven
        // characters.
        o.Nivoi = {
            .ImePanela = "PretragaPanel",
            .Sifra = "lij_atcid",
            .NazivBosanski = "lij_nazivg",
            .NazivHrvatski = "lij_nazivg",
            .HintSifre = "Pozicioniranje na šifru lijeka",
            .PozicionirajNivoe = false,
            .Nivoi =
                {
                    {.Naslov = "Grupa:",
                     .Upit = &TDMNomenkl::QueryLijekoviNivo1,
                     .NaslovNaziva = "Naziv grupe:",
                     .HintNaziva = hint},
                    {.Naslov = "1. podgrupa:",
                     .Upit = &TDMNomenkl::QueryLijekoviNivo2,
                     .Parametar = "ParamNivo1",
                     .NaslovNaziva = "Naziv 1. podgr.:",
                     .HintNaziva = hint},
                    {.Naslov = "2. podgrupa:",
                     .Upit = &TDMNomenkl::QueryLijekoviNivo3,
                     .Parametar = "ParamNivo2",
                     .NaslovNaziva = "Naziv 2. podgr.:",
                     .HintNaziva = hint},
                    // one ATC code may carry several medicines: the boxes are keyed by the row's id
                    {.Naslov = "3. podgrupa:",
                     .Upit = &TDMNomenkl::testQuery,
                     .Parametar = "ParamNivo3",
                     .NaslovNaziva = "Generički naziv:",
                     .Kljuc = "id",
                     .ImeSifre = "DBLookupComboBox9",
                     .ImeNaziva = "DBLookupComboBox10",
                     .Azuriranje = {lijekovi + "5) = :ParamNivo3 order by lij_atcid,lij_id ",
                                    lijekovi + "3) = :ParamNivo3  order by lij_atcid,lij_id "},
                     .Izbor = {lijekovi + "5) = :ParamNivo3 and lij_id <> '000' order by lij_atcid,lij_id ",
                               lijekovi + "3) = :ParamNivo3 and lij_id <> '000' order by lij_atcid,lij_id "}},
                },
        };
        o.TabIzTabele = true;
        o.PorukaNeaktivan = "Izabrani slog je proglašen neaktivnim i ne može se odabrati !";
        o.KursorPriZatvaranju = true;
        return o;
    }();
    return opis;
}

TLijekoviForm::TLijekoviForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
    SetWidth(900);
    SetHeight(700);
    // Takes away the operator's ability to drag column widths and leaves the other grid options as
    // the base window set them.
    DBGrid1->SetOptions(DBGrid1->Options() - TDBGridOptions{dgColumnResize});
    Pretrazivanje->UkljuciKalendar("Kalendar");

    // Boxes are looked up by the field name used in OpisListe, so a renamed Polje must be renamed
    // here too.
    DopSifraDBEdit = EdBoxPolja("LIJ_ID");
    // The order within each link matters: vezanaSifra fills in the button pointer, and the name
    // display created next is placed beside that button.
    ProizvDBEdit = vezanaSifra("proizlijekova_pro_id", 1, SpeedButton1, "SpeedButton1",
                               "Izbor iz šifarnika proizvođača lijekova", DMNomenkl->QueryLijekoviProizv);
    ProizvNazivDBEdit = NoviPrikazNaziva(SpeedButton1, izvor("DataSource5", DMNomenkl->QueryLijekoviProizv),
                                         "ProizvNazivDBEdit", "pro_naziv", 250);
    OblikDBEdit = vezanaSifra("obliklijeka_obl_id", 8, SpeedButton5, "SpeedButton5", "Izbor iz šifarnika oblika lijeka",
                              DMNomenkl->QueryLijekoviOblik);
    // The column depends on JezikKorisnika at the time the window is built: obl_opis_b for 1,
    // obl_opis_h for every other value. An open window does not follow a later change of language.
    OblikOpisDBEdit = NoviPrikazNaziva(SpeedButton5, izvor("DataSource6", DMNomenkl->QueryLijekoviOblik),
                                       "OblikOpisDBEdit", opis("obl"), 300);
    NacprimDBEdit = vezanaSifra("nacinprimjene_nacp_id", 3, SpeedButton4, "SpeedButton4",
                                "Izbor iz šifarnika načina primjene", DMNomenkl->QueryLijekoviPrimjena);
    NacprimOpisDBEdit = NoviPrikazNaziva(SpeedButton4, izvor("DataSource7", DMNomenkl->QueryLijekoviPrimjena),
                                         "NacprimOpisDBEdit", opis("nacp"), 250);
    EsencDBEdit = vezanaSifra("esencijalnost_ese_id", 4, SpeedButton3, "SpeedButton3",
                              "Izbor iz šifarnika mjesta esencijalnosti", DMNomenkl->QueryLijekoviEsencijalni);
    // One source feeds two displays, the description and the short mark, so both show the same
    // row. The second display is placed beside the first one and not beside the button.
    TDataSource *esencijalnost = izvor("DataSource8", DMNomenkl->QueryLijekoviEsencijalni);
    EsencOpisDBEdit = NoviPrikazNaziva(SpeedButton3, esencijalnost, "EsencOpisDBEdit", opis("ese"), 230);
    EsencKrOznDBEdit = NoviPrikazNaziva(EsencOpisDBEdit, esencijalnost, "EsencKrOznDBEdit", "ese_skrn", 66);
    VrstaBodDBEdit = vezanaSifra("bodovi_bod_id", 7, SpeedButton2, "SpeedButton2", "Izbor iz šifarnika vrsta boda",
                                 DMNomenkl->QueryLijekoviVrstaBoda);
    // Shared by the description and by VrijBodaDBEdit, the value of one point. That second box is
    // more than a display: cijenaIzBodova reads the value from its text.
    TDataSource *vrstaBoda = izvor("DataSource9", DMNomenkl->QueryLijekoviVrstaBoda);
    VrstaBodOpisDBEdit = NoviPrikazNaziva(SpeedButton2, vrstaBoda, "VrstaBodOpisDBEdit", opis("bod"), 190);
    VrijBodaDBEdit = NoviPrikazNaziva(VrstaBodOpisDBEdit, vrstaBoda, "VrijBodaDBEdit", "bod_vri", 86);

    BrojBodDBEdit = EdBoxPolja("lij_brbodova");
    // The points box gets a button but is not put in veze_: its content is a quantity, not a code
    // with a name to look up.
    SpeedButton6 = NovoDugmeIzbora(BrojBodDBEdit, 6, "SpeedButton6", "Izbor iz šifarnika zdravstvenih usluga");
    // A plain edit with no data source behind it. SpeedButton6Click puts the description of the
    // picked service in it; the operator cannot type there and Tab passes over it.
    Opis_bodaEdit = new TEdit(this);
    Opis_bodaEdit->SetName("Opis_bodaEdit");
    Opis_bodaEdit->SetParent(UnosPanel);
    Opis_bodaEdit->SetBounds(SpeedButton6->Left() + SpeedButton6->Width() + 4, SpeedButton6->Top(), 210, 21);
    Opis_bodaEdit->SetReadOnly(true);
    Opis_bodaEdit->SetTabStop(false);
    Opis_bodaEdit->SetColor(SivaPozadina);
    Opis_bodaEdit->Tag = 99;
    DatumRjDBEdit = EdBoxPolja("lij_odobdatum");
    spbtnDatum1 = NovoDugmeIzbora(DatumRjDBEdit, 5, "spbtnDatum1", "Kalendar");
    // Hidden at first; PriPromjeniStanja shows it once the row leaves the browse state.
    spbtnDatum1->SetVisible(false);
    NaReceptChBox = Komponenta<TDBCheckBox>(this, "NaReceptChBox");

    SifraEdBox->OnChange = [this](TObject *s) { SifraEdBoxChange(s); };
    // This loop has to come after the vezanaSifra calls, which fill veze_. The link is captured by
    // value, so a handler does not depend on the vector's storage. The point type is left out
    // because its handler must also recalculate the price.
    for (const TVeza &veza : veze_)
        if (veza.Sifra != VrstaBodDBEdit)
            veza.Sifra->OnChange = [this, veza](TObject *) { osvjeziVezu(veza); };
    VrstaBodDBEdit->OnChange = [this](TObject *s) { VrstaBodDBEditChange(s); };
    BrojBodDBEdit->OnChange = [this](TObject *s) { BrojBodDBEditChange(s); };
    // Registers the two boxes that drive the price, so their handlers can later ask whether the
    // content really changed.
    promjene_.Prati(VrstaBodDBEdit);
    promjene_.Prati(BrojBodDBEdit);
    SpeedButton1->OnClick = [this](TObject *) {
        // The producer list has numeric ids, so the choice is turned into text for the linked
        // field. An id of 0 counts as nothing chosen.
        VezaniIzbor("proizlijekova_pro_id", [](String &sifra) {
            int id = 0;
            String naziv;
            TDateTime datum;
            if (!ProizvodjaciLijekovaIzbor(id, naziv, datum) || id == 0)
                return false;
            sifra = IntToStr(id);
            return true;
        });
    };
    SpeedButton5->OnClick = [this](TObject *) {
        // This list already uses text codes, so the dialog function writes the choice directly
        // into the code that VezaniIzbor supplies; both descriptions are dropped, as the display
        // beside the button has its own lookup.
        VezaniIzbor("obliklijeka_obl_id", [](String &sifra) {
            String b, h;
            TDateTime datum;
            return OblikLijekaIzbor(sifra, b, h, datum);
        });
    };
    SpeedButton4->OnClick = [this](TObject *) {
        VezaniIzbor("nacinprimjene_nacp_id", [](String &sifra) {
            String b, h;
            TDateTime datum;
            return NaciniPrimjeneIzbor(sifra, b, h, datum);
        });
    };
    SpeedButton3->OnClick = [this](TObject *) {
        VezaniIzbor("esencijalnost_ese_id", [](String &sifra) {
            String b, h, oznaka;
            TDateTime datum;
            return EsencijalnostIzbor(sifra, b, h, oznaka, datum);
        });
    };
    SpeedButton2->OnClick = [this](TObject *) {
        // Brings the point-type lookup to the code now in the box before the list opens.
        OsvjeziNaziv(DMNomenkl->QueryLijekoviVrstaBoda, VrstaBodDBEdit->Text());
        // The point value returned by the dialog is not used. cijenaIzBodova takes it from
        // VrijBodaDBEdit, so typed and picked codes give a price in the same way.
        VezaniIzbor("bodovi_bod_id", [](String &sifra) {
            String b, h;
            double vrijednost = 0;
            TDateTime datum;
            return BodoviIzbor(sifra, b, h, vrijednost, datum);
        });
    };
    SpeedButton6->OnClick = [this](TObject *s) { SpeedButton6Click(s); };
    spbtnDatum1->OnClick = [this](TObject *s) { spbtnDatum1Click(s); };
}

TLijekoviForm::~TLijekoviForm()
{
    // Only the window held in the global resets it, which matters if another instance is destroyed
    // while that one is open.
    if (LijekoviForm == this)
        LijekoviForm = nullptr;
}

TDBEdit *TLijekoviForm::vezanaSifra(const String &polje, int tag, TSpeedButton *&dugme, const String &imeDugmeta,
                                    const String &hint, TOCIQuery *lookup)
{
    // Ties together the three parts of a link: the code box, its button, returned through the
    // reference, and the lookup query that supplies the name. Storing the pair in veze_ is what
    // makes the constructor attach a change handler and PriOtvaranju refresh the name; a link
    // built by hand would miss both.
    TDBEdit *sifra = EdBoxPolja(polje);
    dugme = NovoDugmeIzbora(sifra, tag, imeDugmeta, hint);
    veze_.push_back({sifra, lookup});
    return sifra;
}

TDataSource *TLijekoviForm::izvor(const String &ime, TOCIQuery *lookup)
{
    // The form is given as owner, so the source is destroyed along with it. The lookup query
    // belongs to the data module and is only referred to.
    auto *source = new TDataSource(this);
    source->SetName(ime);
    source->SetDataSet(lookup);
    return source;
}

// Looks the name up from the text in the box, not from the stored field, so it already follows a
// code that is still being typed.
void TLijekoviForm::osvjeziVezu(const TVeza &veza) { OsvjeziNaziv(veza.Lookup, veza.Sifra->Text()); }

void TLijekoviForm::OtvoriZaAzuriranje(const TOpisSifarnika &opis)
{
    // a PICK before left its own SQL on the query
    TOCIQuery *upit = DMNomenkl->QueryLijekovi;
    // The query is closed before its text is replaced, and the full list is back in place before
    // the base method runs. Without this, maintenance after a pick would keep the pick's condition
    // and show no group rows.
    upit->Close();
    upit->SQL().Clear();
    upit->SQL().Add(SviLijekovi);
    TSifarnikForm::OtvoriZaAzuriranje(opis);
}

void TLijekoviForm::SifraEdBoxChange(TObject *)
{
    // Keeps the supplementary code in step with the length of the ATC code while it is typed. "M",
    // "M01" and "M01AE" are groups: the supplement is locked and set to 000. "M01AE01" is a
    // medicine and unlocks it. Other lengths, the empty text included, lock it but leave its value
    // alone. A code typed one character at a time therefore reaches seven with 000 still in the
    // supplement.
    TDataSet *upit = Upit();
    // A change of text may also come from moving to another row; without this test the assignment
    // below would write to a row that is not being entered.
    if (!uUnosu(upit))
        return;
    const int duzina = SifraEdBox->Text().Length();
    if (duzina == 1 || duzina == 3 || duzina == 5) {
        DopSifraDBEdit->SetReadOnly(true);
        upit->FieldByName("lij_id")->SetAsString("000");  // a group row
    } else {
        DopSifraDBEdit->SetReadOnly(duzina != 7);
    }
}

// The point value is read as it shows, with its decimal comma, on both triggers.
void TLijekoviForm::cijenaIzBodova()
{
    TDataSet *upit = Upit();
    if (!uUnosu(upit))
        return;
    TField *cijena = upit->FieldByName("lij_cijena");
    // Both factors come from the texts on screen, so the point-type lookup must have been
    // refreshed before this runs.
    const String bodovi = BrojBodDBEdit->Text();
    const String vrijednost = VrijBodaDBEdit->Text();
    long double b = 0, v = 0;
    // Three outcomes are kept apart. If either text is empty the price is 0; if one does not read
    // as a number the price becomes null; otherwise it is the product, so 12,5 points at a value
    // of 2 give 25. The non-raising conversion is needed because half-typed text arrives here with
    // each keystroke.
    if (bodovi.IsEmpty() || vrijednost.IsEmpty())
        cijena->SetAsInteger(0);
    else if (!TryStrToFloat(bodovi, b) || !TryStrToFloat(vrijednost, v))
        cijena->Clear();  // the points are being typed: no price yet
    else
        cijena->SetAsFloat(double(b * v));
}

// The price follows a point type or points that changed, not their boxes showing them again.
void TLijekoviForm::VrstaBodDBEditChange(TObject *)
{
    // The name is refreshed in either case, since a newly shown row needs its description too. The
    // refresh must come before the price is worked out, because it is what brings the new point
    // value into VrijBodaDBEdit.
    const bool promijenjena = promjene_.Promijenjena(VrstaBodDBEdit);
    OsvjeziNaziv(DMNomenkl->QueryLijekoviVrstaBoda, VrstaBodDBEdit->Text());
    if (promijenjena)
        cijenaIzBodova();
}

void TLijekoviForm::BrojBodDBEditChange(TObject *)
{
    // No lookup is refreshed here, as points have none. A row shown again keeps its stored price,
    // even one that was entered by hand and differs from points times value.
    if (promjene_.Promijenjena(BrojBodDBEdit))
        cijenaIzBodova();
}

void TLijekoviForm::SpeedButton6Click(TObject *)
{
    // Fills points, point type and price from one picked service. Leaving the dialog without a
    // choice returns before a field is touched.
    ZaUredjivaniRed([this] {
        String id, b, h, bodId;
        Variant bodovi, vrijednost;
        TDateTime datum;
        if (!UslugeIzbor(id, b, h, bodId, bodovi, vrijednost, datum))
            return;
        TDataSet *upit = Upit();
        // A service without points is stored as 0 and not as null.
        upit->FieldByName("lij_brbodova")->SetAsVariant(VarIsNull(bodovi) ? Variant(0) : bodovi);
        // The text is set for languages 1 and 2; with another value the earlier description stays.
        // The opis helper differs here, since it treats everything but 1 as Croatian.
        if (JezikKorisnika == 2)
            Opis_bodaEdit->SetText(h);
        else if (JezikKorisnika == 1)
            Opis_bodaEdit->SetText(b);
        // Without a point type there is no value to multiply by, so the type and the price are not
        // written here.
        if (bodId.IsEmpty())
            return;
        upit->FieldByName("bodovi_bod_id")->SetAsString(bodId);
        // Written last, so the price from the service's own figures replaces one that the change
        // handlers may have worked out after the assignments above. With 3 points at 1.5 it is
        // 4.5. If either figure is null, no price is written here.
        if (!VarIsNull(bodovi) && !VarIsNull(vrijednost))
            upit->FieldByName("lij_cijena")->SetAsFloat(bodovi.AsFloat() * vrijednost.AsFloat());
    });
}

void TLijekoviForm::spbtnDatum1Click(TObject *)
{
    ZaUredjivaniRed([this] {
        // The calendar is handed the current date, not the one in the field. If it is closed
        // without a choice, the field stays unchanged.
        TDateTime datum = Now();
        // The date goes in as text with day, month and four-digit year, such as 05.03.2021, so the
        // time of day taken from Now is not carried over.
        if (IzaberiDatum(datum))
            Upit()->FieldByName("lij_odobdatum")->SetAsString(FormatDateTime("dd.mm.yyyy", datum));
    });
}

bool TLijekoviForm::SifraIspravna(const String &sifra) const
{
    // Accepts the three group lengths and the full medicine code; "M01A", with four characters, is
    // refused. Only the length is tested, not the letters and digits. The same lengths steer
    // SifraEdBoxChange, so the two must be changed together.
    const int duzina = sifra.Length();
    return duzina == 1 || duzina == 3 || duzina == 5 || duzina == 7;
}

// The numbers are read as the platform reads them: a text that is none stops the post with the
// conversion's own error.
bool TLijekoviForm::ProvjeraListe()
{
    // The checks run in turn and the first failure ends them, so the operator gets one message at
    // a time. A group row passes this one with the 000 set by SifraEdBoxChange.
    if (Trim(DopSifraDBEdit->Text()).Length() != 3)
        return Odbij(DopSifraDBEdit, "Dopunska šifra nije ispravno unešena !", mtWarning);
    if (prazno(NazivBosanskiEdBox->Text()))
        return Odbij(NazivBosanskiEdBox, "Morate unijeti generički naziv lijeka !", mtWarning);
    // The description box serves as proof that the code exists: it is filled from the lookup, so a
    // code with no description beside it has no usable row in the list. Leaving the point type
    // empty is allowed.
    if (!prazno(VrstaBodDBEdit->Text()) && prazno(VrstaBodOpisDBEdit->Text()))
        return Odbij(VrstaBodDBEdit, "Izaberite postojeću vrstu boda ili polje za vrstu boda ostavite prazno !",
                     mtWarning);
    // Percentages may be left empty; otherwise both ends are allowed, so 0 and 100 pass while
    // 100,5 and -1 are refused. Another percentage field can be covered by adding a row.
    const struct {
        const char *polje;
        const char *poruka;
    } postoci[] = {
        {"lij_porez", "Niste ispravno unijeli procentualni iznos poreza !"},
        {"lij_marza", "Niste ispravno unijeli procenat marže !"},
        {"lij_placazavod", "Niste ispravno unijeli procenat učešća zavoda !"},
    };
    for (const auto &p : postoci) {
        TDBEdit *edit = EdBoxPolja(p.polje);
        const String tekst = Trim(edit->Text());
        if (!tekst.IsEmpty() && (StrToFloat(tekst) < 0 || StrToFloat(tekst) > 100))
            return Odbij(edit, p.poruka, mtWarning);
    }
    // Amounts may also be empty and must not be negative, but they have no upper limit here.
    const struct {
        const char *polje;
        const char *poruka;
    } iznosi[] = {
        {"lij_brbodova", "Niste ispravno unijeli broj bodova !"},
        {"lij_cijena", "Niste ispravno unijeli nabavnu cijenu!"},
    };
    for (const auto &i : iznosi) {
        TDBEdit *edit = EdBoxPolja(i.polje);
        const String tekst = Trim(edit->Text());
        // The letter is looked for before converting, because scientific notation is a valid
        // number to StrToFloat: without this test "1e5" would be taken as 100000.
        if (!tekst.IsEmpty() && (Pos("e", tekst) > 0 || StrToFloat(tekst) < 0))
            return Odbij(edit, i.poruka, mtWarning);
    }
    return true;
}

void TLijekoviForm::PriOtvaranju()
{
    // Looks up the names for the row shown at opening. It stands before the test for picking, so
    // both ways of opening the window get their descriptions.
    for (const TVeza &veza : veze_)
        osvjeziVezu(veza);
    if (!UIzboru())
        return;
    // While picking, the row is only to be read: the command panel is hidden, and the buttons and
    // the check box that could alter it are disabled. A control added later that writes to the row
    // belongs in this list too.
    KomandePanel->Hide();
    for (TControl *kontrola : std::initializer_list<TControl *>{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                                                                SpeedButton5, SpeedButton6, spbtnDatum1, NaReceptChBox})
        kontrola->SetEnabled(false);
}

void TLijekoviForm::PriPromjeniStanja(TDataSetState stanje)
{
    // The calendar button appears in every state except browsing, so inserting shows it as well as
    // editing.
    spbtnDatum1->SetVisible(stanje != dsBrowse);
    if (stanje == dsEdit)
        SifraEdBox->SetReadOnly(false);  // a medicine may move in the tree
}

bool LijekoviAzuriranje() { return AzuriranjeSifarnika(LijekoviForm); }

bool LijekoviIzbor(String &lij_atcid, String &lij_id, String &lij_nazivg, String &lij_nazivz,
                   String &proizlijekova_pro_id, Variant &lij_participacija, Variant &lij_placazavod,
                   Variant &lij_cijena, Variant &lij_maxkol, TDateTime &sysdatum)
{
    // The amounts are handed over as Variant and not as numbers, so a caller can tell an empty
    // column from a zero. The codes go out as text, including the producer's id, which is numeric
    // in its own list.
    return IzborSifarnika(LijekoviForm, [&](TDataSet *red) {
        lij_atcid = red->FieldByName("lij_atcid")->AsString();
        lij_id = red->FieldByName("lij_id")->AsString();
        lij_nazivg = red->FieldByName("lij_nazivg")->AsString();
        lij_nazivz = red->FieldByName("lij_nazivz")->AsString();
        proizlijekova_pro_id = red->FieldByName("proizlijekova_pro_id")->AsString();
        lij_participacija = red->FieldByName("lij_participacija")->AsVariant();
        lij_placazavod = red->FieldByName("lij_placazavod")->AsVariant();
        lij_cijena = red->FieldByName("lij_cijena")->AsVariant();
        lij_maxkol = red->FieldByName("lij_maxkol")->AsVariant();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
