/*
 * Describes the banks list to the shared code-list window and opens it for maintenance or for
 * picking a bank. A bank has a code and a single name, so no Croatian name is described.
 * Banke_Izbor also turns a failure during the pick into a message, a log entry and a false result.
 */
#include "codelists/banke.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "shell/ZajednickeFje.h"

TBankeForm *BankeForm = nullptr;

int TBankeForm::ModIzbora = 0;

const TOpisSifarnika &TBankeForm::OpisListe()
{
    static const TOpisSifarnika opis = [] {
        TOpisSifarnika o;
        o.Naslov = "Šifarnik banaka";
        o.Tabela = "banke";
        o.StatusPolje = "ban_status";
        o.Upit = &TDMNomenkl::QueryBanke;
        o.Brojac = &TDMNomenkl::QueryBankeBrojac;
        o.TabelaPrava = "BANKE";
        o.MinSirina = 542;
        o.MinVisina = 480;
        o.Polja = {
            {.Uloga = upSifra,
             .Polje = "ban_id",
             .ImeKontrole = "SifraEdBox",
             .Labela = "Šifra banke: *",
             .NaslovKolone = "Šifra",
             .Poruka = "Morate unijeti šifru banke !"},
            {.Uloga = upNazivBosanski,
             .Polje = "ban_naziv",
             .ImeKontrole = "NazivBosanskiEdBox",
             .Labela = "Naziv banke *",
             .NaslovKolone = "Naziv banke",
             .Poruka = "Morate unijeti naziv banke !"},
        };
        // Both counters use the same statement without a condition on ban_status, so either one
        // counts every row of the table, active or not.
        o.BrojacAktivni = "select count(*) as brojac from banke";
        o.BrojacSvi = "select count(*) as brojac from banke";
        o.IzborSamoCitanje = true;
        o.OsvjeziOdbacuje = false;
        o.NoviSlogUvijekAktivan = false;
        return o;
    }();
    return opis;
}

TBankeForm::TBankeForm(TComponent *AOwner) : TSifarnikForm(AOwner, OpisListe(), ModIzbora) {}

TBankeForm::~TBankeForm()
{
    // Only the registered window clears the pointer; destroying another instance leaves it as it
    // was.
    if (BankeForm == this)
        BankeForm = nullptr;
}

bool BankeAzuriranje() { return AzuriranjeSifarnika(BankeForm); }

bool Banke_Izbor(String &ban_id, String &ban_naziv, TDateTime &sysdatum)
{
    try {
        // The fields are copied one after another, so an exception while reading ban_naziv leaves
        // ban_id already changed. The log entry below prints the three variables as they stand at
        // that moment, which may still be the values the caller passed in.
        return IzborSifarnika(BankeForm, [&](TDataSet *red) {
            ban_id = red->FieldByName("ban_id")->AsString();
            ban_naziv = red->FieldByName("ban_naziv")->AsString();
            sysdatum = red->FieldByName("sysdatum")->AsDateTime();
        });
    } catch (const Exception &e) {
        MessageDlg(e.Message, mtWarning, {mbOK});
        ZapisiGreskuULog("banke", "Banke_Izbor()", e.Message,
                         "Sifra: " + ban_id + ", " + "Naziv banke: " + ban_naziv + ", " +
                             "Azurirano: " + DateToStr(sysdatum));
        return false;
    }
}
