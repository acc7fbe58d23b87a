#include "reports/CitanjeIzvjestaja.h"

#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/lists.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "reports/FormatIzvjestaja.h"
#include "reports/OsobineUTekst.h"

#include <functional>
#include <optional>

namespace {

// A report file is a few kilobytes; anything near this is no report.
constexpr Int64 NajvecaDatoteka = 16 * 1024 * 1024;

String poruka(const String &datoteka, int red, const String &razlog)
{
    return "Datoteka izvještaja \"" + datoteka + "\"" + (red > 0 ? ", red " + IntToStr(red) : String()) + ": " + razlog;
}

// A line as a message quotes it: a long one is cut.
String pocetak(const String &linija) { return Length(linija) > 60 ? Copy(linija, 1, 57) + "..." : linija; }

bool jeZaglavlje(const String &linija) { return !linija.IsEmpty() && linija[1] == u'['; }

// "[Polje12]" for the block "Polje", in any letter case.
bool jeZaglavljeBloka(const String &linija, const String &blok)
{
    const int n = Length(linija);
    if (n < Length(blok) + 3 || !jeZaglavlje(linija) || linija[n] != u']' ||
        !AnsiSameText(Copy(linija, 2, Length(blok)), blok))
        return false;
    for (int i = Length(blok) + 2; i < n; ++i)
        if (linija[i] < u'0' || linija[i] > u'9')
            return false;
    return true;
}

class Citac {
public:
    Citac(const String &tekst, const String &datoteka) : datoteka_(datoteka)
    {
        TStringList linije;
        linije.SetText(tekst);
        for (int i = 0; i < linije.Count(); ++i)
            l_.push_back(linije[i]);
    }

    TIzvjestaj Procitaj()
    {
        TIzvjestaj izvjestaj;
        izvjestaj.IspravnoZaglavlje = ispravnoZaglavlje();
        blokIzvjestaja(izvjestaj);
        izvjestaj.Upit = upit();
        for (int i = 0; i < BrojBandova; ++i)
            izvjestaj.Bandovi[size_t(i)] = band(obavezno("Band" + IntToStr(i)));
        izvjestaj.Sekcije = sekcije();
        // In the readers' order, which matters to the shared font.
        for (const TSekcijaKontrola *sekcija : {&TekstPolja, &Labele, &PosebnaPolja, &SumarnaPolja, &Polja})
            izvjestaj.*sekcija->Kontrole = kontrole(*sekcija);
        izvjestaj.Parametri = parametri();
        return izvjestaj;
    }

private:
    [[noreturn]] void greska(int indeks, const String &razlog) const
    {
        throw ENeispravanIzvjestaj(datoteka_, indeks + 1, razlog);
    }

    // Runs a conversion of line i; its failure becomes the file's error at that line.
    template <typename F>
    auto uRedu(int i, F &&pretvori)
    {
        try {
            return pretvori();
        } catch (const EConvertError &e) {
            greska(i, e.Message);
        }
    }

    // The first line equal to "[sekcija]" in any letter case; -1 when there is none.
    int nadji(const String &sekcija) const
    {
        const String zaglavlje = "[" + sekcija + "]";
        for (size_t i = 0; i < l_.size(); ++i)
            if (Length(l_[i]) == Length(zaglavlje) && AnsiSameText(l_[i], zaglavlje))
                return int(i);
        return -1;
    }

    int obavezno(const String &sekcija)
    {
        const int i = nadji(sekcija);
        if (i < 0)
            throw ENeispravanIzvjestaj(datoteka_, 0, "nedostaje odjeljak [" + sekcija + "]");
        return blok_ = i;
    }

    // The header of block k of a section: the next line, "[" + blok + a number + "]".
    void zaglavljeBloka(int i, const String &blok, int k)
    {
        const String ocekivano = "[" + blok + IntToStr(k) + "]";
        if (size_t(i) >= l_.size())
            greska(i, "nedostaje blok " + ocekivano);
        if (!jeZaglavljeBloka(l_[size_t(i)], blok))
            greska(i, "očekivan je blok " + ocekivano + ", a ne \"" + pocetak(l_[size_t(i)]) + "\"");
        blok_ = i;
    }

    // Line i of the block being read, which must be there.
    const String &linija(int i) const
    {
        if (size_t(i) >= l_.size())
            greska(i, "datoteka se završava usred bloka " + l_[size_t(blok_)]);
        if (jeZaglavlje(l_[size_t(i)]))
            greska(i, "bloku " + l_[size_t(blok_)] + " nedostaje red");
        return l_[size_t(i)];
    }

