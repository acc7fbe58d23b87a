#pragma once
// The data-aware controls need the data-set layer's types and the standard controls in one
// translation unit, and both declare a TAlignment of their own. Until the two share one
// declaration, the controls' copy is renamed (TControlAlignment, ctaLeftJustify ...) while their
// headers are read here. Include this instead of the platform/ui headers below, and before
// anything else that includes them.

#include "platform/db/dbcommon.h"

#define TAlignment TControlAlignment
#define taLeftJustify ctaLeftJustify
#define taRightJustify ctaRightJustify
#define taCenter ctaCenter
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/std_controls.h"
#undef TAlignment
#undef taLeftJustify
#undef taRightJustify
#undef taCenter
