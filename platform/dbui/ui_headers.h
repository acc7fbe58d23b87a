#pragma once
// The data-aware controls need the data-set layer's types and the standard controls in one
// translation unit. While the standard controls declare a TAlignment of their own besides the
// shared one (ZEPIK_UI_OWN_ALIGNMENT, set by the build), their copy is renamed
// (TControlAlignment, ctaLeftJustify ...) while their headers are read here. Include this
// instead of the platform/ui headers below, and before anything else that includes them.

#include "platform/db/dbcommon.h"

#ifdef ZEPIK_UI_OWN_ALIGNMENT
#define TAlignment TControlAlignment
#define taLeftJustify ctaLeftJustify
#define taRightJustify ctaRightJustify
#define taCenter ctaCenter
#endif
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/std_controls.h"
#ifdef ZEPIK_UI_OWN_ALIGNMENT
#undef TAlignment
#undef taLeftJustify
#undef taRightJustify
#undef taCenter
#endif
