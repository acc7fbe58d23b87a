/* Writes the fifty wallpapers ZEPIK01.JPG .. ZEPIK50.JPG: soft diagonal gradients between two
 * colours that move round the colour wheel from picture to picture. Small on purpose: the
 * main window stretches them to the screen. Build and run with generate.sh. */
#include <math.h>
#include <stddef.h>
#include <stdio.h>

#include <jpeglib.h>

enum { W = 320, H = 200, COUNT = 50 };

static void hsv(double h, double s, double v, double rgb[3])
{
    const double c = v * s, x = c * (1 - fabs(fmod(h / 60.0, 2) - 1)), m = v - c;
    const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const int i = (int)(h / 60.0) % 6;
    for (int k = 0; k < 3; ++k)
        rgb[k] = (table[i][k] + m) * 255.0;
}

int main(void)
{
    static unsigned char row[W * 3];
    for (int n = 1; n <= COUNT; ++n) {
        double a[3], b[3];
        hsv(fmod(n * 360.0 / COUNT, 360.0), 0.25, 0.92, a);
        hsv(fmod(n * 360.0 / COUNT + 40.0, 360.0), 0.45, 0.70, b);
        char name[16];
        snprintf(name, sizeof name, "ZEPIK%02d.JPG", n);
        FILE *out = fopen(name, "wb");
        if (!out)
            return 1;
        struct jpeg_compress_struct info;
        struct jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        jpeg_stdio_dest(&info, out);
        info.image_width = W;
        info.image_height = H;
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 80, TRUE);
        jpeg_start_compress(&info, TRUE);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const double t = (x / (double)W + y / (double)H) / 2;
                for (int k = 0; k < 3; ++k)
                    row[x * 3 + k] = (unsigned char)(a[k] + (b[k] - a[k]) * t);
            }
            JSAMPROW line = row;
            jpeg_write_scanlines(&info, &line, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        fclose(out);
    }
    return 0;
}
