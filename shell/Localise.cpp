/*
 * Keeps the program's form texts in main_ and offers a window for switching language and
 * translating. FormCreate loads the default file at start-up, Localise gives a form its record as
 * it is created, and cbLanguageChange loads another file and applies it to the open forms. The
 * editor works on nodes_, a flat list pointing into main_'s records; showNodes copies it to the
 * tree in the same order, so a tree item's absolute index is also its index in nodes_. Edits set
 * modified_ until Save or a successful load. reference_ holds a second language for comparison
 * only.
 */
#include "shell/Localise.h"

#include "platform/core/files.h"
#include "platform/core/system.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/gfx/imagelist.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/misc.h"

#include <algorithm>

// TLocalisedFormClass::create calls through this pointer without a check, so it must be set before
// an entry of LocalisedFormClasses is run.
TLocalisation *Localisation = nullptr;

// The list is a local static because the registered members push into it during static
// initialisation, in an order across source files that the language leaves open. The first caller
// constructs it, whichever that is.
std::vector<void (*)()> &LocalisedFormClasses()
{
    static std::vector<void (*)()> classes;
    return classes;
}

namespace {

constexpr int CollapsedHeight = 80;
// An entry's position is the language index used throughout: the same number selects from
// LanguageCodes, LanguageIds and available_, and is what StoreLanguage receives. Reordering one
// table means reordering all of them.
const char *const LanguageNames[3] = {"Bosanski", "Hrvatski", "Srpski"};

// The system's names of the language identifiers the files carry.
String SystemLanguageName(std::uint16_t id)
{
    // An identifier that is not listed gives an empty name, which refreshLanguageHint turns into
    // an empty hint.
    switch (id) {
    case 0x041D: return "Swedish";
    case 0x0809: return "English (United Kingdom)";
    case 0x0409: return "English (United States)";
    case 0x0407: return "German (Germany)";
    case 0x0410: return "Italian (Italy)";
    case 0x080A: return "Spanish (Mexico)";
    case 0x0816: return "Portuguese (Portugal)";
    case 0x0412: return "Korean";
    default: return String();
    }
}

// Accelerator marks are left out of comparisons, so that "&Open" and "O&pen" both count as "Open".
// A doubled "&&" disappears as well.
String withoutAmpersands(const String &text) { return StringReplace(text, "&", "", rfReplaceAll); }

String slotName(int slot)
{
    switch (slot) {
    case slotCaption: return "Caption";
    case slotShortHint: return "ShortHint";
    case slotLongHint: return "LongHint";
    default: return "Strings[" + IntToStr(slot) + "]";
    }
}

// The node pictures: bound or not (grey), reviewed or new (red bullet).
void fillBullets(TImageList *images)
{
    images->SetWidth(16);
    images->SetHeight(16);
    for (int image = 0; image < 4; ++image) {
        TBitmap bitmap;
        bitmap.SetSize(16, 16);
        TCanvas *canvas = bitmap.Canvas();
        canvas->Brush()->SetColor(clWhite);
        canvas->FillRect(Rect(0, 0, 16, 16));
        // The picture number is the one imageOf computes: 1 is added for an unbound record, 2 for
        // a new text. Newness is tested first, so 2 and 3 are both red and the grey of an unbound
        // record shows only once its text is reviewed.
        canvas->Brush()->SetColor(image >= 2 ? clRed : image == 1 ? clGray : clGreen);
        canvas->Ellipse(4, 4, 12, 12);
        images->Add(&bitmap);
    }
}

// A search text with capitals is matched exactly, one without ignoring case.
bool hasCapitals(const String &text) { return AnsiLowerCase(text) != text; }

}  // namespace

