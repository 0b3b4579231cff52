// The page windows' values, in the order the program creates them.
#include "planner/pages/frame/page_table.hpp"

#include <stdexcept>
#include <string>

#include "planner/pages/frame/page_numbers.hpp"

namespace pages {

namespace {

// The Window menu's HTML help and home page item names and captions that the rows pick from. Most
// rows take HelpHtm, Plain and HomePage, the same values as PageInfo's defaults. The taxes page
// (7) takes HelpHtmVista with Vista, the assumptions page (8) only the Vista caption, and the home
// expense page (9) the Vista caption with ShortHomePage. The help and About rows leave all three
// empty.
constexpr std::string_view HelpHtm = "HelpHTM1";
constexpr std::string_view HelpHtmVista = "HelpHTMVista1";
constexpr std::string_view Plain = "Help HT&M";
constexpr std::string_view Vista = "Help HT&M  (Vista)";
constexpr std::string_view HomePage = "ZandleGraphicsHomePage1";
constexpr std::string_view ShortHomePage = "ZandleHomePage1";

// Short names that keep the rows readable. AtPaint is used only by the taxes page (7) and the home
// status page (17), which fill at the paint after their activation.
constexpr FillTime Now = FillTime::Activation;
constexpr FillTime AtPaint = FillTime::Paint;

}  // namespace

// The graph page gets its help context only at start-up.
const std::array<PageInfo, WindowCount> PageTable = {{
    {1, "f1graph", "Tf1graph", "Graph Page for Zandle Plan v1.0", "Graph Page [ ", 0, 0,
     ui::clWhite, 35, 258, Now, HelpHtm, Plain, HomePage},
    {2, "f2plan", "Tf2plan", "Plan", "Plan Page [ ", 500, 500, ui::clAqua, -5, 223, Now, HelpHtm,
     Plain, HomePage},
    {3, "f3person", "Tf3person", "Personel Data", "Personel Data Page [ ", 800, 800,
     ui::clActiveBorder, 24, 255, Now, HelpHtm, Plain, HomePage},
    {4, "f4expense", "Tf4expense", "Expense Summary Page", "Expense Summary Page [ ", 1300, 1300,
     ui::clMaroon, 20, 20, Now, HelpHtm, Plain, HomePage},
    {5, "f5income", "Tf5income", "Income", "Income Page [ ", 1100, 1100, ui::clBtnFace, 20, 20, Now,
     HelpHtm, Plain, HomePage},
    {6, "f6assets", "Tf6assets", "Assets", "Asset Page [ ", 900, 900, ui::clLime, 20, 20, Now,
     HelpHtm, Plain, HomePage},
    {7, "f7tax", "Tf7tax", "FICA and Income Taxes", "FICA Income Tax Page [ ", 1200, 1200,
     ui::clActiveBorder, 20, 20, AtPaint, HelpHtmVista, Vista, HomePage},
    {8, "f8assum", "Tf8assum", "Assumptions", "Assumptions Page [ ", 1400, 1400, ui::clActiveBorder,
     22, 171, Now, HelpHtm, Vista, HomePage},
    {9, "f9home", "Tf9home", "Home Annual Expenses", "Home Expense Page [ ", 1500, 1500,
     ui::clYellow, 20, 20, Now, HelpHtm, Vista, ShortHomePage},
    {10, "f10auto", "Tf10auto", "Automobile Expenses", "Automobile Expense Page [ ", 2100, 2100,
     ui::clYellow, 20, 20, Now, HelpHtm, Plain, HomePage},
    {11, "f11med", "Tf11med", "Medical Annual Expenses", "Medical Expense Page [ ", 1600, 1600,
     ui::clYellow, 20, 20, Now, HelpHtm, Plain, HomePage},
    {12, "f12com", "Tf12com", "Communication Expenses", "Communication Expense Page [ ", 1700, 1700,
     ui::clYellow, 20, 20, Now, HelpHtm, Plain, HomePage},
    {13, "f13tain", "Tf13tain", "Entertainment and Gift Expenses",
     "Entertainment Gift Expense Page [ ", 1800, 1800, ui::clYellow, 20, 20, Now, HelpHtm, Plain,
     HomePage},
    {14, "f14food", "Tf14food", "Food & Personal Annual Expenses", "Food Personal Expense Page [ ",
     1900, 1900, ui::clYellow, 20, 20, Now, HelpHtm, Plain, HomePage},
    {15, "f15edu", "Tf15edu", "Education Expenses", "Education Expense Page [ ", 2200, 2200,
     ui::clYellow, 20, 20, Now, HelpHtm, Plain, HomePage},
    {16, "f16other", "Tf16other", "Special Events and Other Expenses",
     "Special Events and Other [ ", 2000, 2000, ui::clYellow, 20, 20, Now, HelpHtm, Plain,
     HomePage},
    {17, "f17assets", "Tf17assets", "Assets - Home Details", "Assets - Home Status Page [ ", 1000,
     1000, ui::clMoneyGreen, 28, 151, AtPaint, HelpHtm, Plain, HomePage},
    {0, "f18help", "Tf18help", "Help", "", 0, 0, ui::clBtnFace, 20, 20, Now, "", "", ""},
    {0, "f20about", "Tf20about", "About", "About Page [", 0, 0, ui::clInactiveCaptionText, 20, 20,
     Now, "", "", ""},
}};

// Maps page 1 to 17 onto rows 0 to 16; for example, page 7 gives PageTable[6], the taxes row. The
// help and About rows hold 0 as their number, so they cannot be reached here and are read from
// PageTable by HelpWindowIndex (17) and AboutWindowIndex (18).
const PageInfo& InfoOfPage(int page) {
    // The check must come first because PageTable's operator[] does no bounds check. Page 0 or 18
    // throws out_of_range, with the number in its message.
    if (!IsPageNumber(page)) throw std::out_of_range("no page " + std::to_string(page));
    return PageTable[page - 1];
}

}  // namespace pages