    bool imaKljuc(int i, const char *kljuc) const { return size_t(i) < l_.size() && JeKljuc(l_[size_t(i)], kljuc); }

    String vrijednost(int i) const { return VrijednostKljuca(linija(i)); }
    int broj(int i) const { return VrijednostKljucaBroj(linija(i)); }
    bool logicka(int i) const { return VrijednostKljucaLogicka(linija(i)); }
    TColor boja(int i)
    {
        return uRedu(i, [&] { return TekstUBoju(vrijednost(i)); });
    }

    // Every font text is read into the one font of the reading, whose parts a short text keeps.
    TFontIzvjestaja font(int i)
    {
        uRedu(i, [&] { TekstUFont(vrijednost(i), font_); });
        return font_;
    }

    TOkvir okvir(int i)
    {
        TOkvir okvir;
        uRedu(i, [&] { TekstUOkvir(vrijednost(i), okvir); });
        return okvir;
    }

    // Height, colour, font and frame from line i on.
    void izgled(int &i, TIzgledBanda &izgled)
    {
        izgled.Visina = broj(i);
        izgled.Boja = boja(i + 1);
        izgled.Font = font(i + 2);
        izgled.Okvir = okvir(i + 3);
        i += 4;
    }

    // The seven lines of a child band; its two flags are passed over.
    TOsobineBanda child(int &i)
    {
        TOsobineBanda child;
        child.Naziv = vrijednost(i++);
        izgled(i, child);
        linija(i);
        linija(i + 1);
        i += 2;
        return child;
    }

    std::optional<TOsobineBanda> childAkoIma(int &i, const char *kljuc)
    {
        if (!imaKljuc(i, kljuc) || !logicka(i++))
            return std::nullopt;
        return child(i);
    }

    void blokIzvjestaja(TIzvjestaj &izvjestaj)
    {
        const int i = obavezno("IZVJESTAJ");
        izvjestaj.Naslov = vrijednost(i + 1);
        izvjestaj.Stranica = uRedu(i + 2, [&] { return TekstUStranicu(vrijednost(i + 2)); });
        izvjestaj.Font = font(i + 3);
        izvjestaj.Okvir = okvir(i + 4);
    }

    // The lines after the header as long as they begin with "L", each without the "~" in front.
    std::vector<String> upit() const
    {
        std::vector<String> upit;
        const int i = nadji("Upit");
        if (i < 0)
            return upit;
        for (size_t j = size_t(i) + 1; j < l_.size() && Pos("L", l_[j]) == 1; ++j) {
            const String v = VrijednostKljuca(l_[j]);
            upit.push_back(Copy(v, 2, Length(v)));
        }
        return upit;
    }

    TBand band(int i)
    {
        TBand band;
        band.Naziv = vrijednost(i + 1);
        if (imaKljuc(i + 2, "TipBanda"))
            ++i;
        i += 2;
        izgled(i, band);
        if (imaKljuc(i, "IzazoviNovuStranicu"))
            band.IzazoviNovuStranicu = logicka(i++);
        if (imaKljuc(i, "IzazoviNovuKolonu"))
            band.IzazoviNovuKolonu = logicka(i++);
        band.Child = childAkoIma(i, "ChildBand");
        return band;
    }

    // The sections follow one another without being looked for; a missing section list is empty.
    std::vector<TSekcija> sekcije()
    {
        std::vector<TSekcija> sekcije;
        int i = nadji("SEKCIJE_IZVJESTAJA");
        if (i < 0)
            return sekcije;
        blok_ = i;
        const int n = broj(i + 1);
        if (n < 0 || n > NajviseSekcija)
            greska(i + 1, "broj sekcija mora biti od 0 do " + IntToStr(NajviseSekcija));
        i += 2;
        for (int k = 0; k < n; ++k) {
            zaglavljeBloka(i, "Sekcija", k);
            TSekcija s;
            s.Naziv = vrijednost(i + 1);
            s.IzazoviNovuKolonu = logicka(i + 2);
            s.IzazoviNovuStranicu = logicka(i + 3);
            i += 4;
            izgled(i, s.Zaglavlje);
            s.ChildZaglavlja = childAkoIma(i, "ChildBandZag");
            izgled(i, s.Sazetak);
            s.ChildSazetka = childAkoIma(i, "ChildBandSaz");
            sekcije.push_back(std::move(s));
        }
        return sekcije;
    }

    // The control keys by name, up to the next line that begins with "[".
    void osobine(int &i, TOsobineKontrole &osobine)
    {
        for (; size_t(i) < l_.size() && !jeZaglavlje(l_[size_t(i)]); ++i) {
            for (const TKljucKontrole &k : KljuceviKontrole)
                if (JeKljuc(l_[size_t(i)], k.Naziv))
                    uRedu(i, [&] { k.IzLinije(l_[size_t(i)], osobine, font_); });
        }
    }

