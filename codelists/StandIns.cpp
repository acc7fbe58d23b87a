/*
 * Opens the medicines list for maintenance through a template that returns true after the show
 * call.
 */
#include "codelists/StandIns.h"

#include "shell/ZajednickeFje.h"

namespace {

template <typename Lista>
bool prikazi()
{
    PrikaziFormu<Lista>("", true);
    return true;
}

}  // namespace

bool LijekoviAzuriranje() { return prikazi<TLijekoviForm>(); }

