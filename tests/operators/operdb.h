#pragma once
// The operators' tests: the program's database "zepik" (the one the login's service name
// reaches) reached through the build's liboci.so, DataModule1 connected as ADMIN with a SQL
// monitor recording every line of its trace, the operators' module, the invoices' module for
// the units' names, and the main window whose menu the rights tree shows. Operators and roles
// the tests make are named OPT_...: the cluster's roles are shared by every database, so what
// an earlier run left is dropped at the start.

#include "../dataaccess/recordingmonitor.h"
#include "tests/db/pq.h"

#include "platform/core/ansistring.h"
#include "platform/testkit/uiapp.h"

#include <functional>
#include <string>
#include <vector>

class TKorisniciForm;

namespace operdb {

void spoji();
// The session as ADMIN again (after a test connected as someone else).
void prijaviAdmina();
// Connects DataModule1 as the user; KorisnickoIme follows.
void prijavi(const std::string &korisnik, const std::string &lozinka);

dbtest::Session &baza();
std::string vrijednost(const std::string &sql);
// Logs in with libpq as the user: true when the server let it in.
bool mozeSePrijaviti(const std::string &korisnik, const std::string &lozinka);
// An operator made as the administrator makes one, with its row of korisnici.
void napraviOperatera(const std::string &korisnik, const std::string &lozinka);
// "Novi operater" in the operators' window, the texts typed in, then "P&rihvati".
void upisiNovogOperatera(TKorisniciForm *forma, const char *korisnik, const char *lozinka, const char *ime);
// Drops the OPT_ operators and roles and their rows.
void pocisti();
// How many roles bear one of the names, in any letter case. Never count all of them: the other
// test programs make and drop theirs in the same cluster meanwhile.
std::string brojRola(const std::vector<std::string> &imena);

RecordingMonitor &monitor();
// The trace lines of the statements the data-access layer prepared and ran.
int naredbeUTragu();

// Runs `action` once a modal dialog is up (from a timer, as a user would act on it).
class UModalnom {
public:
    explicit UModalnom(std::function<void(TCustomForm *)> action);
    ~UModalnom();
    UModalnom(const UModalnom &) = delete;
    UModalnom &operator=(const UModalnom &) = delete;

private:
    struct Impl;
    Impl *impl_;
};

}  // namespace operdb
