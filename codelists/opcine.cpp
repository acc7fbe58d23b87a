/*
 * Adds the canton to the shared code-list window for municipalities: a code box, a button that
 * picks from the cantons' list, and a box with the canton's name. Each change of the code reruns
 * the name lookup in QueryImeKantona, and everything else relies on that result. The check accepts
 * a row only if a name was found, and the pick returns the name from the same query.
 */
#include "codelists/opcine.h"

#include "codelists/Kantoni.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "shell/ProvjerePolja.h"

TopcineForm *opcineForm = nullptr;

int TopcineForm::ModIzbora = 0;

const TOpisSifarnika &TopcineForm::OpisListe()
{
    // Created on first use and shared afterwards. The canton field has no Poruka because
    // ProvjeraListe reports a wrong canton itself, and the status entry is a table column without
    // an edit box.
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Opcine";
        o.Tabela = "opcine";
        o.StatusPolje = "opc_status";
        o.Upit = &TDMNomenkl::QueryOpcine;
        o.Brojac = &TDMNomenkl::QueryOpcineBrojac;
        o.TabelaPrava = "OPCINE";
        o.MinSirina = 542;
        o.MinVisina = 410;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "opc_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra općine *",
             .NaslovKolone = "Sifra",
             .Poruka = "Morate unijeti šifru općine !",
             .MaxDuzina = 4},
            {.Uloga = upNazivBosanski,
             .Polje = "opc_naziv",
             .ImeKontrole = "NazivEdBox",
             .Labela = "Naziv *",
             .NaslovKolone = "Naziv općine",
             .Poruka = "Morate unijeti naziv općine !"},
            {.Polje = "opc_status", .NaslovKolone = "Aktivan", .Vrsta = vkSamoTabela},
            {.Polje = "kantoni_kan_id",
             .ImeKontrole = "Kanton_SifraEdBox",
             .Labela = "Kanton/županija *",
             .NaslovKolone = "Šifra kantona",
             .MaxDuzina = 2},
        };
        o.Pretraga = vpPocetak;
        // rowid is listed separately because in Oracle the asterisk does not include this
        // pudocolumn.
        o.UpitIzbora = "select opcine.* ,opcine.rowid  from opcine order by kantoni_kan_id";
        return o;
    }();
    return opis;
}

TopcineForm::TopcineForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
    // The base constructor has already created this box from the description, where it is found by
    // field name. The button is built from the box and the name display from the button, so the
    // calls must keep this order.
    Kanton_SifraEdBox = EdBoxPolja("kantoni_kan_id");
    SpeedButton1 = NovoDugmeIzbora(Kanton_SifraEdBox, 2, "SpeedButton1", "Izbor iz šifarnika kantona");
    SpeedButton1->OnClick = [this](TObject *s) { Button5Click(s); };
    DataSourceImeKantona = new TDataSource(this);
    DataSourceImeKantona->SetName("DataSourceImeKantona");
    DataSourceImeKantona->SetDataSet(DMNomenkl->QueryImeKantona);
    NazivKantonaEdBox = NoviPrikazNaziva(SpeedButton1, DataSourceImeKantona, "NazivKantonaEdBox", "kan_naziv", 260);
    Kanton_SifraEdBox->OnChange = [this](TObject *s) { Kanton_SifraEdBoxChange(s); };
}

TopcineForm::~TopcineForm()
{
    // Another instance being destroyed must not reset the pointer to the registered window.
    if (opcineForm == this)
        opcineForm = nullptr;
}

void TopcineForm::Kanton_SifraEdBoxChange(TObject *)
{
    OsvjeziNaziv(DMNomenkl->QueryImeKantona, Kanton_SifraEdBox->Text());
}

void TopcineForm::Button5Click(TObject *)
{
    // The lambda passes on only the canton's code; its name is fetched again through the change
    // handler, so the other results can be dropped.
    VezaniIzbor("kantoni_kan_id", [](String &sifra) {
        String naziv, pozivni;
        TDateTime datum;
        return KantoniIzbor(sifra, naziv, pozivni, datum);
    });
}

bool TopcineForm::ProvjeraListe()
{
    // Tests the name that was looked up, not the typed code. One test thus covers both a blank
    // code and a code without a match, provided the lookup has run for the current text.
    if (prazno(NazivKantonaEdBox->Text()))
        return Odbij(Kanton_SifraEdBox, "Morate unijeti ispravnu šifru kantona !", mtWarning);
    return true;
}

bool OpcineAzuriranje() { return AzuriranjeSifarnika(opcineForm); }

bool OpcineIzbor(String &opc_id, String &opc_naziv, String &kantoni_kan_id, String &kan_naziv, TDateTime &sysdatum)
{
    return IzborSifarnika(opcineForm, [&](TDataSet *red) {
        opc_id = red->FieldByName("opc_id")->AsString();
        opc_naziv = red->FieldByName("opc_naziv")->AsString();
        kantoni_kan_id = red->FieldByName("kantoni_kan_id")->AsString();
        // The name is not taken from the municipality's row but from the lookup query, which
        // follows the canton code in the window. If that query is closed or has no row, the name
        // is returned empty and the pick still goes through.
        TDataSet *kanton = DMNomenkl->QueryImeKantona;
        kan_naziv = kanton->Active() && !kanton->IsEmpty() ? kanton->FieldByName("kan_naziv")->AsString() : String();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
