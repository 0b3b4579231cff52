// How the pages look: each window's border and colour, the face and colour of its controls, one
// or two of each kind, from the pages' layouts; every control inside the page that holds it, at
// the place its layout gives where the layout gives one, and none over another; the
// instructions at each page's foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>

#include "planner/pages/pages.hpp"
#include "platform/ui/caption_control.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/text_controls.hpp"
#include "tests/support/control_looks.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::ControlBounds;
using test_support::ExpectBounds;
using test_support::Face;
using test_support::HeadlessPlanner;

// Every control of a container and of the containers in it, with the container that holds it.
void EachControl(const ui::Container& parent,
                 const std::function<void(const ui::Container&, const ui::Control&)>& visit) {
    for (const auto& control : parent.Controls()) {
        visit(parent, *control);
        if (const auto* container = dynamic_cast<const ui::Container*>(control.get()))
            EachControl(*container, visit);
    }
}

class PageLooksTest : public testing::Test {
  protected:
    ui::Form& Window(const std::string& name) {
        for (Page* window : run.Planner().Windows()) {
            if (window->Name() == name) return *window;
        }
        ADD_FAILURE() << "no window " << name;
        return run.Planner().f1graph();
    }
    ui::Control& ControlOf(const std::string& window, const std::string& name) {
        auto* control = Window(window).Find<ui::Control>(name);
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << name << " on " << window;
            return *Window("f1graph").Find<ui::Control>("Image1");
        }
        return *control;
    }

    HeadlessPlanner run;
};

TEST_F(PageLooksTest, EachControlShowsTheFaceOfItsKind) {
    const struct {
        const char* window;
        const char* control;
        const char* face;
        ui::Color text = ui::clWindowText;
    } rows[] = {
        {"f2plan", "sgrid", "MS Sans Serif -11 bold", ui::clBlack},
        {"f3person", "Label1", "MS Sans Serif -16 bold underlined"},
        {"f3person", "Label2", "MS Sans Serif -16 bold"},
        {"f3person", "Edit1", "MS Sans Serif -13 bold"},
        {"f3person", "Memo1", "MS Sans Serif -13 bold"},
        {"f4expense", "Button1", "MS Sans Serif -13 bold"},
        {"f4expense", "Button9", "MS Sans Serif -13 bold italic underlined"},
        {"f4expense", "Button10", "MS Sans Serif -13 bold italic underlined"},
        {"f4expense", "Label2", "MS Sans Serif -13 bold", ui::clWhite},
        {"f4expense", "Edit10", "MS Sans Serif -13 bold"},
        {"f5income", "Label10", "MS Sans Serif -16 bold underlined"},
        {"f5income", "Edit2", "MS Sans Serif -13 bold"},
        {"f6assets", "Label1", "MS Sans Serif -16 bold underlined"},
        {"f6assets", "Label2", "MS Sans Serif -16 bold"},
        {"f6assets", "Edit1", "MS Sans Serif -13 bold"},
        {"f6assets", "Edit8", "MS Sans Serif -13 bold"},
        {"f6assets", "Button1", "MS Sans Serif -13 bold"},
        {"f6assets", "Label9", "MS Sans Serif -16 bold underlined", ui::clMaroon},
        {"f7tax", "GroupBox1", "MS Sans Serif -13 bold"},
        {"f7tax", "RadioButton4", "MS Sans Serif -13 bold"},
        {"f7tax", "Label10", "MS Sans Serif -16 bold underlined"},
        {"f7tax", "Edit3", "MS Sans Serif -13 bold"},
        {"f8assum", "Label3", "MS Sans Serif -16 bold"},
        {"f8assum", "Memo1", "MS Sans Serif -13 bold"},
        {"f9home", "Label1", "MS Sans Serif -16 bold"},
        {"f9home", "Label5", "MS Sans Serif -16 bold", ui::clRed},
        {"f11med", "Label11", "MS Sans Serif -16 bold", ui::clRed},
        {"f12com", "Label11", "MS Sans Serif -16 bold", ui::clRed},
        {"f16other", "Label11", "MS Sans Serif -16 bold"},
        {"f16other", "Edit12", "MS Sans Serif -13 bold"},
        {"f17assets", "RadioButton1", "MS Sans Serif -13 bold"},
        {"f17assets", "RadioButton4", "MS Sans Serif -13 bold"},
        {"f17assets", "Label9", "MS Sans Serif -16 bold"},
        {"f17assets", "Edit9", "MS Sans Serif -13 bold"},
        {"f18help", "Memo1", "MS Sans Serif -13 bold"},
    };
    for (const auto& row : rows) {
        const ui::Font& font = ControlOf(row.window, row.control).Font();
        EXPECT_EQ(Face(font), row.face) << row.window << " " << row.control;
        EXPECT_EQ(ui::ColorName(font.Color), ui::ColorName(row.text))
            << row.window << " " << row.control;
    }
}

