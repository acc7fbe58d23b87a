/*
 * Finds the engine's texts by message number and makes the texts of calculated fields.
 * LanguageBlockBase turns a language into a block's base, an offset is added to it, and
 * LanguageText splits the sum again to look the offset up, on a desk that is not English first
 * among the Latin texts and then among the English ones. CalcTypeText takes its words from
 * LanguageText in the same way.
 */
#include "reportengine/repLang.h"

#include "platform/core/text.h"
#include "platform/ui/desklanguage.h"
#include "reportengine/repLangEnglish.h"
#include "reportengine/repLangLatin.h"

namespace {

// By TRepLanguageType.
constexpr int BlockBases[] = {43500, 48000, 46500, 43000, 46000, 45000, 45500, 44500, 44000, 47000, 47500, 48500};

// The blocks fill 43000 to 48999 without a gap, though BlockBases lists them in another order.
// BlockCount also bounds the index into that table, so the two must change together.
constexpr int FirstBlockBase = 43000;
constexpr int BlockSize = 500;
constexpr int BlockCount = 12;

// The Danish block lacks the drill-down component's caption.
constexpr int DanishMissingOffset = 261;

constexpr const char *Placeholders[] = {"<page>",     "<pagecount>",   "<documentname>", "<printername>", "<columnno>",
                                        "<filename>", "<minbarwidth>", "<maxbarwidth>",  "<character>"};

String pageSet(int pageNo, int pageCount, int languageBase)
{
    return IntToStr(pageNo) + " " + LanguageText(languageBase + 16) + " " + IntToStr(pageCount);
}

}  // namespace

int LanguageBlockBase(int Language)
{
    // The mask leaves 0 to 127, so an upper bound is enough: -1 becomes 127 and selects English.
    const int value = Language & 0x7F;
    return value < BlockCount ? BlockBases[value] : EnglishLanguageBase;
}

String LanguageText(int MessageId)
{
    const int block = MessageId - FirstBlockBase;
    // Tested before the division, which rounds toward zero: 42999 would otherwise give block 0 and
    // offset -1.
    if (block < 0 || block >= BlockCount * BlockSize)
        return "";
    // For 46518, block is 3518, base 46500 and offset 18.
    const int base = FirstBlockBase + block / BlockSize * BlockSize;
    const int offset = MessageId - base;
    if (base == BlockBases[lgDanish] && offset == DanishMissingOffset)
        return "";
    const char *text = EnglishLanguageText(offset);
    if (!text)
        return "";
    // The preview and the print dialogs stand among the desk's windows and speak its language.
    if (const char *latin = DeskLanguage() != dlEnglish ? LatinLanguageText(offset) : nullptr)
        return DeskLanguage() == dlCyrillic ? ToCyrillic(latin) : String(latin);
    return text;
}

String MessageToFormat(const String &Message)
{
    String result = Message;
    for (const char *placeholder : Placeholders) {
        const String name(placeholder);
        // Searching from the start each time replaces repeats too; it ends because "%s" cannot
        // complete another placeholder.
        for (int at = Pos(name, result); at > 0; at = Pos(name, result)) {
            Delete(result, at, name.Length());
            Insert("%s", result, at);
        }
    }
    return result;
}

void CalcTypeText(TRepCalcType CalcType, int PageNo, int PageCount, TDateTime PrintDateTime, int LanguageBase,
                  bool PageInfoKnown, String &Text)
{
    if (!PageInfoKnown) {
        PageNo = 1;
        PageCount = 1;
    }
    const String page = LanguageText(LanguageBase + 18);
    switch (CalcType) {
    case ctDate: Text = DateTimeToStr(Date()); break;
    case ctDateTime: Text = DateTimeToStr(Now()); break;
    case ctPrintDateTime: Text = DateTimeToStr(PageInfoKnown ? PrintDateTime : Now()); break;
    case ctPageCount: Text = IntToStr(PageCount); break;
    case ctPageSet: Text = pageSet(PageNo, PageCount, LanguageBase); break;
    case ctPageSetDesc: Text = page + " " + pageSet(PageNo, PageCount, LanguageBase); break;
    case ctPageNo: Text = IntToStr(PageNo); break;
    case ctPageNoDesc: Text = page + " " + IntToStr(PageNo); break;
    case ctTime: Text = TimeToStr(Time()); break;
    case ctCustom: break;
    }
}
