#pragma once
// Names for new components: the owner's name, the class name without its "TRep", and the
// lowest free number ("repReport1Label3").

#include "platform/core/ansistring.h"

class TComponent;

// The owner's name followed by the component's class name less its first four characters.
String DefaultComponentName(TComponent *Owner, TComponent *Component);

// Prefix followed by the lowest number from 1 that no component of Owner of Component's class
// (or a subclass) carries after that prefix, and that no other component of Owner carries as
// its whole name. Names compare without regard to case, as component names do.
String UniqueComponentName(TComponent *Owner, const String &Prefix, TComponent *Component);