TEST_F(PageLooksTest, EachWindowAndItsColouredControlsShowTheirColour) {
    const struct {
        const char* window;
        const char* control;  // empty: the window itself
        ui::Color color;
    } rows[] = {
        {"f1graph", "", ui::clWhite},
        {"f2plan", "", ui::clAqua},
        {"f3person", "", ui::clActiveBorder},
        {"f4expense", "", ui::clMaroon},
        {"f4expense", "Label2", ui::clMaroon},
        {"f4expense", "Edit1", ui::clAqua},
        {"f6assets", "", ui::clLime},
        {"f6assets", "Edit1", ui::clWhite},
        {"f6assets", "Edit7", ui::clAqua},
        {"f7tax", "", ui::clActiveBorder},
        {"f7tax", "GroupBox1", ui::clMoneyGreen},
        {"f7tax", "Edit9", ui::clAqua},
        {"f8assum", "", ui::clActiveBorder},
        {"f9home", "", ui::clYellow},
        {"f9home", "Edit6", ui::clAqua},
        {"f10auto", "", ui::clYellow},
        {"f15edu", "", ui::clYellow},
        {"f16other", "", ui::clYellow},
        {"f16other", "Edit12", ui::clYellow},
        {"f17assets", "", ui::clMoneyGreen},
        {"f18help", "", ui::clBtnFace},
        {"f18help", "Memo1", ui::clInfoBk},
        {"f20about", "", ui::clInactiveCaptionText},
    };
    for (const auto& row : rows) {
        const std::string control = row.control;
        const ui::Color color =
            control.empty() ? Window(row.window).Color() : ControlOf(row.window, control).Color();
        EXPECT_EQ(ui::ColorName(color), ui::ColorName(row.color)) << row.window << " " << control;
    }
}

// The graph and plan pages can be resized and have every button of a title bar; the other
// pages have a single border and the system menu alone.
TEST_F(PageLooksTest, EachPageHasTheBorderAndTitleButtonsOfItsKind) {
    for (Page* window : run.Planner().Windows()) {
        SCOPED_TRACE(window->Name());
        const bool sizeable =
            window->Number() == GraphPageNumber || window->Number() == PlanPageNumber;
        EXPECT_EQ(window->BorderStyle(),
                  sizeable ? ui::BorderStyle::Sizeable : ui::BorderStyle::Single);
        EXPECT_EQ(window->BorderIcons(), (sizeable ? ui::BorderIcons{true, true, true}
                                                   : ui::BorderIcons{true, false, false}));
    }
}

// A control outside its page, or its panel, cannot be seen, and an edit there not typed into.
TEST_F(PageLooksTest, EveryControlOfAFixedPageStandsOnIt) {
    for (Page* window : run.Planner().Windows()) {
        // The graph and plan pages are sizeable, their controls aligned to the client area.
        if (window->Number() == GraphPageNumber || window->Number() == PlanPageNumber) continue;
        EXPECT_EQ(window->ClientWidth(), 500) << window->Name();
        EXPECT_EQ(window->ClientHeight(), 518) << window->Name();
        EachControl(*window, [&](const ui::Container& parent, const ui::Control& control) {
            const std::string name = window->Name() + " " + control.Name();
            // Its middle: a heading may stand a pixel above the top edge.
            const int x = control.Left() + control.Width() / 2;
            const int y = control.Top() + control.Height() / 2;
            EXPECT_TRUE(x > 0 && x < parent.ClientWidth()) << name << " at x " << x;
            EXPECT_TRUE(y > 0 && y < parent.ClientHeight()) << name << " at y " << y;
        });
    }
}

