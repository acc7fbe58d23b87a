#pragma once
// The statements of the browses over the items of bank statements. An item's client is a payer,
// a health institution, an organisational unit, an insured person or another client, by the
// item's kind; each kind of client has its own select, which names the client from its table
// through an outer join, so an item whose client code is unknown is listed with an empty name.

#include "platform/core/ansistring.h"

#include <vector>

// In the order of the browse of every kind.
enum class TVrstaKomitenta { Obveznik, ZdrUstanova, OrgJedinica, Osiguranik, Komitent };

// The items of the client's kinds: typed in ("EA…" for payers … "EE…" for clients) and made
// from RAS files ("AA…" … "AE…"). Columns izv_id, izv_broj, Racun_Org_jed, Vrsta_dokumenta,
// nazivDok, Komitent, Zdr_ustanova (the client's name), Racun_komitenta, Opis, Dugovno,
// Potrazno, broj_dokumenta, Datum_uplate.
std::vector<String> PregledStavkiIzvoda(TVrstaKomitenta vrsta);

// The contribution payments: the items of kind "AA" exactly, named from the payers, with
// OPCINE_OPC_ID and VRSTEPRIHODA_PRV_ID after Dugovno. The statement ends with its conditions,
// so a search may add its own.
std::vector<String> PregledUplataDoprinosa();
