/*
 * Supplies the issuing institution and the wording folder to the form builder.
 */
#include "reports/obrasci/UstanovaObrasca.h"

#include "platform/core/registry.h"
#include "platform/core/system.h"
#include "shell/ZajednickeFje.h"

TUstanova UstanovaIzPostavki()
{
    TUstanova u{"ROROV ORIRODAZADUD OZUDEZIVOD I DEVOVEROZOVO DOLMARK", {}, {}, {}, {}};
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    // Without the settings key only the fixed name is returned, and address and contacts stay
    // empty, so the forms can still be built.
    if (!registry.OpenKeyReadOnly(RegistryPutanja + "\\Obrasci"))
        return u;
    u.Adresa = registry.ReadString("Adresa");
    u.Telefon = registry.ReadString("Telefon");
    u.Fax = registry.ReadString("Fax");
    u.EMail = registry.ReadString("EMail");
    return u;
}

String FolderObrazaca() { return ProgramFolder() + "obrasci/"; }