    // A section of Broj blocks; each block's own keys by position, then its control keys.
    // A missing section has no blocks, and so has one whose Broj is 0 or less.
    template <typename Blok>
    std::vector<Blok> blokovi(const String &sekcija, const String &naziv, int vlastitih,
                              const std::function<void(int, Blok &)> &citajVlastite)
    {
        std::vector<Blok> blokovi;
        int i = nadji(sekcija);
        if (i < 0)
            return blokovi;
        blok_ = i;
        const int n = broj(i + 1);
        i += 2;
        for (int k = 0; k < n; ++k) {
            zaglavljeBloka(i, naziv, k);
            Blok b;
            citajVlastite(i, b);
            i += 1 + vlastitih;
            osobine(i, b);
            blokovi.push_back(std::move(b));
        }
        return blokovi;
    }

    std::vector<TKontrola> kontrole(const TSekcijaKontrola &sekcija)
    {
        return blokovi<TKontrola>(sekcija.Naziv, sekcija.Blok, int(sekcija.Kljucevi.size()), [&](int i, TKontrola &k) {
            for (const TKljucTeksta &kljuc : sekcija.Kljucevi)
                k.*kljuc.Tekst = vrijednost(++i);
        });
    }

    std::vector<TParametarIzvjestaja> parametri()
    {
        const auto vlastiti = [&](int i, TParametarIzvjestaja &p) {
            p.Parametar.Naziv = vrijednost(i + 1);
            p.Band = vrijednost(i + 2);
            p.Parametar.Tip = broj(i + 3);
            p.Parametar.MaxDuzina = broj(i + 4);
            p.Parametar.Sifrarnik = broj(i + 5);
            p.Parametar.Default = vrijednost(i + 6);
            p.Parametar.Pitanje = vrijednost(i + 7);
            p.Parametar.Ispis = vrijednost(i + 8);
            p.Labela = vrijednost(i + 9);
            p.Parametar.Vrijednost = p.Parametar.Default;
        };
        return blokovi<TParametarIzvjestaja>(SekcijaParametara, BlokParametra, 9, vlastiti);
    }

    // The designer opens only files whose [VESK] section (found as in an INI file: names in any
    // letter case, blanks around them dropped) carries the generator's C3 value.
    bool ispravnoZaglavlje() const
    {
        bool uSekciji = false;
        for (const String &linija : l_) {
            const String t = Trim(linija);
            if (jeZaglavlje(t)) {
                if (uSekciji)
                    return false;
                const int kraj = Pos("]", t);
                uSekciji = AnsiSameText(Trim(Copy(t, 2, (kraj ? kraj : Length(t) + 1) - 2)), "VESK");
            } else if (const int jednako = Pos("=", t);
                       uSekciji && jednako > 1 && AnsiSameText(Trim(Copy(t, 1, jednako - 1)), "C3")) {
                return Trim(Copy(t, jednako + 1, Length(t))) == ZaglavljeC3;
            }
        }
        return false;
    }

    std::vector<String> l_;
    String datoteka_;
    TFontIzvjestaja font_;  // shared by the whole reading
    int blok_ = 0;          // the header line of the block being read
};

}  // namespace

ENeispravanIzvjestaj::ENeispravanIzvjestaj(const String &datoteka, int red, const String &razlog)
    : Exception(poruka(datoteka, red, razlog)), Datoteka(datoteka), Red(red), Razlog(razlog)
{
}

TIzvjestaj ProcitajIzvjestaj(const std::string &bajtovi, const String &datoteka)
{
    return Citac(FromCp1250(bajtovi), datoteka).Procitaj();
}

TIzvjestaj UcitajIzvjestaj(const String &datoteka)
{
    std::string bajtovi;
    try {
        TFileStream datotekaIzvjestaja(datoteka, fmOpenRead | fmShareDenyWrite);
        const Int64 velicina = datotekaIzvjestaja.Size();
        if (velicina > NajvecaDatoteka)
            throw ENeispravanIzvjestaj(datoteka, 0, "datoteka je veća od " + IntToStr(NajvecaDatoteka >> 20) + " MB");
        bajtovi.resize(size_t(velicina));
        datotekaIzvjestaja.ReadBuffer(bajtovi.data(), velicina);
    } catch (const EStreamError &e) {
        throw ENeispravanIzvjestaj(datoteka, 0, e.Message);
    }
    return ProcitajIzvjestaj(bajtovi, datoteka);
}
