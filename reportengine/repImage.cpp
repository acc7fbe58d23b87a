/*
 * Picture controls that hold one picture object each and hand it to a draw command when a page is
 * made. Changes to that picture arrive through its OnChange at the virtual PictureChanged, which
 * resizes the box or only repaints, depending on the class. FillDrawCommand asks the virtual
 * GetPicture, so a data picture is fetched at that moment, from its handler or from the pipeline's
 * current record. The data picture reuses the same object for each record, so what one load leaves
 * in it stays until another load replaces or clears it.
 */
#include "reportengine/repImage.h"

#include "platform/core/rtti.h"
#include "platform/db/fieldtypes.h"
#include "reportengine/repBand.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repLang.h"
#include "reportengine/repUnits.h"

namespace {

// Width and height of a new control, converted to report units separately for each axis.
constexpr int NewImagePixels = 50;
constexpr int InvalidImageMessage = 290;

// What every picture control publishes, in the order stored layouts list it.
template <typename C>
TPropertyPublisher<C> publishImage()
{
    auto properties = PublishProperties<C, TRepCustomComponent>();
    properties.boolean("Center", &C::Center, &C::SetCenter)
        .byDefault(true)
        .object("Font", [](C *c) -> TPersistent * { return c->Font(); })
        .notStored()
        .boolean("MaintainAspectRatio", &C::MaintainAspectRatio, &C::SetMaintainAspectRatio)
        .byDefault(false)
        .boolean("ReprintOnOverFlow", &C::ReprintOnOverFlow, &C::SetReprintOnOverFlow)
        .byDefault(false)
        .boolean("ShiftWithParent", &C::ShiftWithParent, &C::SetShiftWithParent)
        .byDefault(false)
        .boolean("Stretch", &C::Stretch, &C::SetStretch)
        .byDefault(false)
        .boolean("Transparent", &C::Transparent, &C::SetTransparent)
        .byDefault(false)
        .boolean("Visible", &C::Visible, &C::SetVisible)
        .byDefault(true)
        .floating("Height", &C::Height, &C::SetHeight)
        .floating("Left", &C::Left, &C::SetLeft)
        .floating("Top", &C::Top, &C::SetTop)
        .floating("Width", &C::Width, &C::SetWidth);
    return properties;
}

// The initialiser does the registration during static initialisation; the bool exists only to make
// it run.
const bool repImagePublished = [] {
    publishImage<TRepImage>()
        .boolean("AutoSize", &TRepImage::AutoSize, &TRepImage::SetAutoSize)
        .byDefault(false)
        .object("Picture", [](TRepImage *i) -> TPersistent * { return i->Picture(); });
    using D = TRepDBImage;
    publishImage<D>()
        .boolean("AutoDisplay", &D::AutoDisplay, &D::SetAutoDisplay)
        .byDefault(true)
        .string("DataField", &D::DataField, &D::SetDataField)
        .component<TRepDataPipeline>(
            "DataPipeline", [](D *d) { return d->DataPipeline(); },
            [](D *d, TRepDataPipeline *p) { d->SetDataPipeline(p); })
        .boolean("ParentDataPipeline", &D::ParentDataPipeline, &D::SetParentDataPipeline)
        .byDefault(true);
    return true;
}();

}  // namespace

// --- TRepCustomImage --------------------------------------------------------------------------

TRepCustomImage::TRepCustomImage(TComponent *AOwner) : TRepCustomComponent(AOwner)
{
    mmWidth_ = FromPixels(NewImagePixels, false);
    mmHeight_ = FromPixels(NewImagePixels, true);
    // SetPicture and direct edits of Picture() both come through here, and the virtual call picks
    // the class's own reaction.
    picture_.OnChange = [this](TObject *) { PictureChanged(); };
    // FillDrawCommand casts to this class without a check, so the two must be changed together.
    DrawCommandClass = NewDrawCommand<TRepDrawImage>;
}

void TRepCustomImage::SetCenter(bool Value)
{
    if (Value == center_)
        return;
    center_ = Value;
    PictureChanged();
}

void TRepCustomImage::SetMaintainAspectRatio(bool Value)
{
    if (Value == maintainAspectRatio_)
        return;
    maintainAspectRatio_ = Value;
    PictureChanged();
}

void TRepCustomImage::SetStretch(bool Value)
{
    stretch_ = Value;
    PictureChanged();
}

// The contents are assigned and the object stays the same, so the caller keeps ownership of Value
// and pointers from Picture() remain valid.
void TRepCustomImage::SetPicture(TPicture *Value) { picture_.Assign(Value); }

