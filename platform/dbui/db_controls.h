#pragma once
// The data-aware controls, by family.

#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/dbui/db_navigator.h"
