#pragma once
// Names for new components: the owner's name, the class name without its "TRep", and the
// lowest free number ("repReport1Label3").

#include "platform/core/ansistring.h"

class TComponent;

// The owner's name followed by the component's class name less its first four characters.
String DefaultComponentName(TComponent *Owner, TComponent *Component);

// Prefix followed by the lowest number from 1 that no component of Owner (other than
// Component itself) carries after that prefix. Names compare without regard to case, as
// component names do, so the result is always free.
String UniqueComponentName(TComponent *Owner, const String &Prefix, TComponent *Component);
