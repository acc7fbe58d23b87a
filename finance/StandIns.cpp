/*
 * Publishes Dokument and Komitent of the item window's class by name, so that a header can hand
 * them over; the first window built registers them, once.
 */
#include "finance/StandIns.h"

#include "platform/core/rtti.h"

TStandInStavkeForm::TStandInStavkeForm(TComponent *AOwner, const String &caption) : TStandInForm(AOwner, caption)
{
    static const bool objavljeno = [] {
        PublishProperties<TStandInStavkeForm, TStandInForm>()
            .integer("Dokument", &TStandInStavkeForm::Dokument, &TStandInStavkeForm::Dokument)
            .string("Komitent", &TStandInStavkeForm::Komitent, &TStandInStavkeForm::Komitent);
        return true;
    }();
    (void)objavljeno;
}
