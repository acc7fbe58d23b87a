#include "finance/PoslovniDokumenti.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "platform/core/decimal.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

namespace {

// Runs one statement, the key appended, through DMFakture's empty query.
void izvrsi(const char *naredba, const String &kljuc)
{
    TOCIQuery *upit = DMFakture->QueryStorno;
    upit->Close();
    upit->SQL().Clear();
    upit->SQL().Add(naredba + kljuc);
    upit->ExecSQL();
}

double kljucZaglavlja(TDataSet *zaglavlje) { return zaglavlje->FieldByName("dok_id")->AsFloat(); }

}  // namespace

TStanjeDokumenta StanjeDokumenta(TDataSet *zaglavlje)
{
    if (zaglavlje->FieldByName("dok_likvidiran")->AsString() != String("1"))
        return TStanjeDokumenta::Novi;
    return zaglavlje->FieldByName("dok_storno")->AsString() == String("Y") ? TStanjeDokumenta::Storniran
                                                                           : TStanjeDokumenta::Likvidiran;
}

Currency NaPare(long double iznos)
{
    Decimal d = Decimal::of(iznos);
    d.roundDecimals(15, 2);
    Int64 pare = 0;
    for (int i = 0; i < d.exponent + 2; ++i)
        pare = pare * 10 + (d.digitAt(i) - '0');
    return Currency::fromRaw((d.negative ? -pare : pare) * (Currency::Scale / 100));
}

Currency IznosUKM(double iznosDev, double kurs) { return NaPare(static_cast<long double>(iznosDev) * kurs); }

bool MozeSeLikvidirati(Currency iznos, Currency ukupnoStavki)
{
    return NaPare(iznos.toDouble()) == NaPare(ukupnoStavki.toDouble());
}

String KljucUTekst(double kljuc) { return FloatToStr(RoundToReal48(kljuc)); }

TStavkeDokumenta StavkeDokumenta(const TVrstaDokumenta &vrsta, double kljuc)
{
    TStavkeDokumenta stavke;
    for (const TStavkeVrste &tabela : vrsta.Stavke) {
        TOCIQuery upit(nullptr);
        upit.SetDatabaseName(BazaZozizoviv);
        upit.SetTransactionManager(DataModule1->TMZozizoviv);
        upit.SQL().Add(String("select count(*) broj, sum(") + tabela.Iznos + ") ukupno from " + tabela.Tabela);
        upit.SQL().Add("where dokumenti_dok_id = :dok");
        upit.ParamByName("dok")->SetAsFloat(kljuc);
        upit.Open();
        stavke.Broj += upit.FieldByName("broj")->AsInteger();
        stavke.Ukupno += upit.FieldByName("ukupno")->AsCurrency();
        upit.Close();
    }
    return stavke;
}

void SnimiZaglavlje(const TVrstaDokumenta &vrsta, TOCIQuery *zaglavlje)
{
    const bool novi = zaglavlje->State() == dsInsert;
    if (novi && !vrsta.KljucPriStvaranju())
        zaglavlje->FieldByName("dok_id")->SetAsFloat(DMFinance->SeqDokument->GetNextValue());
    zaglavlje->Post();
    DataModule1->TMZozizoviv->Commit();
    if (novi)
        DMFinance->SeqDokument->Refresh();
}

bool Likvidiraj(const TVrstaDokumenta &vrsta, TOCIQuery *zaglavlje)
{
    const double kljuc = kljucZaglavlja(zaglavlje);
    const TStavkeDokumenta stavke = StavkeDokumenta(vrsta, kljuc);
    if (stavke.Broj == 0 && !vrsta.LikvidacijaBezStavki)
        return false;
    if (!MozeSeLikvidirati(zaglavlje->FieldByName(vrsta.IznosZaglavlja)->AsCurrency(), stavke.Ukupno))
        return false;
    TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
    izvrsi("Update dokumenti set dok_likvidiran = 1 where dok_id = ", KljucUTekst(kljuc));
    transakcija.Potvrdi();
    zaglavlje->Refresh();
    return true;
}

bool Storniraj(const TVrstaDokumenta &vrsta, TOCIQuery *zaglavlje)
{
    if (zaglavlje->FieldByName("dok_likvidiran")->AsString() != String("1"))
        return false;
    const String kljuc = KljucUTekst(kljucZaglavlja(zaglavlje));
    {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        izvrsi(vrsta.StornoZaglavlja, kljuc);
        for (const TStavkeVrste &tabela : vrsta.Stavke)
            if (tabela.Storno)
                izvrsi(tabela.Storno, kljuc);
        transakcija.Potvrdi();
    }
    zaglavlje->Refresh();
    return true;
}

void ObrisiDokument(const TVrstaDokumenta &vrsta, TOCIQuery *zaglavlje)
{
    if (zaglavlje->State() == dsInsert) {
        zaglavlje->Cancel();
        return;
    }
    const String kljuc = KljucUTekst(kljucZaglavlja(zaglavlje));
    TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
    for (const TStavkeVrste &tabela : vrsta.Stavke)
        izvrsi(tabela.Brisanje, kljuc);
    zaglavlje->Delete();
    transakcija.Potvrdi();
}

void SnimiNovuStavku(TOCIQuery *stavke, const char *poljeKljuca, TOCISequence *sekvenca, double dokument)
{
    stavke->FieldByName(poljeKljuca)->SetAsFloat(sekvenca->GetNextValue());
    stavke->FieldByName("Dokumenti_dok_id")->SetAsFloat(dokument);
    sekvenca->Refresh();
    stavke->Post();
    DataModule1->TMZozizoviv->Commit();
}
