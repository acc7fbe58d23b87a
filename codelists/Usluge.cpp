/*
 * Extends the common code-list window for health services, whose codes form a hierarchy and whose
 * price depends on a point type. The description sets the fields, the level boxes and the filter;
 * the constructor then adds a point-type button and a box with that type's description and the
 * computed amount. Changing the type re-reads the shared query QueryUslugeBod, and the amount is
 * worked out from its current row. The post check and the pick also rely on that lookup, so it
 * must match the type in the edit whenever they run.
 */
#include "codelists/Usluge.h"

#include "codelists/bodovi.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_choices.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"

TUslugeForm *UslugeForm = nullptr;

int TUslugeForm::ModIzbora = 0;

namespace {

// A text that reads as a whole number.
bool cijeli(const String &tekst)
{
    int broj = 0;
    return TekstUCijeliBroj(tekst, broj);
}

}  // namespace

const TOpisSifarnika &TUslugeForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Nomenklatura usluga";
        o.Tabela = "zdrusluge";
        o.StatusPolje = "zdrusl_status";
        o.Upit = &TDMNomenkl::QueryUsluge;
        o.Brojac = &TDMNomenkl::QueryUslugeBrojac;
        o.TabelaPrava = "ZDRUSLUGE";
        o.MinSirina = 710;  // every column with its whole title
        o.MinVisina = 478;
        // Rows are placed by hand: group and note share row 3, where the group ends at about 8 +
        // 120 + 24 = 152, leaving the note's label free to start at 170. The point type has no
        // grid column, hence no NaslovKolone, and no Poruka because ProvjeraListe checks it.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "zdrusl_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Šifra zdravstvene usluge nije ispravno unešena!",
             .MaxDuzina = 6,
             .Red = 0,
             .SirinaLabele = 120,
             .Sirina = 60},
            {.Uloga = upNazivBosanski,
             .Polje = "zdrusl_nazivb",
             .ImeKontrole = "NazivEdBoxBos",
             .Labela = "Usluga (bosanski) *",
             .NaslovKolone = "Naziv usluge (bosanski)",
             .Poruka = "Morate unijeti naziv zdravstvene usluge na bosanskom jeziku !",
             .Red = 1,
             .SirinaLabele = 120,
             .Sirina = 500},
            {.Uloga = upNazivHrvatski,
             .Polje = "zdrusl_nazivh",
             .ImeKontrole = "NazivEdBoxHrv",
             .Labela = "Usluga (hrvatski) *",
             .NaslovKolone = "Naziv usluge (hrvatski)",
             .Poruka = "Morate unijeti naziv zdravstvene usluge na hrvatskom jeziku !",
             .Red = 2,
             .SirinaLabele = 120,
             .Sirina = 500},
            {.Polje = "zdrusl_grupa",
             .ImeKontrole = "GrupaEdBox",
             .Labela = "Grupa",
             .NaslovKolone = "Grupa",
             .MaxDuzina = 1,
             .Red = 3,
             .SirinaLabele = 120,
             .Sirina = 24},
            {.Polje = "zdrusl_napomena",
             .ImeKontrole = "NapomenaEdBox",
             .Labela = "Nap.",
             .NaslovKolone = "Nap.",
             .MaxDuzina = 3,
             .Red = 3,
             .Lijevo = 170,
             .SirinaLabele = 34,
             .Sirina = 36},
            {.Polje = "zdrusl_brbodova",
             .ImeKontrole = "BrojBodovaEdBox",
             .Labela = "Broj bodova",
             .NaslovKolone = "Br. bodova",
             .MaxDuzina = 7,
             .Red = 4,
             .SirinaLabele = 120,
             .Sirina = 70},
            {.Polje = "bodovi_bod_id",
             .ImeKontrole = "VrstaBodaEdBox",
             .Labela = "Vrsta boda*",
             .MaxDuzina = 3,
             .Vrsta = vkSamoUnos,
             .Red = 5,
             .SirinaLabele = 120,
             .Sirina = 40},
        };
        o.NaslovDatuma = "Zadnja izmjena";
        o.Pretraga = vpSadrzi;
        // Of the two SQL texts below, the first matches six-character services on their first four
        // characters and the second on their first three: 123456 is found by 1234 or by 123. Both
        // must keep the name ParamNivo3, which the fourth level gives as its Parametar.
        const String hint = "Pozicioniranje na naziv usluge";
        // a level-3 group without services of its own lists those of its level-2 group
        const TZamjenaNivoa cetvrti{
            "select zdrusluge.*, zdrusluge.rowid from zdrusluge  where length(zdrusl_id) = 6 and "
            "substr(zdrusl_id, 1, 4)  = :ParamNivo3 order by zdrusl_nazivh",
            "select zdrusluge.*, zdrusluge.rowid from zdrusluge  where length(zdrusl_id) = 6 and "
            "substr(zdrusl_id, 1, 3)  = :ParamNivo3 order by zdrusl_nazivh"};
        // Each level below the first names the parameter that carries the choice made one level
        // up, so the order of the entries is the order of the hierarchy. The last level uses the
        // same pair of texts for maintaining and for picking.
        o.Nivoi = {
            .ImePanela = "PretragaPanel",
            .Sifra = "zdrusl_id",
            .NazivBosanski = "zdrusl_nazivb",
            .NazivHrvatski = "zdrusl_nazivh",
            .HintSifre = "Pozicioniranje na šifru usluge",
            .Nivoi =
                {
                    {.Naslov = "Grupa:", .Upit = &TDMNomenkl::QueryUslugeNivo1, .HintNaziva = hint},
                    {.Naslov = "1. podgrupa:",
                     .Upit = &TDMNomenkl::QueryUslugeNivo2,
                     .Parametar = "ParamNivo1",
                     .HintNaziva = hint},
                    {.Naslov = "2. podgrupa:",
                     .Upit = &TDMNomenkl::QueryUslugeNivo3,
                     .Parametar = "ParamNivo2",
                     .HintNaziva = hint},
                    {.Naslov = "3. podgrupa:",
                     .Upit = &TDMNomenkl::QueryUslugeNivo4,
                     .Parametar = "ParamNivo3",
                     .HintNaziva = hint,
                     .Azuriranje = cetvrti,
                     .Izbor = cetvrti},
                },
        };
        o.TabIzTabele = true;
        o.AutoEdit = false;
        o.PorukaNeaktivan = "Izabrani slog je proglašen neaktivnim i ne može se odabrati !";
        o.KursorPriZatvaranju = true;
        return o;
    }();
    return opis;
}

