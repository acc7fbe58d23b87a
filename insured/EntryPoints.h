#pragma once
// The windows of insured persons that the main menu opens.

void RegisterInsuredEntryPoints();
