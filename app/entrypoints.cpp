/*
 * Makes the windows and routines of six subsystems known by calling their registration functions
 * in turn; CreateModules does this before creating the main window.
 */
#include "app/modules.h"

#include "codelists/EntryPoints.h"
#include "finance/EntryPoints.h"
#include "healthcare/EntryPoints.h"
#include "insured/EntryPoints.h"
#include "payers/EntryPoints.h"
#include "reports/EntryPoints.h"

void RegisterEntryPoints()
{
    RegisterCodeListEntryPoints();
    RegisterInsuredEntryPoints();
    RegisterPayerEntryPoints();
    RegisterHealthcareEntryPoints();
    RegisterFinanceEntryPoints();
    RegisterReportEntryPoints();
}