TUslugeForm::TUslugeForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
    SetWidth(700);
    SetHeight(640);
    // Pretrazivanje exists only because the description sets Pretraga; without a filter this would
    // go through a null pointer.
    Pretrazivanje->UkljuciKalendar("Kalendar");
    Pretrazivanje->cmboPolje->SetName("cmboPolje");  // spelled as the prefix variant's

    // EdBoxPolja returns null for a column without an edit, so both columns must stay in the
    // description with one; the lines below use the results unchecked.
    BrojBodovaEdBox = EdBoxPolja("zdrusl_brbodova");
    VrstaBodaEdBox = EdBoxPolja("bodovi_bod_id");
    SpeedButton1 = NovoDugmeIzbora(VrstaBodaEdBox, 8, "SpeedButton1", "Izbor iz šifarnika vrste bodova");
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };

    BodoviGroupBox = new TGroupBox(this);
    BodoviGroupBox->SetName("BodoviGroupBox");
    BodoviGroupBox->SetParent(UnosPanel);
    BodoviGroupBox->SetCaption(" BODOVI ");
    // Placed relative to the points edit, so the box follows if that row moves. Its left edge at
    // 290 clears the point-type edit, which ends at about 8 + 120 + 40 = 168, and the button
    // beside it.
    BodoviGroupBox->SetBounds(290, BrojBodovaEdBox->Top() - 16, 370, 72);
    DataSource5 = new TDataSource(this);
    DataSource5->SetName("DataSource5");
    DataSource5->SetDataSet(DMNomenkl->QueryUslugeBod);
    // The description's column is fixed by the operator's language when the window is created:
    // Bosnian for 1, otherwise Croatian.
    OpisVrBodaEdBox = NoviPrikazNaziva(SpeedButton1, DataSource5, "OpisVrBodaEdBox",
                                       JezikKorisnika == 1 ? "bod_opis_b" : "bod_opis_h", 260);
    // The display was laid out beside the button; once inside the group box its coordinates count
    // from that box, so the bounds are set again.
    OpisVrBodaEdBox->SetParent(BodoviGroupBox);
    OpisVrBodaEdBox->SetBounds(110, 20, 250, 21);
    IznosEdBox = new TEdit(this);
    IznosEdBox->SetName("IznosEdBox");
    IznosEdBox->SetParent(BodoviGroupBox);
    IznosEdBox->SetBounds(110, 44, 100, 21);
    // The amount is calculated and belongs to no column: a plain edit, read-only and skipped by
    // Tab.
    IznosEdBox->SetReadOnly(true);
    IznosEdBox->SetTabStop(false);
    IznosEdBox->SetColor(SivaPozadina);
    IznosEdBox->Tag = 99;
    // Each label takes its height from its control, so the bounds above must be set first: tops of
    // 20 and 44 give labels at 23 and 47.
    for (auto [kontrola, naslov] :
         {std::pair<TControl *, const char *>{OpisVrBodaEdBox, "Opis vrste boda"}, {IznosEdBox, "Iznos (KM):"}}) {
        auto *label = new TLabel(this);
        label->SetParent(BodoviGroupBox);
        label->SetBounds(8, kontrola->Top() + 3, 100, 14);
        label->SetCaption(naslov);
    }

    // Attached last, because the handlers use the amount edit and the lookup display created
    // above.
    VrstaBodaEdBox->OnChange = [this](TObject *s) { VrstaBodaEdBoxChange(s); };
    BrojBodovaEdBox->OnChange = [this](TObject *s) { BrojBodovaEdBoxChange(s); };
}

