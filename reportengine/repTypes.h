#pragma once
// Types the whole report engine shares: units of measure, languages, field data types, the
// kinds of calculated text, and the engine's exception classes.

#include "platform/core/errors.h"

#include <cstdint>

// The unit in which a report shows and takes its measures; stored values are always
// thousandths of a millimetre.
enum TRepUnitType : std::uint8_t {
    utScreenPixels,
    utInches,
    utMillimeters,
    utPrinterPixels,
    utMMThousandths,
};

// The language block a report takes its texts from.
enum TRepLanguageType : int {
    lgCustom,
    lgDanish,
    lgDutch,
    lgEnglish,
    lgFrench,
    lgGerman,
    lgItalian,
    lgPortugueseBrazil,
    lgPortuguese,
    lgSpanish,
    lgSwedish,
    lgNorwegian,
};

// The data type of a field as the engine sees it; it chooses formats and display samples.
enum TRepDataType : int {
    dtBoolean,
    dtDate,
    dtTime,
    dtDateTime,
    dtInteger,
    dtLongint,
    dtDouble,
    dtString,
    dtBLOB,
    dtNotKnown,
    dtMemo,
    dtGraphic,
};

// What a calculated text shows.
enum TRepCalcType : int {
    ctDate,
    ctDateTime,
    ctPrintDateTime,
    ctPageCount,
    ctPageSet,
    ctPageSetDesc,
    ctPageNo,
    ctPageNoDesc,
    ctTime,
    ctCustom,
};

// Whether a report runs once, or first counts its pages and then prints them.
enum TRepPassSettingType : int { psOnePass, psTwoPass };

// Which edge of its box a line runs along, and whether it is drawn once or twice.
enum TRepLinePositionType : int { lpTop, lpBottom, lpLeft, lpRight };
enum TRepLineStyleType : int { lsSingle, lsDouble };

// The symbologies a bar code prints in, and the direction its bars run.
enum TRepBarCodeType : int { bcUPC_A, bcEAN_13, bcInt2of5, bcCode128, bcCode39, bcPostnet };
enum TRepBarCodeOrientation : int { orLeftToRight, orRightToLeft, orTopToBottom, orBottomToTop };

// The engine's exceptions; handlers tell them apart by class, the raising code gives the text.
#define ZEPIK_REP_EXCEPTION(Name)                                                                                      \
    class Name : public Exception {                                                                                    \
    public:                                                                                                            \
        using Exception::Exception;                                                                                    \
    };

ZEPIK_REP_EXCEPTION(EPrintError)
ZEPIK_REP_EXCEPTION(ETemplateLoadError)
ZEPIK_REP_EXCEPTION(ETemplateSaveError)
ZEPIK_REP_EXCEPTION(EInvalidTemplateError)
ZEPIK_REP_EXCEPTION(EInvalidPropertyError)
ZEPIK_REP_EXCEPTION(EDataError)

#undef ZEPIK_REP_EXCEPTION

// An operation that a class leaves to its descendants, called on the class itself: the
// platform's abstract error.
[[noreturn]] inline void AbstractOperation() { throw EAbstractError(PlatformText::AbstractError); }
