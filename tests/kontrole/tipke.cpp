/*
 * Turns written key names into key codes with modifiers and plays them into the program. The
 * string form of Pritisni reads one word at a time and presses it before parsing the next, so an
 * unknown key throws only after those before it have been pressed.
 */
#include "tipke.h"

#include "platform/testkit/uiapp.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace kontrole {

TPritisak ProcitajTipku(const std::string &tipka)
{
    TPritisak p{0, {}};
    std::string ostatak = tipka;
    const std::pair<const char *, TShiftStateFlag> modifikatori[] = {
        {"Ctrl+", ssCtrl}, {"Alt+", ssAlt}, {"Shift+", ssShift}};
    // Repeats until a pass strips nothing, so the modifiers may stand in any order: "Shift+Ctrl+A"
    // loses "Shift+" in the first pass and "Ctrl+" in the second.
    for (bool jos = true; jos;) {
        jos = false;
        for (const auto &[prefiks, uz] : modifikatori)
            if (ostatak.rfind(prefiks, 0) == 0) {
                p.Uz.Include(uz);
                ostatak.erase(0, std::string(prefiks).size());
                jos = true;
            }
    }
    static const std::pair<const char *, WORD> imena[] = {
        {"Space", VK_SPACE}, {"Tab", VK_TAB},   {"Enter", VK_RETURN},  {"Esc", VK_ESCAPE}, {"Down", VK_DOWN},
        {"Up", VK_UP},       {"Left", VK_LEFT}, {"Right", VK_RIGHT},   {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT},
        {"Home", VK_HOME},   {"End", VK_END},   {"Delete", VK_DELETE}, {"Del", VK_DELETE}};
    for (const auto &[ime, kod] : imena)
        if (ostatak == ime)
            p.Kod = kod;
    // "F9" gives VK_F1 + 9 - 1. A lone "F" fails the length test and is taken as the letter.
    if (!p.Kod && ostatak.size() >= 2 && ostatak[0] == 'F' && std::isdigit(static_cast<unsigned char>(ostatak[1])))
        p.Kod = WORD(VK_F1 + std::stoi(ostatak.substr(1)) - 1);
    else if (!p.Kod && ostatak.size() == 1 && std::isalnum(static_cast<unsigned char>(ostatak[0])))
        p.Kod = WORD(std::toupper(static_cast<unsigned char>(ostatak[0])));
    if (!p.Kod)
        throw std::invalid_argument("unknown key " + tipka);
    return p;
}

void Pritisni(const TPritisak &pritisak)
{
    // a digit or a letter alone types its character, as the keyboard gives it
    const bool znak = (pritisak.Kod >= '0' && pritisak.Kod <= '9') || (pritisak.Kod >= 'A' && pritisak.Kod <= 'Z');
    if (znak && pritisak.Uz.Empty()) {
        testkit::typeText(std::string(1, char(std::tolower(pritisak.Kod))));
        return;
    }
    // Held only around the one key press; without the reset the modifiers would stay overridden
    // for later keys.
    Keyboard::SetShiftStateOverride(pritisak.Uz);
    testkit::pressKey(pritisak.Kod, pritisak.Uz);
    Keyboard::SetShiftStateOverride(std::nullopt);
}

void Pritisni(const std::string &tipke)
{
    std::istringstream niz(tipke);
    for (std::string tipka; niz >> tipka;)
        Pritisni(ProcitajTipku(tipka));
}

}  // namespace kontrole
