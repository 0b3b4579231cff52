// Print jobs to PDF files: one file per job, never one job over another.
#include "platform/qt/gfx/qt_printer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gfx/exceptions.hpp"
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

TEST_F(PdfPrinter, EveryJobWritesAFileOfItsOwn) {
    PrintPage("Assets");
    PrintPage("Expenses");
    PrintPage("Income");
    EXPECT_TRUE(IsPdf("graph.pdf"));
    EXPECT_TRUE(IsPdf("graph-2.pdf"));
    EXPECT_TRUE(IsPdf("graph-3.pdf"));
    EXPECT_EQ(Files(), 3);

    ChooseFile("plan");  // a new choice starts its own row of files
    PrintPage("Assets");
    PrintPage("Expenses");
    EXPECT_TRUE(IsPdf("plan"));
    EXPECT_TRUE(IsPdf("plan-2"));
    EXPECT_EQ(Files(), 5);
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

    ChooseFile("missing/graph.pdf");
    EXPECT_THROW(printer_.BeginDoc(), gfx::EPrinter);
    EXPECT_FALSE(printer_.Printing());
    printer_.Device().setOutputFileName("");
    EXPECT_THROW(printer_.BeginDoc(), gfx::EPrinter);

    ChooseFile("again.pdf");  // the printer still works after the faults
    PrintPage("Assets");
    EXPECT_TRUE(IsPdf("again.pdf"));
}

TEST(NumberedFileName, NumbersGoBeforeThePdfExtension) {
    EXPECT_EQ(NumberedFileName("/a/graph.pdf", 1), "/a/graph.pdf");
    EXPECT_EQ(NumberedFileName("/a/graph.pdf", 2), "/a/graph-2.pdf");
    EXPECT_EQ(NumberedFileName("/a/Graph.PDF", 6), "/a/Graph-6.PDF");
    EXPECT_EQ(NumberedFileName("/a.b/graph", 3), "/a.b/graph-3");
}

}  // namespace
}  // namespace qtui
