/*
 * Extends the foreign-currency invoice window for detached workers and, derived from that, for
 * children treated abroad. Each description is a copy of the one before it with a few settings
 * replaced. The main addition is the save: for a header being edited, changed currency, rate or
 * client is first written to the document's items by update statements, then the header is posted,
 * all within one transaction. The comparisons rely on the fields' old values, so they have to be
 * made before the post.
 */
#include "finance/DokumentDevDetas.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/InoUputniceDetas.h"
#include "finance/PoljaStavki.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/JednaTransakcija.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

#include <functional>

namespace {

// Compares the value the record was loaded with to the present one, so it tells a change only
// until the header is posted.
bool promijenjeno(TField *polje) { return !(polje->OldValue() == polje->AsVariant()); }

// Runs the statement on the saved items of the document, its values bound by `vezi`.
void izvrsiNaStavkama(double dokument, std::initializer_list<const char *> sql,
                      const std::function<void(TOCIQuery &)> &vezi)
{
    TOCIQuery upit(nullptr);
    upit.SetDatabaseName(BazaZozizoviv);
    // The same manager on which SnimiDokument opens its transaction, so the update is confirmed or
    // dropped together with the header.
    upit.SetTransactionManager(DataModule1->TMZozizoviv);
    for (const char *red : sql)
        upit.SQL().Add(red);
    // The condition is added here for every statement, which keeps an update to the items of one
    // document. The lines passed in must therefore end before any where clause.
    upit.SQL().Add("where dokumenti_dok_id = :dok");
    upit.ParamByName("dok")->SetAsFloat(dokument);
    // The values are bound after the text is complete, since the parameters are found by their
    // names in it.
    vezi(upit);
    upit.ExecSQL();
}

// The items take the document's currency and rate, their KM amount to the cent.
void prepisiKurs(double dokument, TField *valuta, TField *kurs)
{
    izvrsiNaStavkama(dokument,
                     {"update inouputnice set valute_val_id = :valuta, upu_kurs = :kurs,",
                      "upu_placazavod = round(upu_iznosdev * :kursKM, 2)"},
                     [&](TOCIQuery &upit) {
                         upit.ParamByName("valuta")->SetAsInteger(valuta->AsInteger());
                         upit.ParamByName("kurs")->SetAsFloat(kurs->AsFloat());
                         // The rate is bound twice: :kurs is stored with the item, while :kursKM
                         // multiplies the amount. An item of 10.55 at 1.95583 gives 20.63.
                         upit.ParamByName("kursKM")->SetAsFloat(kurs->AsFloat());
                     });
}

// Leaves the amounts alone, as they do not depend on the client.
void prepisiKomitenta(double dokument, const String &komitent)
{
    izvrsiNaStavkama(dokument, {"update inouputnice set komitenti_kom_id = :komitent"},
                     [&](TOCIQuery &upit) { upit.ParamByName("komitent")->SetAsString(komitent); });
}

}  // namespace

const TOpisZaglavlja &FaktureDetasiranih()
{
    static const TOpisZaglavlja opis = [] {
        // A copy by value, so the changes below do not touch the foreign institutions'
        // description. What is not set here, such as the total's query and the messages, stays as
        // it is there.
        TOpisZaglavlja o = FaktureInoUstanove();
        o.Ime = "DokumentDev_DetasForm";
        o.Naslov = "Faktura za detaširane radnike";
        o.Vrsta = "BH";
        o.ProzorStavki = "TInoUputnice_DetasForm";
        o.NaslovStranke = "Šifra ino-komitenta";
        o.Kolone = {{"upu_vrsta", "", 20},
                    {"upu_pocdatum", "Datum", 70},
                    {"upu_potbroj", "Broj uputnice", 90},
                    {"osiguranici_osig_id", "JMBG", 100},
                    {"bolesti_bol_id", "Dijagnoza", 60},
                    {"zdrusluge_usl_id", "Usluga", 60},
                    {"upu_kol", "Količina", 60},
                    {"upu_participacija", "Iznos po jed.(dev)", 90},
                    {"upu_iznosdev", "Iznos (dev)", 90},
                    {"upu_kurs", "Kurs stavke", 80},
                    {"upu_placazavod", "Iznos (KM)", 90},
                    {"upu_status", "0-priz,1-ospr,2-plać", 110}};
        return o;
    }();
    return opis;
}

const TOpisZaglavlja &FaktureLijecenjaDjece()
{
    static const TOpisZaglavlja opis = [] {
        // Starts from the detached workers' description, so the children's window also takes over
        // their column list and the caption of the client.
        TOpisZaglavlja o = FaktureDetasiranih();
        o.Ime = "dokumentDev_DjecaForm";
        o.Naslov = "Troškovi liječenja djece u inozemstvu";
        o.Vrsta = "BI";
        o.ProzorStavki = "TInoUputnice_DjecaForm";
        return o;
    }();
    return opis;
}

