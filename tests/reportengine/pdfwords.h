#pragma once
// The words of a PDF as `pdftotext -bbox` places them, in points from the page's top left
// corner, page by page.

#include <regex>
#include <string>
#include <vector>

struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

inline double points(double millimetres) { return millimetres * 72 / 25.4; }

inline std::vector<PdfWord> wordsOf(const std::string &bbox)
{
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (std::sregex_iterator m(bbox.begin(), bbox.end(), word), end; m != end; ++m)
        words.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4]), (*m)[5]});
    return words;
}

// The words of each page.
inline std::vector<std::vector<PdfWord>> pagesOf(const std::string &bbox)
{
    std::vector<std::vector<PdfWord>> pages;
    for (size_t at = bbox.find("<page"); at != std::string::npos;) {
        const size_t next = bbox.find("<page", at + 5);
        pages.push_back(wordsOf(bbox.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        at = next;
    }
    return pages;
}
