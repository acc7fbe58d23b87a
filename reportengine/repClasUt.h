#pragma once
// Layout helpers of the report: components made with unique names, and the components of a
// band that may be offered as references for another one.

#include "platform/core/rtti.h"

class TRepComponent;
class TRepCustomReport;
class TStrings;

// A component of the class in the report: made without owner, named uniquely after the report
// and put into the report's owner (the report itself when it has none). Null unless Report is
// a report.
TComponent *CreateReportComponent(TComponent *Report, const TPersistentClass &ComponentClass);

// The tab stops of every memo of the report written with the workstation's decimal separator in
// place of the first point; the report calls it on loading where the separator is no point.
void FixMemoTabStops(TRepCustomReport *Report);

// The other components of the component's band that can be referred to, by description or by
// name.
void ListReferenceCandidates(TRepComponent *Component, TStrings *List, bool UseDescription);
// The stretchable components of the band that a stretchable component may shift with.
void ListShiftCandidates(TRepComponent *Component, TStrings *List, bool UseDescription);
// Whether Component may shift relative to Candidate: not when Candidate already shifts
// relative to Component, directly or through others (that would close a loop), nor when
// Component is a region that holds Candidate.
bool IsValidShiftReference(TRepComponent *Component, TRepComponent *Candidate);