TLocalisation::TLocalisation(TComponent *AOwner)
    : TForm(AOwner), main_(std::make_unique<TFormList>()), reference_(std::make_unique<TFormList>())
{
    SetName("Localisation");
    SetCaption("Localisation");
    Font()->SetName("Arial");
    // The form sees keys before the focused control does, which FormKeyDown needs for its
    // shortcuts to work from the tree and the edit box alike.
    KeyPreview = true;
    SetPosition(poDefaultPosOnly);
    SetFormStyle(fsStayOnTop);
    SetBounds(Left(), Top(), 420, 300);

    auto place = [this](TControl *c, const char *name, int left, int top, int width, int height) {
        c->SetName(name);
        c->SetParent(this);
        c->SetBounds(left, top, width, height);
    };
    Language = new TLabel(this);
    place(Language, "Language", 8, 12, 50, 13);
    Language->SetCaption("Langue :");
    ComboBoxLanguage = new TComboBox(this);
    place(ComboBoxLanguage, "ComboBoxLanguage", 64, 8, 145, 21);
    ComboBoxLanguage->SetStyle(csOwnerDrawFixed);
    ComboBoxLanguage->SetDropDownCount(9);
    for (const char *name : LanguageNames)
        ComboBoxLanguage->Items()->Add(name);
    ComboBoxLanguage->Tag = -7;
    ComboBoxLanguage->SetShowHint(true);
    ComboBoxLanguage->OnChange = [this](TObject *) { cbLanguageChange(); };
    ComboBoxLanguage->OnDrawItem = [this](TWinControl *, int index, const TRect &rect, TOwnerDrawState state) {
        drawLanguage(ComboBoxLanguage, index, rect, state);
    };
    ButtonExit = new TButton(this);
    place(ButtonExit, "ButtonExit", 216, 8, 75, 25);
    ButtonExit->SetCaption("OK");
    ButtonExit->OnClick = [this](TObject *) { Close(); };
    ButtonSave = new TButton(this);
    place(ButtonSave, "ButtonSave", 296, 8, 90, 25);
    ButtonSave->SetCaption("&Enregistrer");
    ButtonSave->OnClick = [this](TObject *) { Save(); };
    cbSecondaryLanguage = new TComboBox(this);
    place(cbSecondaryLanguage, "cbSecondaryLanguage", 8, 40, 145, 21);
    cbSecondaryLanguage->SetStyle(csOwnerDrawFixed);
    cbSecondaryLanguage->SetDropDownCount(9);
    cbSecondaryLanguage->Tag = -7;
    cbSecondaryLanguage->OnChange = [this](TObject *) { cbSecondaryLanguageChange(); };
    cbSecondaryLanguage->OnDrawItem = [this](TWinControl *, int index, const TRect &rect, TOwnerDrawState state) {
        drawLanguage(cbSecondaryLanguage, index, rect, state);
    };
    ButtonNextNewElement = new TButton(this);
    place(ButtonNextNewElement, "ButtonNextNewElement", 160, 40, 25, 21);
    ButtonNextNewElement->SetCaption(">>");
    ButtonNextNewElement->Tag = -1;
    ButtonNextNewElement->SetHint("Cherche le texte / atteint la prochaine puce rouge");
    ButtonNextNewElement->OnClick = [this](TObject *) { Search(); };
    EditText = new TEdit(this);
    place(EditText, "EditText", 192, 40, 200, 21);
    EditText->OnKeyDown = [this](TObject *, WORD &key, TShiftState) {
        if (key == VK_RETURN) {
            // Clearing the key keeps the edit box from handling Return itself after the search.
            key = 0;
            Search();
        }
    };
    ImageList = new TImageList(this);
    ImageList->SetName("ImageList");
    fillBullets(ImageList);
    TreeView = new TTreeView(this);
    place(TreeView, "TreeView", 8, 68, 396, 200);
    TreeView->Tag = -7;
    TreeView->SetHideSelection(false);
    TreeView->SetImages(ImageList);
    TreeView->OnChange = [this](TObject *, TTreeNode *node) {
        // showing_ is set while the code itself fills the tree or moves its selection. Without
        // this test those changes would come back here as if the user had made them.
        if (!showing_ && node)
            SelectNode(node->AbsoluteIndex());
    };
    TreeView->OnEdited = [this](TObject *, TTreeNode *node, String &text) {
        if (showing_)
            return;
        // The index is taken before NodeEdited runs, because that call may clear and refill the
        // tree, after which the node pointer must not be used.
        const int index = node->AbsoluteIndex();
        NodeEdited(index, text);
        // The tree is given the text the list now holds, so an edit that was cancelled or refused
        // shows the old text again.
        if (index < int(nodes_.size()))
            text = nodes_[size_t(index)].Text;
    };
    auto hiddenList = [&](const char *name, std::initializer_list<const char *> items) {
        auto *list = new TListBox(this);
        place(list, name, 0, 0, 10, 10);
        list->SetVisible(false);
        for (const char *item : items)
            list->Items()->Add(item);
        return list;
    };
    // The code fetches these by position: 0 is the question about changing every occurrence, 1 the
    // question about saving. New entries belong at the end.
    Constants =
        hiddenList("Constants", {"Changer toutes les occurrences ?", "Voulez-vous sauvegarder les changements ?"});
    DialogCaptions = hiddenList("DialogCaptions", {"Attention", "Erreur", "Information", "Confirmation"});
    ButtonCaptions = hiddenList("ButtonCaptions", {"Oui", "Non", "Ok", "Annuler", "Abandon", "Réessayer", "Ignorer",
                                                   "Tous", "Non pour tous", "Oui pour tous", "Aide"});

    OnKeyDown = [this](TObject *sender, WORD &key, TShiftState shift) { FormKeyDown(sender, key, shift); };
    // The tree fills the window but for its left margin on both sides and 40 pixels below.
    OnResize = [this](TObject *) {
        // While the window is collapsed the tree must keep its size, since OpenEditor works out
        // the window's size from it.
        if (!editorOpen_)
            return;
        const int margin = TreeView->Left();
        TreeView->SetBounds(margin, TreeView->Top(), std::max(ClientWidth() - 2 * margin, 0),
                            std::max(ClientHeight() - TreeView->Top() - 40, 0));
        EditText->SetWidth(std::max(TreeView->Left() + TreeView->Width() - EditText->Left(), 0));
    };
    OnCreate = [this](TObject *) { FormCreate(); };
    OnCloseQuery = [this](TObject *, bool &canClose) {
        if (!modified_)
            return;
        const int answer = askYesNoCancel(Constants->Items()->Strings(1));
        if (answer == IDYES)
            Save();
        // Only Cancel keeps the window open. After No it closes with modified_ still set: the
        // changes stay in the model, and the question comes again at the next close.
        canClose = answer != IDCANCEL;
    };
    OnClose = [this](TObject *, TCloseAction &action) {
        // Cleared before collapse(), whose change of size may call OnResize; that handler would
        // otherwise shrink the hidden tree to the small window.
        editorOpen_ = false;
        collapse();
        cbSecondaryLanguage->SetItemIndex(-1);
        EditText->SetText("");
        // Closing only hides the window, because the object goes on serving Localise and the
        // language switch.
        action = caHide;
    };
}

