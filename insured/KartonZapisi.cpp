/*
 * Runs a tab of a person's records: builds its controls, opens the records by the person's number,
 * switches between browsing and entry, and saves a record in one transaction. The data source's
 * state change drives StanjePromijenjeno, which sets the buttons, the editable fields and the
 * focus. A derived tab calls provjeriRazdoblje and then zapisi to accept a record, and
 * ucitajPonovo to read the records back. They share upit_, izvor_ and navigator_, and the tab must
 * also set broj_ and operater_ before the first entry.
 */
#include "insured/KartonZapisi.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciShowException.h"
#include "insured/GradnjaPolja.h"
#include "insured/IzgledKartona.h"
#include "insured/KartonListe.h"
#include "insured/SnimakSloga.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/JednaTransakcija.h"
#include "shell/ProvjerePolja.h"

#include <optional>

TZapisiKartona::TZapisiKartona(TKartonForm &karton, TTabSheet *stranica, TOCIQuery *upit, const char *parametar,
                               TOCITransactionManager *tm, const char *imeIzvora, int visinaPolja)
    : TDioKartona(karton), upit_(upit), parametar_(parametar), tm_(tm)
{
    izvor_ = NoviIzvor(&karton, imeIzvora, upit, false);
    // The handler uses navigator_, and on entry operater_ and broj_, all of them null until the
    // tab builds its controls, so the data set must not change state before that.
    izvor_->OnStateChange = [this](TObject *) { StanjePromijenjeno(); };
    polja_ = NoviPanel(&karton, stranica, alTop, visinaPolja);
}

// ---- controls -------------------------------------------------------------------------------------

TDBEdit *TZapisiKartona::polje(const char *natpis, const char *ime, const char *kolona, int left, int top, int width)
{
    return PoljeSaNatpisom(&karton_, polja_, natpis, 8, ime, izvor_, kolona, left, top, width);
}

TDBDateEdit *TZapisiKartona::datum(const char *natpis, const char *ime, const char *kolona, int left, int top, int tag,
                                   TSpeedButton *&kalendar, const char *imeKalendara)
{
    TDBDateEdit *edit = polja::datum(&karton_, polja_, ime, izvor_, kolona, left, top, tag);
    polja::natpis(&karton_, polja_, natpis, 8, top, left - 12, edit);
    // The button is placed by the width the finished edit reports, so the edit has to be created
    // first.
    kalendar = DugmeIzbora(&karton_, polja_, "", left + edit->Width() + 2, top, tag);
    kalendar->SetName(imeKalendara);
    kalendar->SetShowHint(false);
    return edit;
}

TFSDBNavigator *TZapisiKartona::navigator(const char *ime, int tag, bool brisanje,
                                          std::initializer_list<const char *> natpisi, int left, int top, int width)
{
    // Set before PocetniGumbi is called below, which reads it to decide on the delete button.
    brisanje_ = brisanje;
    navigator_ = NavigatorKartona(&karton_, polja_, ime, izvor_, PocetniGumbi(), left, top, width, natpisi);
    navigator_->Tag = tag;
    return navigator_;
}

TDBGrid *TZapisiKartona::lista(TWinControl *parent, const char *ime, const std::vector<TKolonaKartona> &kolone,
                               const char *pocetak, const char *kraj)
{
    return ListaPoPeriodu(&karton_, parent, ime, izvor_, kolone, pocetak, kraj);
}

TButtonSet TZapisiKartona::PocetniGumbi() const
{
    TButtonSet gumbi{nbInsert, nbEdit, nbPost, nbCancel};
    if (brisanje_)
        gumbi.Include(nbDelete);
    return gumbi;
}

TButtonSet TZapisiKartona::Gumbi(bool uUnosu) const
{
    if (uUnosu)
        return {nbPost, nbCancel};
    TButtonSet gumbi{nbInsert, nbEdit, nbRefresh};
    if (brisanje_)
        gumbi.Include(nbDelete);
    return gumbi;
}

// ---- browsing and entering ----------------------------------------------------------------------

