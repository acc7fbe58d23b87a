// The person and payer change journals and the field journals of the registration service. A row
// is dated as its caller says; who wrote it and when the server records beside, whatever is sent
// (db/30_business_superuser.sql).
#include "insured/DMPromjeneOsig.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/text.h"
#include "platform/core/variant.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "shell/ZajednickeFje.h"

namespace {

// The change type as two characters, "01" ... "40".
String vrstaPromjene(int vrsta)
{
    // One digit gets a leading zero, so 2 becomes "02" while 40 stays "40".
    String tekst = IntToStr(vrsta);
    return tekst.Length() < 2 ? "0" + tekst : tekst;
}

String opisPromjeneObveznika(int vrsta, const String &opis, const String &stariID, const String &noviID)
{
    // Types 1, 10 and 12 have fixed texts and drop what the caller passed; 11 is built from the
    // two ids, so "123" and "456" give "PREREGISTRACIJA   : 123 -> 456". Type 40 puts a heading
    // before the caller's text, and the rest, such as the field changes of type 2, keep it
    // unchanged.
    switch (vrsta) {
    case 1: return "KREIRANJE I UNOS NOVOG SLOGA";
    case 10: return "PRIJAVA OBVEZNIKA : ";
    case 11: return "PREREGISTRACIJA   : " + stariID + " -> " + noviID;
    case 12: return "ODJAVA OBVEZNIKA  : ";
    case 40: return "PR. BR. RAD. SATI : " + opis;
    default: return opis;
    }
}

}  // namespace

// Looks up the names that ZapamtiPromjenu copies into its row. An error is logged under that
// routine's name and goes no further, so a failed lookup costs the row its names but does not stop
// it from being written.
void TDMPromjeneOsigLica::zapamtiImenaOsobe(const String &JMBG, String &Ime, String &Prezime)
{
    try {
        ImeiprezimeQuery->Close();
        ImeiprezimeQuery->ParamByName("parOSIGID")->SetAsString(JMBG);
        ImeiprezimeQuery->Open();
        // For an unknown person both strings stay as the caller passed them, which is empty.
        if (!ImeiprezimeQuery->IsEmpty()) {
            Ime = ImeiprezimeQuery->FieldByName("OSIG_IME")->AsString();
            Prezime = ImeiprezimeQuery->FieldByName("OSIG_PREZIME")->AsString();
        }
        ImeiprezimeQuery->Close();
    } catch (const Exception &e) {
        ImeiprezimeQuery->Close();
        ZapisiGreskuULog(FOpis.Jedinica, "ZapamtiPromjenu", e.Message, "ImeiprezimeQuery");
    }
}

void TDMPromjeneOsigLica::ZapamtiPromjenu(const String &JMBG, const String &Opis, int VrstaPromjene, TDateTime Datum)
{
    String ime, prezime;
    // Read before the step below is opened, so the lookup is no part of what that step commits or
    // rolls back.
    zapamtiImenaOsobe(JMBG, ime, prezime);
    try {
        TKorak korak(FTransakcija);
        dodajRed(OsigLicaPromjene, [&] {
            TOCIQuery *q = OsigLicaPromjene;
            // This key is fetched from the sequence here and sent with the row, unlike that of the
            // payer journal.
            q->FieldByName("OSIG_PROMJENA_ID")->SetAsFloat(SOsigLicaPromjene->GetNextValue());
            // Old and new id are the same, as this routine records changes to a person who keeps
            // the number.
            q->FieldByName("OSIG_STARI_ID")->SetAsString(JMBG);
            q->FieldByName("OSIG_NOVI_ID")->SetAsString(JMBG);
            q->FieldByName("OSIG_VRSTAPROMJENE")->SetAsString(vrstaPromjene(VrstaPromjene));
            q->FieldByName("OSIG_OPISPROMJENE")->SetAsString(Opis);
            q->FieldByName("OSIG_PREZIME")->SetAsString(prezime);
            q->FieldByName("OSIG_IME")->SetAsString(ime);
            q->FieldByName("SYSDATUM")->SetAsDateTime(Datum);
            q->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        });
        SOsigLicaPromjene->Refresh();
        // Without this call the destructor of korak would roll the new row back.
        korak.Zavrsi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(FOpis.Jedinica, "ZapamtiPromjene", e.Message, "OsigLicaPromjene");
        // Passing the error on is what lets a caller's own step fail too: upisiStatus relies on it
        // to undo a status whose journal row could not be written.
        throw;
    }
}

void TDMPromjeneOsigLica::ZapamtiPromjenuObveznika(const String &StariID, const String &NoviID, const String &Opis,
                                                   int VrstaPromjene, const String &StariRB, TDateTime Datum)
{
    try {
        TKorak korak(FTransakcija);
        dodajRed(ObvezniciPromjene, [&] {
            TOCIQuery *q = ObvezniciPromjene;
            // The key stays empty on this side, and a required field left empty would make the
            // post fail.
            q->FieldByName("OBV_PROMID")->SetRequired(false);  // drawn from its sequence by the schema
            q->FieldByName("OBV_STARI_ID")->SetAsString(StariID);
            q->FieldByName("OBV_NOVI_ID")->SetAsString(NoviID);
            q->FieldByName("OBV_VRSTAPROMJENE")->SetAsString(vrstaPromjene(VrstaPromjene));
            q->FieldByName("OBV_STARI_RB")->SetAsString(StariRB);
            q->FieldByName("OBV_OPISPROMJENE")
                ->SetAsString(opisPromjeneObveznika(VrstaPromjene, Opis, StariID, NoviID));
            q->FieldByName("SYSDATUM")->SetAsDateTime(Datum);
            q->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        });
        korak.Zavrsi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(FOpis.Jedinica, "ZapamtiPromjenuObveznika", e.Message, "ObvezniciPromjene");
        throw;
    }
}

std::vector<String> TDMPromjeneOsigLica::IzmjenePolja(TDataSet *DataSet)
{
    std::vector<String> izmjene;
    // Has to be called before the post: afterwards the data set has left dsEdit and the list comes
    // back empty, just as it does for an insert.
    if (DataSet->State() != dsEdit)
        return izmjene;
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        TField *polje = DataSet->Fields(i);
        const Variant staro = polje->OldValue();
        const Variant novo = polje->Value();
        const String ime = polje->FieldName();
        if (staro == novo || ime == String("KORISNIK") || ime == String("SYSDATUM"))
            continue;
        // A field ZIP changed from 71000 to 72000 gives "ZIP: 71000 -> 72000".
        izmjene.push_back(ime + ": " + VarToStr(staro) + " -> " + VarToStr(novo));
    }
    return izmjene;
}

void TDMPromjeneOsigLica::ZapamtiIzmjenePoljaObveznika(const String &ObvID, const String &RB,
                                                       const std::vector<String> &Izmjene, TDateTime Datum)
{
    // An empty list writes nothing. Each entry is a step of its own, so if the third fails, the
    // first two are undone only when the caller's transaction encloses them all. Type 2 leaves the
    // text as IzmjenePolja built it.
    for (const String &izmjena : Izmjene)
        ZapamtiPromjenuObveznika(ObvID, ObvID, izmjena, 2, RB, Datum);
}

void TDMPromjeneOsigLica::ZapamtiIzmjenePoljaOsobe(const String &JMBG, const std::vector<String> &Izmjene,
                                                   TDateTime Datum)
{
    // Works entry by entry like the payer version, with the names looked up again for each row.
    for (const String &izmjena : Izmjene)
        ZapamtiPromjenu(JMBG, izmjena, 2, Datum);
}
