#include "shell/PromjeneVrijednosti.h"

#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"

namespace {

// What the box's field holds; a box bound to no field by its text.
String vrijednost(TCustomEdit *polje)
{
    auto *db = dynamic_cast<TDBEdit *>(polje);
    TField *f = db ? db->Field() : nullptr;
    if (!f)
        return polje ? polje->Text() : String();
    return f->IsNull() ? String("<null>") : f->AsString();
}

// The box holds what the clerk typed until its field takes it.
bool upisana(TCustomEdit *polje)
{
    auto *db = dynamic_cast<TDBEdit *>(polje);
    return db && db->DataLink()->IsModified();
}

String vrijednosti(TCustomEdit *polje, TCustomEdit *drugo)
{
    return drugo ? vrijednost(polje) + "\n" + vrijednost(drugo) : vrijednost(polje);
}

}  // namespace

void TPromjeneVrijednosti::Prati(TCustomEdit *polje, TCustomEdit *drugo) { zadnje_[polje] = vrijednosti(polje, drugo); }

bool TPromjeneVrijednosti::Promijenjena(TCustomEdit *polje, TCustomEdit *drugo)
{
    String &zadnja = zadnje_[polje];
    const String sada = vrijednosti(polje, drugo);
    const bool druga = sada != zadnja;
    zadnja = sada;
    return druga || upisana(polje) || upisana(drugo);
}
