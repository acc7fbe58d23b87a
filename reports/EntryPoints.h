#pragma once
// The windows and openers of reports and printed forms that the main menu uses.

void RegisterReportEntryPoints();
