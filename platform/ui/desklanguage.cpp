/*
 * Keeps the desk language and turns texts into it by two routes. SetDeskLanguage records the
 * language and swaps the translator that Qt's own dialogs read, while DeskText looks up the
 * program's texts in a table. Both routes store Latin text only and pass it through ToCyrillic
 * when the language is Cyrillic, so a wording is corrected in one place. The two can differ: if
 * Qt's catalogue fails to load, DeskText still answers in the chosen language.
 */
#include "platform/ui/desklanguage.h"

#include "platform/core/qtstring_p.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

TDeskLanguage current = dlEnglish;

// The stand-in's own texts, in the Latin letters of the fund's languages.
struct Translation {
    const char *english, *latin;
};
// DeskText compares the English column byte for byte, "&" and punctuation included, so an entry
// must match the text its caller passes exactly.
constexpr Translation texts[] = {
    {"Warning", "Upozorenje"},
    {"Error", "Greška"},
    {"Information", "Informacija"},
    {"Confirm", "Potvrda"},
    {"&Yes", "&Da"},
    {"&No", "&Ne"},
    {"OK", "U redu"},
    {"Cancel", "Odustani"},
    {"&Abort", "&Prekini"},
    {"&Retry", "&Ponovi"},
    {"&Ignore", "&Zanemari"},
    {"&All", "&Sve"},
    {"N&o to All", "N&e za sve"},
    {"Yes to &All", "D&a za sve"},
    {"&Help", "&Pomoć"},
    {"The help file \"%s\" cannot be found.", "Datoteka pomoći \"%s\" nije pronađena."},
    {"Print Setup", "Podešavanje štampača"},
    {"&Name:", "&Naziv:"},
    {"Si&ze:", "&Veličina:"},
    {"&Source:", "&Izvor:"},
    {"Orientation:", "Orijentacija:"},
    {"P&ortrait", "&Uspravno"},
    {"L&andscape", "&Položeno"},
};

// Qt's catalogue in Cyrillic letters: the Latin catalogue read through the transliteration.
class CyrillicTranslator : public QTranslator {
public:
    explicit CyrillicTranslator(std::unique_ptr<QTranslator> latin) : latin_(std::move(latin)) {}
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        // The Latin catalogue picks the plural form for n first. An empty result means "no
        // translation" to Qt and is handed on unchanged, so the lookup can fall back.
        const QString text = latin_->translate(context, source, disambiguation, n);
        return text.isEmpty() ? text : toQString(ToCyrillic(fromQString(text)));
    }
    // This object loads no catalogue itself, so the base class would report it as empty; the
    // wrapped one answers instead.
    bool isEmpty() const override { return latin_->isEmpty(); }

private:
    std::unique_ptr<QTranslator> latin_;
};

std::unique_ptr<QTranslator> installed;

void installCatalogue(TDeskLanguage language)
{
    // The old translator leaves the application while it still exists, and is gone before a return
    // below, so English is also reached by simply installing nothing.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == dlEnglish || !QCoreApplication::instance())
        return;
    auto latin = std::make_unique<QTranslator>();
    if (!latin->load("qtbase_hr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;  // without the system's catalogue Qt's dialogs stay in English
    installed = language == dlCyrillic ? std::make_unique<CyrillicTranslator>(std::move(latin)) : std::move(latin);
    QCoreApplication::installTranslator(installed.get());
}

}  // namespace

void SetDeskLanguage(TDeskLanguage language)
{
    // Repeating a language does nothing once its catalogue is in place. If it is not, as when the
    // first call came before the application object existed, the same call tries the load again.
    if (language == current && (language == dlEnglish || installed))
        return;
    current = language;
    installCatalogue(language);
}

TDeskLanguage DeskLanguage() { return current; }

String DeskText(const char *english)
{
    if (current == dlEnglish)
        return english;
    for (const Translation &t : texts)
        if (std::strcmp(t.english, english) == 0)
            return current == dlCyrillic ? ToCyrillic(t.latin) : String(t.latin);
    return english;
}

namespace {

// The end of the markup or entity that starts at `i` ("<b>", "&amp;"), or npos.
size_t passThroughEnd(const std::u16string &in, size_t i)
{
    if (in[i] == u'<')
        return in.find(u'>', i);
    if (in[i] != u'&')
        return std::u16string::npos;
    // A ";" must close the run of letters, digits or "#": "&amp;" is an entity, but "&Da" is a
    // shortcut mark, so its "&" is copied and the rest becomes "Да".
    size_t j = i + 1;
    while (j < in.size() && (QChar(in[j]).isLetterOrNumber() || in[j] == u'#'))
        ++j;
    return j > i + 1 && j < in.size() && in[j] == u';' ? j : std::u16string::npos;
}

}  // namespace

String ToCyrillic(const String &latin)
{
    // The two strings pair up by position and must stay equally long. Letters missing from the
    // first, such as "w", are copied as they are.
    static const std::u16string from = u"abcčćdđefghijklmnoprsštuvzž", to = u"абцчћдђефгхијклмнопрсштувзж";
    const std::u16string &in = latin.utf16();
    const auto lower = [](char16_t c) { return char16_t(QChar(c).toLower().unicode()); };
    const auto upper = [](char16_t c) { return char16_t(QChar(c).toUpper().unicode()); };
    std::u16string out;
    for (size_t i = 0; i < in.size(); ++i) {
        const char16_t c = in[i];
        if (const size_t end = passThroughEnd(in, i); end != std::u16string::npos) {
            out.append(in, i, end - i + 1);
            i = end;
            continue;
        }
        if (c == u'%' && i + 1 < in.size()) {  // %1, %n, %s
            out.append(in, i, 2);
            ++i;
            continue;
        }
        const char16_t l = lower(c), next = i + 1 < in.size() ? lower(in[i + 1]) : 0;
        char16_t cyr = 0;
        // Digraphs are tried before single letters, otherwise "lj" would come out as two letters.
        // In "Ljubljana" the "L" sees "j" next, gives "љ" and skips the "j"; the capital comes
        // from the first letter alone, so "LJ" and "Lj" both give "Љ".
        if ((l == u'l' || l == u'n') && next == u'j')
            cyr = l == u'l' ? u'љ' : u'њ';
        else if (l == u'd' && next == u'ž')
            cyr = u'џ';
        if (cyr)
            ++i;
        else if (const size_t at = from.find(l); at != std::u16string::npos)
            cyr = to[at];
        else {
            out += c;
            continue;
        }
        out += l != c ? upper(cyr) : cyr;
    }
    return String(out);
}
