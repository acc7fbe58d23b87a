#pragma once
// The code-list windows that the main menu opens.

void RegisterCodeListEntryPoints();
