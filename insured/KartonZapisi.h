#pragma once
// The tabs on which the clerk keeps records of the person shown (his health insurance cards, his
// certificates, his chosen doctor): the records' fields over a data set of a card's data module,
// the list of the records in the colours of their validity, and a navigator whose insert, accept
// and cancel are the tab's own. Shared here:
//  - opening the person's records at every entry of the tab;
//  - the switch between browsing (read-only fields, the navigator as the tab allows) and
//    entering a record (editable fields but the operator's, the record's number focused);
//  - the accept: the record posted together with what the tab writes with it, in one
//    transaction; a record the server refuses stays in entry, to be corrected, and the clerk is
//    told why.
// Each tab says what its navigator's buttons are and when it may be used, checks its record
// and writes its fields before the accept.

#include "insured/Karton.h"

#include <functional>
#include <initializer_list>
#include <vector>

class TDBGrid;
class TDBLookupComboBox;
class TOCITransactionManager;

// The Tags that pair a date or a code with its button (F9 in the field presses it); apart from
// those of the person's tab.
enum TTagZapisa {
    tagIzdavanje = 41,
    tagPrestanak,
    tagPocetakPotvrde,
    tagKrajPotvrde,
    tagVaziOd,
    tagVaziDo,
    tagLijecnik
};

class TZapisiKartona : public TDioKartona {
public:
    // The records' state changed: entering a record makes the fields editable but the
    // operator's and focuses the number; otherwise they are read-only and the navigator may be
    // used as the tab allows. The navigator shows the buttons of the state.
    void StanjePromijenjeno();

    TDataSource *Izvor() const { return izvor_; }
    TFSDBNavigator *Navigator() const { return navigator_; }
    std::vector<TDataSet *> Upiti() const override;

protected:
    // `upit` holds the person's records, bound by its parameter `parametar` to his number, and
    // is written through `tm`. The tab's fields go on a panel at the top of the page.
    TZapisiKartona(TKartonForm &karton, TTabSheet *stranica, TOCIQuery *upit, const char *parametar,
                   TOCITransactionManager *tm, const char *imeIzvora, int visinaPolja);

    // --- the tab's controls ---
    TDBEdit *polje(const char *natpis, const char *ime, const char *kolona, int left, int top, int width);
    // A date with its calendar button on the right.
    TDBDateEdit *datum(const char *natpis, const char *ime, const char *kolona, int left, int top, int tag,
                       TSpeedButton *&kalendar, const char *imeKalendara);
    // The records' navigator: the buttons it shows at the start (the delete button only with
    // the right to delete), its ten captions; Shift, Ctrl or Alt (Tag 1, 2, 3) with the F-keys
    // work it.
    TFSDBNavigator *navigator(const char *ime, int tag, bool brisanje, std::initializer_list<const char *> natpisi,
                              int left, int top, int width);
    TDBGrid *lista(TWinControl *parent, const char *ime, const std::vector<TKolonaKartona> &kolone, const char *pocetak,
                   const char *kraj);

    // --- what differs from tab to tab ---
    // The navigator may be used (after an accept, a cancel, and while browsing).
    virtual bool SmijeUnos() const = 0;
    // The buttons the navigator shows while a record is entered or not: post and cancel while
    // entering, otherwise insert, delete (with the right), edit and refresh.
    virtual TButtonSet Gumbi(bool uUnosu) const;
    // Those it shows at the start: insert, edit, post, cancel, and delete with the right.
    TButtonSet PocetniGumbi() const;

    // --- behaviour ---
    // The person's records again, the controls held still meanwhile.
    void otvori(const String &JMBG);
    // The records read again after a change, read-only, the navigator as the tab allows. A
    // failure is logged under `procedura` and goes on.
    void ucitajPonovo(const char *procedura);
    // The record being entered, with `uzZapis` run after its post in the same transaction,
    // committed; true when saved. A record the server refuses for a number that exists tells
    // `porukaDuplikata`; one refused otherwise shows the server's error; any other failure is
    // logged under `procedura` and tells `porukaNeuspjeha` when there is one. A refusal leaves
    // the record in entry as the clerk left it, nothing of it written.
    bool zapisi(const char *procedura, const char *porukaDuplikata, const char *porukaNeuspjeha,
                const std::function<void()> &uzZapis = {});
    // The record's checks in their order: its number typed, its start given and not after
    // today, its end (when given) not before its start. The first that fails is refused with
    // its message.
    bool provjeriRazdoblje(const char *porukaBroja, TDBDateEdit *od, const char *porukaOd, TDBDateEdit *doDatuma,
                           const char *porukaDo);
    void fokusiraj(TWinControl *polje);
    // Dates of the day something is done are compared by their day alone.
    static int dan(TDateTime datum) { return int(datum.Value); }
    // The person's number the records belong to.
    String jmbg() const { return karton_.JMBGOsobe(); }

    TOCIQuery *upit_;
    const char *parametar_;
    TOCITransactionManager *tm_;
    TDataSource *izvor_;
    TPanel *polja_;
    TFSDBNavigator *navigator_ = nullptr;
    TDBEdit *broj_ = nullptr;      // the record's number
    TDBEdit *operater_ = nullptr;  // who entered it; never typed
    bool brisanje_ = false;
};
