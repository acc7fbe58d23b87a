#pragma once
// libjpeg, loaded the first time a picture is decoded: the program starts (and shows its login)
// without it.

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

struct TLibJpeg {
    jpeg_error_mgr *(*std_error)(jpeg_error_mgr *);
    void (*CreateDecompress)(j_decompress_ptr, int, size_t);
    void (*mem_src)(j_decompress_ptr, const unsigned char *, unsigned long);
    int (*read_header)(j_decompress_ptr, boolean);
    boolean (*start_decompress)(j_decompress_ptr);
    JDIMENSION (*read_scanlines)(j_decompress_ptr, JSAMPARRAY, JDIMENSION);
    boolean (*finish_decompress)(j_decompress_ptr);
    void (*destroy_decompress)(j_decompress_ptr);
};

// The library's entry points; null when it cannot be loaded.
const TLibJpeg *LibJpeg();