TLocalisation::~TLocalisation() = default;

// The folder keeps its trailing separator, so for C:\App\Shop.exe the code "def" gives
// C:\App\Shop_def.lng. folder_ and baseName_ are filled in by FormCreate, and the result is of use
// only after that.
String TLocalisation::LanguageFile(const String &code) const { return folder_ + baseName_ + "_" + code + ".lng"; }

void TLocalisation::collapse()
{
    // The collapsed window ends 20 pixels to the right of the OK button: with the constructor's
    // positions, 216 + 75 + 20 = 311. Equal minimum and maximum sizes then keep the user from
    // resizing it.
    const int width = ButtonExit->Left() + ButtonExit->Width() + 20;
    for (TControl *c :
         std::initializer_list<TControl *>{EditText, cbSecondaryLanguage, ButtonNextNewElement, ButtonSave, TreeView})
        c->SetVisible(false);
    SetMinTrackSize(width, CollapsedHeight);
    SetMaxTrackSize(width, CollapsedHeight);
    SetBounds(Left(), Top(), width, CollapsedHeight);
}

void TLocalisation::FormCreate()
{
    languageId_ = 0;
    collapse();
    // Lines up the bottom edges of the box and the OK button: a box 21 pixels high goes to 8 + 25
    // - 21 = 12.
    ComboBoxLanguage->SetTop(ButtonExit->Top() + ButtonExit->Height() - ComboBoxLanguage->Height());

    const String program = ParamStr(0);
    folder_ = ExtractFilePath(program);
    baseName_ = Copy(ChangeFileExt(ExtractFileName(program), ""), 1, 255);

    modified_ = false;
    main_->CollectOpenForms();
    cbSecondaryLanguage->Items()->Assign(ComboBoxLanguage->Items());
    cbSecondaryLanguage->SetItemIndex(-1);

    // Files of older releases were named "<program>.<code>".
    std::vector<String> codes{"def"};
    for (const char *code : LanguageCodes)
        codes.push_back(code);
    for (const String &code : codes) {
        const String old = folder_ + baseName_ + "." + code;
        if (!FileExists(old))
            continue;
        // A file under the new name wins and the old one is deleted; otherwise the old one is
        // renamed. This has to come before available_ is filled and the default file is looked
        // for, or renamed files would be missed.
        if (FileExists(LanguageFile(code)))
            DeleteFile(old);
        else
            RenameFile(old, LanguageFile(code));
    }
    for (int i = 0; i < LanguageCount; ++i)
        available_[size_t(i)] = FileExists(LanguageFile(LanguageCodes[size_t(i)]));

    const String defaultFile = LanguageFile("def");
    if (FileExists(defaultFile) && main_->LoadFromFile(defaultFile))
        languageId_ = main_->LanguageId;
    // An identifier of 0 means that no default file was loaded. The tree and the save button then
    // stay disabled until a language is chosen, and cbLanguageChange enables them. defaultLoaded_
    // also decides whether later saves and switches refresh the default file.
    if (languageId_ != 0) {
        for (int i = 0; i < LanguageCount; ++i)
            if (LanguageIds[size_t(i)] == languageId_)
                currentLanguage_ = i;
        main_->ApplyToOpenForms();
        defaultLoaded_ = true;
    } else {
        TreeView->SetEnabled(false);
        ButtonSave->SetEnabled(false);
        currentLanguage_ = -1;
        defaultLoaded_ = false;
    }
    ComboBoxLanguage->SetItemIndex(currentLanguage_);
    ButtonNextNewElement->SetBounds(ButtonNextNewElement->Left(), cbSecondaryLanguage->Top(),
                                    ButtonNextNewElement->Width(), cbSecondaryLanguage->Height() - 1);
}

