#pragma once
// The medicine list "Šifrarnik lijekova" (table lijekovi). A medicine is its ATC code and a
// three-character supplementary code; the ATC code's length places the row in a four-level tree
// whose upper levels are group rows of the same table (supplementary code "000"). A medicine
// names its producer, form, route of administration, essentiality and point type by code, each
// shown by name and picked from its own list; its purchase price follows its points at the
// point type's value, and points, point type and price can be taken over from a health service.
// PICK offers medicines only, never group rows.

#include "codelists/Sifarnik.h"
#include "shell/PromjeneVrijednosti.h"

#include <vector>

class TEdit;

class TLijekoviForm : public TSifarnikForm {
public:
    explicit TLijekoviForm(TComponent *AOwner);
    ~TLijekoviForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;
    // MAINTAIN shows every row again, after a PICK that showed medicines only.
    static void OtvoriZaAzuriranje(const TOpisSifarnika &opis);

    TDBEdit *DopSifraDBEdit;
    TDBEdit *ProizvDBEdit;
    TDBEdit *OblikDBEdit;
    TDBEdit *NacprimDBEdit;
    TDBEdit *EsencDBEdit;
    TDBEdit *VrstaBodDBEdit;
    TDBEdit *BrojBodDBEdit;
    TDBEdit *DatumRjDBEdit;
    TDBEdit *ProizvNazivDBEdit;
    TDBEdit *OblikOpisDBEdit;
    TDBEdit *NacprimOpisDBEdit;
    TDBEdit *EsencOpisDBEdit;
    TDBEdit *EsencKrOznDBEdit;
    TDBEdit *VrstaBodOpisDBEdit;
    TDBEdit *VrijBodaDBEdit;
    TEdit *Opis_bodaEdit;  // the name of a service taken over; not stored
    TDBCheckBox *NaReceptChBox;
    TSpeedButton *SpeedButton1;  // producer
    TSpeedButton *SpeedButton2;  // point type
    TSpeedButton *SpeedButton3;  // essentiality
    TSpeedButton *SpeedButton4;  // route of administration
    TSpeedButton *SpeedButton5;  // form
    TSpeedButton *SpeedButton6;  // a health service's points
    TSpeedButton *spbtnDatum1;   // the approval date from the calendar

    // While a row is inserted or edited, an ATC code of a group level takes the supplementary
    // code "000" and locks it; a medicine's code of seven characters lets it be typed.
    void SifraEdBoxChange(TObject *Sender);
    void VrstaBodDBEditChange(TObject *Sender);
    void BrojBodDBEditChange(TObject *Sender);
    void SpeedButton6Click(TObject *Sender);
    void spbtnDatum1Click(TObject *Sender);

protected:
    // ATC codes of 1, 3, 5 or 7 characters.
    bool SifraIspravna(const String &sifra) const override;
    bool ProvjeraListe() override;
    // PICK hides the navigator and disables the picks; both modes show each link's name.
    void PriOtvaranju() override;
    // The ATC code stays editable in an edit; the calendar shows only while a row is edited.
    void PriPromjeniStanja(TDataSetState stanje) override;

private:
    TPromjeneVrijednosti promjene_;
    // A code naming a row of another list, shown by name through a lookup of the shared module.
    struct TVeza {
        TDBEdit *Sifra;
        TOCIQuery *Lookup;
    };
    // The code's edit with its pick button; its lookup is read again as the code changes.
    TDBEdit *vezanaSifra(const String &polje, int tag, TSpeedButton *&dugme, const String &imeDugmeta,
                         const String &hint, TOCIQuery *lookup);
    TDataSource *izvor(const String &ime, TOCIQuery *lookup);
    void osvjeziVezu(const TVeza &veza);
    // The price from the points at the point type's value, while the row is edited.
    void cijenaIzBodova();

    std::vector<TVeza> veze_;
};

extern TLijekoviForm *LijekoviForm;

bool LijekoviAzuriranje();
// Co-payment, fund's share, purchase price and maximum quantity are Null when the row has none.
bool LijekoviIzbor(String &lij_atcid, String &lij_id, String &lij_nazivg, String &lij_nazivz,
                   String &proizlijekova_pro_id, Variant &lij_participacija, Variant &lij_placazavod,
                   Variant &lij_cijena, Variant &lij_maxkol, TDateTime &sysdatum);
