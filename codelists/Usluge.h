#pragma once
// The nomenclature of health services "Nomenklatura usluga" (table zdrusluge): four levels walked
// through the level boxes (the last one under the group two above when the one above has no
// services), each service worth its points of one point type, its amount in KM shown beside.

#include "codelists/Sifarnik.h"

class TEdit;
class TGroupBox;

class TUslugeForm : public TSifarnikForm {
public:
    explicit TUslugeForm(TComponent *AOwner);
    ~TUslugeForm() override;
    static const TOpisSifarnika &OpisListe();
    // 1 while the window is open to pick, 0 once opened to maintain; kept after it closes.
    static int ModIzbora;

    TDBEdit *BrojBodovaEdBox;
    TDBEdit *VrstaBodaEdBox;
    TSpeedButton *SpeedButton1;
    TDataSource *DataSource5;  // DMNomenkl->QueryUslugeBod
    TGroupBox *BodoviGroupBox;
    TDBEdit *OpisVrBodaEdBox;
    TEdit *IznosEdBox;

    // Every change of the point type, scrolling included, looks the type up and shows the amount.
    void VrstaBodaEdBoxChange(TObject *Sender);
    void BrojBodovaEdBoxChange(TObject *Sender);
    // The point-type pick of the row being edited.
    void SpeedButton1Click(TObject *Sender);

protected:
    // One, three, four or six digits.
    bool SifraIspravna(const String &sifra) const override;
    bool ProvjeraListe() override;
    // The point type of the row shown is looked up; PICK also disables "Slog aktivan".
    void PriOtvaranju() override;

private:
    // Points times the looked-up point value; the points must be a whole number when asked.
    void prikaziIznos(bool cijeliBodovi);
};

extern TUslugeForm *UslugeForm;

bool UslugeAzuriranje();
// The service's points and its point type's value are Null when the row has none; the value is
// also Null when the point type is not an active one.
bool UslugeIzbor(String &zdrusl_id, String &zdrusl_nazivb, String &zdrusl_nazivh, String &bodovi_bod_id,
                 Variant &zdrusl_brbodova, Variant &bod_vri, TDateTime &sysdatum);