void TLocalisation::Localise(TComponent *instance)
{
    auto *form = dynamic_cast<TCustomForm *>(instance);
    if (!form)
        return;
    // Records are found by class name, so one read from a language file is there before its form
    // is created and only has to be bound to it.
    if (TFormInfo *record = main_->FindForm(form->ClassName())) {
        record->Bind(form);
        RefreshTree();
        return;
    }
    TFormInfo *record = main_->AddForm(form);
    // The record must be in the model before its texts can be collected; when Collect returns
    // false it is taken out again.
    if (!record->Collect()) {
        main_->RemoveForm(record);
        return;
    }
    if (editorOpen_) {
        // Appended at the level of the selected node: a new form is a root of its own.
        std::vector<TTextNode> added;
        // Appending leaves the existing nodes where they are, so selected_ still points at the
        // same text without a full refresh.
        addNodes(record, added);
        nodes_.insert(nodes_.end(), added.begin(), added.end());
        showNodes();
    }
    // With no language chosen Save has no file to write to, so the new form does not count as a
    // change to be saved.
    if (currentLanguage_ >= 0)
        modified_ = true;
}

void TLocalisation::SetLanguage(std::uint16_t id)
{
    for (int i = 0; i < LanguageCount - 1; ++i) {
        if (LanguageIds[size_t(i)] != id)
            continue;
        // The file is looked for again, as it may have come or gone since FormCreate. Without it
        // the current language stays, and only the drawing of the list changes.
        available_[size_t(i)] = FileExists(LanguageFile(LanguageCodes[size_t(i)]));
        ComboBoxLanguage->Invalidate();
        if (available_[size_t(i)]) {
            ComboBoxLanguage->SetItemIndex(i);
            cbLanguageChange();
        }
        return;
    }
}

int TLocalisation::askYesNoCancel(const String &question) const
{
    return MessageBox(question, "", MB_YESNOCANCEL | MB_ICONQUESTION);
}

void TLocalisation::refreshLanguageHint(TComboBox *combo, int index)
{
    const String name = SystemLanguageName(LanguageIds[size_t(index)]);
    const String entry = index < combo->Items()->Count() ? combo->Items()->Strings(index) : String();
    combo->SetHint(name != entry ? name : String());
}

// A language whose file exists is drawn upright in the control's colour, one without it in
// grey italics.
void TLocalisation::drawLanguage(TComboBox *combo, int index, const TRect &rect, TOwnerDrawState state)
{
    TCanvas *canvas = combo->Canvas();
    const bool selected = state.Contains(odSelected);
    canvas->Brush()->SetColor(selected ? clHighlight : combo->Color());
    canvas->FillRect(rect);
    const bool available = index >= 0 && index < LanguageCount && available_[size_t(index)];
    canvas->Font()->SetStyle(available ? TFontStyles() : TFontStyles{fsItalic});
    canvas->Font()->SetColor(selected ? clHighlightText : available ? combo->Font()->Color() : clGrayText);
    if (index >= 0 && index < combo->Items()->Count())
        canvas->TextOut(rect.Left + 2, rect.Top, combo->Items()->Strings(index));
}

