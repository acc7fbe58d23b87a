#include "finance/DMFaktura.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

TDMFakture *DMFakture = nullptr;

TDMFakture::TDMFakture(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMFakture");
    QueryOrgJed = NoviUpit(this, "QueryOrgJed",
                           {"select orgjed_naziv from orgjedinice where orgjed_id = :orgjedinca",
                            "and ((orgjed_status = '1')", "or (1 = :modrada))"},
                           {{"orgjedinca", ftString}, {"modrada", ftInteger}});
    QueryStorno = NoviUpit(this, "QueryStorno");
    QueryStorno->SetTransactionManager(DataModule1->TMZozizoviv);
}

void VratiNazivOrgJedinice(const String &sifra, int mod, String &naziv)
{
    TOCIQuery *query = DMFakture->QueryOrgJed;
    query->Close();
    query->Params()[0]->SetAsString(sifra);
    query->Params()[1]->SetAsInteger(mod);
    query->Open();
    naziv = query->Eof() ? String() : query->FieldByName("orgjed_naziv")->AsString();
    query->Close();
}
