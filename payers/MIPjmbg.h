#pragma once
// "Uplate doprinosa po osiguranicima(MIP)": the contributions reported per insured person,
// searched by person, payer, period, dates and amounts, with the person's and the payer's names,
// counted and totalled. "&Pregled neuparenih uplata" lists instead the rows whose person or
// payer the registers lack. Nothing is listed until a criterion is given.

#include "shell/PretragaZaIzbor.h"

#include "platform/core/numeric.h"

class TEdit;
class TOCIQuery;

class TfrmMIPjmbg : public TPretragaZaIzborForm {
public:
    explicit TfrmMIPjmbg(TComponent *AOwner);
    static const TOpisPretrage &OpisPretrage();

    // The two base statements; a search runs a copy of one with the criteria's lines.
    TOCIQuery *ZaPregledQuery;
    TOCIQuery *OCIQueryNeupareni;
    TOCIQuery *SearchQuery;
    TDataSource *DSSearch;
    TBitBtn *BitBtn1;  // "&Pregled neuparenih uplata"
    TPanel *pnlUkupno;
    TEdit *editBrojSlogova;
    TEdit *editUkupnoOsig;
    TEdit *editUkupnoObv;
    TEdit *editUkupno;

    void PostaviUpit();
    void PostaviUpit1();
    void PretraziTabelu(int kolona) override;
    // The search stays closed: the grid shows nothing, and the count and the totals are empty.
    void PretraziTabelu2();

    void bitbtnTraziClick(TObject *Sender) override;
    void BitBtn1Click(TObject *Sender);
    void bitbtnObrisiClick(TObject *Sender) override;

private:
    void postaviUkupno(const String &broj, const String &osig, const String &obv, const String &ukupno);
    void saberi();

    bool neuparene_ = false;
    // The next search orders the rows by their import, newest first, and whitens its column.
    bool poredaj_ = false;
};
