/*
 * Turns a component in a band into one text command. ComputeSize places it within the band's print
 * rectangle and decides whether it prints; FillDrawCommand then copies that PrintRect, so the size
 * must be computed first.
 */
#include "reportengine/tools/demotext.h"

#include "reportengine/repBands.h"
#include "reportengine/repDrwCmd.h"

TDemoText::TDemoText(TComponent *AOwner) : TRepComponent(AOwner)
{
    DrawCommandClass = NewDrawCommand<TRepDrawText>;
    SetTransparent(true);
}

String TDemoText::GetText()
{
    if (DataField().IsEmpty())
        return TRepComponent::GetText();
    // A field without a pipeline gives an empty text, not the component's own.
    return DataPipeline() ? DataPipeline()->GetFieldAsString(DataField()) : String();
}

void TDemoText::ComputeSize()
{
    auto *band = static_cast<TRepCustomBand *>(Band());
    const TRect &rect = band->BandPrintRect();
    PrintRect = Bounds(rect.Left + mmLeft(), rect.Top + mmTop(), mmWidth(), mmHeight());
    const bool prints = !band->Continuing() || ReprintOnOverFlow();
    // A text held back on a continued band takes no height, yet still counts as Printed.
    SetPrintedHeight(prints ? mmHeight() : 0);
    PrintPending = prints;
    Printed = true;
}

void TDemoText::FillDrawCommand(TRepDrawCommand *Command)
{
    TRepComponent::FillDrawCommand(Command);
    Command->Left = PrintRect.Left;
    Command->Top = PrintRect.Top;
    Command->Width = PrintRect.Right - PrintRect.Left;
    Command->Height = PrintRect.Bottom - PrintRect.Top;
    // The cast relies on the command class set in the constructor.
    auto *text = static_cast<TRepDrawText *>(Command);
    text->Text = GetText();
    text->SetFont(Font());
    text->Alignment = Alignment();
    text->Transparent = Transparent();
}
