// The page numbers by which the pages lead to one another and PreviousPage names them.
#pragma once

namespace pages {

// The numbers stay those the program stores; the help and About pages have none.
enum PageNumber : int {
    GraphPageNumber = 1,
    PlanPageNumber = 2,
    PersonPageNumber = 3,
    ExpensePageNumber = 4,
    IncomePageNumber = 5,
    AssetsPageNumber = 6,
    TaxPageNumber = 7,
    AssumptionsPageNumber = 8,
    HomePageNumber = 9,
    AutoPageNumber = 10,
    MedicalPageNumber = 11,
    CommunicationPageNumber = 12,
    EntertainmentPageNumber = 13,
    FoodPageNumber = 14,
    EducationPageNumber = 15,
    OtherPageNumber = 16,
    HomeStatusPageNumber = 17,
};

inline constexpr int FirstPageNumber = GraphPageNumber;
inline constexpr int LastPageNumber = HomeStatusPageNumber;

constexpr bool IsPageNumber(int page) { return page >= FirstPageNumber && page <= LastPageNumber; }

// The six setup pages (3 to 8), whose menus lead to each other and whose close box leads to
// the graph page.
constexpr bool IsSetupPage(int page) {
    return page >= PersonPageNumber && page <= AssumptionsPageNumber;
}

// The eight expense category pages (9 to 16), which return to the expense summary.
constexpr bool IsCategoryPage(int page) {
    return page >= HomePageNumber && page <= OtherPageNumber;
}

}  // namespace pages
