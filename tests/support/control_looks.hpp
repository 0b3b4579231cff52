// How a window's controls look: where they stand and how large they are, each row written out
// from the window's layout, and the face of a font in words.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>

#include "platform/ui/control.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/form.hpp"

namespace test_support {

// "MS Sans Serif -13 bold".
inline std::string Face(const ui::Font& font) {
    std::string face = font.Name + " " + std::to_string(font.Height);
    if (font.Style.Has(ui::FontStyle::Bold)) face += " bold";
    if (font.Style.Has(ui::FontStyle::Italic)) face += " italic";
    if (font.Style.Has(ui::FontStyle::Underline)) face += " underlined";
    return face;
}

struct ControlBounds {
    const char* control;
    int left, top, width, height;
};

inline void ExpectBounds(ui::Form& window, std::span<const ControlBounds> rows) {
    for (const ControlBounds& row : rows) {
        const auto* control = window.Find<ui::Control>(row.control);
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << row.control << " on " << window.Name();
            continue;
        }
        EXPECT_EQ(std::tuple(control->Left(), control->Top(), control->Width(), control->Height()),
                  std::tuple(row.left, row.top, row.width, row.height))
            << window.Name() << " " << row.control << " (left, top, width, height)";
    }
}

}  // namespace test_support
