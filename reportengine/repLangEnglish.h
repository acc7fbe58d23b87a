#pragma once
// The English block's texts by offset, for repLang.

// The English text at an offset of the block; null where the block has none.
const char *EnglishLanguageText(int Offset);
