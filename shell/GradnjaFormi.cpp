#include "shell/GradnjaFormi.h"

TPanel *NoviPanel(TComponent *owner, TWinControl *parent, TAlign align, int height, int top)
{
    auto *panel = new TPanel(owner);
    panel->SetParent(parent);
    panel->SetTop(top);
    panel->SetAlign(align);
    panel->SetHeight(height);
    panel->SetCaption("");
    return panel;
}

TBitBtn *NovoDugme(TComponent *owner, TWinControl *parent, const String &caption, int left)
{
    auto *button = new TBitBtn(owner);
    button->SetParent(parent);
    button->SetBounds(left, 4, 92, 26);
    button->SetCaption(caption);
    return button;
}
