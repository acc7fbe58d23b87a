// Components in a designer: the popup menu of each class (its items, check marks, enabled items
// and what a click does), the dialogs it opens, the picture each class paints of itself, and the
// control that shows a component with the selection around it.
#include "layout.h"

#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/paintbox.h"
#include "reportengine/repBands.h"
#include "reportengine/repBarCode.h"
#include "reportengine/repGroup.h"
#include "reportengine/repCalc.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repDsgnCt.h"
#include "reportengine/repDsgnDlg.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repImage.h"
#include "reportengine/repMemo.h"
#include "reportengine/repRegion.h"
#include "reportengine/repRichTx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The names of a popup menu's items, in order.
std::vector<String> itemNames(TPopupMenu *menu)
{
    std::vector<String> names;
    for (int i = 0; i < menu->Items()->Count(); ++i)
        names.push_back(menu->Items()->Items(i)->Name());
    return names;
}

// Looks through the top level of the menu and returns the first item with the name, or null when
// there is none.
TMenuItem *item(TPopupMenu *menu, const String &name)
{
    for (int i = 0; i < menu->Items()->Count(); ++i)
        if (menu->Items()->Items(i)->Name() == name)
            return menu->Items()->Items(i);
    return nullptr;
}

// A layout with one detail band ready. The base Layout is constructed before this member, so its
// report already exists when the initializer adds the band to it.
struct Designing : Layout {
    TRepDetailBand *detail = band<TRepDetailBand>();

    // The class's menu, built once and bound to the component.
    TPopupMenu *menuOf(TRepPrintable *component)
    {
        // BuildDesignMenu fills in the pointer it is passed, and null afterwards means there is no
        // menu to bind. UpdateDesignMenu then ties the menu to this component and reads its check
        // marks and enabled items.
        TPopupMenu *menu = nullptr;
        component->BuildDesignMenu(&form, menu);
        if (menu)
            component->UpdateDesignMenu(menu);
        return menu;
    }
};

