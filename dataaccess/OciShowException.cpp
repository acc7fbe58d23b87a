/*
 * Keeps one process-wide handler and passes errors to it; the function-local static exists at
 * first use, whatever the order of static initialization.
 */
#include "dataaccess/OciShowException.h"

#include <iostream>
#include <utility>

namespace {

TOCIExceptionHandler &handler()
{
    static TOCIExceptionHandler current;
    return current;
}

}  // namespace

TOCIExceptionHandler SetOCIExceptionHandler(TOCIExceptionHandler newHandler)
{
    return std::exchange(handler(), std::move(newHandler));
}

void ShowOCIException(const Exception &error)
{
    if (handler())
        handler()(error);
    else
        std::cerr << error.what() << '\n';
}
