#pragma once
// Reading what was printed: the texts of each page of a PDF file, a PDF page as a picture,
// and a comparison of two pictures of a page that tolerates how differently fonts are
// smoothed at different resolutions.

#include "commands.h"

#include "platform/gfx/graphic.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// The text of each page, its words joined by single blanks.
inline std::vector<std::string> pdfPageTexts(const std::string &pdf)
{
    const CommandResult text = runCommand("pdftotext -layout " + pdf + " -");
    std::vector<std::string> pages;
    std::string page;
    std::istringstream in(text.output);
    for (std::string line; std::getline(in, line, '\f');) {
        std::istringstream words(line);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty())
            pages.push_back(joined);
    }
    return pages;
}

// Page `page` of the PDF file as a PNG at that resolution, in the folder; "" on failure.
inline std::string pdfPagePicture(const std::string &pdf, int page, int dpi, const std::filesystem::path &folder)
{
    const std::string base = (folder / ("printed-" + std::to_string(page))).string();
    const std::string n = std::to_string(page);
    const CommandResult made = runCommand("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + n + " -l " +
                                          n + " " + pdf + " " + base);
    return made.code == 0 ? base + ".png" : std::string();
}

inline int grey(TColor color) { return (GetRValue(color) + GetGValue(color) + GetBValue(color)) / 3; }

// Cuts both pictures of one page (from their top-left corners, `width` and `height` of their own
// pixels) into a grid of cells and answers the share of cells whose mean grey differs by more
// than a quarter.
inline double differingCells(TBitmap &a, TRect areaA, TBitmap &b, TRect areaB, int columns, int rows)
{
    const auto cellMean = [](TBitmap &bitmap, const TRect &area, int column, int row, int columns, int rows) {
        const int left = area.Left + area.Width() * column / columns,
                  right = area.Left + area.Width() * (column + 1) / columns;
        const int top = area.Top + area.Height() * row / rows, bottom = area.Top + area.Height() * (row + 1) / rows;
        long sum = 0, count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x, ++count)
                sum += grey(bitmap.Canvas()->Pixel(x, y));
        return count ? double(sum) / count : 255.0;
    };
    int differing = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (std::abs(cellMean(a, areaA, column, row, columns, rows) -
                         cellMean(b, areaB, column, row, columns, rows)) > 64)
                ++differing;
    return double(differing) / (columns * rows);
}
