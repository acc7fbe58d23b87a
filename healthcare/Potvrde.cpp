// The approvals window's controls: the navigator with the state picture above, the approval's
// fields with their picks and names, and the choice of active or deleted approvals below.
#include "healthcare/Potvrde.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "healthcare/ObrisaniSlogovi.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

namespace {

// Labels start at 8 and are 138 wide (150 - 12), so they end at 146, four short of the boxes.
constexpr int Lijevo = 150;  // where the boxes begin, right of their labels
// With the window 620 wide this leaves 8 on the right, the same margin the labels have on the
// left.
constexpr int Desno = 612;   // where the name boxes end

// Takes the top of the row's box; the text is set 3 lower so that it sits level with a box 21
// high.
void labela(TComponent *owner, TWinControl *parent, const char *tekst, int top)
{
    NovaLabela(owner, parent, tekst, 8, top + 3, Lijevo - 12);
}

// The box gets no component name here; a caller that needs one sets it, as for EImeOsig.
TEdit *naziv(TComponent *owner, TWinControl *parent, int left, int top, int width)
{
    auto *e = new TEdit(owner);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 21);
    return SamoPrikaz(e);
}

const TOpisStatusa StatusPotvrde{"potvrde", "pot_status", "pot_id", "PARSTATUS"};

}  // namespace

// The order matters: the data sources come first because gradi binds the fields to them, obrisani_
// takes the radio buttons, the restore button and the navigator that gradi makes, and povezi comes
// last because it hangs its handlers on all of these.
TIzdPotvrdeForm::TIzdPotvrdeForm(TComponent *AOwner) : TProzorSIsticanjem(AOwner)
{
    NoviProzorFiksneVelicine(this, "IzdPotvrdeForm", "Izdata odobrenja", 620, 384);
    DSPotvrde = NoviIzvor(this, "DSPotvrde", DMFinance->QueryPotvrde, false);
    DSVrstaPot = NoviIzvor(this, "DSVrstaPot", DMMedEvid->QueryVrstaPot, false);
    // Its one parameter is filled by prikaziLjekara each time the doctor's code changes.
    OCIQueryLjekari =
        NoviUpit(this, "OCIQueryLjekari",
                 {"select ZDRUSTANOVE_ZDRU_ID, ODJELJENJA_ODJ_ID", "from lijecnici ", "where ", "LIJEC_ID = :Lijecnik"},
                 {{"Lijecnik"}});
    ostali_ = {OCIQueryLjekari};
    gradi();
    isticanje_ = new TIsticanjeFokusa(this);
    obrisani_ = std::make_unique<TObrisaniSlogovi>(DMFinance->QueryPotvrde, StatusPotvrde, RBAktivni, RBObrisani,
                                                   BtnVrati, DBNavigator1);
    povezi();
}

// Defined here and not in the header, because the header only declares TObrisaniSlogovi and
// unique_ptr needs the complete type to delete it.
TIzdPotvrdeForm::~TIzdPotvrdeForm() = default;

