/*
 * Sets up the code-list window for the table ortpomagala, with three fields beyond the code and
 * the two names: duration, quantity and participation. It adds to the common window a calendar for
 * searching by date and a check of the participation amount. Its controls stay open to typing
 * while the list is browsed, which needs both the AutoEdit setting here and the class's
 * UnosPriPregledu. A pick reads the chosen row into the caller's variables, with the participation
 * as a floating-point number.
 */
#include "codelists/Pomagala.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/core/text.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "shell/ProvjerePolja.h"

TPomagalaForm *PomagalaForm = nullptr;

int TPomagalaForm::ModIzbora = 0;

const TOpisSifarnika &TPomagalaForm::OpisListe()
{
    // One description serves every window of this class; it is built on the first call and lives
    // until the program ends.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Pomagala";
        o.Tabela = "ortpomagala";
        o.StatusPolje = "pom_status";
        o.Upit = &TDMNomenkl::QueryPomagala;
        o.Brojac = &TDMNomenkl::QueryPomagalaBrojac;
        o.TabelaPrava = "ORTPOMAGALA";
        o.MinSirina = 562;
        o.MinVisina = 496;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "pom_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra pomagala *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru ortopedskog pomagala !",
             .MaxDuzina = 10},
            {.Uloga = upNazivBosanski,
             .Polje = "pom_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski)*",
             .NaslovKolone = "Naziv (bosanski)",
             .Poruka = "Morate unijeti naziv ortopedskog pomagala na bosanskom jeziku!"},
            {.Uloga = upNazivHrvatski,
             .Polje = "pom_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv (hrvatski)",
             .Poruka = "Morate unijeti naziv ortopedskog pomagala na hrvatskom jeziku !"},
            {.Polje = "pom_trajanje",
             .ImeKontrole = "TrajanjeEdBox",
             .Labela = "Trajanje (mjeseci):",
             .NaslovKolone = "Trajanje(mj.)",
             .MaxDuzina = 30},
            {.Polje = "atribut1", .ImeKontrole = "KolicinaEdBox", .Labela = "Količina", .NaslovKolone = "Količina"},
            {.Polje = "pom_participacija",
             .ImeKontrole = "ParticipacijaEdBox",
             .Labela = "Participira zavod (KM):",
             .NaslovKolone = "Participacija",
             .MaxDuzina = 12},
        };
        o.NaslovDatuma = "Zadnja izmjena";
        o.IzborSamoCitanje = true;
        // This search also offers the date column, since the list of search fields drops its last
        // column for vpPocetak or PretragaBezDatuma.
        o.Pretraga = vpSadrzi;
        // The statement has no condition on pom_status, so it returns rows of every status,
        // ordered by code and with their rowid.
        o.UpitIzbora = "select ortpomagala.* ,ortpomagala.rowid  from ortpomagala order by pom_id";
        o.KursorPriZatvaranju = true;
        o.AutoEdit = false;  // the controls stay editable while browsing
        return o;
    }();
    return opis;
}

TPomagalaForm::TPomagalaForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
    // The grid and the search bar belong to the base class, so they can be adjusted only here,
    // after its constructor has run.
    DBGrid1->SetColor(clWindow);
    // The search bar shows its calendar button for a date column in any case, but the button gets
    // its click handler only through this call.
    Pretrazivanje->UkljuciKalendar("Otvaranje kalendara za izbor datuma");
}

TPomagalaForm::~TPomagalaForm()
{
    if (PomagalaForm == this)
        PomagalaForm = nullptr;
}

// The participation is not negative and is written without an exponent. A text that is no
// number at all stops the post with the conversion's own error. The focus stays where it is.
bool TPomagalaForm::ProvjeraListe()
{
    const String tekst = Trim(EdBoxPolja("pom_participacija")->Text());
    // The amount is optional. An empty text must leave here, before StrToFloat, which would raise
    // a conversion error on it; blanks alone count as empty because of the Trim.
    if (tekst.IsEmpty())
        return true;
    // A negative amount such as -5 is refused, while 0 is accepted.
    if (StrToFloat(tekst) < 0 || Pos("e", tekst) > 0)
        return Odbij(nullptr, "Iznos participacije zavoda nije korektno unešen !", mtWarning);
    return true;
}

bool PomagalaAzuriranje() { return AzuriranjeSifarnika(PomagalaForm); }

bool PomagalaIzbor(int &pom_id, int &pom_trajanje, String &pom_naziv_b, String &pom_naziv_h, double &pom_participacija,
                   TDateTime &sysdatum)
{
    // The lambda writes straight into the caller's variables, so they change only when it is run
    // for a row.
    return IzborSifarnika(PomagalaForm, [&](TDataSet *red) {
        pom_id = red->FieldByName("pom_id")->AsInteger();
        pom_trajanje = red->FieldByName("pom_trajanje")->AsInteger();
        pom_naziv_b = red->FieldByName("pom_naziv_b")->AsString();
        pom_naziv_h = red->FieldByName("pom_naziv_h")->AsString();
        pom_participacija = red->FieldByName("pom_participacija")->AsFloat();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
