#pragma once
// The page of repdemo: one A5 page with a command of each kind (texts in every alignment, a
// memo, a calculated page count, shapes, lines, pictures and a rich-text range). The tests
// print it on every device and compare what came out.

class TRepPage;

void BuildDemoPage(TRepPage &page);
