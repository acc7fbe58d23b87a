#include "insured/DMZaPrijavuInoOsigLica.h"

#include "dataaccess/OciQuery.h"
#include "insured/KrankKasa.h"
#include "platform/db/fields.h"
#include "shell/ZajednickeFje.h"

TDMZaPrijavuInoOsiguranja *DMZaPrijavuInoOsiguranja = nullptr;

const TOpisModulaPrijave OpisInoPrijave = {
    .Ime = "DMZaPrijavuInoOsiguranja",
    .Jedinica = "DMZaPrijavuInoOsigLica",
    .Vrsta = "INO OSIGURANO LICE",
    .ImePrijave = "InoPrijavaQuery",
    .ImeAzuriranjaPrijave = "UpdateInoPrijave",
    .ImePrvogObveznika = "NadjiPrvuKKasu",
    .VrstaObveznika = "= 'IOS'",
    .UvjetNosioca = "and O.osig_status not in ('6')",
    .SamoVrsta = true,
    .UvjetSati = {"and (SYSDATE between T.TRA_OSIG_POCOSIGDATUM and NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE + 1))"},
    .RedClana = false,
    .PrijaveOsobe = false,
    .Kolone = KoloneTrajanja,
    .GreskeNaPrvomKanalu = true,
};

TDMZaPrijavuInoOsiguranja::TDMZaPrijavuInoOsiguranja(TComponent *AOwner)
    : TDMZaPrijavuOsiguranja(AOwner, OpisInoPrijave), InoPrijavaQuery(PrijavaQuery), NadjiPrvuKKasu(NadjiPrvogObveznika)
{
    for (TOCIQuery *q : {AktivnePrijaveQuery, PrijavaQuery, NosiocOsiguranjaQuery, ObveznikOsiguranjaQuery})
        q->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
            AktivnePrijaveQueryPostError(d, e, a);
        };
}

// A new institution is a payer of kind "IOS" in the activity of insurance, of no country yet.
void TDMZaPrijavuInoOsiguranja::ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet)
{
    TDMZaPrijavuOsiguranja::ObveznikOsiguranjaQueryNewRecord(DataSet);
    NovaKrankKasa(DataSet);
}

// A refused post is written to the first channel and goes on failing: the accept tells why.
void TDMZaPrijavuInoOsiguranja::AktivnePrijaveQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    UpisULogNivo1("Greška u upitu " + DataSet->Name() + "; " + E.Message);
}
