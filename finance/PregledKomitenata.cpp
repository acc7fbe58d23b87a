/*
 * Fills the shared pick window with the active clients and copies the accepted one into the
 * caller's strings. The list and its counter are two queries that outlive the window, so each
 * creation of the form closes them, drops their filter and opens them again. While the pick is
 * open the screen's OnActiveControlChange handler is set aside: FormCreate saves and clears it,
 * FormClose puts it back, and the two must stay paired.
 */
#include "finance/PregledKomitenata.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/ui/std_controls.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

TPregKomForm *PregKomForm = nullptr;

namespace {

// The dialog's list and counter, made once on the program's connection.
TOCIQuery *pregledKomitenata()
{
    // The static makes one query serve each opening of the dialog. The outer join keeps a client
    // whose country code has no match in drzave, with an empty drz_naziv.
    static TOCIQuery *upit =
        NoviUpit(Application, "QueryPregKomit",
                 {"select kom.kom_id, kom.kom_opis, kom.kom_adresa, kom.kom_grad,",
                  "       kom.drzave_drz_id, drz.drz_naziv", "from komitenti kom, drzave drz",
                  "where kom_status = 1 and", "      drz.drz_id (+)= kom.drzave_drz_id", "order by kom.kom_id"});
    return upit;
}

TOCIQuery *brojKomitenata()
{
    // Repeats the kom_status = 1 condition of the list; change both together or the number shown
    // will not fit the rows.
    static TOCIQuery *upit = NoviUpit(Application, "PregKomitBrojSlogova",
                                      {"select count(1) as brojslogova", "from komitenti kom", "where kom_status = 1"});
    return upit;
}

}  // namespace

TPregKomForm::TPregKomForm(TComponent *AOwner) : TPregledZaIzborForm(AOwner, OpisPregleda()) {}

const TOpisPregleda &TPregKomForm::OpisPregleda()
{
    static const TOpisPregleda opis{
        .Prozor =
            {
                .Ime = "PregKomForm",
                .Naslov = "Pregled komitenata",
                .Kolone = {{"KOM_ID", "Šifra komitenta", 100},
                           {"KOM_OPIS", "Naziv komitenta", 220},
                           {"KOM_ADRESA", "Adresa", 160},
                           {"KOM_GRAD", "Grad", 100},
                           {"DRZAVE_DRZ_ID", "Šifra države", 80}},
                .Sirina = 700,
                .Visina = 400,
                .MinSirina = 646,
                .MinVisina = 378,
                .Okvir = bsDialog,
            },
        .Lista = pregledKomitenata,
        .Brojac = brojKomitenata,
        .NaslovBrojaca = "Broj slogova: ",
        .NaslovKvacice = "",
        .HintKvacice = "",
        .FokusNaPoljeIzvorDokJeAktivan = false,
    };
    return opis;
}

void TPregKomForm::FormCreate(TObject *Sender)
{
    TPregledZaIzborForm::FormCreate(Sender);
    // Saved before the next line clears it; the other way round a null would be saved and later
    // put back.
    isticanjeIspod_ = Screen->OnActiveControlChange;
    Screen->OnActiveControlChange = nullptr;
    // Without a connection the window is still created, but neither query is run here.
    if (DataModule1 && DataModule1->DBZozizoviv->GetConnected())
        pregled::uListuIBrojac(OpisPregleda(), [](TOCIQuery *upit) {
            // Open on a query that is already open would not read the rows again, hence the Close
            // first.
            upit->Close();
            upit->SetFiltered(false);
            upit->Open();
        });
}

void TPregKomForm::FormShow(TObject *Sender)
{
    TPregledZaIzborForm::FormShow(Sender);
    // SetFocus raises an exception on a control that cannot take the focus, such as a hidden or
    // disabled one.
    if (cmboPolje->CanFocus())
        cmboPolje->SetFocus();
}

void TPregKomForm::FormClose(TObject *Sender, TCloseAction &Action)
{
    TPregledZaIzborForm::FormClose(Sender, Action);
    Screen->OnActiveControlChange = isticanjeIspod_;
}

bool KomitentIzbor(String &kom_id, String &kom_opis, String &kom_adresa, String &kom_grad, String &drzave_drz_id)
{
    return pregled::izaberi<TPregKomForm>(
        PregKomForm, [](TPregKomForm *) {}, "KOM_ID", String(),
        [&](TDataSet *red) {
            // The arguments are written in this callback and nowhere else in the function.
            kom_id = red->FieldByName("kom_id")->AsString();
            kom_opis = red->FieldByName("kom_opis")->AsString();
            kom_adresa = red->FieldByName("kom_adresa")->AsString();
            kom_grad = red->FieldByName("kom_grad")->AsString();
            drzave_drz_id = red->FieldByName("drzave_drz_id")->AsString();
            return true;
        });
}
