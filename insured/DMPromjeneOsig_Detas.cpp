/*
 * Gives the shared registration service its detached-workers variant: the constructor only hands
 * the base class a different descriptor.
 */
#include "insured/DMPromjeneOsig_Detas.h"

TDMPromjeneOsigLica_Detas *DMPromjeneOsigLica_Detas = nullptr;

// In the counts, NVL reads an empty end as SYSDATE + 1, keeping a begun row in force.
const TOpisServisaPrijava OpisServisaDetasiranih = {
    "DMPromjeneOsigLica_Detas",
    "DMPromjeneOsig_Detas",
    "and (((SYSDATE between NVL(T.TRA_OSIG_POCOSIGDATUM, SYSDATE - 1) and NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE + 1))) "
    "or ( SYSDATE< nvl(T.TRA_OSIG_POCOSIGDATUM,SYSDATE+1)))",
    "and ((SYSDATE between TRA_OSIG_POCOSIGDATUM and TRA_OSIG_KRAJOSIGDATUM) "
    "or (TRA_OSIG_KRAJOSIGDATUM is null) or (SYSDATE<TRA_OSIG_POCOSIGDATUM))",
};

TDMPromjeneOsigLica_Detas::TDMPromjeneOsigLica_Detas(TComponent *AOwner)
    : TDMPromjeneOsigLica(AOwner, OpisServisaDetasiranih)
{
}
