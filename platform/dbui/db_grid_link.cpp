/*
 * Hands the data link's notifications on to the grid, which does the work. Scrolling and a changed
 * data set both end in DataChanged, so the scroll distance is dropped.
 */
#include "platform/dbui/db_grid_link.h"

#include "platform/dbui/db_grid.h"

void TGridDataLink::ActiveChanged() { grid_->LinkActive(Active()); }
void TGridDataLink::DataSetChanged() { grid_->DataChanged(); }
void TGridDataLink::DataSetScrolled(int) { grid_->DataChanged(); }
void TGridDataLink::EditingChanged() { grid_->EditingChanged(); }
void TGridDataLink::LayoutChanged() { grid_->LayoutChanged(); }
void TGridDataLink::RecordChanged(TField *field) { grid_->RecordChanged(field); }
void TGridDataLink::UpdateData() { grid_->UpdateData(); }
void TGridDataLink::ExitControl() { grid_->ExitInPlace(); }
