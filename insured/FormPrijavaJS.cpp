// What the quick registration reads to fill the person in: his current registrations in the
// second database, and the canton payer of his unit there or of the place the clerk chooses.
#include "insured/FormPrijava.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/core/text.h"
#include "platform/dbui/db_lookup.h"
#include "shell/DBFje.h"
#include "shell/ZajednickeFje.h"

namespace {

// The canton payer of a unit code of the second database: units "101.." to "110.." belong to
// cantons 01 to 10, the unit "11110" to the Federation (13); any other unit names none.
String kantonJedinice(const String &orgjedinica)
{
    if (orgjedinica == String("11110"))
        return "1311111111111";
    const String pocetak = Copy(orgjedinica, 1, 3);
    for (int kanton = 1; kanton <= 10; ++kanton) {
        const String dvije = kanton < 10 ? "0" + IntToStr(kanton) : IntToStr(kanton);
        if (pocetak == "1" + dvije)
            return dvije + "11111111111";
    }
    return "";
}

}  // namespace

void TFormPrijava::JMBGChange(TObject *)
{
    if ((ModPrijave != String("NOVI") && ModPrijave != String("PROMIJENI")) || !jmbgKucan_ ||
        JMBG->Text().Length() != 13 || !uUnosu(QueryOsiguranici) || citanjeJS_)
        return;
    // the fields written below show again in the JMBG edit, which must not read anew meanwhile
    citanjeJS_ = true;
    struct Kraj {
        bool &zastavica;
        ~Kraj() { zastavica = false; }
    } kraj{citanjeJS_};
    JMBGPrijave = JMBG->Text();
    QueryJS->Close();
    QueryJS->ParamByName("OSIGID")->SetAsString(JMBGPrijave);
    QueryJS->Open();
    if (QueryJS->IsEmpty())
        return;
    TDataSet *o = QueryOsiguranici;
    o->FieldByName("OSIG_ID")->SetAsString(QueryJS->FieldByName("JMBG")->AsString());
    o->FieldByName("OSIG_PREZIME")->SetAsString(QueryJS->FieldByName("PREZIME")->AsString());
    o->FieldByName("OSIG_IME")->SetAsString(QueryJS->FieldByName("IME")->AsString());
    o->FieldByName("OSIG_DATRODJENJA")->SetValue(QueryJS->FieldByName("RODJEN")->Value());
    o->FieldByName("OSIG_ULICAIBR")->SetAsString(QueryJS->FieldByName("ADRESA")->AsString());
    o->FieldByName("ZIP_ZIP_ID")->SetValue(QueryJS->FieldByName("ZIP")->Value());
    const String kanton = kantonJedinice(QueryJS->FieldByName("ORGJEDINICA")->AsString());
    if (!kanton.IsEmpty())
        postaviObveznika(kanton);
}

void TFormPrijava::DBLookupComboBox1Exit(TObject *)
{
    const Variant zip = DBLookupComboBox1->KeyValue();
    if (VarIsNullOrEmpty(zip))
        return;
    OCIQueryTraziObveznika->Close();
    OCIQueryTraziObveznika->ParamByName("ZIPID")->SetValue(zip);
    OCIQueryTraziObveznika->Open();
    const String pocetni = OCIQueryTraziObveznika->FieldByName("POCETNI")->AsString();
    OCIQueryTraziObveznika->Close();
    if (pocetni.IsEmpty() || !QueryKanton->Locate("OBV_ID", pocetni + "11111111111", {loPartialKey}))
        return;
    DBLookupComboBox2->SetKeyValue(QueryKanton->FieldByName("OBV_ID")->AsVariant());
    postaviObveznika(QueryKanton->FieldByName("OBV_ID")->AsString());
}
