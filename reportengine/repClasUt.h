#pragma once
// Layout helpers of the report: components made with unique names, and the components of a
// band that may be offered as references for another one.

#include "platform/core/rtti.h"

class TRepComponent;
class TStrings;

// A component of the class in the report: made without owner, named uniquely after the report
// and put into the report's owner (the report itself when it has none). Null unless Report is
// a report.
TComponent *CreateReportComponent(TComponent *Report, const TPersistentClass &ComponentClass);

// The other components of the component's band that can be referred to, by description or by
// name.
void ListReferenceCandidates(TRepComponent *Component, TStrings *List, bool UseDescription);
// The stretchable components of the band that a stretchable component may shift with.
void ListShiftCandidates(TRepComponent *Component, TStrings *List, bool UseDescription);
// Whether Component may shift relative to Candidate: not when Candidate already shifts
// relative to Component, directly or through others (that would close a loop).
bool IsValidShiftReference(TRepComponent *Component, TRepComponent *Candidate);