void TZapisiKartona::StanjePromijenjeno()
{
    const bool unos = uUnosu(upit_);
    navigator_->SetVisibleButtons(Gumbi(unos));
    if (unos) {
        OmoguciUredjivanje(&karton_, izvor_);
        // Must follow OmoguciUredjivanje, which opens the fields for typing and would otherwise
        // undo this.
        operater_->SetReadOnly(true);
        fokusiraj(broj_);
    } else {
        OnemoguciUredjivanje(&karton_, izvor_);
        navigator_->SetEnabled(SmijeUnos());
    }
    karton_.PonoviIsticanje();
}

std::vector<TDataSet *> TZapisiKartona::Upiti() const { return {upit_}; }

void TZapisiKartona::otvori(const String &JMBG)
{
    upit_->DisableControls();
    try {
        // The query is closed first so that the new number takes effect when it opens again.
        upit_->Close();
        upit_->ParamByName(parametar_)->SetAsString(JMBG);
        upit_->Open();
    } catch (...) {
        // DisableControls has to be matched on the failing path too, or the bound controls would
        // stay frozen.
        upit_->EnableControls();
        throw;
    }
    upit_->EnableControls();
}

void TZapisiKartona::ucitajPonovo(const char *procedura)
{
    try {
        otvori(jmbg());
    } catch (const Exception &e) {
        karton_.ZapisiGresku(procedura, e.Message, "3");
        throw;
    }
    OnemoguciUredjivanje(&karton_, izvor_);
    navigator_->SetEnabled(SmijeUnos());
}

// The post and what goes with it commit together. A failure rolls both back, and the record,
// shown as saved once posted, is put back into entry with the clerk's values.
bool TZapisiKartona::zapisi(const char *procedura, const char *porukaDuplikata, const char *porukaNeuspjeha,
                            const std::function<void()> &uzZapis)
{
    // Declared outside the try so that the handler can reach it; it stays empty if taking the
    // snapshot itself fails, and then there is nothing to put back.
    std::optional<TSnimakSloga> snimak;
    try {
        snimak.emplace(upit_);
        // Being local to the try block, the transaction is destroyed before the handler runs, so
        // the rollback comes before the record is put back into entry.
        TJednaTransakcija transakcija(tm_);
        upit_->Post();
        if (uzZapis)
            uzZapis();
        transakcija.Potvrdi();
        return true;
    } catch (const Exception &e) {
        try {
            if (snimak)
                snimak->Vrati();
        } catch (const Exception &vracanje) {
            // A failure to restore is only logged, so the clerk is still told of the first error,
            // the one that stopped the save.
            karton_.ZapisiGresku(procedura, vracanje.Message, "vraćanje unosa");
        }
        // ORA-00001 is Oracle's unique constraint violation. It is tested before the general
        // server error, so a duplicate gets the tab's own message and is not logged.
        if (OracleGreska(e, "ORA-00001")) {
            MessageDlg(porukaDuplikata, mtError, {mbOK});
            return false;
        }
        karton_.ZapisiGresku(procedura, e.Message, "2");
        if (dynamic_cast<const EOCINativeError *>(&e))
            ShowOCIException(e);
        else if (porukaNeuspjeha && !dynamic_cast<const EAbort *>(&e))
            MessageDlg(porukaNeuspjeha, mtError, {mbOK});
        return false;
    }
}

bool TZapisiKartona::provjeriRazdoblje(const char *porukaBroja, TDBDateEdit *od, const char *porukaOd,
                                       TDBDateEdit *doDatuma, const char *porukaDo)
{
    TField *pocetak = od->GetField(), *kraj = doDatuma->GetField();
    if (prazno(broj_->Field()->AsString()))
        return Odbij(broj_, porukaBroja);
    // The null test comes first, so an empty start is refused without its date being read. A start
    // of today passes at any hour, because 45000.9 and 45000.2 both count as day 45000; tomorrow
    // is refused.
    if (pocetak->IsNull() || dan(pocetak->AsDateTime()) > dan(Date()))
        return Odbij(od, porukaOd);
    // The start is known to be given here. An empty end passes, and so does an end on the same day
    // as the start.
    if (!kraj->IsNull() && dan(kraj->AsDateTime()) < dan(pocetak->AsDateTime()))
        return Odbij(doDatuma, porukaDo);
    return true;
}

void TZapisiKartona::fokusiraj(TWinControl *polje)
{
    if (polje->CanFocus())
        polje->SetFocus();
}
