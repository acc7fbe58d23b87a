#pragma once
// The filter browses: the list windows whose caption begins "Pregled". Each shows one query in
// a read-only grid with a navigator and the record counter, and narrows its rows by the field
// filter bar: a chosen column and a typed value (a text column from its start, a date column by
// the whole day, any other column by equality), or a period of a date column ("Datum od - do").
// Every change of the filter reopens the query under the new filter, which the data-access layer
// evaluates on the rows it fetches. A window opened from the menu offers "Izlaz"; its pick
// operation hides it and offers "Prihvati" and "Poništi".
//
// A browse is a description: its query, columns, how it compares text, when it reads its rows,
// the toggle's Tag, what the filter bar does, and the window's size, closing and double click.
// A browse with behaviour of its own (a search with "Traži", a query bound to a caller's value)
// is a small subclass that uses the hooks below.

#include "shell/FilterPoPolju.h"
#include "shell/IzborForm.h"
#include "shell/UvjetFiltera.h"

#include <memory>

class TLabel;
class TOCIQuery;

// When the window reads its rows itself, binding the operator's language to :PARJEZIK where
// its query has one; a pick operation may read them in any case.
enum class TCitanjeRedova {
    Nikad,
    PriKreiranju,
    PriKreiranjuIAktiviranju,  // fetched anew under the filter in force
};

// What the clerk changed on the filter bar.
enum class TPromjenaFiltera { Polje, Vrijednost, Prekidac };

struct TOpisPregledaSFilterom {
    // Name, caption, the grid's columns (none: every column of the query, titled by its name),
    // sizes, "Izlaz", closing and double click.
    TOpisIzbora Prozor;
    // The query the grid shows: the window's own, made with the window as its owner, or a data
    // module's.
    TOCIQuery *(*Upit)(TComponent *forma);
    const char *ImeIzvora;
    // False: the grid shows nothing until the window enables its data source.
    bool IzvorUkljucen = true;
    TCitanjeRedova Citanje = TCitanjeRedova::Nikad;
    TPoredjenjeTeksta Tekst = TPoredjenjeTeksta::BezVelicineSlova;
    // 999 lets the main window's F2 press the toggle.
    int TagFiltera = 999;
    // The bar's value, toggle and period narrow the rows as they change; false: only the
    // window's own "Traži" does, and the bar says by what.
    bool FiltrirajOdmah = true;
    // "Datum od - do" is offered beside a date field.
    bool PeriodDatuma = true;
    // A chosen field's value is typed as any other, a date's too, at any length.
    bool SlobodnaVrijednost = false;
    // The hints of the value box and of the toggle; an empty one shows none.
    const char *HintVrijednosti = "Vrijednost koju tražite";
    const char *HintFiltera = "Pregled po određenom polju";
};

class TPregledSFilteromForm : public TIzborForm {
public:
    TPregledSFilteromForm(TComponent *AOwner, const TOpisPregledaSFilterom &opis);

    TOCIQuery *Upit;
    TDataSource *Izvor;
    TPanel *FilterPanel;
    TBitBtn *BtnDatOdDo;  // "Datum od - do"
    TLabel *lblBrojSlogova;
    TLabel *stBrojslogova;

    const TOpisPregledaSFilterom &Opis() const { return opis_; }
    TFilterPoPolju &Filter() { return *filter_; }
    // No row while the data source is disabled: the grid shows none.
    TDataSet *Izabrano() const override;

    // Closes the query, binds the operator's language and then `vezi`'s values, and opens it,
    // when the session is connected; an error propagates.
    void ProcitajRedove(const std::function<void(TOCIQuery *upit)> &vezi = {});

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender) override;
    void FormActivate(TObject *Sender) override;
    void FormClose(TObject *Sender, TCloseAction &Action) override;
    void cmboPoljeChange(TObject *Sender);
    void editVrijednostChange(TObject *Sender);
    void spbtnFilterClick(TObject *Sender);
    void BtnDatOdDoClick(TObject *Sender);
    void IzvorDataChange(TObject *Sender, TField *Field);

protected:
    // The session of the query, the program's "Zozizoviv", is connected.
    bool Spojeno() const;
    // A "Traži" button named `ime` on `panel` at `left` that runs the window's own search; on
    // the filter bar it stands level with the toggle.
    TBitBtn *NovoTrazi(TWinControl *panel, const char *ime, int left, TNotifyEvent trazi);
    // Called before the browse acts on the clerk's change of the filter bar (not on a period).
    virtual void PriPromjeniFiltera(TPromjenaFiltera) {}

private:
    void gradiFilter();
    // The query reopened with the filter, its controls still while it is closed; they are back
    // also when it fails to open.
    void filtriraj(const String &uvjet, bool filtrirano);

    const TOpisPregledaSFilterom &opis_;
    std::unique_ptr<TFilterPoPolju> filter_;
    // The application's focus hook, cleared while the browse is open.
    TNotifyEvent isticanjeIspod_;
    bool brojanje_ = false;
};
