// Pictures in a designer: the picture laid into the control as it prints, and the menus.
#include "reportengine/repImage.h"

#include "platform/gfx/canvas.h"
#include "reportengine/repDsgnDlg.h"

#include <algorithm>

namespace {

enum : int {
    CenterMessage = 229,
    PictureMessage = 235,
    StretchMessage = 243,
    MaintainAspectRatioMessage = 412,
};

}  // namespace

void TRepCustomImage::PaintDesign(TCanvas *Canvas)
{
    const TRect size = GetDesignBounds();
    const int w = size.Width(), h = size.Height();
    TGraphic *graphic = picture_.Graphic();
    // A picture with content is drawn without background or frame; the rest of the method serves
    // only the empty case.
    if (graphic && !graphic->Empty()) {
        const int pw = graphic->Width(), ph = graphic->Height();
        TRect place = Rect(0, 0, pw, ph);
        if (stretch_ && maintainAspectRatio_) {
            // The smaller ratio makes both sides fit. A 200 by 100 picture in a 100 by 100 box
            // gives 0.5 and 1, so it is drawn 100 by 50 at the top left, whatever Center says.
            // Without the casts, 100 / 200 would be 0.
            const double f = std::min(double(w) / pw, double(h) / ph);
            place = Rect(0, 0, int(pw * f), int(ph * f));
        } else if (stretch_) {
            place = Rect(0, 0, w, h);
        } else if (center_) {
            // A picture larger than the box gets a negative offset: 200 wide in 100 starts at -50
            // and overhangs equally on both sides.
            place = Bounds((w - pw) / 2, (h - ph) / 2, pw, ph);
        }
        Canvas->StretchDraw(place, graphic);
        return;
    }
    const TRect client = paintDesignBackground(Canvas);
    // With a clear brush the rectangle draws only its outline and keeps the background just
    // painted.
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Pen()->SetWidth(1);
    Canvas->Pen()->SetStyle(dashedFrame() ? psDash : psSolid);
    Canvas->Rectangle(client);
    const String caption = "(" + (IsDataAware() && !DataField().IsEmpty() ? DataField() : Name()) + ")";
    const int textHeight = Canvas->TextHeight(caption);
    // Only the top is computed here: a 16 high text in a 60 high box starts at 22. taCenter
    // handles the horizontal placing.
    Canvas->DrawText(Rect(0, (h - textHeight) / 2, w, h), caption, taCenter, false);
}

void TRepDBImage::PaintDesign(TCanvas *Canvas)
{
    // The base paints the stored picture directly and does not call GetPicture, so the load has to
    // come first.
    loadPicture();
    TRepCustomImage::PaintDesign(Canvas);
}

TRepDesignMenuItems TRepCustomImage::DesignMenuItems()
{
    TRepDesignMenuItems items = orderItems();
    items.push_back(
        ToggleItem("mniImageCenter", CenterMessage, this, &TRepCustomImage::Center, &TRepCustomImage::SetCenter));
    items.push_back(ToggleItem("mniImageMaintainAspectRatio", MaintainAspectRatioMessage, this,
                               &TRepCustomImage::MaintainAspectRatio, &TRepCustomImage::SetMaintainAspectRatio));
    items.push_back(positionItem());
    items.push_back(flagItem("Image", dfReprintOnOverFlow));
    items.push_back(flagItem("Image", dfShiftWithParent));
    items.push_back(
        ToggleItem("mniImageStretch", StretchMessage, this, &TRepCustomImage::Stretch, &TRepCustomImage::SetStretch));
    items.push_back(flagItem("Image", dfTransparent));
    items.push_back(flagItem("Image", dfVisible));
    return items;
}

TRepDesignMenuItems TRepImage::DesignMenuItems()
{
    TRepDesignMenuItems items = TRepCustomImage::DesignMenuItems();
    // Both insert positions depend on the order of the base list, and the second one already
    // counts the item added here.
    InsertItem(items, 3, flagItem("Image", dfAutoSize));
    InsertItem(items, 6,
               {"mniImagePicture",
                PictureMessage,
                {},
                [this] {
                    // The dialog edits its own copy. Going back through SetPicture triggers
                    // PictureChanged, so an AutoSize box follows the new picture.
                    RunDesignDialog<TRepCustomPictureDialog>(
                        GetLanguageIndex(),
                        [this](TRepCustomPictureDialog *dialog) { dialog->Picture.Assign(Picture()); },
                        [this](TRepCustomPictureDialog *dialog) { SetPicture(&dialog->Picture); });
                },
                {}});
    return items;
}
