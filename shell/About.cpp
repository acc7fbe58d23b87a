/*
 * Lays out a fixed-size dialog entirely in code: the constructor fills one lowered panel with
 * labels and two pictures, then puts the closing button below it. The pictures are painted at
 * construction with canvas calls, so no image resource is loaded here. The two link labels share
 * one mouse handler, which tells them apart by Tag and hands the label's own caption to the
 * desktop. The caption is therefore both what is shown and what is opened.
 */
#include "shell/About.h"

#include "platform/core/cursors.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/misc.h"

TAboutBox *AboutBox = nullptr;

namespace {

// The product's own addresses.
constexpr const char *WebAdresa = "https://zepik.example.org/";
constexpr const char *EmailPodrske = "podrska@zepik.example.org";

// The box owns the label and frees it, while Panel1 is the parent it is shown on, so Panel1 must
// exist before the first call.
TLabel *newLabel(TAboutBox *box, const char *name, const String &caption, int left, int top)
{
    auto *label = new TLabel(box);
    label->SetName(name);
    label->SetParent(box->Panel1);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
}

// A label across the panel's text column with its caption centred.
void centre(TLabel *label)
{
    // AutoSize goes off first, or the label would shrink back to its caption and leave no width to
    // centre in. The height is taken from the font, so the font size must be set before this call:
    // sizes 12 and 14 give 26 pixels, anything up to 10 gives 16.
    label->SetAutoSize(false);
    label->SetAlignment(taCenter);
    label->SetBounds(76, label->Top(), 393, label->Font()->Size() > 10 ? 26 : 16);
}

TImage *newPicture(TAboutBox *box, const char *name, int left, int top, int size)
{
    auto *image = new TImage(box);
    image->SetName(name);
    image->SetParent(box->Panel1);
    image->SetBounds(left, top, size, size);
    return image;
}

// The product's mark: "ZO" in white on a maroon square with rounded corners.
void drawLogo(TImage *image)
{
    TCanvas *c = image->Canvas();
    const int s = image->Width();
    // The whole square is painted in the button-face colour first, so the corners cut off by the
    // rounding show that colour. At size 56 the corner ellipse measures 14.
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(TRect{0, 0, s, s});
    c->Pen()->SetColor(clMaroon);
    c->Brush()->SetColor(clMaroon);
    c->RoundRect(0, 0, s, s, s / 4, s / 4);
    c->Font()->SetName("Arial");
    c->Font()->SetSize(18);
    c->Font()->SetStyle({fsBold});
    c->Font()->SetColor(clWhite);
    const String text = "ZO";
    c->TextOut((s - c->TextWidth(text)) / 2, (s - c->TextHeight(text)) / 2, text);
}

// The institution's mark: a navy ring around a filled navy dot.
void drawMark(TImage *image)
{
    TCanvas *c = image->Canvas();
    const int s = image->Width();
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(TRect{0, 0, s, s});
    c->Pen()->SetColor(clNavy);
    // The brush still holds the face colour here, so the outer circle is filled with it and just
    // its navy outline remains as the ring.
    c->Ellipse(0, 0, s, s);
    c->Brush()->SetColor(clNavy);
    // At size 18 the quarter is 4 in whole numbers, so the dot spans 4 to 14.
    c->Ellipse(s / 4, s / 4, s - s / 4, s - s / 4);
}

}  // namespace

TAboutBox::TAboutBox(TComponent *AOwner) : TForm(AOwner)
{
    SetName("AboutBox");
    SetCaption("O programu");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(493);
    SetClientHeight(177);

    Panel1 = new TPanel(this);
    Panel1->SetName("Panel1");
    Panel1->SetParent(this);
    Panel1->SetBounds(8, 8, 477, 128);
    Panel1->SetBevelOuter(bvLowered);
    Panel1->SetCaption("");

    ProductName = newLabel(this, "ProductName", "Zdravstveno osiguranje Dolmark", 76, 6);
    ProductName->Font()->SetSize(12);
    ProductName->Font()->SetStyle({fsBold});
    ProductName->Font()->SetColor(clMaroon);
    centre(ProductName);
    Version = newLabel(this, "Version", "Verzija : 1.8.2", 76, 30);
    centre(Version);
    Firma = newLabel(this, "Firma", "VESK Sistem doo", 76, 46);
    Firma->Font()->SetName("Impact");
    Firma->Font()->SetSize(14);
    Firma->Font()->SetColor(clMaroon);
    centre(Firma);
    ProgramIcon = newPicture(this, "ProgramIcon", 10, 10, 56);
    drawLogo(ProgramIcon);

    Label4 = newLabel(this, "Label4", WebAdresa, 76, 74);
    Label4->Tag = 1;
    Label5 = newLabel(this, "Label5", EmailPodrske, 140, 90);
    Label5->Tag = 2;
    for (TLabel *link : {Label4, Label5}) {
        link->SetCursor(crHandPoint);
        link->Font()->SetColor(clBlue);
        link->Font()->SetStyle({fsUnderline});
        link->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
            Label4MouseDown(s, b, sh, x, y);
        };
    }
    // Label5 is not centred with it: it shares the row at 90 with Azurirao at 76 and Datum at 360,
    // and a label 393 wide would cover both.
    centre(Label4);
    Azurirao = newLabel(this, "Azurirao", "Ažurirao: ", 76, 90);
    Datum = newLabel(this, "Datum", "Datum: 14.01.2021", 360, 90);
    Razvijen = newLabel(this, "Razvijen", "Razvijen na osnovu produkta firme:", 10, 108);
    Image1 = newPicture(this, "Image1", 200, 105, 18);
    drawMark(Image1);
    Institucija = newLabel(this, "Institucija", "Dedov Ozizidododid Ezedirodir Dolmark", 224, 108);
    Institucija->Font()->SetStyle({fsBold});

    OKButton = new TButton(this);
    OKButton->SetName("OKButton");
    OKButton->SetParent(this);
    OKButton->SetBounds(200, 144, 92, 26);
    OKButton->SetCaption("&Izlaz");
    // Enter and Esc both press this button, and its modal result closes a dialog shown modally.
    OKButton->SetDefault(true);
    OKButton->SetCancel(true);
    OKButton->SetModalResult(mrOk);
}

void TAboutBox::Label4MouseDown(TObject *Sender, TMouseButton, TShiftState, int, int)
{
    // The cast holds because the handler is attached to the two labels alone. Tag 2 gets the
    // "mailto:" prefix, any other Tag opens the caption unchanged.
    auto *label = static_cast<TLabel *>(Sender);
    // The desktop reports its own failure to open the target; the dialog says nothing more.
    ShellOpen(label->Tag == 2 ? "mailto:" + label->Caption() : label->Caption());
}
