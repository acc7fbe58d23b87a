// The RAS file's reader on any bytes: it never fails, hands on the records in the order and with
// the ordinals of the file, flags only groups that exist, and every amount it hands on is
// written for the database as the same number of hundredths.

#include "payers/RasCitac.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void provjeri(bool uvjet)
{
    if (!uvjet)
        std::abort();
}

// An amount written for the database reads back, without its point, as the same hundredths.
void iznosSeVraca(TIznosRas iznos)
{
    String tekst = IznosZaBazu(iznos);
    tekst.utf16().erase(tekst.utf16().size() - 3, 1);
    String poruka;
    provjeri(IznosRas(tekst, poruka) == iznos);
}

class TProvjera : public TOdredisteRas {
public:
    void T(const TZapisT &t) override
    {
        provjeri(!imaT_);
        imaT_ = true;
        iznosSeVraca(t.Iznos);
    }
    void S(const TZapisS &s) override
    {
        provjeri(imaT_ && s.RedBroj == s_ + 1);
        s_ = s.RedBroj;
        p_ = 0;
        iznosSeVraca(s.Iznos);
    }
    void P(const TZapisP &p) override
    {
        provjeri(s_ > 0 && p.RedBrojS == s_ && p.RedBroj == p_ + 1);
        p_ = p.RedBroj;
        iznosSeVraca(p.Iznos);
    }
    void GreskaS(int redBroj) override { provjeri(redBroj >= 1 && redBroj <= s_); }
    void GreskaT() override { provjeri(imaT_); }

private:
    bool imaT_ = false;
    int s_ = 0, p_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bajtovi(reinterpret_cast<const char *>(data), size);
    const String tekst = FromCp1250(bajtovi);
    TProvjera provjera;
    std::vector<TPorukaRas> poruke;
    CitajRas(bajtovi, provjera, poruke);
    // the first line as the file's path: its key and date
    DatumDatoteke(KljucDatoteke(Copy(tekst, 1, 40)), EncodeDate(2026, 12, 12));
    return 0;
}
