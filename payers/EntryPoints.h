#pragma once
// The windows and openers of contribution payers and payments that the main menu uses.

void RegisterPayerEntryPoints();
