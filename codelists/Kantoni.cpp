/*
 * Describes the list of cantons to the generic code-list window and opens it to maintain the
 * cantons or to pick one. Beyond the description it adds one check, ProvjeraListe, which refuses a
 * telephone dialling code that is not a number. The global KantoniForm links the opening functions
 * with the window and is reset by the destructor.
 */
#include "codelists/Kantoni.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/core/text.h"
#include "platform/dbui/db_edits.h"
#include "shell/ProvjerePolja.h"
#include "shell/StringFje.h"

TKantoniForm *KantoniForm = nullptr;

int TKantoniForm::ModIzbora = 0;

const TOpisSifarnika &TKantoniForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Kantoni/županije Dolmark";
        o.Tabela = "kantoni";
        o.StatusPolje = "kan_status";
        o.Upit = &TDMNomenkl::QueryKantoni;
        o.Brojac = &TDMNomenkl::QueryKantoniBrojac;
        o.TabelaPrava = "KANTONI";
        o.MinSirina = 534;
        o.MinVisina = 390;
        // One name serves both languages, so only the Bosnian role is filled. The dialling code
        // has no role and is held to five characters.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "kan_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru kantona !",
             .MaxDuzina = 2},
            {.Uloga = upNazivBosanski,
             .Polje = "kan_naziv",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv kantona/županije *",
             .NaslovKolone = "Ime kantona/županije",
             .Poruka = "Morate unijeti naziv kantona !"},
            {.Polje = "Kan_PozivNaBroj",
             .ImeKontrole = "PozBrojEdBox",
             .Labela = "Pozivni telefonski broj *",
             .NaslovKolone = "Pozivni broj",
             .Poruka = "Morate unijeti pozivni broj kantona !",
             .MaxDuzina = 5},
        };
        o.KursorPriZatvaranju = true;
        return o;
    }();
    return opis;
}

TKantoniForm::TKantoniForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TKantoniForm::~TKantoniForm()
{
    // Reset only by the registered window itself, never by some other instance.
    if (KantoniForm == this)
        KantoniForm = nullptr;
}

// The dialling code is digits only: it must read as a whole number.
bool TKantoniForm::ProvjeraListe()
{
    // The box is found by its field name, which must match the Polje given in OpisListe.
    TDBEdit *PozBrojEdBox = EdBoxPolja("Kan_PozivNaBroj");
    int broj = 0;
    // The converted number is not used: the check only asks whether the text reads as one, and the
    // field keeps what was typed, so a leading zero as in "033" is not lost. Surrounding blanks
    // are ignored. An empty box does not get past the message for the required field by way of a
    // number, since none is written back.
    if (!TekstUCijeliBroj(Trim(PozBrojEdBox->Text()), broj))
        return Odbij(PozBrojEdBox, "Pozivni tel. broj nije dobro unešen !", mtWarning);
    return true;
}

bool KantoniAzuriranje() { return AzuriranjeSifarnika(KantoniForm); }

bool KantoniIzbor(String &kan_id, String &kan_naziv, String &Kan_PozivNaBroj, TDateTime &sysdatum)
{
    // Runs against the picked row; the telephone code goes out as text, in keeping with how it is
    // checked.
    return IzborSifarnika(KantoniForm, [&](TDataSet *red) {
        kan_id = red->FieldByName("kan_id")->AsString();
        kan_naziv = red->FieldByName("kan_naziv")->AsString();
        Kan_PozivNaBroj = red->FieldByName("Kan_PozivNaBroj")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
