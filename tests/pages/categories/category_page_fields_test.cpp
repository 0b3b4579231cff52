// Every field of the eight expense category pages, from the pages' layouts, for the field tests
// of data_page_fields_test.cpp: each opened by its button on the expense summary, typed into as
// a user types, left by its Return item, saved, opened and shown again, its tab stops walked.
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "tests/pages/data/page_fields_fixture.hpp"

namespace page_fields {

namespace {

using namespace pages;

// One table per page, in page order. Each gives the page name and number, its Return item (Return1
// on the home page, Summary1 elsewhere), its field rows, and the expense summary button that opens
// it. Entry rows hold the typed text, the stored value and a zero-based tab index, or NoTab for
// the name edits. Shown rows are display only, and Formed rows carry the expected total: for
// example, medical is 6,945 for person one plus 5,935 for person two, 12,880. The automobile and
// education pages have no total row.
const std::vector<PageTable> CategoryTables = {
    {"Home",
     HomePageNumber,
     "Return1",
     {
         Entry("Edit1", &Plan::HomeInsurance, "$1,310", 1310, 0),
         Entry("Edit2", &Plan::HomeUtilities, "$2,620", 2620, 1),
         Entry("Edit3", &Plan::HomeSupplies, "$730", 730, 2),
         Entry("Edit4", &Plan::HomeRepairs, "$1,940", 1940, 3),
         Entry("Edit5", &Plan::HomeMiscellaneous, "$455", 455, 4),
         Shown("Edit6", &Plan::HousingPayment),
         // The expense summary has taken it from the current home's tax.
         Shown("Edit7", &Plan::RealEstateTax),
         // The five typed, the household's housing payment and its home's tax.
         Formed("Edit8", &Plan::HomeTotal, 1310 + 2620 + 730 + 1940 + 455 + 12000 + 4000),
     },
     nullptr,
     "Button1"},
    {"Automobile",
     AutoPageNumber,
     "Summary1",
     {
         Entry("Edit1", &Plan::AutoMaintenance, "$840", 840, 0),
         Entry("Edit2", &Plan::AutoInsurance, "$1,275", 1275, 1),
         Entry("Edit3", &Plan::AutoFuel, "$2,160", 2160, 2),
         Entry("Edit4", &Plan::CarYearsHad1, "3", 3, 3),
         Entry("Edit5", &Plan::CarYearsLeft1, "5", 5, 4),
         Entry("Edit6", &Plan::CarCost1, "$21,500", 21500, 5),
         Entry("Edit7", &Plan::CarYearsHad2, "2", 2, 6),
         Entry("Edit8", &Plan::CarYearsLeft2, "6", 6, 7),
         Entry("Edit9", &Plan::CarCost2, "$18,250", 18250, 8),
         Entry("Edit10", &Plan::CarYearsHad3, "4", 4, 9),
         Entry("Edit11", &Plan::CarYearsLeft3, "1", 1, 10),
         Entry("Edit12", &Plan::CarCost3, "$9,600", 9600, 11),
     },
     nullptr,
     "Button2"},
    {"Medical",
     MedicalPageNumber,
     "Summary1",
     {
         Shown("Label10", &Plan::Name1),
         Entry("Edit1", &Plan::MedicalPremiums1, "$4,820", 4820, 0),
         Entry("Edit2", &Plan::MedicalCopays1, "$615", 615, 1),
         Entry("Edit3", &Plan::DrugCosts1, "$390", 390, 2),
         Entry("Edit4", &Plan::MedicalCosts1, "$1,120", 1120, 3),
         Shown("Label9", &Plan::Name2),
         Entry("Edit5", &Plan::MedicalPremiums2, "$4,150", 4150, 4),
         Entry("Edit6", &Plan::MedicalCopays2, "$540", 540, 5),
         Entry("Edit7", &Plan::DrugCosts2, "$265", 265, 6),
         Entry("Edit8", &Plan::MedicalCosts2, "$980", 980, 7),
         Formed("Edit9", &Plan::MedicalTotal, 4820 + 615 + 390 + 1120 + 4150 + 540 + 265 + 980),
     },
     nullptr,
     "Button3"},
    {"Communication",
     CommunicationPageNumber,
     "Summary1",
     {
         Entry("Edit1", &Plan::HomePhone, "$360", 360, 0),
         Entry("Edit2", &Plan::CellPhones, "$1,680", 1680, 1),
         Entry("Edit3", &Plan::Television, "$1,140", 1140, 2),
         Entry("Edit4", &Plan::InternetAccess, "$720", 720, 3),
         Entry("Edit5", &Plan::ElectronicGear, "$850", 850, 4),
         Entry("Edit6", &Plan::SoftwarePurchases, "$210", 210, 5),
         Entry("Edit7", &Plan::CommunicationMiscellaneous, "$95", 95, 6),
         Formed("Edit9", &Plan::CommunicationTotal, 360 + 1680 + 1140 + 720 + 850 + 210 + 95),
     },
     nullptr,
     "Button4"},
    {"Entertainment",
     EntertainmentPageNumber,
     "Summary1",
     {
         Entry("Edit1", &Plan::Vacations, "$3,400", 3400, 0),
         Entry("Edit2", &Plan::Restaurants, "$1,950", 1950, 1),
         Entry("Edit3", &Plan::Hobbies, "$620", 620, 2),
         Entry("Edit4", &Plan::FunMiscellaneous, "$275", 275, 3),
         Entry("Edit5", &Plan::GiftsToFamily, "$1,300", 1300, 4),
         Entry("Edit6", &Plan::GiftsToFriends, "$410", 410, 5),
         Entry("Edit7", &Plan::GiftsToCharity, "$2,250", 2250, 6),
         Entry("Edit8", &Plan::GiftsMiscellaneous, "$185", 185, 7),
         Formed("Edit9", &Plan::EntertainmentTotal,
                3400 + 1950 + 620 + 275 + 1300 + 410 + 2250 + 185),
     },
     nullptr,
     "Button5"},
    {"Food",
     FoodPageNumber,
     "Summary1",
     {
         Entry("Edit1", &Plan::Groceries, "$7,280", 7280, 0),
         Entry("Edit2", &Plan::DryCleaning, "$330", 330, 1),
         Entry("Edit3", &Plan::Clothes, "$1,860", 1860, 2),
         Entry("Edit4", &Plan::Grooming, "$575", 575, 3),
         Entry("Edit5", &Plan::PocketCash, "$1,040", 1040, 4),
         Entry("Edit6", &Plan::LifeInsurance, "$1,425", 1425, 5),
         Entry("Edit7", &Plan::PersonalMiscellaneous, "$160", 160, 6),
         Formed("Edit9", &Plan::FoodTotal, 7280 + 330 + 1860 + 575 + 1040 + 1425 + 160),
     },
     nullptr,
     "Button6"},
    // Years after the calendar year, which the fill keeps as they are.
    {"Education",
     EducationPageNumber,
     "Summary1",
     {
         Entry("Edit1", &Plan::StudentStartYear1, "2025", 2025, 0),
         Entry("Edit2", &Plan::StudentEndYear1, "2029", 2029, 1),
         Entry("Edit3", &Plan::StudentCost1, "$12,400", 12400, 2),
         Entry("Edit4", &Plan::StudentDebt1, "$18,000", 18000, 3),
         Entry("Edit5", &Plan::StudentDebtYears1, "10", 10, 4),
         Entry("Edit6", &Plan::StudentStartYear2, "2027", 2027, 5),
         Entry("Edit7", &Plan::StudentEndYear2, "2031", 2031, 6),
         Entry("Edit8", &Plan::StudentCost2, "$9,750", 9750, 7),
         Entry("Edit9", &Plan::StudentDebt2, "$6,500", 6500, 8),
         Entry("Edit10", &Plan::StudentDebtYears2, "5", 5, 9),
         Entry("Edit11", &Plan::StudentStartYear3, "2030", 2030, 10),
         Entry("Edit12", &Plan::StudentEndYear3, "2034", 2034, 11),
         Entry("Edit13", &Plan::StudentCost3, "$15,200", 15200, 12),
         Entry("Edit14", &Plan::StudentDebt3, "$22,000", 22000, 13),
         Entry("Edit15", &Plan::StudentDebtYears3, "12", 12, 14),
     },
     nullptr,
     "Button7"},
    // The titles are no tab stops; the Tab key runs through the events' years and costs, then
    // the annual amounts.
    {"SpecialEventsAndOther",
     OtherPageNumber,
     "Summary1",
     {
         Entry("Edit12", &Plan::EventName1, "Wedding", NoTab),
         Entry("Edit13", &Plan::EventYear1, "2024", 2024, 0),
         Entry("Edit14", &Plan::EventCost1, "$8,500", 8500, 1),
         Entry("Edit15", &Plan::EventName2, "Anniversary trip", NoTab),
         Entry("Edit16", &Plan::EventYear2, "2026", 2026, 2),
         Entry("Edit17", &Plan::EventCost2, "$4,200", 4200, 3),
         Entry("Edit18", &Plan::EventName3, "New roof", NoTab),
         Entry("Edit19", &Plan::EventYear3, "2028", 2028, 4),
         Entry("Edit20", &Plan::EventCost3, "$11,000", 11000, 5),
         Entry("Edit21", &Plan::EventName4, "Second car", NoTab),
         Entry("Edit22", &Plan::EventYear4, "2031", 2031, 6),
         Entry("Edit23", &Plan::EventCost4, "$16,750", 16750, 7),
         Entry("Edit24", &Plan::EventName5, "Move", NoTab),
         Entry("Edit25", &Plan::EventYear5, "2035", 2035, 8),
         Entry("Edit26", &Plan::EventCost5, "$3,300", 3300, 9),
         Entry("Edit6", &Plan::OtherName1, "Pet care", NoTab),
         Entry("Edit1", &Plan::OtherAmount1, "$780", 780, 10),
         Entry("Edit7", &Plan::OtherName2, "Club dues", NoTab),
         Entry("Edit2", &Plan::OtherAmount2, "$240", 240, 11),
         Entry("Edit8", &Plan::OtherName3, "Storage unit", NoTab),
         Entry("Edit3", &Plan::OtherAmount3, "$1,020", 1020, 12),
         Entry("Edit9", &Plan::OtherName4, "Lessons", NoTab),
         Entry("Edit4", &Plan::OtherAmount4, "$650", 650, 13),
         Entry("Edit10", &Plan::OtherName5, "Garden", NoTab),
         Entry("Edit5", &Plan::OtherAmount5, "$315", 315, 14),
         // The annual amounts and the one event of the calendar year.
         Formed("Edit11", &Plan::OtherTotal, 780 + 240 + 1020 + 650 + 315 + 8500),
     },
     nullptr,
     "Button8"},
};

}  // namespace

// Runs every DataPageFieldsTest test once per table and names each instance with TableName. The
// home total is 7,055 typed plus the 16,000 it shows; the other total is 3,005 in annual amounts
// plus the 8,500 event in 2024, with the later events left out.
INSTANTIATE_TEST_SUITE_P(Categories, DataPageFieldsTest, testing::ValuesIn(CategoryTables),
                         TableName);

}  // namespace page_fields
