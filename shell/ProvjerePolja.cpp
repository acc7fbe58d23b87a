/*
 * Builds the shared messages for refused fields and holds the small decisions around them. A
 * window's check can take the field's word from BezNaziva, put it into one of the messages and
 * return the result of Odbij, which is false.
 */
#include "shell/ProvjerePolja.h"

#include "platform/core/text.h"
#include "platform/ui/control.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"

String obavezno(const char *polje) { return "Polje " + String(polje) + " morate unijeti !!"; }

String neispravno(const char *polje) { return "Vrijednost u polju " + String(polje) + " nije ispravna !!"; }

String moraImatiVrijednost(const char *polje) { return Format("Polje %s mora imati vrijednost!", {polje}); }

String nijeValidna(const char *polje) { return Format("Greska - vrijednost u polju %s nije validna!", {polje}); }

String pogresnoUneseno(const char *polje) { return Format("Pogresno unesena vrijednost u polju %s!", {polje}); }

bool prazno(const String &tekst) { return Trim(tekst).IsEmpty(); }

std::optional<TSifraSNazivom> BezNaziva(std::initializer_list<TSifraSNazivom> sifre)
{
    // The order of the list decides which box is reported; a code of blanks counts as empty and is
    // passed over.
    for (const TSifraSNazivom &s : sifre)
        if (!prazno(s.Sifra->Text()) && prazno(s.Naziv->Text()))
            return s;
    return std::nullopt;
}

bool Odbij(TWinControl *polje, const String &poruka, TMsgDlgType vrsta)
{
    if (polje && polje->CanFocus())
        polje->SetFocus();
    MessageDlg(poruka, vrsta, {mbOK});
    return false;
}

bool SnimaPrvo(TNavigateBtn dugme, TDataSet *dataSet)
{
    // Post gives true whatever the row's state; Cancel gives false even while a row is entered.
    return dugme == nbPost || (dugme != nbCancel && uUnosu(dataSet));
}
