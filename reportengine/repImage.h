#pragma once
// Pictures on the page:
//
//   TRepCustomImage  a picture laid into its box: at its own size at the top left or centred,
//                    stretched over the box, or stretched keeping its proportions
//   TRepImage        a picture kept with the layout; with AutoSize the box takes its size
//   TRepDBImage      the picture of a blob field of its pipeline, read for each record it
//                    prints (or supplied by OnGetPicture); one that cannot be read stops the
//                    print with "Invalid Image."

#include "platform/gfx/graphic.h"
#include "reportengine/repCtrls.h"

#include <functional>

using TRepPictureEvent = std::function<void(TObject *Sender, TPicture *Picture)>;

class TRepCustomImage : public TRepCustomComponent {
public:
    explicit TRepCustomImage(TComponent *AOwner);

    bool Center() const { return center_; }
    void SetCenter(bool Value);
    bool MaintainAspectRatio() const { return maintainAspectRatio_; }
    void SetMaintainAspectRatio(bool Value);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool Value);
    // The picture that prints: the stored one here, the record's for a data picture.
    virtual TPicture *GetPicture() { return &picture_; }
    virtual void SetPicture(TPicture *Value);
    TPicture *Picture() { return &picture_; }

    // The picture changed: with AutoSize the box takes its size (not while being read).
    virtual void PictureChanged();
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    bool CanSetColor() override { return false; }
    bool CanSetFontColor() override { return false; }
    // The picture laid into the control as it prints; an empty one shows the caption.
    void PaintDesign(TCanvas *Canvas) override;

protected:
    TRepDesignMenuItems DesignMenuItems() override;
    // An empty picture's frame is dashed.
    virtual bool dashedFrame() const { return false; }

private:
    bool center_ = true;
    bool maintainAspectRatio_ = false;
    TPicture picture_;
    bool stretch_ = false;
};

class TRepImage : public TRepCustomImage {
public:
    explicit TRepImage(TComponent *AOwner);
    // AutoSize set: the box takes the picture's size.
    void AdjustAutoSize() override { PictureChanged(); }

protected:
    // Adds "AutoSize" and "Picture...".
    TRepDesignMenuItems DesignMenuItems() override;
    bool dashedFrame() const override { return true; }
};

class TRepDBImage : public TRepCustomImage {
public:
    explicit TRepDBImage(TComponent *AOwner);

    // Without it the picture is not read from the field.
    bool AutoDisplay() const { return autoDisplay_; }
    void SetAutoDisplay(bool Value);
    // Fills the picture in place of the field.
    TRepPictureEvent OnGetPicture;

    // The picture of the current record.
    TPicture *GetPicture() override;
    // The field's picture, as far as the designer shows data.
    void PaintDesign(TCanvas *Canvas) override;
    // The box keeps its size whatever the record's picture.
    void PictureChanged() override;
    String GetDescription() override;
    bool IsDataAware() override { return true; }
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;

private:
    // Reads the picture of the current record, as the state of the report allows.
    void loadPicture();

    bool autoDisplay_ = true;
};
