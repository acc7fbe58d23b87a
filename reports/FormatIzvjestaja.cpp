#include "reports/FormatIzvjestaja.h"

#include "platform/core/text.h"
#include "reports/OsobineUTekst.h"

namespace {

template <bool TOsobineKontrole::*Polje>
constexpr TKljucKontrole logicka(const char *naziv)
{
    return {naziv, [](const TOsobineKontrole &k) { return LogickaUTekst(k.*Polje); },
            [](const String &l, TOsobineKontrole &k, TFontIzvjestaja &) { k.*Polje = VrijednostKljucaLogicka(l); }};
}

template <int TOsobineKontrole::*Polje>
constexpr TKljucKontrole broj(const char *naziv)
{
    return {naziv, [](const TOsobineKontrole &k) { return IntToStr(k.*Polje); },
            [](const String &l, TOsobineKontrole &k, TFontIzvjestaja &) { k.*Polje = VrijednostKljucaBroj(l); }};
}

}  // namespace

const TKljucKontrole KljuceviKontrole[12] = {
    logicka<&TOsobineKontrole::AutoSize>("AutoSize"),
    logicka<&TOsobineKontrole::Transparent>("Transparent"),
    logicka<&TOsobineKontrole::PoravnajPremaStranici>("PoravnajPremaStranici"),
    logicka<&TOsobineKontrole::Vidljivo>("Vidljivo"),
    {"Poravnanje", [](const TOsobineKontrole &k) { return PoravnanjeUTekst(k.Poravnanje); },
     [](const String &l, TOsobineKontrole &k, TFontIzvjestaja &) { k.Poravnanje = TekstUPoravnanje(VrijednostKljuca(l)); }},
    broj<&TOsobineKontrole::Lijevo>("Lijevo"),
    broj<&TOsobineKontrole::Vrh>("Vrh"),
    broj<&TOsobineKontrole::Sirina>("Sirina"),
    broj<&TOsobineKontrole::Visina>("Visina"),
    {"Boja", [](const TOsobineKontrole &k) { return BojaUTekst(k.Boja); },
     [](const String &l, TOsobineKontrole &k, TFontIzvjestaja &) { k.Boja = TekstUBoju(VrijednostKljuca(l)); }},
    {"Font", [](const TOsobineKontrole &k) { return FontUTekst(k.Font); },
     [](const String &l, TOsobineKontrole &k, TFontIzvjestaja &dijeljeni) {
         TekstUFont(VrijednostKljuca(l), dijeljeni);
         k.Font = dijeljeni;
     }},
    {"Okvir", [](const TOsobineKontrole &k) { return OkvirUTekst(k.Okvir); },
     [](const String &l, TOsobineKontrole &k, TFontIzvjestaja &) { TekstUOkvir(VrijednostKljuca(l), k.Okvir); }},
};
