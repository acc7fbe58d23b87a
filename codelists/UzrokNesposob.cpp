#include "codelists/UzrokNesposob.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/core/text.h"
#include "platform/dbui/db_edits.h"

TUzrokNesposobForm *UzrokNesposobForm = nullptr;

namespace {
int ModIzbora = 0;
}

const TOpisSifarnika &TUzrokNesposobForm::OpisListe()
{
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
        o.Sifra = {"uzr_id", "SifraEdBox", "Šifra *", "Šifra", "Morate unijeti šifru uzroka nesposobnosti !", 5};
        o.NazivB = {"uzr_opis_b", "NazivBosanskiEdBox", "Uzrok nesp. (bos.)*",
                  "Uzrok nesposobnosti (bosanski)", "Morate unijeti opis uzroka nesposobnosti na bosanskom jeziku !"};
        o.NazivH = {"uzr_opis_h", "NAzivHrvatskiEdBox", "Uzrok nesp. (hrv.) *",
                  "Uzrok nesposobnosti (hrvatski)", "Morate unijeti opis uzroka nesposobnosti na hrvatskom jeziku !"};
        o.Dodatna = {
            {"uzr_postotak", "VrijednostEdBox", "Postotak nadoknade(%):", "Postotak nadoknade", {}, 5},
            {"atribut1", "DanaEdBox", "Refundira se od dana:", "Refundira se od dana"},
        };
        return o;
    }();
    return opis;
}

TUzrokNesposobForm::TUzrokNesposobForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
}

TUzrokNesposobForm::~TUzrokNesposobForm()
{
    if (UzrokNesposobForm == this)
        UzrokNesposobForm = nullptr;
}

// The percentage lies between 0 and 100, written without an exponent. A text that is no number
// at all stops the post with the conversion's own error.
bool TUzrokNesposobForm::ProvjeraListe()
{
    TDBEdit *VrijednostEdBox = DodatnaEdBox.at(0);
    const String tekst = Trim(VrijednostEdBox->Text());
    if (tekst.IsEmpty())
        return true;
    const long double postotak = StrToFloat(tekst);
    if (postotak > 100 || postotak < 0 || Pos("e", tekst) > 0)
        return Odbij("Nepravilno unešena vrijednost postotka naknade !", VrijednostEdBox);
    return true;
}

bool UzrociNesposobnostiAzuriranje()
{
    return AzuriranjeSifarnika(UzrokNesposobForm);
}

bool UzrociNesposobnostiIzbor(int &uzr_id, String &uzr_opis_b, String &uzr_opis_h, double &uzr_postotak, String &atribut1, TDateTime &sysdatum)
{
    return IzborSifarnika(UzrokNesposobForm, [&](TDataSet *red) {
        uzr_id = red->FieldByName("uzr_id")->AsInteger();
        uzr_opis_b = red->FieldByName("uzr_opis_b")->AsString();
        uzr_opis_h = red->FieldByName("uzr_opis_h")->AsString();
        uzr_postotak = red->FieldByName("uzr_postotak")->AsFloat();
        atribut1 = red->FieldByName("atribut1")->AsString();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
