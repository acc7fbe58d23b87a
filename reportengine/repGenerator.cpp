/*
 * Supplies the base behaviour of the two engine layers, where making pages and moving through
 * records only raise the abstract error until a concrete engine overrides them.
 */
#include "reportengine/repGenerator.h"

#include "platform/core/errors.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repPage.h"

// The report is null when the owner is not one. The page has no component owner and dies with the
// generator.
TRepGenerator::TRepGenerator(TComponent *AOwner)
    : TRepCacheable(AOwner), PrintDateTime(Now()), report_(dynamic_cast<TRepCustomReport *>(AOwner)),
      page_(std::make_unique<TRepPage>(nullptr))
{
}

// Defined here because unique_ptr needs the complete TRepPage to delete it.
TRepGenerator::~TRepGenerator() = default;

void TRepGenerator::Reset()
{
    Done = false;
    ExcludeGenerationState(gsReportStarted);
}

void TRepGenerator::GeneratePages(TRepPageSettingType, int, TStrings *) { AbstractOperation(); }

void TRepCustomEngine::SetPrintArea(int Left, int Top, int Right, int Position)
{
    printLeft_ = Left;
    printTop_ = Top;
    printRight_ = Right;
    printPosition_ = Position;
}

int TRepCustomEngine::GetPageBottom() { AbstractOperation(); }
void TRepCustomEngine::RestartFromPage(int) { AbstractOperation(); }
void TRepCustomEngine::PrepareRecord() { AbstractOperation(); }
void TRepCustomEngine::NextRecord() { AbstractOperation(); }
void TRepCustomEngine::ClosePipelines() { AbstractOperation(); }
