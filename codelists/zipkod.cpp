/*
 * Describes the zip code list to the shared TSifarnikForm base and adds what the description
 * cannot express: a municipality picked from another list and shown by name. The name is never
 * stored with the place. Each change of the municipality code reruns DMNomenkl->QueryImeOpcine,
 * and that one query then feeds the name box, the check before saving and the name returned by a
 * pick.
 */
#include "codelists/zipkod.h"

#include "codelists/opcine.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keyboard.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

TZipForm *ZipForm = nullptr;

int TZipForm::ModIzbora = 0;

const TOpisSifarnika &TZipForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Zip kodovi ";
        o.Tabela = "zip";
        o.StatusPolje = "zip_status";
        o.Upit = &TDMNomenkl::QueryZip;
        o.Brojac = &TDMNomenkl::QueryZipBrojac;
        o.TabelaPrava = "ZIP";
        o.MinSirina = 570;
        o.MinVisina = 460;
        // The place's name is one more field, so the checks go code, postal number, place.
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "zip_id",
             .ImeKontrole = "IDEdBox",
             .Labela = "Šifra *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru mjesta !",
             .MaxDuzina = 3},
            {.Polje = "zip_kod",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Pošt. broj*",
             .NaslovKolone = "Poštanski broj",
             .Poruka = "Morate unijeti broj pošte (ZIP broj) !",
             .MaxDuzina = 5},
            {.Polje = "zip_posta",
             .ImeKontrole = "NazivEdBox",
             .Labela = "Mjesto *",
             .NaslovKolone = "Mjesto",
             .Poruka = "Morate unijeti naziv mjesta !"},
            {.Polje = "opcine_opc_id",
             .ImeKontrole = "Opcina_SifraEdBox",
             .Labela = "Općina *",
             .NaslovKolone = "Šifra općine",
             .MaxDuzina = 4},
            {.Polje = "zip_entitet",
             .ImeKontrole = "DBCheckDolmark",
             .Labela = "Dolmark",
             .NaslovKolone = "Dolmark",
             .Vrsta = vkKvacica,
             .NaUnosu = "1"},
        };
        o.Pretraga = vpPocetak;
        // rowid is named separately because zip.* does not include it. The descending order puts a
        // row with zip_entitet 1 ahead of one with 0; Oracle sorts nulls before both.
        o.UpitIzbora = "select zip.* ,zip.rowid from zip order by zip_entitet desc";
        o.TabIzTabele = true;
        return o;
    }();
    return opis;
}

TZipForm::TZipForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora)
{
    // The base constructor has already run with OpisListe(), so the box can be fetched here by its
    // field name. The button and the name display below are made from it in turn, which fixes the
    // order of these steps.
    Opcina_SifraEdBox = EdBoxPolja("opcine_opc_id");
    SpeedButton1 = NovoDugmeIzbora(Opcina_SifraEdBox, 4, "SpeedButton1", "Izbor općine iz šifarnika općina");
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    DataSourceImeOpcine = new TDataSource(this);
    DataSourceImeOpcine->SetName("DataSourceImeOpcine");
    DataSourceImeOpcine->SetDataSet(DMNomenkl->QueryImeOpcine);
    NazivOpcineEdBox = NoviPrikazNaziva(SpeedButton1, DataSourceImeOpcine, "NazivOpcineEdBox", "opc_naziv", 260);
    // The name is only displayed. Disabling the box keeps the user from typing into it, so its
    // text comes from the lookup, which ProvjeraListe relies on.
    NazivOpcineEdBox->SetEnabled(false);
    DBCheckDolmark = Komponenta<TDBCheckBox>(this, "DBCheckDolmark");
    Opcina_SifraEdBox->OnChange = [this](TObject *s) { Opcina_SifraEdBoxChange(s); };
}

TZipForm::~TZipForm()
{
    if (ZipForm == this)
        ZipForm = nullptr;
}

void TZipForm::Opcina_SifraEdBoxChange(TObject *)
{
    // The query is shared through the data module, so its result is also what ProvjeraListe and
    // ZipKodoviIzbor see afterwards.
    OsvjeziNaziv(DMNomenkl->QueryImeOpcine, Opcina_SifraEdBox->Text());
}

void TZipForm::SpeedButton1Click(TObject *)
{
    // Only the code travels back, through sifra. The other four variables exist because
    // OpcineIzbor requires them, and their values are dropped; the name on screen comes from the
    // lookup that the changed code sets off.
    VezaniIzbor("opcine_opc_id", [](String &sifra) {
        String naziv, kanton, nazivKantona;
        TDateTime datum;
        return OpcineIzbor(sifra, naziv, kanton, nazivKantona, datum);
    });
}

bool TZipForm::ProvjeraListe()
{
    // An empty name means the lookup found no municipality for the code. The field opcine_opc_id
    // has no Poruka of its own in OpisListe, so this is the message the user gets for it.
    if (prazno(NazivOpcineEdBox->Text()))
        return Odbij(Opcina_SifraEdBox, "Morate unijeti važeću opštinu !", mtWarning);
    return true;
}

TDBEdit *TZipForm::FokusPriIzmjeni() { return EdBoxPolja("zip_kod"); }

bool ZipKodoviAzuriranje() { return AzuriranjeSifarnika(ZipForm); }

bool ZipKodoviIzbor(int &ZIP_id, String &zip_kod, String &zip_posta, String &opcine_opc_id, String &opc_naziv,
                    TDateTime &sysdatum)
{
    return IzborSifarnika(ZipForm, [&](TDataSet *red) {
        ZIP_id = red->FieldByName("zip_id")->AsInteger();
        zip_kod = red->FieldByName("zip_kod")->AsString();
        zip_posta = red->FieldByName("zip_posta")->AsString();
        opcine_opc_id = red->FieldByName("opcine_opc_id")->AsString();
        // The municipality's name is not a column of the zip table, so it is taken from the lookup
        // query, which follows the code in the edit box. If that query is closed or has no row,
        // the caller gets an empty name and the pick still goes through.
        TDataSet *opcina = DMNomenkl->QueryImeOpcine;
        opc_naziv = opcina->Active() && !opcina->IsEmpty() ? opcina->FieldByName("opc_naziv")->AsString() : String();
        sysdatum = red->FieldByName("sysdatum")->AsDateTime();
    });
}
