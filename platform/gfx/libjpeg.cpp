/*
 * Opens libjpeg at run time and fills one table with its decoding entry points, all of them or
 * none. The first request does the loading, and later ones get the same answer.
 */
#include "platform/gfx/libjpeg_p.h"

#include <dlfcn.h>

namespace {

template <typename F>
bool resolve(void *library, const char *name, F &entry)
{
    entry = reinterpret_cast<F>(::dlsym(library, name));
    return entry != nullptr;
}

TLibJpeg *load()
{
    void *library = ::dlopen(ZEPIK_LIBJPEG, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static TLibJpeg jpeg;
    // The chain stops at the first missing symbol and the library is closed again, so a partly
    // filled table never gets out.
    if (resolve(library, "jpeg_std_error", jpeg.std_error) &&
        resolve(library, "jpeg_CreateDecompress", jpeg.CreateDecompress) &&
        resolve(library, "jpeg_mem_src", jpeg.mem_src) && resolve(library, "jpeg_read_header", jpeg.read_header) &&
        resolve(library, "jpeg_start_decompress", jpeg.start_decompress) &&
        resolve(library, "jpeg_read_scanlines", jpeg.read_scanlines) &&
        resolve(library, "jpeg_finish_decompress", jpeg.finish_decompress) &&
        resolve(library, "jpeg_destroy_decompress", jpeg.destroy_decompress))
        return &jpeg;
    ::dlclose(library);
    return nullptr;
}

}  // namespace

const TLibJpeg *LibJpeg()
{
    // Initialised once, so a failed load is remembered as null and not tried again.
    static const TLibJpeg *const jpeg = load();
    return jpeg;
}