TEST_F(PageLooksTest, EachChoiceShowsItsCaption) {
    const struct {
        const char* window;
        const char* control;
        const char* caption;
    } rows[] = {
        {"f7tax", "GroupBox1", "Federal Income Tax Filing Status"},
        {"f7tax", "RadioButton1", "One Single Person"},
        {"f7tax", "RadioButton2", "Married Filing Jointly"},
        {"f7tax", "RadioButton3", "Two Single Persons"},
        {"f7tax", "RadioButton4", "Married Filing Separately"},
        {"f17assets", "RadioButton1", "Rent"},
        {"f17assets", "RadioButton2", "Own"},
        {"f17assets", "RadioButton3", "Rent but expect to buy"},
        {"f17assets", "RadioButton4", "Own but expect to sell and buy again"},
        {"f17assets", "RadioButton5", "Own but expect to rent"},
    };
    for (const auto& row : rows) {
        const auto* control = Window(row.window).Find<ui::CaptionControl>(row.control);
        ASSERT_NE(control, nullptr) << row.window << " " << row.control;
        EXPECT_EQ(control->Caption(), row.caption) << row.window << " " << row.control;
    }
}

// A caption such as "Label7" is the control's name showing through where its text belongs.
TEST_F(PageLooksTest, NoCaptionShowsAControlsName) {
    const std::regex name("(Label|Button|RadioButton|CheckBox|GroupBox|Panel)[0-9]+");
    for (Page* window : run.Planner().Windows()) {
        // The graph's series boxes keep their design names, cut off by their width.
        if (window->Number() == GraphPageNumber) continue;
        EachControl(*window, [&](const ui::Container&, const ui::Control& control) {
            if (const auto* captioned = dynamic_cast<const ui::CaptionControl*>(&control)) {
                EXPECT_FALSE(std::regex_match(captioned->Caption(), name))
                    << window->Name() << " " << control.Name() << ": " << captioned->Caption();
            }
        });
    }
}

// One line of text each: the layouts make every label 20 or 22 pixels high, every edit 21 or 23,
// and each wider than high.
TEST_F(PageLooksTest, EveryLabelAndEditIsOneLineHigh) {
    for (Page* window : run.Planner().Windows()) {
        EachControl(*window, [&](const ui::Container&, const ui::Control& control) {
            const bool label = dynamic_cast<const ui::Label*>(&control) != nullptr;
            if (!label && dynamic_cast<const ui::Edit*>(&control) == nullptr) return;
            const std::string name = window->Name() + " " + control.Name();
            const int height = control.Height();
            EXPECT_TRUE(label ? height == 20 || height == 22 : height == 21 || height == 23)
                << name << " " << height;
            EXPECT_GT(control.Width(), height) << name;
        });
    }
}

// The hints that tell what a control is for, shown as a tip and read by a screen reader.
TEST_F(PageLooksTest, EachHintSaysWhatItsControlIsFor) {
    const struct {
        const char* window;
        const char* control;
        const char* hint;
    } rows[] = {
        {"f3person", "Edit1", "First Person Name"},
        {"f3person", "Edit5", "Second Person Name"},
        {"f3person", "CheckBox2", "Remove or Add Second Person"},
        {"f6assets", "Button1", "Important home status details"},
        {"f4expense", "Button1", "Click to Enter Detailed Expenses"},
        {"f4expense", "Button8", "Click to Enter Detailed Expenses"},
        {"f17assets", "Panel1", "Select home status radio button"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.window) + " " + row.control);
        const ui::Control& control = ControlOf(row.window, row.control);
        EXPECT_EQ(control.Hint(), row.hint);
        EXPECT_TRUE(control.ShowHint());
    }
}

