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

bool DrzaveAzuriranje() { return prikazi<Tdrzavaform>(); }
bool KantoniAzuriranje() { return prikazi<TKantoniForm>(); }
bool OpcineAzuriranje() { return prikazi<TopcineForm>(); }
bool ZipKodoviAzuriranje() { return prikazi<TZipForm>(); }
bool ValuteAzuriranje() { return prikazi<TValuteForm>(); }
bool ProizvodjaciLijekovaAzuriranje() { return prikazi<TProizlijekovaForm>(); }
bool OblikLijekaAzuriranje() { return prikazi<TOblikLijekaForm>(); }
bool GrupeBolestiAzuriranje() { return prikazi<TGrupeBolForm>(); }
bool DijagnozeAzuriranje() { return prikazi<TDijagnozeForm>(); }
bool SpecijalnostiAzuriranje() { return prikazi<TSpecijalnostiForm>(); }
bool PomagalaAzuriranje() { return prikazi<TPomagalaForm>(); }
bool UzrociNesposobnostiAzuriranje() { return prikazi<TUzrokNesposobForm>(); }
bool DjelatnostiAzuriranje() { return prikazi<TDjelatnostiForm>(); }
bool ZanimanjaAzuriranje() { return prikazi<TZanimanjaForm>(); }
bool UslugeAzuriranje() { return prikazi<TUslugeForm>(); }
bool LijekoviAzuriranje() { return prikazi<TLijekoviForm>(); }
