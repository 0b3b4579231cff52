// How the pages look: each window's colour, the face and colour of its controls, one or two of
// each kind, from the pages' layouts, and every control inside the page that holds it.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "planner/pages/pages.hpp"
#include "platform/ui/caption_control.hpp"
#include "platform/ui/label.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

// "MS Sans Serif -13 bold".
std::string Face(const ui::Font& font) {
    std::string face = font.Name + " " + std::to_string(font.Height);
    if (font.Style.Has(ui::FontStyle::Bold)) face += " bold";
    if (font.Style.Has(ui::FontStyle::Italic)) face += " italic";
    if (font.Style.Has(ui::FontStyle::Underline)) face += " underlined";
    return face;
}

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

}  // namespace
