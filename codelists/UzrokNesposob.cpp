/*
 * Defines the code list of causes of incapacity for work and opens it to maintain or to pick from.
 * OpisListe builds a single description of the table, queries and fields, which the constructor
 * hands to TSifarnikForm; both free functions pass the window pointer on to the shared list code.
 * What this list adds of its own is the range check of the percentage in ProvjeraListe.
 */
#include "codelists/UzrokNesposob.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/core/text.h"
#include "platform/dbui/db_edits.h"
#include "shell/ProvjerePolja.h"

TUzrokNesposobForm *UzrokNesposobForm = nullptr;

int TUzrokNesposobForm::ModIzbora = 0;

const TOpisSifarnika &TUzrokNesposobForm::OpisListe()
{
    // The lambda runs on the first call only, and its result lives until the program ends, so the
    // returned reference stays valid for every window built on it.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Uzroci nesposobnosti za rad";
        o.Tabela = "uzroknesposob";
        o.StatusPolje = "uzr_status";
        o.Upit = &TDMNomenkl::QueryUzrNesposob;
        o.Brojac = &TDMNomenkl::QueryUzrNesposobBrojac;
        o.TabelaPrava = "UZROKNESPOSOB";
        o.MinSirina = 664;
        o.MinVisina = 388;
        // The last two fields have no Poruka and no star in the label, unlike the code and the two
        // names. Designators have to follow the order in which the struct declares its members.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "uzr_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru uzroka nesposobnosti !",
             .MaxDuzina = 5},
            {.Uloga = upNazivBosanski,
             .Polje = "uzr_opis_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Uzrok nesp. (bos.)*",
             .NaslovKolone = "Uzrok nesposobnosti (bosanski)",
             .Poruka = "Morate unijeti opis uzroka nesposobnosti na bosanskom jeziku !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "uzr_opis_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Uzrok nesp. (hrv.) *",
             .NaslovKolone = "Uzrok nesposobnosti (hrvatski)",
             .Poruka = "Morate unijeti opis uzroka nesposobnosti na hrvatskom jeziku !"},
            {.Polje = "uzr_postotak",
             .ImeKontrole = "VrijednostEdBox",
             .Labela = "Postotak nadoknade(%):",
             .NaslovKolone = "Postotak nadoknade",
             .MaxDuzina = 5},
            {.Polje = "atribut1",
             .ImeKontrole = "DanaEdBox",
             .Labela = "Refundira se od dana:",
             .NaslovKolone = "Refundira se od dana"},
        };
        return o;
    }();
    return opis;
}

TUzrokNesposobForm::TUzrokNesposobForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TUzrokNesposobForm::~TUzrokNesposobForm()
{
    if (UzrokNesposobForm == this)
        UzrokNesposobForm = nullptr;
}

// The percentage lies between 0 and 100, written without an exponent. A text that is no number
// at all stops the post with the conversion's own error.
bool TUzrokNesposobForm::ProvjeraListe()
{
    // The box is found by field name, so this text must change together with the .Polje entry in
    // OpisListe.
    TDBEdit *VrijednostEdBox = EdBoxPolja("uzr_postotak");
    const String tekst = Trim(VrijednostEdBox->Text());
    // The percentage is optional; an empty text has to leave here because StrToFloat would raise
    // an error on it.
    if (tekst.IsEmpty())
        return true;
    const long double postotak = StrToFloat(tekst);
    // Both limits are allowed: 0 and 100 pass, 101 and -1 are refused. "1e1" converts to 10, which
    // is in range, yet is refused for its "e".
    if (postotak > 100 || postotak < 0 || Pos("e", tekst) > 0)
        return Odbij(VrijednostEdBox, "Nepravilno unešena vrijednost postotka naknade !", mtWarning);
    return true;
}

bool UzrociNesposobnostiAzuriranje() { return AzuriranjeSifarnika(UzrokNesposobForm); }

bool UzrociNesposobnostiIzbor(int &uzr_id, String &uzr_opis_b, String &uzr_opis_h, double &uzr_postotak,
                              String &atribut1, TDateTime &sysdatum)
{
    // The lambda writes straight into the caller's variables, which keep their old values if it is
    // not run.
    return IzborSifarnika(UzrokNesposobForm, [&](TDataSet *red) {
        uzr_id = red->FieldByName("uzr_id")->AsInteger();
        uzr_opis_b = red->FieldByName("uzr_opis_b")->AsString();
        uzr_opis_h = red->FieldByName("uzr_opis_h")->AsString();
        uzr_postotak = red->FieldByName("uzr_postotak")->AsFloat();
        atribut1 = red->FieldByName("atribut1")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
