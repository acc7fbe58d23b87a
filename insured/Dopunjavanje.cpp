/*
 * Completes a number while it is being typed: the typed part is remembered, the first number
 * beginning with it goes into the field, and the added tail is left selected for the next key to
 * replace.
 */
#include "insured/Dopunjavanje.h"

#include "platform/core/text.h"
#include "platform/ui/std_controls.h"

#include <algorithm>

void TDopunjavanje::postavi(const String &tekst)
{
    // Setting the text can call Promjena again; the flag stops that call from taking the
    // completion for typing.
    dopunjava_ = true;
    try {
        polje_->SetText(tekst);
    } catch (...) {
        dopunjava_ = false;
        throw;
    }
    dopunjava_ = false;
}

void TDopunjavanje::Promjena()
{
    if (dopunjava_)
        return;
    otkucano_ = polje_->Text();
    if (otkucano_.IsEmpty())
        return;
    const String broj = prviBroj_(otkucano_);
    if (broj.IsEmpty() || broj == otkucano_)
        return;
    postavi(broj);
    // With 12 typed and 12345 found, selection starts at 2 and covers 3 characters.
    polje_->SetSelStart(otkucano_.Length());
    polje_->SetSelLength(broj.Length() - otkucano_.Length());
}

bool TDopunjavanje::KeyPress(char16_t &Key)
{
    // Plain backspace would remove just the selected tail, which would then be completed again, so
    // the last typed character is dropped instead.
    if (Key != 8 || otkucano_.IsEmpty() || polje_->ReadOnly())
        return false;
    const int kraj = polje_->SelStart();
    const bool bezOznake = polje_->SelLength() == 0;
    otkucano_ = Copy(otkucano_, 1, otkucano_.Length() - 1);
    postavi(otkucano_);
    polje_->SetSelStart(bezOznake ? std::min(kraj, otkucano_.Length()) : otkucano_.Length());
    Key = 0;
    return true;
}
