#include "codelists/StandIns.h"

#include "shell/ZajednickeFje.h"

#include <memory>

namespace {

template <typename Lista>
bool prikazi()
{
    PrikaziFormu<Lista>("", true);
    return true;
}

STAND_IN_DIALOG(TIzborDjelatnosti, "Djelatnosti");
STAND_IN_DIALOG(TIzborZanimanja, "Zanimanja");

template <typename Izbor>
bool nemaIzbora()
{
    std::unique_ptr<Izbor> dialog(Construct<Izbor>(Application));
    dialog->AkcijaZatvaranja = caHide;
    dialog->ShowModal();
    return false;
}

}  // namespace

bool DijagnozeAzuriranje() { return prikazi<TDijagnozeForm>(); }
bool DjelatnostiAzuriranje() { return prikazi<TDjelatnostiForm>(); }
bool ZanimanjaAzuriranje() { return prikazi<TZanimanjaForm>(); }
bool UslugeAzuriranje() { return prikazi<TUslugeForm>(); }
bool LijekoviAzuriranje() { return prikazi<TLijekoviForm>(); }

bool DjelatnostiIzbor(String &, String &, String &, TDateTime &) { return nemaIzbora<TIzborDjelatnosti>(); }
bool ZanimanjaIzbor(String &, String &, String &, TDateTime &) { return nemaIzbora<TIzborZanimanja>(); }
