/*
 * Loads the print module on first use and hands out its interface. The program's folder is tried
 * before the build's, then the module's entry function is looked up and called; a failed load or
 * lookup raises an Exception. The module is left open, because the returned object lives in it.
 */
#include "platform/ui/printsupport_p.h"

#include "platform/core/errors.h"
#include "platform/core/system.h"

#include <dlfcn.h>

namespace {

[[noreturn]] void cannotLoad()
{
    const char *why = ::dlerror();
    throw Exception(String("Qt's print support cannot be loaded: ") + (why ? why : "no entry point"));
}

// Beside the program, as the program is shipped; else where the build put it (the tests).
const TQtPrintSupport *load()
{
    const std::string name = "libzepik_printsupport.so";
    void *module = nullptr;
    for (const std::string &folder : {ProgramFolder().toUtf8(), std::string(ZEPIK_PRINT_SUPPORT_DIR "/")})
        if ((module = ::dlopen((folder + name).c_str(), RTLD_NOW | RTLD_LOCAL)))
            break;
    if (!module)
        cannotLoad();
    using Entry = const TQtPrintSupport *(*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "zepik_qt_print_support"));
    if (!entry)
        cannotLoad();
    return entry();
}

}  // namespace

const TQtPrintSupport &QtPrintSupport()
{
    // If load throws, the static stays uninitialised and the next call tries again.
    static const TQtPrintSupport *const support = load();
    return *support;
}
