// The platform navigator's part of the read-only switch of DBFje.
#include "platform/db/datasource.h"
#include "platform/dbui/db_navigator.h"

// True when the control is a platform navigator; enabled when bound to the source.
bool dbNavigatorEnabled(TControl *control, TDataSource *source, bool editable)
{
    auto *navigator = dynamic_cast<TDBNavigator *>(control);
    if (!navigator)
        return false;
    if (navigator->DataSource() == source)
        navigator->SetEnabled(editable);
    return true;
}
