/*
 * Checks that a pick left nothing behind and lets tests read and drive its open window. The
 * helpers work on the window's own list, labels and filter boxes, so they need a dialog that is
 * still open, while TearDown runs after the test, when the windows must be gone.
 */
#include "izbor.h"

#include "codelists/PregledLijecTimova.h"
#include "codelists/PregledLijecnika.h"
#include "codelists/PregledZdrUstanova.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/std_controls.h"

void Izbor::TearDown()
{
    EXPECT_EQ(dialogs_.requests().size(), 0u);
    EXPECT_EQ(PregZdrUstForm, nullptr);
    EXPECT_EQ(LijeTimForm, nullptr);
    EXPECT_EQ(PregLijecnikaForm, nullptr);
    EXPECT_EQ(NadjiFormu<TPregledZaIzborForm>(), nullptr);
    // The data sets are reached through the static descriptions, because no window is left to ask.
    for (const TOpisPregleda *opis :
         {&TPregZdrUstForm::OpisPregleda(), &TLijeTimForm::OpisPregleda(), &TPregLijecnikaForm::OpisPregleda()}) {
        EXPECT_FALSE(opis->Lista()->Active()) << opis->Prozor.Ime;
        EXPECT_FALSE(opis->Brojac()->Active()) << opis->Prozor.Ime;
    }
}

namespace izbor {

std::vector<std::string> prikazano(TPregledZaIzborForm *dialog, const char *field)
{
    std::vector<std::string> codes;
    TDataSet *list = dialog->Lista();
    // This moves the current record, so a test that needs the opening row must call tekuci first.
    for (list->First(); !list->Eof(); list->Next())
        codes.push_back(list->FieldByName(field)->AsString().toUtf8());
    return codes;
}

int brojac(TPregledZaIzborForm *dialog) { return std::stoi(dialog->BrojSlogovaLbl->Caption().toUtf8()); }

String tekuci(TPregledZaIzborForm *dialog, const char *field)
{
    return dialog->Lista()->FieldByName(field)->AsString();
}

void izaberiPolje(TPregledZaIzborForm *dialog, const char *title)
{
    dialog->cmboPolje->SetItemIndex(dialog->cmboPolje->Items()->IndexOf(title));
    // The handler is called directly, so the window reacts to the new field as to a choice.
    dialog->cmboPolje->OnChange(dialog->cmboPolje);
}

std::vector<String> naslovi(TPregledZaIzborForm *dialog)
{
    std::vector<String> titles;
    for (int i = 0; i < dialog->cmboPolje->Items()->Count(); ++i)
        titles.push_back(dialog->cmboPolje->Items()->Strings(i));
    return titles;
}

}  // namespace izbor
