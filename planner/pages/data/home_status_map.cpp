// The edit map of the home status page and the instruction text of each status.
#include "planner/pages/data/home_status_map.hpp"

#include "planner/pages/data/instruction_texts.hpp"

namespace pages {

namespace {

using plan::HomeStatus;

// Captions used by more than one status below.
const char* const AnnualRent = "Annual Rent.....................................................";
const char* const MarketValueNow = "Market Value of Home Current Dollars..................";
const char* const TaxesNow = "Annual Real Estate Taxes Current Dollars..............";
const char* const BalanceNow = "Current Mortgage Balance..............................";
const char* const YearsLeftNow = "Years Left to Pay on Mortgage.........................";

// Each owning status's text gets the same tail: the automatic adjustments heading, the inflation
// note, then the number format and finish hints.
std::string OwnText(const char* text) {
    return std::string(text) + "AUTOMATIC ADJUSTMENTS\r\n" + std::string(InflationNote) +
           std::string(HintNumberFormat) + std::string(HintFinished);
}

// Rent alone is built without OwnText, so its text has no automatic adjustments section, only the
// two hints.
const std::string RentText =
    std::string(
        "INSTRUCTIONS\r\n"
        "The \"rent\" item has been selected above. If you currently rent your home and "
        "do not intend to own a home in the future then fill in the rent item above. If "
        "not make another selection.") +
    std::string(HintNumberFormat) + std::string(HintFinished);

// Each status's own paragraphs end in a blank line, which separates them from the tail that
// OwnText adds.
const std::string OwnStatusText = OwnText(
    "INSTRUCTIONS\r\n"
    "The \"own\" item has been selected above. Fill in the four items above. This selection can "
    "also be used if you expect to buy a home within the next few months. If not make another "
    "selection.\r\n"
    "\r\n"
    "HOME ASSET\r\n"
    "Use a current market estimate of the value of your home, the current actual real estate "
    "taxes and the number of years remaining on your mortgage.\r\n"
    "\r\n"
    "MORE THEN ONE HOME\r\n"
    "If you own more than one home enter the totals of all the market values, real estate taxes "
    "and mortgage balances, and the years left on the largest mortgage. The program will pay off "
    "all mortgages using this period.\r\n"
    "\r\n");

// The item counts in each text match its layout's filled places: four for Own, five for
// RentThenBuy, eight for OwnThenBuy and six for OwnThenRent.
const std::string RentThenBuyText = OwnText(
    "INSTRUCTION\r\n"
    "The \"rent but expect to buy\" item has been selected above. Fill in the five items above. "
    "If not make another selection.\r\n"
    "\r\n"
    "FUTURE HOME\r\n"
    "Enter the number of years before you expect to buy a home, and its expected purchase price, "
    "mortgage loan and real estate taxes in current dollars.\r\n"
    "\r\n"
    "NEAR TERM PURCHASE\r\n"
    "If you expect to buy within a few months the own selection may be the better choice. If "
    "you try to enter zero for years till purchase the program will automatically reset the "
    "years to one.\r\n"
    "\r\n");

const std::string OwnThenBuyText = OwnText(
    "INSTRUCTIONS\r\n"
    "The \"own but expect to sell and buy again\" item has been selected above. Fill in the "
    "eight items above. If not make another selection. This option suits buying a bigger home, "
    "or downsizing to solve a cash flow problem later on.\r\n"
    "\r\n"
    "CURRENT HOME\r\n"
    "Use a current market estimate of the value of your home, the current actual real estate "
    "taxes and the number of years remaining on your mortgage.\r\n"
    "\r\n"
    "SALE AND RE-PURCHASE\r\n"
    "The last four items are for the replacement home: the number of years before the purchase, "
    "and its purchase price, mortgage loan and real estate taxes in current dollars.\r\n"
    "\r\n");

const std::string OwnThenRentText = OwnText(
    "INSTRUCTION\r\n"
    "The \"Own but expect to rent\" item has been selected above. Fill in the six items above. "
    "If not make another selection. This option avoids a cash flow problem later on and gives "
    "access to all of the home equity.\r\n"
    "\r\n"
    "CURRENT HOME\r\n"
    "The first four items are for your current home: a current market estimate of its value, "
    "the current actual real estate taxes and the number of years remaining on the mortgage.\r\n"
    "\r\n"
    "SALE AND RENT\r\n"
    "Enter the number of years before you expect to sell, and the rent you expect to pay in "
    "today's dollars. The model will automatically adjust for inflation.\r\n"
    "\r\n");

// Each status lists nine places of the page's edit map in order; an empty place carries no slot,
// and a filled one pairs a slot number, which ValueOfSlot turns into a plan field, with its
// caption. Rent fills only the ninth place with slot 9; Own puts slots 1 to 4 in places 3 to 6;
// OwnThenBuy fills places 1 to 8 with slots 1 to 8; OwnThenRent puts slot 5 at place 6 for the
// years before the sale and slot 9 at place 8 for the future rent.
const std::array<HomeStatusLayout, 5> Layouts = {{
    {HomeStatus::Rent, {{{}, {}, {}, {}, {}, {}, {}, {}, {9, AnnualRent}}}, true, RentText},
    {HomeStatus::Own,
     {{{},
       {},
       {1, "Current Market Value of Home............................."},
       {2, "Annual Real Estate Taxes................................."},
       {3, "Current Mortgage Balance................................."},
       {4, "Years Left to Pay on Mortgage............................"},
       {},
       {},
       {}}},
     true,
     OwnStatusText},
    {HomeStatus::RentThenBuy,
     {{{},
       {},
       {5, "Number of Years before Home Purchase......................."},
       {6, "Expected Purchase Price Current Dollars...................."},
       {7, "Expected Mortgage Loan Current Dollars......................"},
       {8, "Expected Real Estate Taxes Current Dollars................."},
       {},
       {},
       {9, AnnualRent}}},
     true,
     RentThenBuyText},
    {HomeStatus::OwnThenBuy,
     {{{1, MarketValueNow},
       {2, TaxesNow},
       {3, BalanceNow},
       {4, YearsLeftNow},
       {5, "Years before new Home Purchase........................"},
       {6, "New Purchase Price Current Dollars...................."},
       {7, "New Mortgage Loan Current Dollars......................"},
       {8, "New Real Estate Taxes Current Dollars................."},
       {}}},
     true,
     OwnThenBuyText},
    {HomeStatus::OwnThenRent,
     {{{1, MarketValueNow},
       {2, TaxesNow},
       {3, BalanceNow},
       {4, YearsLeftNow},
       {},
       {5, "Years Before You Expect to Sell.........................."},
       {},
       {9, "Rent You Expect to Pay Current Dollars..................."},
       {}}},
     false,
     OwnThenRentText},
}};

}  // namespace

// A linear search over the five layouts by status code; a code none of the five has gives nullptr,
// so a caller holding a raw code has to check the result.
const HomeStatusLayout* LayoutOf(rtl::Integer status) {
    for (const HomeStatusLayout& layout : Layouts) {
        if (plan::Code(layout.Status) == status) return &layout;
    }
    return nullptr;
}

// Goes through the code lookup, so both overloads find the same entry for a status.
const HomeStatusLayout& LayoutOf(HomeStatus status) { return *LayoutOf(plan::Code(status)); }

// Slots 1 to 8 name the home and mortgage fields; 9 and any other number fall to AnnualRent, which
// is how the slot 9 of Rent, RentThenBuy and OwnThenRent all reach the same rent.
HomeValue ValueOfSlot(plan::Plan& p, int slot) {
    switch (slot) {
        case 1:
            return &p.HomeValue;
        case 2:
            return &p.HomeTax;
        case 3:
            return &p.MortgageBalance;
        case 4:
            return &p.MortgageYears;
        case 5:
            return &p.YearsToMove;
        case 6:
            return &p.NewHomePrice;
        case 7:
            return &p.NewMortgage;
        case 8:
            return &p.NewHomeTax;
        default:
            return &p.AnnualRent;
    }
}

}  // namespace pages