TUslugeForm::~TUslugeForm()
{
    if (UslugeForm == this)
        UslugeForm = nullptr;
}

// Shows points times the type's value, for example 12 points at 1.5 as 18. With cijeliBodovi set,
// points that are not a whole number leave the amount blank; otherwise any number is multiplied.
void TUslugeForm::prikaziIznos(bool cijeliBodovi)
{
    // Read from the edits rather than from the row, so the amount follows what is being typed
    // before it is posted.
    const String bodovi = BrojBodovaEdBox->Text();
    const String vrsta = VrstaBodaEdBox->Text();
    TDataSet *bod = DMNomenkl->QueryUslugeBod;
    long double broj = 0;
    // A missing operand gives a blank, not a zero; zero is kept for a type code that is a whole
    // number but finds no row.
    if (bodovi.IsEmpty() || vrsta.IsEmpty() || !cijeli(vrsta) || (cijeliBodovi && !cijeli(bodovi)))
        IznosEdBox->SetText("");
    else if (!bod->Active() || bod->IsEmpty())
        IznosEdBox->SetText("0");  // no active point type of that code
    else if (!TryStrToFloat(bodovi, broj))
        IznosEdBox->SetText("");  // the points are being typed: nothing to show yet
    else
        IznosEdBox->SetText(FloatToStr(broj * bod->FieldByName("bod_vri")->AsFloat()));
}

void TUslugeForm::VrstaBodaEdBoxChange(TObject *)
{
    // The lookup must be read before the amount, which uses its current row. An error raised here
    // goes to the caller and the amount is not recalculated.
    OsvjeziNaziv(DMNomenkl->QueryUslugeBod, VrstaBodaEdBox->Text());
    prikaziIznos(true);
}

// New points leave the type as it was, so the row already looked up is used without another query.
void TUslugeForm::BrojBodovaEdBoxChange(TObject *) { prikaziIznos(false); }

void TUslugeForm::SpeedButton1Click(TObject *)
{
    // Only the code goes into the row; the other results are required by BodoviIzbor and dropped,
    // since the window shows description and value from its own lookup.
    VezaniIzbor("bodovi_bod_id", [](String &sifra) {
        String opisB, opisH;
        double vrijednost = 0;
        TDateTime datum;
        return BodoviIzbor(sifra, opisB, opisH, vrijednost, datum);
    });
}

