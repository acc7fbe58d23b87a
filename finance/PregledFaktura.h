#pragma once
// "Pregled Faktura": the invoices entered so far, of the kinds the invoice windows keep, with
// their unit, kind, client and amounts, narrowed by kind, client, account, number and dates.
// FakturaIzbor shows it modally for the header windows' "Izbor već unesene fakture"; from the
// menu it is a window of its own that "Izlaz" closes.

#include "shell/IzborForm.h"

class TBitBtn;
class TComboBox;
class TCustomDateEdit;
class TEdit;
class TLabel;
class TOCIQuery;
class TRadioButton;
class TSpeedButton;

// What a search narrows by; an empty text or a zero date narrows nothing.
struct TFilterFaktura {
    String Vrsta, Komitent, Racun, BrojDokumenta;                 // prefixes, but the account is matched whole
    TDateTime DokDatum, DatumOd, DatumDo, DospDatum, KnjizDatum;  // the period excludes both ends
};

class TPregledFakturaForm : public TIzborForm {
public:
    explicit TPregledFakturaForm(TComponent *AOwner);
    static const TOpisIzbora &OpisIzbora();

    TOCIQuery *QueryPregledFaktura;
    TDataSource *DSpregledZdrUst;

    // --- the search panel, collapsed to its first row at first ---
    TPanel *PSearchBig;
    TEdit *EBrDok;
    TSpeedButton *SpeedButton2, *SpdBtnSve;
    TRadioButton *RadioButton1, *RadioButton2;  // "Za dan ", "Za period"
    TCustomDateEdit *Edit11, *EDatumOd, *EDatumDo, *EDatDosp, *EDatKnjiz;
    TSpeedButton *SpeedButton6, *SpeedButton4, *SpeedButton5, *SpeedButton1, *SpeedButton7;
    TPanel *Panel12;  // the period, in place of the document date
    TComboBox *ComboBox1;
    TEdit *EKomitent, *Edit5, *ERacun;
    TSpeedButton *SpdBtnKomitent, *SpeedButton3;
    TBitBtn *BitBtnObrisi, *BitBtnTrazi, *BitBtnPonisti;

    TLabel *stBrojslogova;

    // The kind the list chose last, shared by every instance; empty for "Svi".
    static String VrstaPretrage;

    // Binds the nine filters, the void ones as null, and opens the list; an error is shown.
    void Pretrazi(const TFilterFaktura &filter);
    // The filter that the search panel holds.
    TFilterFaktura FilterPretrage() const;

    void FormCreate(TObject *Sender) override;
    void ComboBox1Change(TObject *Sender);
    void BitBtnTraziClick(TObject *Sender);
    void BitBtnObrisiClick(TObject *Sender);
    void SpdBtnKomitentClick(TObject *Sender);
    void EKomitentChange(TObject *Sender);
    void SpeedButton3Click(TObject *Sender);
    void RadioButton1Click(TObject *Sender);
    void RadioButton2Click(TObject *Sender);
    void SpeedButton2Click(TObject *Sender);
    void SpdBtnSveClick(TObject *Sender);
    void DSpregledZdrUstDataChange(TObject *Sender, TField *Field);
    void FormClose(TObject *Sender, TCloseAction &Action) override;

private:
    enum class TStranaPretrage { Sve, Ustanove, Komitenti };
    TStranaPretrage strana() const;
    void gradiPretragu();
    TCustomDateEdit *datum(const char *ime, const char *naslov, TWinControl *parent, int left, int top,
                           const char *dugme, TSpeedButton *&kalendar);
};

// The invoice pick of the header windows: the invoices of the kind (a prefix) until the operator
// searches otherwise. True, with the chosen invoice's key, on "Prihvati"; false, the key left
// as it was, on "Poništi" or closing. The window is freed afterwards.
bool FakturaIzbor(const String &vrsta, double &kljuc);
