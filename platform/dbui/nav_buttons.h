#pragma once
// The buttons of a data navigator, in the platform's order. The platform's navigator and the
// application's own navigators index their buttons by the same type, so a form may use both.

#include "platform/gfx/types.h"

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
using TButtonSet = TSet<TNavigateBtn>;

inline constexpr TButtonSet AllNavigatorButtons{nbFirst,  nbPrior, nbNext, nbLast,   nbInsert,
                                                nbDelete, nbEdit,  nbPost, nbCancel, nbRefresh};
