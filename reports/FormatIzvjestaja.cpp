/*
 * Defines the table that turns each control property into text and back, so that writing and
 * reading a control block go through the same entries. The two templates produce the entries of
 * plain logical and whole-number properties; the others call their own converters.
 */
#include "reports/FormatIzvjestaja.h"

#include "platform/core/text.h"
#include "reports/OsobineUTekst.h"

namespace {

using K = TOsobineKontrole;
using F = TFontIzvjestaja;

// The member is a template argument rather than a captured value: a lambda without captures
// converts to the plain function pointer that TKljucKontrole holds.
template <bool K::*Polje>
constexpr TKljucKontrole logicka(const char *naziv)
{
    return {naziv, [](const K &k) { return LogickaUTekst(k.*Polje); },
            [](const String &l, K &k, F &) { k.*Polje = VrijednostKljucaLogicka(l); }};
}

template <int K::*Polje>
constexpr TKljucKontrole broj(const char *naziv)
{
    return {naziv, [](const K &k) { return IntToStr(k.*Polje); },
            [](const String &l, K &k, F &) { k.*Polje = VrijednostKljucaBroj(l); }};
}

}  // namespace

const TKljucKontrole KljuceviKontrole[12] = {
    logicka<&K::AutoSize>("AutoSize"),
    logicka<&K::Transparent>("Transparent"),
    logicka<&K::PoravnajPremaStranici>("PoravnajPremaStranici"),
    logicka<&K::Vidljivo>("Vidljivo"),
    {"Poravnanje", [](const K &k) { return PoravnanjeUTekst(k.Poravnanje); },
     [](const String &l, K &k, F &) { k.Poravnanje = TekstUPoravnanje(VrijednostKljuca(l)); }},
    broj<&K::Lijevo>("Lijevo"),
    broj<&K::Vrh>("Vrh"),
    broj<&K::Sirina>("Sirina"),
    broj<&K::Visina>("Visina"),
    {"Boja", [](const K &k) { return BojaUTekst(k.Boja); },
     [](const String &l, K &k, F &) { k.Boja = TekstUBoju(VrijednostKljuca(l)); }},
    {"Font", [](const K &k) { return FontUTekst(k.Font); },
     [](const String &l, K &k, F &dijeljeni) {
         // The line is read into the shared font first and then copied, so the next control's font
         // line does not change this control.
         TekstUFont(VrijednostKljuca(l), dijeljeni);
         k.Font = dijeljeni;
     }},
    {"Okvir", [](const K &k) { return OkvirUTekst(k.Okvir); },
     [](const String &l, K &k, F &) { TekstUOkvir(VrijednostKljuca(l), k.Okvir); }},
};
