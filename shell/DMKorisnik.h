#pragma once
// The data module of the operators and roles: the dictionary queries of the operators' and the
// roles' windows, and each operator's row of korisnici. Created at start-up; its queries stay
// open between uses of the windows.

#include "platform/ui/datamodule.h"

class TOCIQuery;
class TOCIUpdateSQL;

class TDMKorisnici : public TDataModule {
public:
    explicit TDMKorisnici(TComponent *AOwner);

    TOCIQuery *QueryUser;      // the operators' accounts
    TOCIQuery *QueryPridRole;  // the roles granted to an operator
    TOCIQuery *QueryRole;      // the roles an operator holds with the admin option
    TOCIQuery *QueryPodaci;    // an operator's row of korisnici
    TOCIUpdateSQL *UpdatePodaci;
    TOCIQuery *QuerySveRole;    // the same roles as QueryRole, with grantee and admin option
    TOCIQuery *QueryObjekti;    // the tables of DEVELOPER
    TOCIQuery *QueryPridRole1;  // the table privileges of a role
};

extern TDMKorisnici *DMKorisnici;