// The category pages whose layouts give the top of each row and heading: the edits and the
// headings stand there, the headings with their captions.
TEST_F(PageLooksTest, EachRowOfACategoryPageStandsAtItsTop) {
    const struct {
        const char* window;
        const char* control;
        int top;
        const char* caption;  // a heading's; none for an edit
    } rows[] = {
        {"f12com", "Edit1", 15, nullptr},           {"f12com", "Edit2", 42, nullptr},
        {"f12com", "Edit3", 70, nullptr},           {"f12com", "Edit4", 98, nullptr},
        {"f12com", "Edit5", 125, nullptr},          {"f12com", "Edit6", 153, nullptr},
        {"f12com", "Edit7", 181, nullptr},          {"f12com", "Edit9", 215, nullptr},
        {"f13tain", "Label10", 6, "Entertainment"}, {"f13tain", "Edit1", 29, nullptr},
        {"f13tain", "Edit2", 53, nullptr},          {"f13tain", "Edit3", 77, nullptr},
        {"f13tain", "Edit4", 101, nullptr},         {"f13tain", "Label9", 130, "Gifts Annual"},
        {"f13tain", "Edit5", 148, nullptr},         {"f13tain", "Edit6", 171, nullptr},
        {"f13tain", "Edit7", 195, nullptr},         {"f13tain", "Edit8", 219, nullptr},
        {"f13tain", "Edit9", 259, nullptr},         {"f14food", "Edit1", 4, nullptr},
        {"f14food", "Edit2", 33, nullptr},          {"f14food", "Edit3", 63, nullptr},
        {"f14food", "Edit4", 92, nullptr},          {"f14food", "Edit5", 122, nullptr},
        {"f14food", "Edit6", 150, nullptr},         {"f14food", "Edit7", 180, nullptr},
        {"f14food", "Edit9", 218, nullptr},         {"f11med", "Label10", 3, "John Smith"},
        {"f11med", "Edit1", 25, nullptr},           {"f11med", "Edit2", 49, nullptr},
        {"f11med", "Edit3", 73, nullptr},           {"f11med", "Edit4", 98, nullptr},
        {"f11med", "Label9", 127, "Mary Smith"},    {"f11med", "Edit5", 147, nullptr},
        {"f11med", "Edit6", 170, nullptr},          {"f11med", "Edit7", 193, nullptr},
        {"f11med", "Edit8", 217, nullptr},          {"f11med", "Edit9", 253, nullptr},
        {"f15edu", "Label10", -1, "Student #1"},    {"f15edu", "Label6", 107, "Student #2"},
        {"f15edu", "Label13", 218, "Student #3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.window) + " " + row.control);
        const ui::Control& control = ControlOf(row.window, row.control);
        EXPECT_EQ(control.Top(), row.top);
        if (row.caption == nullptr) continue;
        const auto* heading = dynamic_cast<const ui::CaptionControl*>(&control);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->Caption(), row.caption);
    }
}

// The instructions take the page's width and the room below its rows down to its foot, a
// few pixels above the bottom edge, so that every line but those scrolled to shows; they are
// read only.
TEST_F(PageLooksTest, EachDataPagesMemoFillsItsFootReadOnly) {
    for (Page* window : run.Planner().Windows()) {
        if (!IsPageNumber(window->Number()) || window->Number() < PersonPageNumber) continue;
        const auto* memo = window->Find<ui::Control>("Memo1");
        ASSERT_NE(memo, nullptr) << window->Name();
        const std::string name = window->Name();
        EXPECT_TRUE(memo->Left() >= 13 && memo->Left() <= 17) << name << " " << memo->Left();
        const int right = memo->Left() + memo->Width();
        EXPECT_TRUE(right >= 479 && right <= 485) << name << " " << right;
        const int bottom = memo->Top() + memo->Height();
        EXPECT_TRUE(bottom >= 500 && bottom <= 510) << name << " " << bottom;
        // The instructions are read, not typed into; the expense summary's memo takes notes.
        const auto* text = dynamic_cast<const ui::Memo*>(memo);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->ReadOnly(), window->Number() != ExpensePageNumber) << name;
    }
}

