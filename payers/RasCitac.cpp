/*
 * Reads a RAS file from its bytes in one pass and hands each converted record to a TOdredisteRas
 * as its line is reached. CitajRas pulls lines from TLinije, chooses by the first character and
 * calls TCitanje, which keeps the counts and sums the checks need. An S record closes the group
 * before it and Kraj closes the last one, so T must come first and Kraj last. Messages go to the
 * caller's vector in the order the problems are met. Lines of other types, a further T among them,
 * are passed over.
 */
#include "payers/RasCitac.h"

#include "platform/core/codepage.h"

namespace {

// The lines of the file, one after the other, each decoded when it is reached: a file of a
// hundred thousand payments is not held decoded whole.
class TLinije {
public:
    explicit TLinije(std::string_view bajtovi) : bajtovi_(bajtovi) {}

    bool Sljedeca(String &linija)
    {
        // A final LF leaves the position at the size, so no empty line follows it; without one the
        // position ends one past the size. An empty file still gives one empty line, because the
        // position is then 0, and its type u'\0' is no T.
        if (pozicija_ > bajtovi_.size() || (pozicija_ == bajtovi_.size() && pozicija_ > 0))
            return false;
        size_t kraj = bajtovi_.find('\n', pozicija_);
        if (kraj == std::string_view::npos)
            kraj = bajtovi_.size();
        size_t duzina = kraj - pozicija_;
        if (duzina > 0 && bajtovi_[pozicija_ + duzina - 1] == '\r')
            --duzina;
        linija = FromCp1250(bajtovi_.substr(pozicija_, duzina));
        pozicija_ = kraj + 1;
        return true;
    }

private:
    std::string_view bajtovi_;
    size_t pozicija_ = 0;
};

char16_t tip(const String &linija) { return linija.utf16().empty() ? u'\0' : linija.utf16()[0]; }

class TCitanje {
public:
    TCitanje(TOdredisteRas &odrediste, std::vector<TPorukaRas> &poruke) : odrediste_(odrediste), poruke_(poruke) {}

    bool T(const String &linija)
    {
        const TRasT t = RastaviT(linija);
        const TIznosRas iznos = iznosPolja(t.Iznos);
        const std::optional<int> brojS = broj(t.BrojS);
        // A wrong count ends the reading before the record is handed over; a wrong amount only
        // leaves a message and goes on as 0.
        if (!brojS)
            return false;
        odrediste_.T({t, iznos, *brojS});
        ukupnoT_ = iznos;
        brojS_ = *brojS;
        return true;
    }

    bool S(const String &linija)
    {
        // A group has no closing record, so the previous one is checked when the next S arrives,
        // before its count and sums are overwritten below.
        if (i_ > 0)
            provjeriGrupu(i_);
        ++i_;
        const TRasS s = RastaviS(linija);
        const TIznosRas iznos = iznosPolja(s.Iznos);
        const std::optional<int> brojP = broj(s.BrojP);
        if (!brojP)
            return false;
        odrediste_.S({s, i_, iznos, *brojP});
        sumaS_ += iznos;
        ukupnoS_ = iznos;
        brojP_ = *brojP;
        j_ = 0;
        sumaP_ = 0;
        return true;
    }

    void P(const String &linija)
    {
        // Without an S there is no group to add the payment to: it is reported, neither handed
        // over nor counted.
        if (i_ == 0) {
            poruka(TVrstaPoruke::Greska, "Nedostaje prvo S zaglavlje u datoteci");
            return;
        }
        ++j_;
        const TRasP p = RastaviP(linija);
        const TDateTime od = datum(p.PeriodOd), do_ = datum(p.PeriodDo), uplata = datum(p.DatumUplate);
        const TIznosRas iznos = iznosPolja(p.Iznos);
        odrediste_.P({p, i_, j_, od, do_, uplata, iznos});
        sumaP_ += iznos;
    }

    void Kraj()
    {
        if (i_ > 0)
            provjeriGrupu(i_);
        bool greska = false;
        // T's count is of S records, not of payments. Both differences may be reported, yet
        // GreskaT is called once.
        if (i_ != brojS_) {
            poruka(TVrstaPoruke::Informacija, "Broj sumarnih zapisa tipa S se razlikuje od onog datog u T tipu");
            greska = true;
        }
        if (sumaS_ != ukupnoT_) {
            poruka(TVrstaPoruke::Informacija, "Ukupan iznos u T zaglavlju se razlikuje od sume iznosa u S zaglavlju");
            greska = true;
        }
        if (greska)
            odrediste_.GreskaT();
    }

private:
    void poruka(TVrstaPoruke vrsta, const String &tekst) { poruke_.push_back({vrsta, tekst}); }

    TIznosRas iznosPolja(const String &polje)
    {
        String tekst;
        const std::optional<TIznosRas> iznos = IznosRas(polje, tekst);
        if (!iznos)
            poruka(TVrstaPoruke::Greska, tekst);
        return iznos.value_or(0);
    }

    std::optional<int> broj(const String &polje)
    {
        String tekst;
        const std::optional<int> b = BrojRas(polje, tekst);
        if (!b)
            poruka(TVrstaPoruke::Greska, tekst);
        return b;
    }

    TDateTime datum(const String &polje)
    {
        String tekst;
        const std::optional<TDateTime> d = DatumRas(polje, tekst);
        if (!d)
            poruka(TVrstaPoruke::Greska, tekst);
        return d.value_or(PogresanDatumRas());
    }

    // The group of S record g, just ended: its payments' count and total.
    void provjeriGrupu(int g)
    {
        bool greska = false;
        // If S gives 3 payments and 1000 hundredths and the lines bring 400 and 500, j_ is 2 and
        // sumaP_ 900: two messages, one GreskaS.
        if (j_ != brojP_) {
            poruka(TVrstaPoruke::Informacija, "Broj sumarnih zapisa tipa P se razlikuje od onog datog u S tipu");
            greska = true;
        }
        if (sumaP_ != ukupnoS_) {
            poruka(TVrstaPoruke::Informacija, "Ukupan iznos u S zaglavlju se razlikuje od sume iznosa u P zaglavlju");
            greska = true;
        }
        if (greska)
            odrediste_.GreskaS(g);
    }

    TOdredisteRas &odrediste_;
    std::vector<TPorukaRas> &poruke_;
    int i_ = 0, j_ = 0, brojS_ = 0, brojP_ = 0;
    TIznosRas ukupnoT_ = 0, ukupnoS_ = 0, sumaS_ = 0, sumaP_ = 0;
};

}  // namespace

TIshodCitanja CitajRas(std::string_view bajtovi, TOdredisteRas &odrediste, std::vector<TPorukaRas> &poruke)
{
    TLinije linije(bajtovi);
    String linija;
    if (!linije.Sljedeca(linija) || tip(linija) != u'T') {
        poruke.push_back({TVrstaPoruke::Informacija, "RAS datoteka nema zaglavlja T tipa"});
        return TIshodCitanja::BezZaglavlja;
    }
    TCitanje citanje(odrediste, poruke);
    if (!citanje.T(linija))
        return TIshodCitanja::Prekinuta;
    while (linije.Sljedeca(linija)) {
        switch (tip(linija)) {
        case u'S':
            if (!citanje.S(linija))
                return TIshodCitanja::Prekinuta;
            break;
        case u'P': citanje.P(linija); break;
        default: break;
        }
    }
    citanje.Kraj();
    return TIshodCitanja::Procitana;
}