bool TUslugeForm::SifraIspravna(const String &sifra) const
{
    // The accepted lengths are the steps of the hierarchy: 1, 123, 1234 and 123456 pass, while 12
    // and 12345 are refused, as is 12a for not being a number.
    const int duzina = sifra.Length();
    return (duzina == 1 || duzina == 3 || duzina == 4 || duzina == 6) && cijeli(sifra);
}

// Group and note are read as numbers: a text that is none stops the post with the conversion's
// own error.
bool TUslugeForm::ProvjeraListe()
{
    // A code alone is not enough: an empty description means the lookup found nothing to show for
    // it. The checks run in this order and the first refusal ends them.
    if (prazno(VrstaBodaEdBox->Text()) || prazno(OpisVrBodaEdBox->Text()))
        return Odbij(VrstaBodaEdBox, "Morate unijeti aktivnu vrstu boda !", mtWarning);
    // Empty points are allowed and so is 0; -1 and a decimal number are refused.
    const String bodovi = Trim(BrojBodovaEdBox->Text());
    int broj = 0;
    if (!bodovi.IsEmpty() && (!TekstUCijeliBroj(bodovi, broj) || broj < 0))
        return Odbij(BrojBodovaEdBox,
                     "Niste ispravno unijeli broj bodova. Broj bodova ne može biti negativan i decimalni broj!",
                     mtWarning);
    // The group is optional and, when given, must lie between 0 and 9.
    TDBEdit *GrupaEdBox = EdBoxPolja("zdrusl_grupa");
    const String grupa = Trim(GrupaEdBox->Text());
    if (!grupa.IsEmpty() && (StrToFloat(grupa) < 0 || StrToFloat(grupa) > 9))
        return Odbij(GrupaEdBox, "Niste ispravno unijeli grupu !", mtWarning);
    // Up to three characters can be typed, so -1 would fit; the lower bound is what refuses it.
    TDBEdit *NapomenaEdBox = EdBoxPolja("zdrusl_napomena");
    const String napomena = Trim(NapomenaEdBox->Text());
    if (!napomena.IsEmpty() && (StrToFloat(napomena) < 0 || StrToFloat(napomena) > 999))
        return Odbij(NapomenaEdBox, "Niste ispravno unijeli napomenu !", mtWarning);
    return true;
}

void TUslugeForm::PriOtvaranju()
{
    VrstaBodaEdBoxChange(VrstaBodaEdBox);  // the first row's point type, however the edit was filled
    // The status box is switched off in PICK, where the rows are only chosen from.
    if (UIzboru())
        DBCheckSlogAktivan->SetEnabled(false);
}

bool UslugeAzuriranje() { return AzuriranjeSifarnika(UslugeForm); }

bool UslugeIzbor(String &zdrusl_id, String &zdrusl_nazivb, String &zdrusl_nazivh, String &bodovi_bod_id,
                 Variant &zdrusl_brbodova, Variant &bod_vri, TDateTime &sysdatum)
{
    // The points and their value travel as Variants, so a missing value reaches the caller as null
    // and not as 0.
    return IzborSifarnika(UslugeForm, [&](TDataSet *red) {
        zdrusl_id = red->FieldByName("zdrusl_id")->AsString();
        zdrusl_nazivb = red->FieldByName("zdrusl_nazivb")->AsString();
        zdrusl_nazivh = red->FieldByName("zdrusl_nazivh")->AsString();
        bodovi_bod_id = red->FieldByName("bodovi_bod_id")->AsString();
        zdrusl_brbodova = red->FieldByName("zdrusl_brbodova")->AsVariant();
        // the point type as looked up for the accepted row
        TDataSet *bod = DMNomenkl->QueryUslugeBod;
        // Null when the lookup is closed or empty, which keeps the field from being read without a
        // row.
        bod_vri = bod->Active() && !bod->IsEmpty() ? bod->FieldByName("bod_vri")->AsVariant() : Null;
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