// A control drawn over another hides part of it: no two controls a page shows side by side
// overlap, and rows one above the other share no more than the few pixels of a box taller
// than its letters. A label's bounds may run on under the control at its right in its row, as
// the layouts give them; what the label draws stops before that control (the Qt tests measure
// it in the label's font).
TEST_F(PageLooksTest, NoTwoShownControlsOverlap) {
    constexpr int RowSlack = 4;
    const auto shared = [](int start1, int length1, int start2, int length2) {
        return std::min(start1 + length1, start2 + length2) - std::max(start1, start2);
    };
    const auto labelAtLeftOf = [&](const ui::Control& a, const ui::Control& b) {
        const int down = shared(a.Top(), a.Height(), b.Top(), b.Height());
        return dynamic_cast<const ui::Label*>(&a) != nullptr && b.Left() > a.Left() &&
               2 * down > std::min(a.Height(), b.Height());
    };
    const auto overlap = [&](const ui::Control& a, const ui::Control& b) {
        if (labelAtLeftOf(a, b) || labelAtLeftOf(b, a)) return false;
        return shared(a.Left(), a.Width(), b.Left(), b.Width()) > 0 &&
               shared(a.Top(), a.Height(), b.Top(), b.Height()) > RowSlack;
    };
    for (Page* window : run.Planner().Windows()) {
        std::vector<const ui::Container*> containers{window};
        EachControl(*window, [&](const ui::Container&, const ui::Control& control) {
            if (const auto* container = dynamic_cast<const ui::Container*>(&control))
                containers.push_back(container);
        });
        for (const ui::Container* container : containers) {
            std::vector<const ui::Control*> shown;
            for (const auto& control : container->Controls())
                if (control->Visible() && control->Align() == ui::Align::None)
                    shown.push_back(control.get());
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(overlap(*shown[i], *shown[j]))
                        << window->Name() << " " << shown[i]->Name() << " " << shown[j]->Name();
        }
    }
}

