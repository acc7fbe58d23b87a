#pragma once
// The data module of the detached workers' registration window: an own instance of the domestic
// registration module, over the same rows of kind "BH OSIGURANO LICE", with its own manager and
// unit values. A registration that begins in the future counts here: in the holder's hours and
// in the person's list. A member's row is found by person, holder, payer and date received, and
// a change leaves its unit as it is. Created at start-up.

#include "insured/DMZaPrijavuOsigLica.h"

class TDMZaPrijavuOsiguranja_Detas : public TDMZaPrijavuOsiguranja {
public:
    explicit TDMZaPrijavuOsiguranja_Detas(TComponent *AOwner);

    // The foreign insurance institution's name by its number, for the window's own look-up.
    TOCIQuery *InoUstanovaQuery;

    // The institution's name; empty when no payer has that number.
    String NazivInoUstanove(const String &ObvID);
};

extern const TOpisModulaPrijave OpisDetasiranePrijave;

extern TDMZaPrijavuOsiguranja_Detas *DMZaPrijavuOsiguranja_Detas;
