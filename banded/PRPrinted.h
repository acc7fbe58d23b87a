#pragma once
// An engine text whose printed value goes through an expression control's OnPrint: once for every
// time it is placed on a page, also on pages made without being drawn (never for a band that did
// not fit and moves on); the text drawn is what the handler left.

#include "banded/PRControls.h"
#include "reportengine/repDrwCmd.h"

template <typename Text>
class TPRPrinted : public Text {
public:
    TPRPrinted(TComponent *AOwner, TPRExpr *Expr) : Text(AOwner), expr_(Expr) {}

    void AfterPlace() override
    {
        Text::AfterPlace();
        if (this->PrintedHeight() <= 0)
            return;
        value_ = this->GetText();
        expr_->OnPrint(expr_, value_);
    }
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override
    {
        Text::FillDrawCommand(DrawCommand);
        static_cast<TRepDrawText *>(DrawCommand)->Text = value_;
    }

private:
    TPRExpr *expr_;
    String value_;
};