// The pages whose layouts place each control, as a new Planner shows them: labels 20 pixels
// high and edits 21 unless the layout says otherwise.
TEST_F(PageLooksTest, EachPlacedControlStandsWhereItsLayoutPutsIt) {
    const ControlBounds person[] = {
        {"Label1", 17, 0, 104, 20},      {"Label2", 34, 19, 175, 20},
        {"Edit1", 216, 17, 265, 21},     {"Label3", 34, 43, 407, 20},
        {"Edit2", 447, 42, 33, 21},      {"Label12", 34, 69, 407, 20},
        {"Edit10", 447, 66, 33, 21},     {"Label4", 34, 93, 407, 20},
        {"Edit3", 447, 91, 33, 21},      {"Label14", 34, 118, 407, 20},
        {"Edit12", 447, 116, 33, 21},    {"Label5", 34, 144, 407, 20},
        {"Edit4", 447, 141, 33, 21},     {"Label6", 17, 167, 121, 20},
        {"CheckBox2", 146, 169, 18, 18}, {"Label7", 34, 187, 175, 20},
        {"Edit5", 216, 185, 265, 21},    {"Label8", 34, 213, 407, 20},
        {"Edit6", 447, 211, 33, 21},     {"Label13", 34, 237, 407, 20},
        {"Edit11", 447, 235, 33, 21},    {"Label9", 34, 262, 407, 20},
        {"Edit7", 447, 260, 33, 21},     {"Label11", 34, 287, 407, 20},
        {"Edit9", 447, 285, 33, 21},     {"Label10", 34, 312, 407, 20},
        {"Edit8", 447, 310, 33, 21},     {"Memo1", 17, 344, 465, 161},
    };
    const ControlBounds assets[] = {
        {"Label1", 22, 8, 104, 20},   {"Label2", 39, 31, 271, 20},   {"Edit1", 317, 26, 169, 23},
        {"Label3", 39, 57, 271, 20},  {"Edit2", 317, 56, 169, 21},   {"Label5", 23, 79, 119, 22},
        {"Label6", 40, 100, 271, 22}, {"Edit4", 317, 97, 169, 21},   {"Label8", 40, 128, 271, 22},
        {"Edit6", 317, 123, 57, 23},  {"Label10", 22, 153, 120, 22}, {"Button1", 45, 177, 261, 25},
        {"Edit7", 317, 178, 169, 23}, {"Label9", 124, 228, 189, 22}, {"Edit8", 317, 227, 169, 23},
        {"Memo1", 14, 272, 465, 230},
    };
    const ControlBounds taxes[] = {
        {"GroupBox1", 18, 7, 463, 62},      {"RadioButton1", 17, 19, 208, 17},
        {"RadioButton2", 17, 38, 208, 17},  {"RadioButton3", 232, 18, 217, 17},
        {"RadioButton4", 232, 39, 217, 17}, {"Label10", 17, 72, 368, 20},
        {"Label1", 17, 94, 368, 20},        {"Edit1", 383, 92, 98, 21},
        {"Label2", 17, 118, 368, 20},       {"Edit2", 383, 116, 98, 21},
        {"Label3", 17, 142, 368, 20},       {"Edit3", 383, 140, 98, 21},
        {"Label4", 17, 167, 368, 20},       {"Edit4", 383, 164, 98, 21},
        {"Label9", 17, 190, 368, 20},       {"Label5", 17, 212, 368, 20},
        {"Edit5", 383, 209, 98, 21},        {"Label6", 17, 235, 368, 20},
        {"Edit6", 383, 232, 98, 21},        {"Label7", 16, 258, 368, 20},
        {"Edit7", 383, 256, 98, 21},        {"Label8", 17, 282, 368, 20},
        {"Edit8", 383, 280, 98, 21},        {"Label11", 62, 318, 323, 20},
        {"Edit9", 383, 315, 98, 21},        {"Memo1", 17, 347, 465, 160},
    };
    const ControlBounds homeStatus[] = {
        {"Panel1", 17, 12, 464, 58},       {"RadioButton1", 6, 9, 65, 17},
        {"RadioButton2", 6, 31, 65, 17},   {"RadioButton3", 76, 9, 181, 17},
        {"RadioButton4", 76, 31, 381, 17}, {"RadioButton5", 271, 9, 186, 17},
        {"Label1", 17, 78, 368, 20},       {"Edit1", 383, 76, 98, 21},
        {"Label2", 17, 105, 368, 20},      {"Edit2", 383, 103, 98, 21},
        {"Label3", 17, 133, 368, 20},      {"Edit3", 383, 131, 98, 21},
        {"Label4", 17, 160, 368, 20},      {"Edit4", 383, 159, 98, 21},
        {"Label5", 17, 188, 368, 20},      {"Edit5", 383, 186, 98, 21},
        {"Label6", 17, 215, 368, 20},      {"Edit6", 383, 214, 98, 21},
        {"Label7", 17, 243, 368, 20},      {"Edit7", 383, 242, 98, 21},
        {"Label8", 17, 271, 368, 20},      {"Edit8", 383, 270, 98, 21},
        {"Label9", 17, 90, 368, 20},       {"Edit9", 383, 88, 98, 21},
        {"Memo1", 17, 304, 465, 198},
    };
    const ControlBounds about[] = {
        {"Image1", 234, 17, 32, 32},
        {"Memo1", 45, 67, 409, 425},
    };
    ExpectBounds(Window("f3person"), person);
    ExpectBounds(Window("f6assets"), assets);
    ExpectBounds(Window("f7tax"), taxes);
    ExpectBounds(Window("f17assets"), homeStatus);
    ExpectBounds(Window("f20about"), about);
}

}  // namespace