// Rows lie 26 apart, from 8 to 268. A field and its pick button carry the same tag, and a field
// without a button has 0.
void TIzdPotvrdeForm::gradi()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSPotvrde, "DBNavigator1", "ImageStanje");
    DBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;
    TPanel *p = NoviPanel(this, this, alClient, 0);
    p->SetName("PodaciPanel");

    // A null tekst leaves the label out.
    const auto polje = [&](const char *tekst, const char *ime, const char *kolona, int top, int width, int tag) {
        if (tekst)
            labela(this, p, tekst, top);
        TDBEdit *e = NovoPolje(this, p, ime, DSPotvrde, kolona, Lijevo, top, width);
        e->Tag = tag;
        return e;
    };
    // A code with its pick button and the name box up to the right margin.
    const auto sifra = [&](const char *tekst, const char *ime, const char *kolona, int top, int width, int tag,
                           const char *hint, TSpeedButton *&dugme, TEdit *&ime2) {
        // For a width of 100 the field spans 150 to 250, the button starts at 251 and the name box
        // at 276, with 612 - 150 - 100 - 26 = 336 left for it, so it ends at 612 whatever the
        // width.
        TDBEdit *e = polje(tekst, ime, kolona, top, width, tag);
        dugme = DugmeIzbora(this, p, hint, Lijevo + width + 1, top, tag);
        ime2 = naziv(this, p, Lijevo + width + 26, top, Desno - Lijevo - width - 26);
        return e;
    };

    DBEBrPotvrde = polje("Broj potvrde *", "DBEBrPotvrde", "pot_broj", 8, 120, 1);
    SpdBtnPotvrde = DugmeIzbora(this, p, "Izbor iz već unesenih potvrda", Lijevo + 121, 8, 1, "SpdBtnPotvrde");
    NovaLabela(this, p, "Datum izdavanja potvrde", 310, 11, 150);
    DBEDatum = NoviDatum(this, p, "DBEDatum", DSPotvrde, "pot_izdavdatum", 464, 8, 2);
    SpdBtnKalendar = DugmeIzbora(this, p, "Kalendar", 549, 8, 2, "SpdBtnKalendar");

    // The combo works on two sources: it lists the kinds of DSVrstaPot by their potvrda text and
    // writes the chosen potv_id into the approval's vrstepot_potv_id.
    labela(this, p, "Vrsta odobrenja *", 34);
    DBLCBVrsta = new TDBLookupComboBox(this);
    DBLCBVrsta->SetName("DBLCBVrsta");
    DBLCBVrsta->SetParent(p);
    DBLCBVrsta->SetBounds(Lijevo, 34, 330, 21);
    DBLCBVrsta->SetDataSource(DSPotvrde);
    DBLCBVrsta->SetDataField("vrstepot_potv_id");
    DBLCBVrsta->SetListSource(DSVrstaPot);
    DBLCBVrsta->SetKeyField("potv_id");
    DBLCBVrsta->SetListField("potvrda");
    DBCBOdobren = NovaKvacica(this, p, DSPotvrde, "DBCBOdobren", "Odobren", "ATRIBUT3", "DA", "NE", 500, 36, 100,
                              TKvacica::ZaUnos);

    DBEOsigid = sifra("JMBG *", "DBEOsigid", "osiguranici_osig_id", 60, 100, 3, "Izbor iz registra osiguranih lica",
                      SpdBtnOsig, EImeOsig);
    EImeOsig->SetName("EImeOsig");
    EImeOsig->SetHint("Dvostruki klik: prijava ili promjena osiguranika");
    EImeOsig->SetShowHint(true);
    DBEBolest = sifra("Dijagnoza", "DBEBolest", "bolesti_bol_id", 86, 60, 4, "Izbor iz šifarnika bolesti", SpdBtnBolest,
                      ENazivBolesti);
    DBELijTim = sifra("Ljekarska komisija *", "DBELijTim", "lijtim_ltim_id", 112, 80, 5,
                      "Izbor iz registra ljekarskih komisija", SpdBtnLijTim, ENazivLijTim);
    DBELjekar =
        sifra("Ljekar", "DBELjekar", "ATRIBUT1", 138, 80, 6, "Izbor iz registra ljekara", SpdBtnLjekar, EImeLjekara);
    // The common layout made this box 356 wide; cut to 180 it ends at 436, which frees the rest of
    // the row for the institution and the department.
    EImeLjekara->SetWidth(180);
    NovaLabela(this, p, "Ust.", 442, 141, 24);
    EUstLjekara = naziv(this, p, 468, 138, 64);
    NovaLabela(this, p, "Odj.", 538, 141, 24);
    EOdjLjekara = naziv(this, p, 564, 138, Desno - 564);
    DBEBrUputnice = polje("Broj uputnice / potvrde", "DBEBrUputnice", "ATRIBUT2", 164, 200, 0);
    DBEUstanova = sifra("Ustanova", "DBEUstanova", "ZDRUSTANOVE_ZDRU_ID", 190, 70, 7,
                        "Izbor iz registra zdravstvenih ustanova", SpdBtnUstanova, ENazivUstanove);
    DBEDrzava = sifra("Država", "DBEDrzava", "drzave_drz_id", 216, 40, 8, "Izbor iz šifarnika država", SpdBtnDrzava,
                      ENazivDrzave);
    DBEPomagalo = sifra("Pomagalo", "DBEPomagalo", "ORTPOMAGALA_POM_ID", 242, 80, 9,
                        "Izbor iz šifarnika ortopedskih pomagala", SpdBtnPomagalo, ENazivPomagala);
    DBEPomagalo->SetMaxLength(9);
    DBENapomena = polje("Napomena", "DBENapomena", "ATRIBUT4", 268, Desno - Lijevo, 0);
    DBENapomena->SetMaxLength(150);

    // Checked before the constructor hands both buttons to obrisani_, so the window starts with
    // the active approvals.
    RBAktivni = NoviRadio(this, p, "RBAktivni", "Aktivni", Lijevo, 304);
    RBAktivni->SetChecked(true);
    RBObrisani = NoviRadio(this, p, "RBObrisani", "Obrisani", Lijevo + 90, 304);
    BtnVrati = NovoDugmeNa(this, p, "BtnVrati", "Vrati obrisani slog", "Vrati izabrani obrisani slog u aktivne",
                           Lijevo + 190, 300, 140);
}
