// The properties an observer hears about, and the small value types of forms and controls.
#pragma once

namespace ui {

// One value per observable property; the observer reads the new value from the component.
enum class Property {
    Caption,
    Text,  // an Edit's or a Memo's text (a Memo's Lines are its text)
    Bounds,
    Visible,
    Enabled,
    Color,
    Font,
    Checked,
    ShortCut,  // a menu item's key
    ReadOnly,
    MaxLength,
    Characters,  // a text control's CharacterSet
    TabOrder,
    TabStop,
    Hint,  // Hint and ShowHint
    AccessibleName,
    Alignment,
    AutoSize,
    WordWrap,
    ScrollBars,
    BevelOuter,
    Default,
    Align,
    BorderStyle,
    BorderIcons,
    Position,
    HelpContext,
    HelpFile,
    Menu,        // a form's menu was assigned
    Active,      // a form became, or stopped being, the active form
    Focus,       // a form's focused control changed
    Content,     // what a control of another module shows changed (a picture, a grid's cells)
    GridLayout,  // a grid's column and row counts, column widths and row height
    Selection,   // a grid's current cell and selected range
};

struct Point {
    int X = 0;
    int Y = 0;
    constexpr bool operator==(const Point&) const = default;
};

enum class Alignment { LeftJustify, RightJustify, Center };
enum class ScrollStyle { None, Horizontal, Vertical, Both };
enum class BevelCut { None, Lowered, Raised };
enum class Align { None, Client };
enum class BorderStyle { None, Single, Sizeable, Dialog };
enum class FormPosition { Designed, ScreenCenter };
enum class WindowState { Normal, Minimized, Maximized };

struct BorderIcons {
    bool SystemMenu = true;
    bool Minimize = true;
    bool Maximize = true;
    constexpr bool operator==(const BorderIcons&) const = default;
};

}  // namespace ui
