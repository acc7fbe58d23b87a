#pragma once
// TLocalisation: the program's localisation service and the window in which texts are
// translated. It creates the system's forms with the current language's texts, switches
// languages, and in its editor shows every text of every form for translation, saving the
// result as a language file beside the program.

#include "shell/LocaliseModel.h"

#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

// Every form class the program creates through the localisation, each entry making one form of
// its class unless one is open: the language files shipped with the program are made from all
// of them, so that a window the clerk opens holds no text the files lack.
std::vector<void (*)()> &LocalisedFormClasses();

template <typename T>
struct TLocalisedFormClass {
    static void create();
    static inline const bool registered = (LocalisedFormClasses().push_back(&create), true);
};

class TLocalisation : public TForm {
public:
    explicit TLocalisation(TComponent *AOwner);
    ~TLocalisation() override;

    TLabel *Language;
    TComboBox *ComboBoxLanguage;
    TButton *ButtonExit;
    TButton *ButtonSave;
    TComboBox *cbSecondaryLanguage;
    TButton *ButtonNextNewElement;
    TEdit *EditText;
    TTreeView *TreeView;
    TImageList *ImageList;
    TListBox *Constants;
    TListBox *DialogCaptions;
    TListBox *ButtonCaptions;

    // Creates a form owned by the application (the reference is set before its constructor
    // runs) and gives it the texts of the current language.
    template <typename T>
    void CreateLocalisedForm(T *&reference)
    {
        (void)TLocalisedFormClass<T>::registered;
        CreateComponent(reference, Application);
        Localise(reference);
    }
    // Selects the language with that identifier when its file exists.
    void SetLanguage(std::uint16_t id);

    int CurrentLanguage() const { return currentLanguage_; }
    std::uint16_t LanguageId() const { return languageId_; }
    bool Modified() const { return modified_; }
    bool Available(int index) const { return available_[size_t(index)]; }
    bool DefaultLoaded() const { return defaultLoaded_; }
    TFormList &MainModel() { return *main_; }
    TFormList &ReferenceModel() { return *reference_; }
    String LanguageFile(const String &code) const;

    // Stores the chosen language as the operator's; true when that succeeded. The program
    // block connects it to the settings.
    std::function<bool(int index)> StoreLanguage;

    // The editor's tree: one root per form record, then one node per non-empty slot.
    struct TTextNode {
        TCompInfo *Record = nullptr;
        int Slot = slotCaption;
        bool Root = false;
        String Text;
        int ImageIndex = 0;
    };
    const std::vector<TTextNode> &Nodes() const { return nodes_; }
    int Selected() const { return selected_; }
    void SelectNode(int index);
    bool EditorOpen() const { return editorOpen_; }
    String TreeHint() const { return treeHint_; }

    void OpenEditor();
    void RefreshTree();
    void UpdateTree();
    // A node's text edited in the tree; asks whether to change every occurrence.
    void NodeEdited(int index, const String &text);
    void ToggleMark(int index);
    void ToggleAllMarks();
    void ClearMarks();
    void Search();
    void Purge(bool withForms);
    void Rebuild();
    String Listing() const;
    bool Save();

    void cbLanguageChange();
    void cbSecondaryLanguageChange();
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);

private:
    void FormCreate();
    void Localise(TComponent *instance);
    void collapse();
    void addNodes(TFormInfo *form, std::vector<TTextNode> &nodes) const;
    TTextNode node(TCompInfo *record, int slot, bool root) const;
    int imageOf(const TCompInfo *record, int slot) const;
    void showReference();
    void showNodes();
    void revealComponent(TCompInfo *record);
    int askYesNoCancel(const String &question) const;
    void refreshLanguageHint(TComboBox *combo, int index);
    void drawLanguage(TComboBox *combo, int index, const TRect &rect, TOwnerDrawState state);

    int currentLanguage_ = -1;
    std::uint16_t languageId_ = 0;
    String folder_;
    String baseName_;
    std::array<bool, LanguageCount> available_{};
    bool modified_ = false;
    bool defaultLoaded_ = false;
    bool editorOpen_ = false;
    std::unique_ptr<TFormList> main_;
    std::unique_ptr<TFormList> reference_;
    std::vector<TTextNode> nodes_;
    int selected_ = -1;
    String treeHint_;
    bool showing_ = false;
};

extern TLocalisation *Localisation;

template <typename T>
void TLocalisedFormClass<T>::create()
{
    for (int i = 0; i < Screen->FormCount(); ++i) {
        const TCustomForm &open = *Screen->Forms(i);
        if (typeid(open) == typeid(T))
            return;
    }
    T *form = nullptr;
    Localisation->CreateLocalisedForm(form);
}
