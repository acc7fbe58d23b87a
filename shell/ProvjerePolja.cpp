#include "shell/ProvjerePolja.h"

#include "platform/core/text.h"

String obavezno(const char *polje) { return "Polje " + String(polje) + " morate unijeti !!"; }

String neispravno(const char *polje) { return "Vrijednost u polju " + String(polje) + " nije ispravna !!"; }

String moraImatiVrijednost(const char *polje)
{
    return Format("Polje %s mora imati vrijednost!", {polje});
}

String nijeValidna(const char *polje)
{
    return Format("Greska - vrijednost u polju %s nije validna!", {polje});
}

bool prazno(const String &tekst) { return Trim(tekst).IsEmpty(); }
