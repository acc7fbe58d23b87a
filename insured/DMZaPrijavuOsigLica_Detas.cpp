/*
 * Sets up the domestic registration module for detached workers through a description of its own,
 * and adds a look-up of a foreign institution's name. Only the differences are stated here;
 * queries, defaults and checks come from the base class.
 */
#include "insured/DMZaPrijavuOsigLica_Detas.h"

#include "dataaccess/OciQuery.h"
#include "shell/NoviUpit.h"

TDMZaPrijavuOsiguranja_Detas *DMZaPrijavuOsiguranja_Detas = nullptr;

// With the future-start condition, a registration running from next month to the month after
// already adds its hours today.
const TOpisModulaPrijave OpisDetasiranePrijave = {
    .Ime = "DMZaPrijavuOsiguranja_Detas",
    .Jedinica = "DMZaPrijavuOsigLica_Detas",
    .Vrsta = "BH OSIGURANO LICE",
    .ImePrijave = "PrijavaQuery",
    .ImeAzuriranjaPrijave = "UpdatePrijava",
    .ImePrvogObveznika = "NadjiPrvogObveznika",
    .VrstaObveznika = "<> 'IOS'",
    .UvjetNosioca = "",
    .SamoVrsta = false,
    .UvjetSati = {"and T.atribut1 = 'BH OSIGURANO LICE'",
                  "and ((T.TRA_OSIG_KRAJOSIGDATUM IS NULL) or (SYSDATE<T.TRA_OSIG_POCOSIGDATUM) or",
                  "(SYSDATE BETWEEN T.TRA_OSIG_POCOSIGDATUM AND T.TRA_OSIG_KRAJOSIGDATUM))"},
    .RedClana = false,
    .PrijaveOsobe = true,
    .Kolone = KoloneTrajanja,
    .BuducePrijaveVaze = true,
    .JedinicaClanova = false,
};

TDMZaPrijavuOsiguranja_Detas::TDMZaPrijavuOsiguranja_Detas(TComponent *AOwner)
    : TDMZaPrijavuOsiguranja(AOwner, OpisDetasiranePrijave)
{
    InoUstanovaQuery = NoviUpit(this, "InoUstanovaQuery",
                                {"select O.OBV_NAZIV", "from obveznici O", "where O.obv_id = :parOBVID"}, {"parOBVID"});
}

String TDMZaPrijavuOsiguranja_Detas::NazivInoUstanove(const String &ObvID)
{
    // Stays empty when no number is given, in which case the database is not asked, or when no
    // payer is found.
    String naziv;
    if (!ObvID.IsEmpty())
        ProcitajNazive(InoUstanovaQuery, {ObvID}, {{"OBV_NAZIV", &naziv}});
    return naziv;
}
