/*
 * Opens the reports windows by sending menu keys as one operator, and prepares the folder and
 * table right they rely on. The start functions build on each other: startWithNewReport goes
 * through startAtPayersReports, and both return the empty window before sending any menu key if
 * the main window is missing.
 */
#include "reports.h"

#include "mainmenu.h"

namespace e2e {

namespace {

const std::string ReportsOperator = "OPERATER";

void chooseReports(const std::string &item)
{
    keysOneByOne(menuKeys(ReportsOperator, item));
    settle();
}

void choosePayersReports() { chooseReports("IzvjestajiObveznici1"); }

}  // namespace

std::filesystem::path reportsFolder(const User &user)
{
    return std::filesystem::path(user.dataFolder() + "/net/localhost/Izvjestaji");
}

std::filesystem::path payersReports(const User &user)
{
    const std::filesystem::path category = reportsFolder(user) / "Izvjestaji o obveznicima";
    // Made before the loop, since directory_iterator throws on a folder that does not exist.
    std::filesystem::create_directories(category);
    // Both paths compared start from reportsFolder(user), so the kept category matches; loose
    // files beside it go too.
    for (const std::filesystem::directory_entry &other : std::filesystem::directory_iterator(reportsFolder(user)))
        if (other.path() != category)
            std::filesystem::remove_all(other.path());
    return category;
}

void letTheOperatorMakeReports()
{
    // Can be repeated: the table is created only if missing, and granting again changes nothing.
    scalar("create table if not exists developer.izvjestaji (izv_id integer); "
           "grant insert on developer.izvjestaji to \"OPERATER\"; select 1");
}

Window startAtPayersReports(const Zepik &program)
{
    const Window main = startToMainWindow(program, ReportsOperator, ReportsOperator);
    if (!main)
        return main;
    settle();
    choosePayersReports();
    return main;
}

void openPayersReports(Window main)
{
    focus(main);
    choosePayersReports();
}

void openReports(Window main, const std::string &item)
{
    focus(main);
    chooseReports(item);
}

Window startWithNewReport(const Zepik &program)
{
    const Window main = startAtPayersReports(program);
    if (!main)
        return main;
    keysOneByOne({"alt+n"});  // "&Novi izvještaj"
    settle();
    return main;
}

}  // namespace e2e
