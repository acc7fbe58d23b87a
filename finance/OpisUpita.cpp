#include "finance/OpisUpita.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/formatsettings.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "shell/ModulSaQueryima.h"

namespace {

void dozvoliZnakove(TDataSet *DataSet, const std::vector<const char *> &polja, const String &znakovi)
{
    for (const char *polje : polja)
        DataSet->FieldByName(polje)->SetValidChars(TFieldChars(znakovi));
}

}  // namespace

void Upisi(TDataSet *DataSet, TIzvorVrijednosti &izvor, const std::vector<TUpis> &upisi)
{
    for (const TUpis &upis : upisi) {
        const Variant vrijednost = izvor.Vrijednost(upis);
        if (!vrijednost.IsEmpty())
            DataSet->FieldByName(upis.Polje)->SetAsVariant(vrijednost);
    }
}

TOCIQuery *NapraviUpit(TComponent *owner, TIzvorVrijednosti &izvor, const TOpisUpita &opis)
{
    TOCIQuery *upit = NoviUpit(owner, opis.Ime);
    for (const String &red : opis.Sql)
        upit->SQL().Add(red);
    for (const TParametarUpita &p : opis.Parametri) {
        TOciParam *param = upit->ParamByName(p.Ime);
        param->SetParamType(ptInput);
        if (p.Tip == ftUnknown)
            continue;  // takes the type of the value bound to it
        param->SetDataType(p.Tip);
        if (p.Tip == ftString)
            param->SetODataSize(255);
    }
    if (opis.UTransakciji)
        upit->SetTransactionManager(DataModule1->TMZozizoviv);
    upit->SetReadOnly(opis.SamoCitanje);

    auto upisi = [&izvor](const std::vector<TUpis> &lista) {
        return [&izvor, lista](TDataSet *DataSet) { Upisi(DataSet, izvor, lista); };
    };
    if (!opis.NoviRed.empty())
        upit->OnNewRecord = upisi(opis.NoviRed);
    if (!opis.NakonUnosa.empty())
        upit->AfterInsert = upisi(opis.NakonUnosa);
    if (!opis.PrijeSnimanja.empty())
        upit->BeforePost = upisi(opis.PrijeSnimanja);
    if (!opis.NakonPocetkaIzmjene.empty())
        upit->AfterEdit = upisi(opis.NakonPocetkaIzmjene);
    if (opis.PotvrdiNakonSnimanja)
        upit->AfterPost = [](TDataSet *) { DataModule1->TMZozizoviv->Commit(); };
    if (!opis.Iznosi.empty() || !opis.ZnakoviIznosa.empty() || !opis.SamoCifre.empty())
        upit->AfterOpen = [&izvor, iznosi = opis.Iznosi, znakovi = opis.ZnakoviIznosa,
                           cifre = opis.SamoCifre](TDataSet *DataSet) {
            if (!iznosi.empty())
                PrikaziIznose(DataSet, iznosi);
            dozvoliZnakove(DataSet, znakovi, izvor.ZnakoviIznosa());
            dozvoliZnakove(DataSet, cifre, "0123456789");
        };
    return upit;
}
