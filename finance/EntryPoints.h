#pragma once
// The windows of invoices and bookkeeping that the main menu opens.

void RegisterFinanceEntryPoints();