void TLocalisation::cbLanguageChange()
{
    TreeView->SetEnabled(true);
    ButtonSave->SetEnabled(true);
    const int chosen = ComboBoxLanguage->ItemIndex();
    if (!modified_ && chosen == currentLanguage_)
        return;
    // This must come before currentLanguage_ is changed: Save writes to the file of
    // currentLanguage_, which here is still the language being left. Cancel puts the box back to
    // that language.
    if (modified_) {
        const int answer = askYesNoCancel(Constants->Items()->Strings(1));
        if (answer == IDCANCEL) {
            ComboBoxLanguage->SetItemIndex(currentLanguage_);
            return;
        }
        if (answer == IDYES)
            Save();
    }
    if (chosen < 0 || chosen >= LanguageCount)
        return;
    currentLanguage_ = chosen;
    if (StoreLanguage)
        StoreLanguage(chosen);

    const String file = LanguageFile(LanguageCodes[size_t(chosen)]);
    const bool loaded = FileExists(file) && main_->LoadFromFile(file);
    languageId_ = main_->LanguageId;
    if (loaded) {
        refreshLanguageHint(ComboBoxLanguage, chosen);
        main_->ApplyToOpenForms();
        // The default file is a copy of the chosen language's file, so the next start opens in
        // this language. It is kept up only if one was loaded at start-up.
        if (defaultLoaded_)
            CopyFile(file, LanguageFile("def"), false);
        modified_ = false;
    } else {
        // With no file for the language the model keeps the texts it has, as a starting point for
        // translation, and takes the new identifier so that Save writes them under it.
        main_->LanguageId = LanguageIds[size_t(chosen)];
    }
    RefreshTree();
    ComboBoxLanguage->SetItemIndex(currentLanguage_);
}

bool TLocalisation::Save()
{
    if (currentLanguage_ < 0 || currentLanguage_ >= LanguageCount)
        return false;
    const String file = LanguageFile(LanguageCodes[size_t(currentLanguage_)]);
    const String backup = ChangeFileExt(file, ".~ln");
    // The previous backup is moved away first to free its name for the rename: Shop_xx.lng becomes
    // Shop_xx.~ln, and the new file is written under the name left free.
    if (FileExists(backup))
        MoveToTrash(backup);
    if (FileExists(file))
        RenameFile(file, backup);
    const bool saved = main_->SaveToFile(file);
    modified_ = false;
    available_[size_t(currentLanguage_)] = FileExists(file);
    if (defaultLoaded_)
        CopyFile(file, LanguageFile("def"), false);
    if (saved) {
        ComboBoxLanguage->Invalidate();
        UpdateTree();
    }
    return saved;
}

// --- the editor ------------------------------------------------------------------------------

int TLocalisation::imageOf(const TCompInfo *record, int slot) const
{
    // Bit 0 stands for an unbound record and bit 1 for a new text, so an unbound new text gives 1
    // + 2 = 3. ToggleMark and ClearMarks change bit 1 directly and rely on this layout.
    return (record->Control() ? 0 : 1) + (record->IsNew(slot) ? 2 : 0);
}

TLocalisation::TTextNode TLocalisation::node(TCompInfo *record, int slot, bool root) const
{
    return {record, slot, root, record->GetText(slot), imageOf(record, slot)};
}

void TLocalisation::addNodes(TFormInfo *form, std::vector<TTextNode> &nodes) const
{
    // The root is added even when the form has no caption, because the nodes after it belong to it
    // until the next root.
    nodes.push_back(node(form, slotCaption, true));
    for (TCompInfo *c : form->Components())
        for (int slot = slotLongHint; slot < c->ItemCount(); ++slot)
            if (c->Item(slot))
                nodes.push_back(node(c, slot, false));
}

void TLocalisation::OpenEditor()
{
    if (editorOpen_)
        return;
    editorOpen_ = true;
    // Both sizes are read before the window changes, since OnResize refits the tree. With the
    // constructor's layout they are 2 * 8 + 396 = 412 and 68 + 200 + 40 = 308.
    const int width = 2 * TreeView->Left() + TreeView->Width();
    const int height = TreeView->Top() + TreeView->Height() + 40;
    // The fixed size set by collapse() has to be lifted first, or it would hold the window at its
    // collapsed height.
    SetMaxTrackSize(0, 0);
    SetMinTrackSize(width, height);
    SetBounds(Left(), Top(), width, height);
    EditText->SetText("");
    for (TControl *c :
         std::initializer_list<TControl *>{ButtonSave, ButtonNextNewElement, EditText, cbSecondaryLanguage, TreeView})
        c->SetVisible(true);
    RefreshTree();
    if (TreeView->CanFocus())
        TreeView->SetFocus();
}