// The expected lists are put together from a few shared ones. Every component menu here starts
// with the same three items, and classes that differ by an item or two insert them at fixed
// offsets into a copy.
TEST(DesignMenu, EachClassListsItsItemsInOrder)
{
    Designing layout;
    const std::vector<String> order = {"mniBringToFront", "mniSendToBack", "mniLine1"};
    // Puts the three common items before a class's own. It works on a copy, so the common list
    // stays as it is for the next class.
    auto with = [&](std::vector<String> rest) {
        std::vector<String> all = order;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    const std::vector<String> text = {"mniLabelAutoSize",        "mniPosition",         "mniLabelReprintOnOverFlow",
                                      "mniLabelShiftWithParent", "mniLabelTransparent", "mniLabelVisible",
                                      "mniLabelWordWrap"};
    const std::vector<String> data = {"mniLabelAutoSize",
                                      "mniDBTextBlankWhenZero",
                                      "mniDBTextFormat",
                                      "mniPosition",
                                      "mniDBTextReprintOnOverFlow",
                                      "mniDBTextReprintOnSubsequent",
                                      "mniDBTextShiftWithParent",
                                      "mniDBTextSuppressRepeatedValues",
                                      "mniDBTextTransparent",
                                      "mniDBTextVisible",
                                      "mniDBTextWordWrap"};
    // The offsets count from the start of each copied list: the calc format item lands right after
    // AutoSize, and the DBCalc item between BlankWhenZero and DisplayFormat.
    std::vector<String> calc = text, dbCalc = data;
    calc.insert(calc.begin() + 1, "mniCalcFormat");
    dbCalc.insert(dbCalc.begin() + 2, "mniDBCalcCalc");
    const std::vector<String> image = {"mniImageCenter",
                                       "mniImageMaintainAspectRatio",
                                       "mniPosition",
                                       "mniImageReprintOnOverFlow",
                                       "mniImageShiftWithParent",
                                       "mniImageStretch",
                                       "mniImageTransparent",
                                       "mniImageVisible"};
    std::vector<String> storedImage = image;
    // The order of the two inserts matters. With AutoSize already in front, offset 3 puts the
    // picture item after MaintainAspectRatio and before the position item; inserted first, it
    // would land one place later.
    storedImage.insert(storedImage.begin(), "mniImageAutoSize");
    storedImage.insert(storedImage.begin() + 3, "mniImagePicture");
    const std::vector<String> stretchable = {"mniPosition",        "mniReprintOnOverFlow", "mniShiftWithParent",
                                             "mniShiftRelativeTo", "mniStretch",           "mniTransparent",
                                             "mniVisible"};
    std::vector<String> dbMemo = stretchable, memo = stretchable, region = stretchable;
    dbMemo.insert(dbMemo.begin(), "mniCharWrap");
    memo.insert(memo.begin(), {"mniCharWrap", "mniLines"});
    region.insert(region.begin(), {"mniParentWidth", "mniParentHeight"});
    // Offset 7 includes the two parent size items just put in front, so StretchWithParent comes
    // between Stretch and Transparent.
    region.insert(region.begin() + 7, "mniStretchWithParent");
    std::vector<String> richText = stretchable;
    richText.insert(richText.begin(), "mniRichTextEdit");
    const std::vector<String> barCode = {"mniAutoSize",        "mniAutoSizeFont",       "mniConfigure",
                                         "mniPosition",        "mniPrintHumanReadable", "mniReprintOnOverFlow",
                                         "mniShiftWithParent", "mniTransparent",        "mniVisible"};

    // The components are made while this table is initialized, all in the same detail band, and
    // their menus are built later in the loop.
    const struct {
        TRepPrintable *component;
        std::vector<String> items;
    } cases[] = {
        {layout.component<TRepLabel>(layout.detail), with(text)},
        {layout.component<TRepDBText>(layout.detail), with(data)},
        {layout.component<TRepCalc>(layout.detail), with(calc)},
        {layout.component<TRepDBCalc>(layout.detail), with(dbCalc)},
        {layout.component<TRepShape>(layout.detail),
         with({"mniParentHeight", "mniParentWidth", "mniPosition", "mniReprintOnOverFlow", "mniShapeShiftWithParent",
               "mniShapeStretchWithParent", "mniShapeVisible"})},
        {layout.component<TRepLine>(layout.detail),
         with({"mniLineSingle", "mniLineDouble", "mniLineLine1", "mniParentHeight", "mniParentWidth", "mniPosition",
               "mniLineReprintOnOverFlow", "mniLineShiftWithParent", "mniLineStretchWithParent", "mniLineVisible"})},
        {layout.component<TRepImage>(layout.detail), with(storedImage)},
        {layout.component<TRepDBImage>(layout.detail), with(image)},
        {layout.component<TRepMemo>(layout.detail), with(memo)},
        {layout.component<TRepDBMemo>(layout.detail), with(dbMemo)},
        {layout.component<TRepRegion>(layout.detail), with(region)},
        {layout.component<TRepRichText>(layout.detail), with(richText)},
        {layout.component<TRepDBRichText>(layout.detail), with(stretchable)},
        {layout.component<TRepBarCode>(layout.detail), with(barCode)},
        {layout.component<TRepDBBarCode>(layout.detail), with(barCode)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(itemNames(layout.menuOf(c.component)), c.items) << c.component->ClassName();

    // Captions are the language's, their tags the message numbers, so another language can
    // caption them again.
    TPopupMenu *menu = layout.menuOf(cases[1].component);
    // The second case is the TRepDBText, and items 0 and 2 come from the common start of its menu.
    // A caption of one dash is how a menu item becomes a separator line.
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), "Bring to Front");
    EXPECT_EQ(menu->Items()->Items(2)->Caption(), "-");
    EXPECT_EQ(item(menu, "mniDBTextSuppressRepeatedValues")->Caption(), "SuppressRepeatedValues");
    EXPECT_EQ(item(menu, "mniDBTextSuppressRepeatedValues")->Tag, 245);
    EXPECT_EQ(item(menu, "mniDBTextFormat")->Caption(), "DisplayFormat...");
}

// A class has one menu, which acts on the component that last updated it. The second text gets a
// value different from the first, so the check mark tells which of the two the menu is bound to.
TEST(DesignMenu, ItemsShowTheirComponentsPropertiesAndAMenuBuiltOnceServesEach)
{
    Designing layout;
    auto *first = layout.component<TRepDBText>(layout.detail);
    auto *second = layout.component<TRepDBText>(layout.detail);
    second->SetBlankWhenZero(true);
    TPopupMenu *menu = layout.menuOf(first);
    EXPECT_FALSE(item(menu, "mniDBTextBlankWhenZero")->Checked());
    EXPECT_TRUE(item(menu, "mniDBTextVisible")->Checked());
    item(menu, "mniDBTextBlankWhenZero")->Click();
    EXPECT_TRUE(first->BlankWhenZero());

    // Binds the same menu to the second text. Without this call the clicks below would still
    // change the first one.
    second->UpdateDesignMenu(menu);
    EXPECT_TRUE(item(menu, "mniDBTextBlankWhenZero")->Checked());
    item(menu, "mniDBTextShiftWithParent")->Click();
    EXPECT_TRUE(second->ShiftWithParent());
    EXPECT_FALSE(first->ShiftWithParent());
    item(menu, "mniBringToFront")->Click();
    // The front is the end of the band's component list, so the component brought to front has the
    // last index.
    EXPECT_EQ(layout.detail->GetComponent(layout.detail->ComponentCount() - 1), second);

    // A rule's two styles are one choice.
    auto *line = layout.component<TRepLine>(layout.detail);
    TPopupMenu *lines = layout.menuOf(line);
    EXPECT_TRUE(item(lines, "mniLineSingle")->Checked());
    item(lines, "mniLineDouble")->Click();
    // The click changes the line, and the check marks are read from it again here, so that both
    // items show the new style.
    line->UpdateDesignMenu(lines);
    EXPECT_EQ(line->Style(), lsDouble);
    EXPECT_FALSE(item(lines, "mniLineSingle")->Checked());
    EXPECT_TRUE(item(lines, "mniLineDouble")->Checked());
}

// An anchor and stretching each disable the shift item, and the anchor is seen to disable the
// reprint item too. The test turns on one cause at a time.
TEST(DesignMenu, AStretchingOrAnchoredComponentOffersNoReprintOrShiftAndARegionNoAnchor)
{
    Designing layout;
    auto *anchor = layout.component<TRepMemo>(layout.detail);
    auto *memo = layout.component<TRepMemo>(layout.detail);
    TPopupMenu *menu = layout.menuOf(memo);
    EXPECT_TRUE(item(menu, "mniShiftWithParent")->Enabled());
    EXPECT_TRUE(item(menu, "mniReprintOnOverFlow")->Enabled());
    EXPECT_FALSE(item(menu, "mniShiftRelativeTo")->Checked());

    memo->SetShiftRelativeTo(anchor);
    memo->UpdateDesignMenu(menu);
    EXPECT_TRUE(item(menu, "mniShiftRelativeTo")->Checked());
    EXPECT_FALSE(item(menu, "mniShiftWithParent")->Enabled());
    EXPECT_FALSE(item(menu, "mniReprintOnOverFlow")->Enabled());
    // The anchor is taken away before stretching is turned on, so that the disabled shift item
    // below can come from stretching alone.
    memo->SetShiftRelativeTo(nullptr);
    item(menu, "mniStretch")->Click();
    memo->UpdateDesignMenu(menu);
    EXPECT_TRUE(memo->Stretch());
    EXPECT_FALSE(item(menu, "mniShiftWithParent")->Enabled());

    auto *region = layout.component<TRepRegion>(layout.detail);
    auto *inside = layout.component<TRepMemo>(layout.detail);
    region->AddChild(inside);
    // This memo is of the same class as the one the menu was built for, so an update is enough to
    // bind it. Being inside a region is what disables its anchor item.
    inside->UpdateDesignMenu(menu);
    EXPECT_FALSE(item(menu, "mniShiftRelativeTo")->Enabled());
}

// A dialog form as a designer would register it: on showing it takes what the test gives, and
// answers OK.
template <typename Kind>
class Answering : public Kind {
public:
    explicit Answering(TComponent *owner) : Kind(owner)
    {
        // Runs when the program shows the dialog, after the fields are filled, so a test can read
        // what was offered and write its answers into the same form. The base class depends on the
        // template parameter, so its members are reached through this.
        this->OnActivation = [this](TObject *) {
            // An empty function is allowed: the dialog then answers OK with its values as the
            // program filled them.
            if (answer)
                answer(this);
            // Set after the answer has run, so the program takes the values the test left in the
            // form.
            this->SetModalResult(mrOk);
        };
    }
    // The program constructs the form itself from the registration, so a test has no instance to
    // give the function to. Being static, it is shared by all forms of one kind, while each kind
    // has its own. The functions capture a test's locals by reference, so one must not be called
    // after its test has ended.
    static inline std::function<void(Kind *)> answer;
};

// Registers dialog forms for the length of one test. The tests that first check an item with no
// form registered depend on the destructor taking the earlier registrations back.
struct Registered {
    template <typename Kind>
    void form()
    {
        // The program asks for a form by its kind and gets the answering version. The name noted
        // is that of the kind, not of the derived form, because the registration is removed under
        // it.
        RegisterForm<Kind, Answering<Kind>>();
        kinds.push_back(ClassNameOf(typeid(Kind)));
    }
    ~Registered()
    {
        for (const String &kind : kinds)
            UnregisterForm(kind);
    }
    std::vector<String> kinds;
};

// Clicks on menu items open dialogs whose values are in the report's unit. In millimetres a left
// of 10000 thousandths is shown as 10, and the 20 typed in comes back as 20000.
TEST(DesignDialog, PositionAndShiftDialogsAreFilledAndApplied)
{
    Designing layout;
    layout.report->SetUnits(utMillimeters);
    auto *anchor = layout.component<TRepMemo>(layout.detail, "Prvi");
    auto *looping = layout.component<TRepMemo>(layout.detail, "Drugi");
    auto *memo = layout.component<TRepMemo>(layout.detail, "Treci");
    memo->SetBounds(10000, 2000, 50000, 20000);
    // With this memo already shifting below the third one, offering it as the third one's anchor
    // would close a circle. That is why its name is missing from the choices further down.
    looping->SetShiftRelativeTo(memo);
    TPopupMenu *menu = layout.menuOf(memo);

    // Nothing is registered for these kinds in the program: the items do nothing.
    item(menu, "mniPosition")->Click();
    item(menu, "mniShiftRelativeTo")->Click();
    EXPECT_EQ(memo->mmLeft(), 10000);

    // Declared after the first clicks on purpose, since those must find no form registered.
    Registered registered;
    registered.form<TRepCustomPositionDialog>();
    registered.form<TRepCustomShiftDialog>();
    float left = 0, width = 0;
    bool offsets = false;
    Answering<TRepCustomPositionDialog>::answer = [&](TRepCustomPositionDialog *dialog) {
        left = dialog->Left;
        width = dialog->Width;
        offsets = dialog->ShowOffsets;
        // Two fields are changed and the width is left as filled in, so the check on 50000 shows
        // that an untouched value survives the way out and back.
        dialog->Left = 20;
        dialog->BottomOffset = 5;
    };
    item(menu, "mniPosition")->Click();
    EXPECT_FLOAT_EQ(left, 10);
    EXPECT_FLOAT_EQ(width, 50);
    EXPECT_TRUE(offsets);
    EXPECT_EQ(memo->mmLeft(), 20000);
    EXPECT_EQ(memo->mmWidth(), 50000);
    EXPECT_EQ(memo->mmBottomOffset(), 5000);

    // The choices: none, then what does not already shift below this memo.
    TStringList offered;
    Answering<TRepCustomShiftDialog>::answer = [&](TRepCustomShiftDialog *dialog) {
        // Copied into the test's own list, because the checks come after the click, when the
        // dialog has already been closed.
        offered.Assign(&dialog->Components);
        // Index 0 stands for no anchor, so index 1 is the first real component, Prvi.
        dialog->ItemIndex = 1;
    };
    item(menu, "mniShiftRelativeTo")->Click();
    // An assert and not an expect, because the lines below index into the list.
    ASSERT_EQ(offered.Count(), 2);
    EXPECT_EQ(offered[0], "<None>");
    EXPECT_EQ(offered[1], "Prvi");
    EXPECT_EQ(memo->ShiftRelativeTo(), anchor);
}

TEST(DesignDialog, ABarCodeIsConfiguredInTheOrderItsSettingsDependOn)
{
    Designing layout;
    layout.report->SetUnits(utInches);
    // Collects the messages raised by refused settings, so that their number and texts can be
    // compared.
    testkit::DialogScript dialogs;
    auto *code = layout.component<TRepBarCode>(layout.detail);
    TPopupMenu *menu = layout.menuOf(code);
    Registered registered;
    registered.form<TRepCustomBarCodeDialog>();
    TRepBarCodeType type = bcUPC_A;
    float width = 0;
    TRepUnitType units = utScreenPixels;
    Answering<TRepCustomBarCodeDialog>::answer = [&](TRepCustomBarCodeDialog *dialog) {
        // What the dialog is first filled with shows a new bar code's own settings: Code 39, and a
        // bar width of 0.01 inches.
        type = dialog->BarCodeType;
        width = dialog->BarWidth;
        units = dialog->Units;
        // An add-on is allowed only once the symbology is UPC-A; bearer bars never are on it.
        dialog->BarCodeType = bcUPC_A;
        dialog->AddOnCode = "12";
        // In the report's inches, 0.02 * 25400 gives the 508 thousandths of a millimetre checked
        // below.
        dialog->BarWidth = 0.02f;
        dialog->Orientation = orBottomToTop;
        dialog->BearerBars = true;
    };
    item(menu, "mniConfigure")->Click();
    EXPECT_EQ(type, bcCode39);
    EXPECT_FLOAT_EQ(width, 0.01f);
    EXPECT_EQ(units, utInches);
    EXPECT_EQ(code->BarCodeType(), bcUPC_A);
    EXPECT_EQ(code->AddOnCode(), "12");
    EXPECT_EQ(code->mmBarWidth(), 508);
    EXPECT_EQ(code->Orientation(), orBottomToTop);
    EXPECT_FALSE(code->BearerBars());
    // Just one message was raised, the one about the bearer bars. The add-on code therefore went
    // through without a refusal, which it could not have done before the type became UPC-A.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "Only Interleaved 2 of 5 barcodes can have bearer bars");

    // What the dialog applies while it is still open stays when it is cancelled.
    Answering<TRepCustomBarCodeDialog>::answer = [&](TRepCustomBarCodeDialog *dialog) {
        dialog->BarCodeType = bcInt2of5;
        // Applies Interleaved 2 of 5 while the dialog is open. The type is changed once more
        // afterwards and the form answers OK, so Code 128 is the one the bar code ends with.
        dialog->OnApply(dialog);
        dialog->BarCodeType = bcCode128;
    };
    item(menu, "mniConfigure")->Click();
    EXPECT_EQ(code->BarCodeType(), bcCode128);

    // The menu's toggles go through the same refusals: POSTNET keeps its automatic size.
    code->SetBarCodeType(bcPostnet);
    code->UpdateDesignMenu(menu);
    EXPECT_TRUE(item(menu, "mniAutoSize")->Checked());
    // The item asks for AutoSize to be turned off. The bar code refuses, so the property stays on
    // and the reason is added to the messages.
    item(menu, "mniAutoSize")->Click();
    EXPECT_TRUE(code->AutoSize());
    // Messages pile up over the whole test, so the newest is read from the end.
    EXPECT_EQ(dialogs.requests().back().text, "PostNet barcodes must have AutoSize = True");
    EXPECT_FALSE(item(menu, "mniPrintHumanReadable")->Checked());
    // This toggle is not refused for the same type, so here the click does change the property.
    item(menu, "mniPrintHumanReadable")->Click();
    EXPECT_TRUE(code->PrintHumanReadable());
}

// The editor works on a stream in the dialog: the program fills it before showing the form, and
// after OK loads the component from it.
TEST(DesignDialog, TheRichTextEditorGetsTheDocumentAndGivesItBack)
{
    Designing layout;
    auto *rich = layout.component<TRepRichText>(layout.detail);
    rich->SetRichText("{\\rtf1 Prije}");
    TPopupMenu *menu = layout.menuOf(rich);
    EXPECT_EQ(item(menu, "mniRichTextEdit")->Caption(), "&Edit...");
    Registered registered;
    registered.form<TRepCustomRTFEditor>();
    std::string given;
    Answering<TRepCustomRTFEditor>::answer = [&](TRepCustomRTFEditor *editor) {
        // The stream is raw bytes with no closing zero, so its size has to be passed along with
        // the pointer.
        given.assign(static_cast<const char *>(editor->Document.Memory()), size_t(editor->Document.Size()));
        const std::string edited = "{\\rtf1 Poslije}";
        // Emptied first, so that no part of the old document is left beside the new one.
        editor->Document.Clear();
        editor->Document.WriteBuffer(edited.data(), Int64(edited.size()));
    };
    item(menu, "mniRichTextEdit")->Click();
    EXPECT_EQ(given, "{\\rtf1 Prije}");
    EXPECT_EQ(rich->RichText(), "{\\rtf1 Poslije}");
    // The edit control holds the text without its RTF markup, which shows that the new document
    // was also parsed and not just stored.
    EXPECT_EQ(rich->RichEdit()->Text(), "Poslije");
}

// A canvas of the component's design size, white, painted by the component.
struct Picture {
    explicit Picture(TRepPrintable *component)
    {
        // Width and height alone are taken from the design bounds. The picture therefore starts at
        // the component's own corner, and points in it do not depend on where the component lies
        // in the band.
        const TRect size = component->GetDesignBounds();
        bitmap.SetSize(size.Width(), size.Height());
        // Painted once, here. A component changed later needs a new Picture for its new look.
        component->PaintDesign(bitmap.Canvas());
    }
    TColor at(int x, int y) { return bitmap.Canvas()->Pixel(x, y); }
    TBitmap bitmap;
};

TEST(DesignPicture, EachClassPaintsItselfAsItPrints)
{
    Designing layout;
    auto *label = layout.component<TRepLabel>(layout.detail);
    // Turned off before the bounds are set, so that the label keeps its 60 by 20 pixels and does
    // not shrink to its caption.
    label->SetAutoSize(false);
    label->SetCaption("Ime");
    label->SetColor(clYellow);
    label->SetBoundsInPixels(0, 0, 60, 20);
    Picture text(label);
    EXPECT_EQ(text.at(0, 0), clBlack);  // the frame
    // Column 59 is the last of 60, so this is the right side of the frame. The next point lies
    // inside it, near the lower right corner and clear of the short caption.
    EXPECT_EQ(text.at(59, 10), clBlack);
    EXPECT_EQ(text.at(55, 15), clYellow);

    // Two pixels of thickness, twice, from the top edge: rows 0, 1, 4 and 5.
    auto *line = layout.component<TRepLine>(layout.detail);
    line->SetBoundsInPixels(0, 0, 50, 15);
    line->SetWeight(1.5f);
    line->SetStyle(lsDouble);
    Picture rule(line);
    // Eight rows take in both rules, the two white rows between them and two more below, so a rule
    // that is too thick or misplaced also fails.
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(rule.at(25, row), row == 0 || row == 1 || row == 4 || row == 5 ? clBlack : clWhite) << row;

    // A circle centred on the shorter side.
    auto *shape = layout.component<TRepShape>(layout.detail);
    shape->SetBoundsInPixels(0, 0, 30, 20);
    shape->SetShape(stCircle);
    shape->Brush()->SetColor(clRed);
    Picture circle(shape);
    EXPECT_EQ(circle.at(15, 10), clRed);
    // The circle is 20 pixels across in a width of 30, so it spans about columns 5 to 25. Columns
    // 2 and 27 must stay white, whereas an ellipse filling the bounds would paint them red.
    EXPECT_EQ(circle.at(2, 10), clWhite);
    EXPECT_EQ(circle.at(27, 10), clWhite);

    auto *region = layout.component<TRepRegion>(layout.detail);
    // With the parent's width followed, the 80 pixels set next would be replaced by the width of
    // the band.
    region->SetParentWidth(false);
    region->SetBoundsInPixels(0, 0, 80, 40);
    Picture framed(region);
    EXPECT_EQ(framed.at(0, 20), clBlack);            // the region's pen
    EXPECT_EQ(framed.at(1, 20), TColor(8421504));    // the bevels: grey left and top,
    EXPECT_EQ(framed.at(78, 20), TColor(12632256));  // silver right and bottom
    EXPECT_EQ(framed.at(2, 20), TColor(8421504));

    // A picture centred at its own size; an empty one shows its name.
    auto *image = layout.component<TRepImage>(layout.detail, "Slika");
    // A 10 pixel square centred in 40 starts at (40 - 10) / 2 = 15 and ends at 24. The four checks
    // below take the first and last blue pixels and the white ones just outside them.
    image->SetBoundsInPixels(0, 0, 40, 40);
    TBitmap square;
    square.SetSize(10, 10);
    square.Canvas()->Brush()->SetColor(clBlue);
    square.Canvas()->FillRect(Rect(0, 0, 10, 10));
    image->Picture()->Assign(&square);
    Picture centred(image);
    EXPECT_EQ(centred.at(15, 15), clBlue);
    EXPECT_EQ(centred.at(14, 15), clWhite);
    EXPECT_EQ(centred.at(24, 24), clBlue);
    EXPECT_EQ(centred.at(25, 24), clWhite);
}

// The runs of black pixels along a row or a column of a picture.
int blackRuns(TBitmap &bitmap, int at, bool row)
{
    int runs = 0;
    bool inside = false;
    // A row is walked over the width and a column over the height, while the position passed in
    // picks which row or column it is.
    const int length = row ? bitmap.Width() : bitmap.Height();
    for (int i = 0; i < length; ++i) {
        const bool black = (row ? bitmap.Canvas()->Pixel(i, at) : bitmap.Canvas()->Pixel(at, i)) == clBlack;
        // Counts a run where black begins, so a bar several pixels wide counts once. As the walk
        // starts outside a run, a bar touching the edge is counted too.
        runs += black && !inside ? 1 : 0;
        inside = black;
    }
    return runs;
}

// The new bar code is Code 39, which draws five bars for each character. ZEPIK with a star at each
// end is seven characters, so any line across the symbol meets 35 bars.
TEST(DesignPicture, ABarCodeShowsItsSymbolAsItPrintsAndFramesDataThatFailedDashed)
{
    Designing layout;
    layout.report->SetUnits(utInches);
    testkit::DialogScript dialogs;
    auto *code = layout.component<TRepBarCode>(layout.detail);
    // 0.03 inches are 2.88 pixels at 96 to the inch, drawn as about 3, so narrow bars and spaces
    // are wide enough to be told apart in the picture.
    code->SetBarWidth(0.03f);
    code->SetData("ZEPIK");
    code->SetColor(clYellow);
    // Five bars for each character between the two stars, the picture as wide as the symbol.
    {
        Picture symbol(code);
        const int height = symbol.bitmap.Height();
        EXPECT_EQ(blackRuns(symbol.bitmap, height / 4, true), 7 * 5);
        EXPECT_EQ(symbol.at(0, height / 4), clBlack);
        // The symbol takes the printed length: its last bar, then the gap after the closing star
        // (two bar widths, six pixels), end at the control's edge.
        int last = symbol.bitmap.Width() - 1;
        // Walks left from the right edge to the last black pixel, stopping at column 0 if the row
        // has none.
        while (last > 0 && symbol.at(last, height / 4) != clBlack)
            --last;
        // Two pixels of tolerance leave room for the rounding of the symbol's length to whole
        // pixels.
        EXPECT_NEAR(last, symbol.bitmap.Width() - 1 - 6, 2);
        // The opening star begins with a narrow bar of about three pixels followed by a wide
        // space, so column 4 shows the background colour.
        EXPECT_EQ(symbol.at(4, height / 4), clYellow);
        // A solid frame would join the whole top row into one run, and a dashed one would change
        // the count. Still finding 35 shows that the bars reach the top edge unframed.
        EXPECT_EQ(blackRuns(symbol.bitmap, 0, true), 7 * 5) << "no frame around a valid code";
    }
    // Turned upwards, the bars run across and the picture is as high as the symbol.
    code->SetOrientation(orBottomToTop);
    {
        Picture symbol(code);
        EXPECT_GT(symbol.bitmap.Height(), symbol.bitmap.Width());
        // Read down a column this time, because the turned bars lie across the picture.
        EXPECT_EQ(blackRuns(symbol.bitmap, symbol.bitmap.Width() / 4, false), 7 * 5);
    }

    // Data that fails its check keeps the size and shows only the background, framed dashed in
    // the designer.
    code->SetOrientation(orLeftToRight);
    // Noted before the bad data is set, as the width has to be the same afterwards.
    const int width = code->mmWidth();
    // Code 39 has no sign for the first letter, so the check of the data fails.
    code->SetData("Ž-1");
    EXPECT_FALSE(code->CodeOK());
    EXPECT_EQ(code->mmWidth(), width);
    code->IncludeState(rsDesigning);
    Picture invalid(code);
    const int middle = invalid.bitmap.Height() / 2;
    // The middle row crosses the left and right sides of the frame at most. Either side may fall
    // in a gap between dashes, hence no more than two runs and not exactly two.
    EXPECT_LE(blackRuns(invalid.bitmap, middle, true), 2) << "no bars, at most the frame's sides";
    // A solid line would be a single run, so several runs along one edge show that it is dashed.
    EXPECT_GT(blackRuns(invalid.bitmap, 0, true), 5) << "a dashed top edge";
    EXPECT_GT(blackRuns(invalid.bitmap, 0, false), 2) << "a dashed left edge";
    EXPECT_EQ(invalid.at(invalid.bitmap.Width() / 2, middle), clYellow);
}

// The design window of a small designer: it gives every component a paint box on its form.
struct Surface : TRepDesignWindow {
    TForm *form;
    // The form is borrowed. It has to outlive the surface and takes the paint boxes that are
    // created later.
    explicit Surface(TForm *f) : form(f) {}
    void Perform(int Message, int, std::intptr_t LParam) override
    {
        // A component that wants a design control sends this message with its own address, and the
        // surface answers within the call by handing it a paint box. Other messages are ignored
        // here.
        if (Message != dnDesignControlCreated)
            return;
        auto *component = reinterpret_cast<TRepPrintable *>(LParam);
        // Created with the form as owner and then placed on it, so the component borrows its
        // control and the surface does not have to keep track of it.
        auto *box = new TPaintBox(form);
        box->SetParent(form);
        box->SetColor(component->Color());
        component->SetDesignControl(box);
    }
    void PostMessage(int, int, std::intptr_t) override {}
};

// Here the report is not in its designing state, so the design controls are asked for one by one.
// The test then moves components and selects them, checking that control, handles and drag frame
// keep up.
TEST(DesignControl, ShowsTheComponentWhereItLiesWithTheSelectionAroundIt)
{
    testkit::uiApplication();
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    form->SetBounds(0, 0, 420, 200);
    form->SetColor(clWhite);
    form->Show();
    // Made before the report, so that it is still there when the report tells it of each
    // component it destroys.
    Surface surface(form.get());
    Designing layout;
    // Set before any component is made, so that the requests for controls further down have a
    // window to go to.
    layout.report->SetDesignWindow(&surface);
    // Fifty millimetres are about 189 pixels at 96 to the inch, which leaves room for the region,
    // whose bottom is at 90 + 60 = 150.
    layout.detail->SetmmHeight(50000);

    auto *label = layout.component<TRepLabel>(layout.detail, "Naziv");
    label->SetAutoSize(false);
    label->SetCaption("Naziv osiguranika");
    label->SetBoundsInPixels(10, 10, 140, 20);
    auto *line = layout.component<TRepLine>(layout.detail);
    line->SetBoundsInPixels(10, 34, 140, 10);
    line->SetStyle(lsDouble);
    auto *shape = layout.component<TRepShape>(layout.detail);
    shape->SetBoundsInPixels(170, 10, 60, 40);
    shape->SetShape(stRoundRect);
    auto *memo = layout.component<TRepMemo>(layout.detail);
    memo->SetBoundsInPixels(250, 10, 150, 60);
    TStringList text;
    text.SetText("Napomena koja se prelama u vise redova kao u izvjestaju.");
    memo->SetLines(&text);
    auto *region = layout.component<TRepRegion>(layout.detail);
    region->SetParentWidth(false);
    region->SetCaption("Okvir");
    region->SetBoundsInPixels(10, 90, 220, 60);
    auto *dark = layout.component<TRepDBText>(layout.detail, "Iznos");
    dark->SetColor(clNavy);
    dark->Font()->SetColor(clWhite);
    dark->SetBoundsInPixels(250, 100, 120, 20);
    auto *code = layout.component<TRepBarCode>(layout.detail);
    code->SetBoundsInPixels(250, 128, 10, 10);
    code->SetData("ZEPIK");  // sized to its symbol
    // The type is written out because the pointers are of different classes, and a bare braced
    // list would give the loop no common type to work with.
    for (TRepPrintable *c : std::initializer_list<TRepPrintable *>{label, line, shape, memo, region, dark, code})
        c->CreateDesignControl();

    ASSERT_NE(label->DesignControl(), nullptr);
    // Rect takes right and bottom, not width and height: 10 + 140 = 150 and 10 + 20 = 30. The
    // bounds were stored in thousandths of a millimetre and come back to the same pixels.
    EXPECT_EQ(label->DesignControl()->BoundsRect(), Rect(10, 10, 150, 30));
    label->SetBoundsInPixels(20, 10, 140, 20);
    EXPECT_EQ(label->DesignControl()->Left(), 20);

    // Selecting: the sizing handles around the control, white on a navy one; the drag frame
    // follows the bounds.
    TRepSizingHandles handles(form.get());
    handles.SetParentControl(form.get());
    auto *selection = new TRepSelectionObject(form.get());
    selection->SetParentControl(form.get());
    // The selection has to know its handles and its component before ShowHandles can place the one
    // around the other.
    selection->SetSizingHandles(&handles);
    selection->SetPrintable(dark);
    selection->ShowHandles(true);
    EXPECT_TRUE(handles.Handle(0)->Visible());
    // The first handle is 5 pixels square and centred on the component's top left corner at 250,
    // 100, so it starts two pixels before it in both directions.
    EXPECT_EQ(handles.Handle(0)->BoundsRect(), Bounds(248, 98, 5, 5));
    EXPECT_EQ(handles.Handle(0)->Brush()->Color(), clWhite);
    dark->SetBoundsInPixels(250, 120, 120, 20);
    EXPECT_EQ(selection->BoundsRect()->Top(), 120);
    // Put back where it was, so that the screenshot shows the intended arrangement.
    dark->SetBoundsInPixels(250, 100, 120, 20);
    testkit::pump();
    testkit::screenshot(form.get(), "design-surface");
    EXPECT_TRUE(label->DesignBitmapValid());  // painted once, then copied

    // The label's selection goes with its design control; the handles may go first.
    auto *marks = new TRepSelectionObject(form.get());
    // A second selection, tied to the label. It goes away together with the label's design
    // control, so the pointer must not be used after the next line.
    marks->SetPrintable(label);
    label->DestroyDesignControl();
    EXPECT_EQ(label->DesignControl(), nullptr);
    EXPECT_EQ(label->SelectionObject, nullptr);
    // The selection of the other component keeps its handles: destroying one design control leaves
    // the rest alone.
    EXPECT_EQ(selection->SizingHandles(), &handles);
}

// The small designer's window that shows bands too: a caption bar below each band's area. It
// notes every notice it hears.
struct BandSurface : Surface {
    using Surface::Surface;
    // Message and address of each notice, in the order they arrive.
    std::vector<std::pair<int, std::intptr_t>> heard;
    void Perform(int Message, int WParam, std::intptr_t LParam) override
    {
        // Noted before anything is handled, so notices that the surface does not act on can be
        // looked up as well.
        heard.emplace_back(Message, LParam);
        if (Message != dnBandControlCreated) {
            Surface::Perform(Message, WParam, LParam);
            return;
        }
        auto *area = new TPanel(form);
        area->SetParent(form);
        // These sizes are placeholders. The band fits both panels to its own width and height once
        // it has them. The bar starts at 10, right below the area.
        area->SetBounds(0, 0, 400, 10);
        auto *bar = new TPanel(form);
        bar->SetParent(form);
        bar->SetBounds(0, 10, 400, 16);
        reinterpret_cast<TRepBand *>(LParam)->SetDesignControls(bar, area);
    }
    bool told(int message, const void *object) const
    {
        // The pair must match the stored element type, an int and an address held as an integer,
        // for the comparison to find it.
        return std::find(heard.begin(), heard.end(), std::pair(message, reinterpret_cast<std::intptr_t>(object))) !=
               heard.end();
    }
};

// The design window and the designing state are set before the band is made, and that order makes
// the band ask for its controls by itself. The label placed in it gets its own the same way, with
// no call to CreateDesignControl.
TEST(BandDesign, ABandInDesignGetsItsBarAndAreaWithItsClasssMenu)
{
    testkit::uiApplication();
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    BandSurface surface(form.get());
    Layout layout;
    layout.report->SetDesignWindow(&surface);
    layout.report->IncludeState(rsDesigning);
    auto *detail = layout.band<TRepDetailBand>();
    auto *label = layout.component<TRepLabel>(detail, "Naziv");

    EXPECT_TRUE(surface.told(dnBandControlCreated, detail));
    ASSERT_NE(detail->DesignControl(), nullptr);
    ASSERT_NE(detail->DesignArea(), nullptr);
    EXPECT_TRUE(detail->States() & rsDesigning);
    EXPECT_EQ(detail->DesignControl()->Caption(), "  ^  Detail");
    EXPECT_EQ(detail->DesignArea()->Height(), 50);
    // Integer arithmetic: 190 * 96 * 10 / 254 is 718, and one more pixel makes 719.
    EXPECT_EQ(detail->DesignControl()->Width(), 190 * 96 * 10 / 254 + 1);  // the printable width and one
    ASSERT_NE(label->DesignControl(), nullptr);
    EXPECT_NE(label->DesignControl()->PopupMenu(), nullptr);

    // The menu of the band's class, built once and bound to the band it pops up on.
    TPopupMenu *menu = detail->DesignControl()->PopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(itemNames(menu),
              (std::vector<String>{"mniDynamicHeight", "mniStaticHeight", "mniLine1", "mniPosition", "mniVisible"}));
    EXPECT_EQ(item(menu, "mniDynamicHeight")->Caption(), "DynamicHeight");
    auto *second = layout.band<TRepDetailBand>();
    // The same menu object and not an equal one, so two bands now share it and each popup has to
    // find out which band it serves.
    EXPECT_EQ(second->DesignControl()->PopupMenu(), menu);
    int popups = 0;
    // The comparison adds 1 when the sender is this menu and 0 otherwise, so a popup of another
    // menu would not be counted.
    layout.report->DesignMenuPopup = [&](TObject *sender) { popups += sender == menu; };
    // Tells the menu whose bar it was opened on. Popup uses it to bind the band, so the clicks
    // below reach the first band and leave the second as it was.
    menu->PopupComponent = detail->DesignControl();
    menu->Popup(0, 0);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(item(menu, "mniStaticHeight")->Checked());
    EXPECT_TRUE(item(menu, "mniVisible")->Checked());
    item(menu, "mniDynamicHeight")->Click();
    EXPECT_EQ(detail->PrintHeight(), phDynamic);
    EXPECT_EQ(second->PrintHeight(), phStatic);
    item(menu, "mniVisible")->Click();
    EXPECT_FALSE(detail->Visible());
    // Opening the menu again is what refreshes the check marks after the clicks.
    menu->Popup(0, 0);
    EXPECT_TRUE(item(menu, "mniDynamicHeight")->Checked());
    EXPECT_FALSE(item(menu, "mniVisible")->Checked());
    // The same two changes made through the band's methods, undoing what the clicks did.
    detail->SetStaticHeight();
    detail->ToggleVisible();
    EXPECT_EQ(detail->PrintHeight(), phStatic);
    EXPECT_TRUE(detail->Visible());

    // A new language reads the captions again from the items' messages.
    item(menu, "mniDynamicHeight")->SetCaption("?");
    layout.report->SetLanguage(lgGerman);
    // The caption reads the same in this language, so the question mark set before is what proves
    // that it was really replaced.
    EXPECT_EQ(item(menu, "mniDynamicHeight")->Caption(), "DynamicHeight");

    // A taller band moves its bar down by as much, and its area grows with it.
    const int barTop = detail->DesignControl()->Top();
    // 26458 thousandths of a millimetre are 100 pixels. The area was 50 pixels high, so the bar
    // below it has to move down by the other 50.
    detail->SetmmHeight(26458);
    EXPECT_EQ(detail->DesignArea()->Height(), 100);
    EXPECT_EQ(detail->DesignControl()->Top(), barTop + 50);

    // In design a height that is refused says why; nothing changes.
    {
        testkit::DialogScript script;
        // One answer for each of the two warnings expected below.
        script.answer(mrOk).answer(mrOk);
        // Refused because the band still holds the label. The next call asks for 300 millimetres,
        // which is more than the page has.
        detail->SetmmHeight(0);
        detail->SetmmHeight(300000);
        ASSERT_EQ(script.requests().size(), 2u);
        EXPECT_EQ(script.requests()[0].text, "Invalid value: Zero height band cannot contain components.");
        EXPECT_EQ(script.requests()[1].text, "Invalid value: Height of band cannot exceed height of page.");
        EXPECT_EQ(script.requests()[1].type, mtWarning);
        EXPECT_EQ(detail->mmHeight(), 26458);
    }

    // Leaving design takes the band's controls and its components' away.
    detail->DestroyDesignControls();
    EXPECT_EQ(detail->DesignControl(), nullptr);
    EXPECT_EQ(detail->DesignArea(), nullptr);
    EXPECT_EQ(label->DesignControl(), nullptr);
    EXPECT_FALSE(detail->States() & rsDesigning);
    EXPECT_FALSE(label->States() & rsDesigning);
    {
        testkit::DialogScript script;
        // The height that raised a warning a moment ago is set again. Out of design no message may
        // appear.
        detail->SetmmHeight(0);
        EXPECT_EQ(script.unexpected(), 0);
    }
}

// Items of a kind come after all the common ones. The page footer and the column footer cannot
// choose between dynamic and static height, whereas both bands of a group can.
TEST(BandDesign, EachKindAddsItsItemsToTheBandsMenu)
{
    testkit::uiApplication();
    Layout layout;
    const std::vector<String> base = {"mniDynamicHeight", "mniStaticHeight", "mniLine1", "mniPosition", "mniVisible"};
    struct Case {
        TRepBand *band;
        std::vector<String> added;
        bool heightsEnabled;
    };
    // Made before the table, since two of its cases take their bands from this group.
    TRepGroup *group = layout.group("Kanton");
    for (const Case &c :
         {Case{layout.band<TRepHeaderBand>(), {"mniPrintOnFirstPage", "mniPrintOnLastPage"}, true},
          Case{layout.band<TRepFooterBand>(), {"mniPrintOnFirstPage", "mniPrintOnLastPage"}, false},
          Case{layout.band<TRepTitleBand>(), {"mniNewPage"}, true},
          Case{layout.band<TRepSummaryBand>(), {"mniNewPage"}, true},
          Case{layout.band<TRepColumnHeaderBand>(), {}, true}, Case{layout.band<TRepColumnFooterBand>(), {}, false},
          Case{group->HeaderBand(), {"mniGroups"}, true}, Case{group->FooterBand(), {"mniGroups"}, true}}) {
        // Adds the class name to any failure inside the loop, where the line number alone would
        // not tell the cases apart.
        SCOPED_TRACE(c.band->ClassName().toUtf8());
        // Starts empty for each band, so the menu that is checked must come from this band's own
        // class.
        TPopupMenu *menu = nullptr;
        c.band->BuildDesignMenu(&layout.form, menu);
        ASSERT_NE(menu, nullptr);
        c.band->UpdateDesignMenu(menu);
        std::vector<String> names = base;
        names.insert(names.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(itemNames(menu), names);
        EXPECT_EQ(item(menu, "mniDynamicHeight")->Enabled(), c.heightsEnabled);
        EXPECT_EQ(item(menu, "mniStaticHeight")->Enabled(), c.heightsEnabled);
    }

    // The kinds' items show and toggle their properties.
    auto *header = layout.band<TRepHeaderBand>();
    TPopupMenu *menu = nullptr;
    header->BuildDesignMenu(&layout.form, menu);
    header->UpdateDesignMenu(menu);
    EXPECT_TRUE(item(menu, "mniPrintOnFirstPage")->Checked());
    // The item was found checked, so the click turns the property off.
    item(menu, "mniPrintOnFirstPage")->Click();
    EXPECT_FALSE(header->PrintOnFirstPage());
    auto *title = layout.band<TRepTitleBand>();
    // The variable still holds the header's menu. Building for the title replaces it with the menu
    // of that class, which is the one that has the new page item.
    title->BuildDesignMenu(&layout.form, menu);
    title->UpdateDesignMenu(menu);
    item(menu, "mniNewPage")->Click();
    EXPECT_TRUE(title->NewPage());
    EXPECT_EQ(item(menu, "mniNewPage")->Caption(), "NewPage");
}

// Lengths pass through the report's unit, here inches, in both directions: 25400 is shown as 1,
// and 2, 0.5 and 3 come back as 50800, 12700 and 76200. The print count is a plain number and is
// not converted.
TEST(BandDesign, ThePositionDialogTakesAllFourMeasures)
{
    testkit::uiApplication();
    Layout layout;
    auto *detail = layout.band<TRepDetailBand>();
    detail->SetmmHeight(25400);
    // Nothing is registered for the kind in the program: the item does nothing.
    detail->ShowPositionDialog();
    EXPECT_EQ(detail->mmHeight(), 25400);

    Registered registered;
    registered.form<TRepCustomBandPositionDialog>();
    float shownHeight = 0;
    Answering<TRepCustomBandPositionDialog>::answer = [&](TRepCustomBandPositionDialog *dialog) {
        shownHeight = dialog->Height;  // in the report's unit, inches
        dialog->Height = 2;
        dialog->BottomOffset = 0.5;
        dialog->PrintPosition = 3;
        dialog->PrintCount = 4;
    };
    detail->ShowPositionDialog();
    // The function refers to a local of this test but is kept in a static member, so it is cleared
    // before that local goes.
    Answering<TRepCustomBandPositionDialog>::answer = nullptr;
    EXPECT_FLOAT_EQ(shownHeight, 1.0f);
    EXPECT_EQ(detail->mmHeight(), 50800);
    EXPECT_EQ(detail->mmBottomOffset(), 12700);
    EXPECT_EQ(detail->mmPrintPosition(), 76200);
    EXPECT_EQ(detail->PrintCount(), 4);
}

// The window is told that a component takes its parent's size when there is a design control to
// follow it. The same kind of change is made once without a control and once with one.
TEST(DesignControl, TakingTheParentsSizeIsToldToTheWindowAndSizesInPixelsConvert)
{
    testkit::uiApplication();
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    BandSurface surface(form.get());
    Designing layout;
    layout.report->SetDesignWindow(&surface);
    auto *shape = layout.component<TRepShape>(layout.detail);
    shape->SetParentWidth(true);
    EXPECT_FALSE(surface.told(dnParentSizeChanged, shape)) << "no design control to follow";
    shape->CreateDesignControl();
    shape->SetParentHeight(true);
    EXPECT_TRUE(surface.told(dnParentSizeChanged, shape));
    // 50 pixels is the height a new band has in a designer, and the control takes it as soon as
    // the flag is set.
    EXPECT_EQ(shape->DesignControl()->Height(), 50);  // the band's

    auto *label = layout.component<TRepLabel>(layout.detail);
    label->SetAutoSize(false);
    // 96 pixels are one inch, 25400 thousandths of a millimetre, and the 48 below are half of
    // that.
    label->SetWidthInPixels(96);
    label->SetHeightInPixels(48);
    EXPECT_EQ(label->mmWidth(), 25400);
    EXPECT_EQ(label->mmHeight(), 12700);
}

TEST(DesignControl, TheSelectionForgetsSizingHandlesThatGo)
{
    testkit::uiApplication();
    std::unique_ptr<TForm> form(Construct<TForm>(nullptr));
    // Declared after the form and so destroyed before it, which lets it leave its owner while the
    // form still exists.
    TRepSelectionObject selection(form.get());
    EXPECT_TRUE(selection.Active);
    auto *handles = new TRepSizingHandles(form.get());
    selection.SetSizingHandles(handles);
    // The handles are destroyed while the selection still refers to them. It has to drop the
    // pointer at that moment, or the getter would return an address that is no longer valid.
    delete handles;
    EXPECT_EQ(selection.SizingHandles(), nullptr);
}

}  // namespace
