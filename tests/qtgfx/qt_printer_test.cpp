// Print jobs to PDF files: the jobs of one print command are the pages of one file.
#include "platform/qt/gfx/qt_printer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gfx/exceptions.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/support/pdf_pages.hpp"
#include "tests/support/temp_folder.hpp"

namespace qtui {
namespace {

class PdfPrinter : public testing::Test {
  protected:
    void SetUp() override {
        printer_.Device().setOutputFormat(QPrinter::PdfFormat);
        ChooseFile("graph.pdf");
    }

    void ChooseFile(const std::string& name) {
        printer_.Device().setOutputFileName(QString::fromStdString((folder_ / name).string()));
    }
    void PrintPage(const std::string& title) {
        printer_.BeginDoc();
        gfx::Canvas& canvas = printer_.Canvas();
        canvas.FillRect({0, 0, printer_.PageWidth(), printer_.PageHeight()});
        canvas.MoveTo(100, 100);
        canvas.LineTo(printer_.PageWidth() - 100, 100);
        canvas.Font.Size = 16;
        canvas.DrawText(title, {printer_.PageWidth() / 2, 300, printer_.PageWidth() / 2, 300},
                        gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOCLIP);
        printer_.EndDoc();
    }
    bool IsPdf(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::string start(5, '\0');
        in.read(start.data(), 5);
        return in && start == "%PDF-";
    }
    int Files() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder_), {}));
    }

    testing_support::TempFolder temp_;
    const std::filesystem::path folder_ = temp_.Folder();
    QtPrinter printer_;
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::PdfPageTexts;

TEST_F(PdfPrinter, OneCommandWritesOneFileWithItsPagesInOrder) {
    PrintPage("Assets");
    PrintPage("Expenses");
    PrintPage("Income");
    printer_.EndCommand();
    EXPECT_EQ(Files(), 1);
    EXPECT_THAT(PdfPageTexts(folder_ / "graph.pdf"),
                ElementsAre(HasSubstr("Assets"), HasSubstr("Expenses"), HasSubstr("Income")));

    // The next command writes the file chosen for it; the same name again is replaced.
    ChooseFile("plan");
    PrintPage("Graph");
    printer_.EndCommand();
    EXPECT_THAT(PdfPageTexts(folder_ / "plan"), ElementsAre(HasSubstr("Graph")));
    ChooseFile("graph.pdf");
    PrintPage("Again");
    PrintPage("Twice");
    printer_.EndCommand();
    EXPECT_THAT(PdfPageTexts(folder_ / "graph.pdf"),
                ElementsAre(HasSubstr("Again"), HasSubstr("Twice")));
    EXPECT_EQ(Files(), 2);
    printer_.EndCommand();  // nothing left to end
}

// A PDF page has an office printer's 300 pixels per inch, for which the printouts' thin lines
// are made.
TEST_F(PdfPrinter, ThePageIsMeasuredInPrinterPixels) {
    printer_.BeginDoc();
    const int dpi = printer_.Device().resolution();
    EXPECT_EQ(dpi, 300);
    EXPECT_GT(printer_.PageWidth(), 7 * dpi);  // a letter or A4 page less its margins
    EXPECT_GT(printer_.PageHeight(), printer_.PageWidth());
    gfx::Canvas& canvas = printer_.Canvas();
    EXPECT_EQ(canvas.PixelsPerInch(), dpi);
    canvas.Font.Size = 12;
    const int height = canvas.TextHeight("x");
    EXPECT_GT(height, dpi / 6);  // 12 points are a sixth of an inch for the em alone
    EXPECT_LT(height, dpi / 4);
    printer_.EndDoc();
}

TEST_F(PdfPrinter, MisusedJobsRaiseThePrinterError) {
    EXPECT_THROW(printer_.EndDoc(), gfx::EPrinter);
    EXPECT_THROW(printer_.Canvas(), gfx::EPrinter);
    printer_.BeginDoc();
    EXPECT_THROW(printer_.BeginDoc(), gfx::EPrinter);
    printer_.EndDoc();
    printer_.EndCommand();

    printer_.Device().setOutputFileName("");
    EXPECT_THROW(printer_.BeginDoc(), gfx::EPrinter);

    ChooseFile("again.pdf");  // the printer still works after the faults
    PrintPage("Assets");
    printer_.EndCommand();
    EXPECT_TRUE(IsPdf("again.pdf"));
}

// A file that cannot be written raises the platform's error when the command ends, as a plan
// that cannot be saved does, and nothing is left at its place.
TEST_F(PdfPrinter, AFileThatCannotBeWrittenRaisesThePlatformsErrorAtTheCommandsEnd) {
    std::ofstream(folder_ / "notes") << "a file, not a folder";
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {{"notes/graph.pdf", "Invalid filename"},
                          {"missing/graph.pdf", "File not found"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ChooseFile(c.path);
        PrintPage("Assets");
        PrintPage("Expenses");
        try {
            printer_.EndCommand();
            ADD_FAILURE() << "the command ended without its file";
        } catch (const rtl::EInOutError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(printer_.Printing());
        EXPECT_EQ(Files(), 1) << "only the file that was there";
    }
    ChooseFile("again.pdf");  // the printer still works after the faults
    PrintPage("Assets");
    printer_.EndCommand();
    EXPECT_THAT(PdfPageTexts(folder_ / "again.pdf"), ElementsAre(HasSubstr("Assets")));
}

// A PDF the user made read-only stays as it was, read-only too, as a plan does.
TEST_F(PdfPrinter, AReadOnlyFileIsNotReplaced) {
    namespace fs = std::filesystem;
    std::ofstream(folder_ / "kept.pdf") << "the user's";
    fs::permissions(folder_ / "kept.pdf", fs::perms::owner_read);
    ChooseFile("kept.pdf");
    PrintPage("Assets");
    try {
        printer_.EndCommand();
        ADD_FAILURE() << "the read-only file was replaced";
    } catch (const rtl::EInOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_EQ(testing_support::ReadBytes((folder_ / "kept.pdf").string()), "the user's");
    EXPECT_EQ(fs::status(folder_ / "kept.pdf").permissions(), fs::perms::owner_read);
    EXPECT_EQ(Files(), 1);
}

}  // namespace
}  // namespace qtui