void TLocalisation::RefreshTree()
{
    if (!editorOpen_)
        return;
    // Kept for comparing addresses only: the record may have left the model by now, so it must not
    // be read through this pointer.
    const TCompInfo *record = selected_ >= 0 ? nodes_[size_t(selected_)].Record : nullptr;
    const int index = selected_;
    const size_t oldCount = nodes_.size();
    {
        TCursorGuard wait(crHourGlass);
        // UpdateTree does nothing while this is set, so it cannot work on the half-filled list.
        main_->Busy = true;
        nodes_.clear();
        for (TFormInfo *form : main_->Forms())
            addNodes(form, nodes_);
        main_->Busy = false;
    }
    selected_ = -1;
    showNodes();
    // An unchanged count is taken to mean unchanged positions, and the same index is selected.
    // Otherwise the first node of the same record is chosen: if 12 nodes become 15, index 4 may
    // now be another text. If the record is gone, nothing is selected.
    if (nodes_.size() != oldCount) {
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (record && nodes_[i].Record == record) {
                SelectNode(int(i));
                break;
            }
    } else if (index >= 0 && index < int(nodes_.size())) {
        SelectNode(index);
    }
}

// Drops the nodes whose record or slot has gone and rereads text and picture for the rest, without
// adding nodes for new texts. RefreshTree does the full rebuild.
void TLocalisation::UpdateTree()
{
    if (!editorOpen_ || main_->Busy)
        return;
    std::vector<TTextNode> kept;
    bool dropChildren = false;
    for (const TTextNode &n : nodes_) {
        if (n.Root)
            dropChildren = !main_->Contains(n.Record);
        // The order of the tests matters: Contains must confirm the record before ItemCount and
        // Item are called on it. dropChildren holds from a root to the next one, so a vanished
        // form takes its texts with it.
        const bool valid = !dropChildren && main_->Contains(n.Record) && n.Slot >= slotLongHint &&
                           n.Slot < n.Record->ItemCount() && (n.Root || n.Record->Item(n.Slot));
        if (valid)
            kept.push_back(node(n.Record, n.Slot, n.Root));
    }
    nodes_ = std::move(kept);
    if (selected_ >= int(nodes_.size()))
        selected_ = -1;
    showNodes();
}

// The tree widget shows nodes_: one root per form, its texts as children.
void TLocalisation::showNodes()
{
    showing_ = true;
    TTreeNodes *items = TreeView->Items();
    items->BeginUpdate();
    items->Clear();
    TTreeNode *root = nullptr;
    for (const TTextNode &n : nodes_) {
        // A root is followed by its children in nodes_, which is also the order in which the tree
        // counts its items; this keeps AbsoluteIndex equal to the index in the list.
        TTreeNode *item = n.Root || !root ? items->Add(nullptr, n.Text) : items->AddChild(root, n.Text);
        if (n.Root)
            root = item;
        item->SetImageIndex(n.ImageIndex);
        item->SelectedIndex = n.ImageIndex;
    }
    items->EndUpdate();
    if (selected_ >= 0 && selected_ < items->Count())
        TreeView->SetSelected(items->Item(selected_));
    showing_ = false;
}

void TLocalisation::SelectNode(int index)
{
    selected_ = index >= 0 && index < int(nodes_.size()) ? index : -1;
    if (selected_ < 0)
        return;
    // The tree's selection follows calls from code, such as Search. The flag stops OnChange from
    // calling this method a second time.
    if (!showing_ && selected_ < TreeView->Items()->Count()) {
        showing_ = true;
        TreeView->SetSelected(TreeView->Items()->Item(selected_));
        showing_ = false;
    }
    const TTextNode &n = nodes_[size_t(selected_)];
    if (!main_->Contains(n.Record))
        return;
    treeHint_ = n.Record->ClassName + " : " + n.Record->Name + "." + slotName(n.Slot);
    showReference();
}

void TLocalisation::showReference()
{
    if (selected_ < 0)
        return;
    const TTextNode &n = nodes_[size_t(selected_)];
    // The edit box serves both the search and the reference text. With no counterpart, or none for
    // this slot, it keeps what it shows.
    if (const TCompInfo *other = reference_->FindCounterpart(n.Record))
        if (other->Item(n.Slot))
            EditText->SetText(other->GetText(n.Slot));
}

