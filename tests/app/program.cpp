#include "program.h"

#include "app/startup.h"
#include "platform/core/files.h"
#include "platform/testkit/uiapp.h"
#include "shell/ZajednickeFje.h"
#include "tests/programdb/loginscript.h"
#include "tests/programdb/programclient.h"

#include <fstream>
#include <sstream>

bool startedProgram()
{
    static const bool started = [] {
        testkit::uiApplication();
        programclient::client();
        programclient::clearSettings();
        programclient::writeCompleteSettings();
        programclient::LoginScript login({{"OPERATER", "OPERATER", "localhost"}});
        return StartUp();
    }();
    return started;
}

std::string programLog()
{
    std::ifstream in(MapPath(DatotekaLogaPrograma()).toUtf8());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
