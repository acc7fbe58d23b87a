// Writes the language files that ship beside the program, from the program's own texts:
// <program>_ba.lng holds the texts the windows are built with (Bosnian), <program>_hr.lng and
// <program>_sr.lng the same texts with the words that differ in Croatian and in Serbian (Latin
// letters, ekavian) taken from the dictionaries hr.txt and sr.txt. The windows are made as the
// program makes them, offscreen and without a database.
//
//   jezici OUTPUT-FOLDER DICTIONARY-FOLDER PROGRAM-NAME
#include "app/modules.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "shell/EntryPoints.h"
#include "shell/Localise.h"
#include "shell/LocaliseModel.h"
#include "shell/ModulSaQueryima.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Dictionary = std::map<std::u16string, std::u16string>;

std::u16string lower(const std::u16string &s) { return AnsiLowerCase(String(s)).utf16(); }
std::u16string upper(const std::u16string &s) { return AnsiUpperCase(String(s)).utf16(); }

// "bosanski=hrvatski" per line, lower case; "#" begins a comment line.
Dictionary readDictionary(const std::string &path)
{
    Dictionary words;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos)
            continue;
        words[lower(String(line.substr(0, eq).c_str()).utf16())] = String(line.substr(eq + 1).c_str()).utf16();
    }
    if (words.empty()) {
        std::fprintf(stderr, "jezici: no words in %s\n", path.c_str());
        std::exit(1);
    }
    return words;
}

// Letters of the fund's languages: ASCII and the Latin letters with diacritics.
bool isLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// One word through the dictionary, in the case it is written in, its "&" kept at its place.
std::u16string word(std::u16string w, const Dictionary &words)
{
    const size_t amp = w.find(u'&');
    if (amp != std::u16string::npos)
        w.erase(amp, 1);
    const auto found = words.find(lower(w));
    if (found == words.end()) {
        if (amp != std::u16string::npos)
            w.insert(amp, 1, u'&');
        return w;
    }
    std::u16string t = found->second;
    if (w.size() > 1 && w == upper(w))
        t = upper(t);
    else if (!w.empty() && w[0] != lower(w.substr(0, 1))[0])
        t[0] = upper(t.substr(0, 1))[0];
    if (amp != std::u16string::npos)
        t.insert(std::min(amp, t.size()), 1, u'&');
    return t;
}

String translate(const String &text, const Dictionary *words)
{
    if (!words)
        return text;
    const std::u16string &in = text.utf16();
    std::u16string out;
    for (size_t i = 0; i < in.size();) {
        size_t j = i;
        while (j < in.size() && (isLetter(in[j]) || (in[j] == u'&' && j + 1 < in.size() && isLetter(in[j + 1]))))
            ++j;
        if (j == i) {
            out += in[i++];
            continue;
        }
        out += word(in.substr(i, j - i), *words);
        i = j;
    }
    return String(out);
}

// Every text of the model through the dictionary, each marked as reviewed.
void translateModel(TFormList &model, const Dictionary *words)
{
    const auto each = [words](TCompInfo *record, int last) {
        for (int slot = slotLongHint; slot <= last; ++slot)
            if (record->Item(slot)) {
                const bool accelerator = slot >= slotCaption;
                record->LoadText(slot, translate(record->GetText(slot), words), accelerator, false);
            }
    };
    for (TFormInfo *form : model.Forms()) {
        each(form, slotCaption);
        for (TCompInfo *component : form->Components())
            each(component, component->ItemCount() - 1);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: jezici OUTPUT-FOLDER DICTIONARY-FOLDER PROGRAM-NAME\n");
        return 2;
    }
    const std::string output = argv[1], dictionaries = argv[2], program = argv[3];
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication::Initialize(argc, argv);
    // a build waits for no one: a window's complaint about the missing session goes to the log
    Dialogs::SetAnswerer([](const DialogRequest &request) {
        std::fprintf(stderr, "jezici: %s\n", request.text.toUtf8().c_str());
        return DialogAnswer();
    });
    DataModule1 = new TDataModule1(nullptr);  // the shared module without its login: no session
    // nor a server to reach for: a window that wants data as it is made stops there, silently
    DataModule1->DBZozizoviv->BeforeConnect = [](TObject *) { Abort(); };
    CreateModules();
    for (const String &name : EntryPoints::FormNames())
        try {
            EntryPoints::ShowNewForm(name);
        } catch (const EAbort &) {
        } catch (const Exception &e) {
            std::fprintf(stderr, "jezici: %s: %s\n", name.toUtf8().c_str(), e.Message.toUtf8().c_str());
        }
    // and the windows the others open, the dialogs the menu opens, as each first makes them
    for (void (*make)() : std::vector<void (*)()>(LocalisedFormClasses()))
        try {
            make();
        } catch (const EAbort &) {
        } catch (const Exception &e) {
            std::fprintf(stderr, "jezici: %s\n", e.Message.toUtf8().c_str());
        }

    const Dictionary hr = readDictionary(dictionaries + "/hr.txt"), sr = readDictionary(dictionaries + "/sr.txt");
    const struct {
        int index;
        const Dictionary *words;
    } languages[] = {{0, nullptr}, {1, &hr}, {2, &sr}};
    int failed = 0;
    for (const auto &[index, words] : languages) {
        TFormList model;
        model.CollectOpenForms();
        translateModel(model, words);
        model.LanguageId = LanguageIds[size_t(index)];
        const String file = String((output + "/" + program + "_").c_str()) + LanguageCodes[size_t(index)] + ".lng";
        if (!model.SaveToFile(file)) {
            std::fprintf(stderr, "jezici: cannot write %s\n", file.toUtf8().c_str());
            ++failed;
        }
    }
    std::fflush(stderr);
    std::_Exit(failed ? 1 : 0);  // the windows and modules need no tidying: the files are written
}