void TLocalisation::NodeEdited(int index, const String &text)
{
    if (index < 0 || index >= int(nodes_.size()))
        return;
    TTextNode &n = nodes_[size_t(index)];
    // Done before the text is compared, so even an unchanged edit brings the component into view,
    // and a record that has lost its component is unbound before its text changes.
    revealComponent(n.Record);
    const String old = n.Record->GetText(n.Slot);
    if (text == old || n.Slot < slotLongHint || n.Slot >= n.Record->ItemCount())
        return;
    TItemString *shared = n.Record->Item(n.Slot);
    int answer = IDNO;
    // A string used in several places can be changed everywhere or only here, and the question
    // shows the number of users, such as "(3)". A text with a single user is changed without
    // asking, by way of the No branch.
    if (shared && shared->Users.size() > 1)
        answer = askYesNoCancel(Constants->Items()->Strings(0) + "\r\n(" + IntToStr(Int64(shared->Users.size())) + ")");
    if (answer == IDCANCEL)
        return;
    if (answer == IDYES) {
        const String oldPlain = withoutAmpersands(old);
        // Nodes are matched by their text without ampersands, so an edit of "&Save" also reaches a
        // node showing "Save". Each loses its mark as new, and the pictures are worked out again
        // after the shared string has changed.
        for (TTextNode &other : nodes_) {
            if (withoutAmpersands(other.Text) != oldPlain)
                continue;
            other.Record->SetNew(other.Slot, false);
            other.Text = text;
        }
        shared->ChangeText(text);
        for (TTextNode &other : nodes_)
            other.ImageIndex = imageOf(other.Record, other.Slot);
    } else {
        n.Record->LoadText(n.Slot, text, true, true);
        // Read back from the record, so that the tree shows what the record holds.
        n.Text = n.Record->GetText(n.Slot);
        n.ImageIndex = imageOf(n.Record, n.Slot);
    }
    modified_ = true;
    if (!showing_)
        showNodes();
}

// Brings the record's component into view on its open form: the tab sheets on its parent
// chain become the active pages. A record whose form is open without it is unbound.
void TLocalisation::revealComponent(TCompInfo *record)
{
    TCustomForm *form = record->FormRecord()->BoundForm();
    if (!form)
        return;
    TComponent *component = record->Control();
    if (component != form && (!component || component->Owner() != form)) {
        record->SetControl(nullptr);
        return;
    }
    // Goes from the component outwards, so nested page controls are all turned to the right page.
    // A component that is not a control makes the cast null, and the loop does not run.
    for (auto *c = dynamic_cast<TControl *>(component); c; c = c->Parent())
        if (auto *sheet = dynamic_cast<TTabSheet *>(c); sheet && sheet->PageControl())
            sheet->PageControl()->SetActivePage(sheet);
}

void TLocalisation::ToggleMark(int index)
{
    if (index < 0 || index >= int(nodes_.size()))
        return;
    TTextNode &n = nodes_[size_t(index)];
    n.Record->SetNew(n.Slot, !n.Record->IsNew(n.Slot));
    // Flips the picture's bit for a new text, so 1 becomes 3 and 3 becomes 1. Just this one tree
    // item is updated; the tree is not refilled.
    n.ImageIndex ^= 2;
    modified_ = true;
    if (index < TreeView->Items()->Count())
        TreeView->Items()->Item(index)->SetImageIndex(n.ImageIndex);
}

// Each mark is flipped on its own, so a mixed set stays mixed; ClearMarks is the way to have none.
void TLocalisation::ToggleAllMarks()
{
    for (int i = 0; i < int(nodes_.size()); ++i)
        ToggleMark(i);
}

void TLocalisation::ClearMarks()
{
    for (TTextNode &n : nodes_) {
        if (!n.Record->IsNew(n.Slot))
            continue;
        n.Record->SetNew(n.Slot, false);
        n.ImageIndex &= ~2;
        modified_ = true;
    }
    showNodes();
}

