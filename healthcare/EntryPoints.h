#pragma once
// The windows of health care and benefits that the main menu opens.

void RegisterHealthcareEntryPoints();