TDokumentDev_DetasForm::TDokumentDev_DetasForm(TComponent *AOwner)
    : TDokumentDev_DetasForm(AOwner, FaktureDetasiranih())
{
}

// The three rates in a line of their own under the account.
TDokumentDev_DetasForm::TDokumentDev_DetasForm(TComponent *AOwner, const TOpisZaglavlja &opis)
    : TDokumentDevForm(AOwner, opis)
{
    // The panel grows before the new row of boxes is placed at height 110, below the rows it
    // already has.
    StrankaPanel->SetHeight(StrankaPanel->Height() + 26);
    const auto kurs = [this](const char *labela, const char *ime, const char *kolona, int left) {
        TDBEdit *e = NovoPolje(this, StrankaPanel, ime, DSFaktZaglavlje, kolona, left, 110, 80);
        e->SetTabStop(false);
        // The label ends 2 pixels before its box: for a box at 150 it runs from 68 to 148.
        NovaLabela(this, StrankaPanel, labela, left - 82, 113, 80)->SetFocusControl(e);
        return e;
    };
    // These three rates are stored with the header in atribut1 to atribut3; the KM amounts are
    // worked out from dok_kurs and not from them.
    DBEKursUnosa = kurs("Kurs unosa", "DBEKursUnosa", "atribut1", 150);
    DBEKursValute = kurs("Kurs valute", "DBEKursValute", "atribut2", 320);
    DBEKursPlacanja = kurs("Kurs plaćanja", "DBEKursPlacanja", "atribut3", 497);
    // the rate and the total say what they count in; the currency's name makes room for the rate's
    EditValuta->SetWidth(100);
    TLabel *kursValute = LabelaZa(this, DBEKurs);
    kursValute->SetCaption("Kurs(1 str.val = ? KM)");
    // The name box now ends at 217 + 100 = 317, so the label, from 320 to 428, fits before the
    // rate box at 430.
    kursValute->SetBounds(320, kursValute->Top(), 108, kursValute->Height());
    TLabel *ukupno = LabelaZa(this, DBEdit6);
    ukupno->SetCaption("Stavke ukupno (devizno)");
    ukupno->SetWidth(DBEdit6->Left() - ukupno->Left() - 4);
}

// The items as they are stored now, before the window that adds to them.
void TDokumentDev_DetasForm::OtvoriStavke(const char *prozor)
{
    TOCIQuery *stavke = Stavke();
    // Items that are not open are left closed.
    if (stavke->Active())
        stavke->Refresh();
    TDokumentDevForm::OtvoriStavke(prozor);
}

TInoUputniceForm *TDokumentDev_DetasForm::NoviProzorStavki()
{
    TInoUputnice_DetasForm *stavke = nullptr;
    Localisation->CreateLocalisedForm(stavke);
    return stavke;
}

void TDokumentDev_DetasForm::SnimiDokument()
{
    TDataSet *z = Zaglavlje();
    // Only a header already saved and now being edited goes through the rewriting of items; any
    // other state takes the ordinary save.
    if (z->State() != dsEdit) {
        TDokumentDevForm::SnimiDokument();
        return;
    }
    TField *valuta = z->FieldByName("valute_val_id"), *kurs = z->FieldByName("dok_kurs");
    TField *komitent = z->FieldByName("komitenti_kom_id");
    const double dokument = z->FieldByName("dok_id")->AsFloat();
    // Opened before the first update. An exception from an update or from Post leaves the method
    // before Potvrdi, so the transaction is not confirmed.
    TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
    // A change of either one rewrites both, because the items must carry a currency and a rate
    // that belong together.
    if (promijenjeno(valuta) || promijenjeno(kurs))
        prepisiKurs(dokument, valuta, kurs);
    // An empty name box means that the client is blank or not known, and such a code is not passed
    // on to the items.
    if (promijenjeno(komitent) && !Edit2->Text().IsEmpty())
        prepisiKomitenta(dokument, komitent->AsString());
    // Posted after the comparisons above, which need the old values.
    z->Post();
    transakcija.Potvrdi();
}

TdokumentDev_DjecaForm::TdokumentDev_DjecaForm(TComponent *AOwner)
    : TDokumentDev_DetasForm(AOwner, FaktureLijecenjaDjece())
{
}

TInoUputniceForm *TdokumentDev_DjecaForm::NoviProzorStavki()
{
    TInoUputnice_DjecaForm *stavke = nullptr;
    Localisation->CreateLocalisedForm(stavke);
    return stavke;
}