void TLocalisation::Search()
{
    if (nodes_.empty())
        return;
    const String wanted = EditText->Text();
    const bool lostTexts = SameText(wanted, "^x");
    const bool exact = hasCapitals(wanted);
    auto matches = [&](const TTextNode &n) {
        // The search text ^x, in either case, finds texts whose component is missing although
        // their form is bound.
        if (lostTexts) {
            const TCompInfo *form = n.Record->FormRecord();
            return !n.Record->Control() && form->Control();
        }
        // An empty search text goes to the next text marked as new.
        if (wanted.IsEmpty())
            return n.Record->IsNew(n.Slot);
        const String text = withoutAmpersands(n.Text);
        return exact ? Pos(wanted, text) > 0 : Pos(AnsiLowerCase(wanted), AnsiLowerCase(text)) > 0;
    };
    const int count = int(nodes_.size());
    const int start = selected_ + 1;
    for (int k = 0; k < count; ++k) {
        // Starts after the selected node and wraps round, trying the selected one last: with 5
        // nodes and index 3 selected the order is 4, 0, 1, 2, 3. With nothing selected, -1 + 1
        // starts it at 0.
        const int i = (start + k) % count;
        if (matches(nodes_[size_t(i)])) {
            cbSecondaryLanguage->SetItemIndex(-1);
            // The reference is emptied before the node is selected, because showReference would
            // otherwise put its text over the search text and the next search would look for
            // something else.
            reference_->Clear();
            SelectNode(i);
            return;
        }
    }
}

void TLocalisation::Purge(bool withForms)
{
    if (main_->PurgeUnbound(withForms) && currentLanguage_ >= 0) {
        modified_ = true;
        ButtonSave->SetEnabled(true);
    }
    RefreshTree();
}

void TLocalisation::Rebuild()
{
    {
        TCursorGuard wait(crHourGlass);
        main_->CollectOpenForms();
    }
    RefreshTree();
}

// Gives tab-separated lines of mark and text, followed by the mark and text of the second language
// if one is chosen. A new text "Open" with a reviewed counterpart "Apri" gives ">", "Open", a
// space and "Apri" in four columns. Empty slots are left out, and a blank line precedes each form.
String TLocalisation::Listing() const
{
    const bool withReference = cbSecondaryLanguage->ItemIndex() >= 0;
    auto languageName = [](const TComboBox *combo) {
        const int i = combo->ItemIndex();
        return i >= 0 && i < combo->Items()->Count() ? combo->Items()->Strings(i) : String();
    };
    String text = " \t" + languageName(ComboBoxLanguage);
    if (withReference)
        text += "\t \t" + languageName(cbSecondaryLanguage);
    text += "\r\n";
    auto line = [&](const TCompInfo *record, int slot) {
        if (!record->Item(slot))
            return;
        text += String(record->IsNew(slot) ? ">" : " ") + "\t" + record->GetText(slot);
        const TCompInfo *other = withReference ? reference_->FindCounterpart(record) : nullptr;
        if (other && other->Item(slot))
            text += String("\t") + (other->IsNew(slot) ? ">" : " ") + "\t" + other->GetText(slot);
        text += "\r\n";
    };
    for (const TFormInfo *form : main_->Forms()) {
        text += "\r\n";
        line(form, slotCaption);
        for (const TCompInfo *c : form->Components())
            for (int slot = slotLongHint; slot < c->ItemCount(); ++slot)
                line(c, slot);
    }
    return text;
}

void TLocalisation::cbSecondaryLanguageChange()
{
    // Cleared at the start, so a language without a file leaves no texts of the one shown before.
    reference_->Clear();
    const int i = cbSecondaryLanguage->ItemIndex();
    if (i < 0 || i >= LanguageCount)
        return;
    refreshLanguageHint(cbSecondaryLanguage, i);
    const String file = LanguageFile(LanguageCodes[size_t(i)]);
    if (FileExists(file))
        reference_->LoadFromFile(file);
    showReference();
}

// Shortcuts handled here end by clearing Key, which keeps the focused control from acting on them
// too. The cases that return early leave the key to that control, as with Delete without Shift.
void TLocalisation::FormKeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    const bool shift = Shift.Contains(ssShift), alt = Shift.Contains(ssAlt), ctrl = Shift.Contains(ssCtrl);
    switch (Key) {
    case VK_ESCAPE: Close(); break;
    case VK_F2:
        if (shift)
            OpenEditor();
        else
            return;
        break;
    case VK_F3: Search(); break;
    case VK_F5:
        if (shift)
            Rebuild();
        else
            RefreshTree();
        break;
    case VK_F9:
        // Shift with Ctrl or Alt has to be tested before Shift alone, which would otherwise take
        // both combinations.
        if (shift && (ctrl || alt))
            ClearMarks();
        else if (shift)
            ToggleAllMarks();
        else
            ToggleMark(selected_);
        break;
    case VK_DELETE:
        if (!shift)
            return;
        Purge(alt);
        break;
    case 'C':
        // the edit box, and the tree's editor while a node is edited, copy their own text
        if (!ctrl || EditText->Focused() || TreeView->IsEditing())
            return;
        Clipboard::SetAsText(Listing());
        break;
    default: return;
    }
    Key = 0;
}
