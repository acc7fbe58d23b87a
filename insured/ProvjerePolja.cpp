/*
 * Both messages take the caption as given; blankness is judged on a trimmed copy.
 */
#include "insured/ProvjerePolja.h"

#include "platform/core/text.h"

String obavezno(const char *polje) { return "Polje " + String(polje) + " morate unijeti !!"; }

String neispravno(const char *polje) { return "Vrijednost u polju " + String(polje) + " nije ispravna !!"; }

bool prazno(const String &tekst) { return Trim(tekst).IsEmpty(); }