void TRepCustomImage::PictureChanged()
{
    // While a layout is being read, the stored bounds must not be replaced by a size taken from
    // the picture.
    if (IsReading())
        return;
    // A picture without width or height leaves the box alone, so clearing it does not collapse the
    // control. One of 200 by 100 pixels makes the box FromPixels(200, false) wide and
    // FromPixels(100, true) high, with left and top unchanged.
    if (AutoSize() && picture_.Width() >= 1 && picture_.Height() >= 1)
        SetBounds(mmLeft(), mmTop(), FromPixels(picture_.Width(), false), FromPixels(picture_.Height(), true));
    InvalidateDesign();
    PropertyChanged();
    LayoutChanged();
}

void TRepCustomImage::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepCustomComponent::FillDrawCommand(DrawCommand);
    auto *command = static_cast<TRepDrawImage *>(DrawCommand);
    command->Left = PrintRect.Left;
    command->Top = PrintRect.Top;
    command->Width = PrintRect.Right - PrintRect.Left;
    command->Height = PrintRect.Bottom - PrintRect.Top;
    command->Stretch = stretch_;
    command->Center = center_;
    command->MaintainAspectRatio = maintainAspectRatio_;
    // For a data picture this call does the loading, so the pipeline must still stand on the
    // record being printed.
    command->SetPicture(GetPicture());
    command->Transparent = Transparent();
}

// --- TRepImage --------------------------------------------------------------------------------

TRepImage::TRepImage(TComponent *AOwner) : TRepCustomImage(AOwner) {}

// --- TRepDBImage ------------------------------------------------------------------------------

TRepDBImage::TRepDBImage(TComponent *AOwner) : TRepCustomImage(AOwner) {}

// Switching off keeps the picture already loaded; switching on loads at once.
void TRepDBImage::SetAutoDisplay(bool Value)
{
    autoDisplay_ = Value;
    if (Value)
        loadPicture();
}

// Leaves out the base's SetBounds and LayoutChanged, because loading a record's picture also ends
// up here.
void TRepDBImage::PictureChanged()
{
    InvalidateDesign();
    PropertyChanged();
}

String TRepDBImage::GetDescription() { return DataField().IsEmpty() ? Name() : Name() + ": " + DataField(); }

void TRepDBImage::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    TRepCustomImage::DataPipelineNotify(Pipeline, Operation);
    // During generation the load is left to GetPicture, which runs when the draw command is
    // filled.
    if ((States() & rsDesigning) && !IsGenerating())
        loadPicture();
}

TPicture *TRepDBImage::GetPicture()
{
    // The handler comes before the AutoDisplay test in loadPicture, so it supplies the printed
    // picture even with AutoDisplay off.
    if (OnGetPicture)
        OnGetPicture(this, Picture());
    else
        loadPicture();
    return Picture();
}

void TRepDBImage::loadPicture()
{
    if (!autoDisplay_)
        return;
    // In a designer the handler is not called and the field is read instead.
    if (OnGetPicture && !(ComponentState() & csDesigning)) {
        OnGetPicture(this, Picture());
        return;
    }
    TRepDataPipeline *pipeline = DataPipeline();
    // Outside a designer data always shows; inside one it needs rsShowData or a running
    // generation.
    const bool showsData = !(States() & rsDesigning) || (States() & rsShowData) || IsGenerating();
    if (!showsData || !pipeline || DataField().IsEmpty() || !pipeline->IsActive() ||
        (pipeline->TraversalState() & tsNoRecords)) {
        // Clearing keeps an earlier record's picture from showing where there is no data.
        Picture()->Assign(nullptr);
        return;
    }
    TRepDataType dataType = dtNotKnown;
    try {
        dataType = pipeline->GetFieldDataType(DataField());
    } catch (const std::exception &) {
        // A failed lookup counts as an unknown type, so the method returns below without touching
        // the picture.
        dataType = dtNotKnown;
    }
    // A field of another type leaves the picture as it was.
    if (dataType != dtBLOB && dataType != dtGraphic)
        return;
    try {
        TBlobField *field = pipeline->GetBlobField(DataField());
        // A missing or null blob is passed on as zero bytes.
        Picture()->LoadFromBytes(field && !field->IsNull() ? field->AsBytes() : std::string());
    } catch (const std::exception &) {
        // Fetching and decoding errors both land here. The picture is cleared in any case, but the
        // run is cancelled only while pages are printing and the control has a band with a report;
        // the error goes to CancelDevices and is not thrown on.
        Picture()->Assign(nullptr);
        TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
        if (report && PrintingPages())
            report->CancelDevices(EPrintError(LanguageText(GetLanguageIndex() + InvalidImageMessage)));
    }
}
