/*
 * Defines the code list of health institution types and opens it to maintain or to pick from. The
 * window itself is wholly driven by the description from OpisListe. Its pick also writes a log
 * entry and turns an Exception into a warning and a false result, where the pick of "Valute", for
 * one, lets it travel to the caller.
 */
#include "codelists/VrstUstanove.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/core/text.h"
#include "shell/ZajednickeFje.h"

TVrstUstanForm *VrstUstanForm = nullptr;

int TVrstUstanForm::ModIzbora = 0;

const TOpisSifarnika &TVrstUstanForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Vrsta zdravstvene ustanove";
        o.Tabela = "vrstaust";
        o.StatusPolje = "vust_status";
        o.Upit = &TDMNomenkl::QueryVrstaUst;
        o.Brojac = &TDMNomenkl::QueryVrstaUstBrojac;
        o.TabelaPrava = "VRSTAUST";
        o.MinSirina = 590;
        o.MinVisina = 380;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "vust_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru !",
             .MaxDuzina = 2},
            {.Uloga = upNazivBosanski,
             .Polje = "vust_naziv_b",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv (bosanski) *",
             .NaslovKolone = "Naziv(bosanski)",
             .Poruka = "Morate unijeti opis za vrstu ustanove (bosanski) !"},
            {.Uloga = upNazivHrvatski,
             .Polje = "vust_naziv_h",
             .ImeKontrole = "NAzivHrvatskiEdBox",
             .Labela = "Naziv (hrvatski) *",
             .NaslovKolone = "Naziv(hrvatski)",
             .Poruka = "Morate unijeti opis za vrstu ustanove (hrvatski) !"},
        };
        return o;
    }();
    return opis;
}

TVrstUstanForm::TVrstUstanForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TVrstUstanForm::~TVrstUstanForm()
{
    if (VrstUstanForm == this)
        VrstUstanForm = nullptr;
}

bool VrstaUstanoveAzuriranje() { return AzuriranjeSifarnika(VrstUstanForm); }

bool VrstaUstanoveIzbor(int &vust_id, String &vust_naziv_b, String &vust_naziv_h, TDateTime &sysdatum)
{
    // Captures by reference, so the text is made from the values at the moment of each call: after
    // the pick on the normal path, or whatever had been filled in by the time of an error.
    auto podaci = [&] {
        return "Sifra: " + IntToStr(vust_id) + ", " + "Bosanski naziv: " + vust_naziv_b + ", " +
               "Hrvatski naziv: " + vust_naziv_h + ", " + "Azurirano: " + DateToStr(sysdatum);
    };
    try {
        const bool izabran = IzborSifarnika(VrstUstanForm, [&](TDataSet *red) {
            vust_id = red->FieldByName("vust_id")->AsInteger();
            vust_naziv_b = red->FieldByName("vust_naziv_b")->AsString();
            vust_naziv_h = red->FieldByName("vust_naziv_h")->AsString();
            sysdatum = red->FieldByName("sysdatum")->AsDateTime();
        });
        // Logged whatever izabran is; if the pick wrote nothing, the entry shows the values the
        // caller passed in.
        ZapisiPodatkeULog("VrstUstanove", "VrstaUstanoveIzbor", podaci());
        return izabran;
    } catch (const Exception &e) {
        // The message comes first, so the error is logged only after the user has closed it.
        MessageDlg(e.Message, mtWarning, {mbOK});
        ZapisiGreskuULog("VrstUstanove", "VrstaUstanoveIzbor", e.Message, podaci());
        // The caller gets false both for an error and for a pick that returned false. Variables
        // set before the error are not put back.
        return false;
    }
}
