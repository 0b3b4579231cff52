// The printer contract as the recording printer keeps it: one job per BeginDoc/EndDoc pair.
#include "platform/gfx/recording_printer.hpp"

#include <gtest/gtest.h>

#include "platform/gfx/exceptions.hpp"

namespace gfx {
namespace {

TEST(RecordingPrinter, EachJobKeepsItsOwnCalls) {
    RecordingPrinter printer(4000, 5000, 600);
    EXPECT_EQ(printer.PageWidth(), 4000);
    EXPECT_EQ(printer.PageHeight(), 5000);

    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    printer.Canvas().Font.Size = 16;
    printer.Canvas().MoveTo(10, 10);
    printer.Canvas().LineTo(20, 10);
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());

    printer.BeginDoc();
    EXPECT_EQ(printer.Canvas().PenPos(), (Point{0, 0}));
    EXPECT_EQ(printer.Canvas().Font.Size, 16);  // the tools stay as the last job left them
    EXPECT_EQ(printer.Canvas().TextHeight("x"), 133);
    printer.Canvas().FillRect({0, 0, 4000, 5000});
    printer.EndDoc();

    ASSERT_EQ(printer.Jobs().size(), 2u);
    EXPECT_EQ(printer.Jobs()[0].size(), 2u);
    ASSERT_EQ(printer.Jobs()[1].size(), 1u);
    EXPECT_EQ(printer.Jobs()[1][0].Kind, CallKind::FillRect);
}

TEST(RecordingPrinter, MisusedJobsRaiseThePrinterError) {
    RecordingPrinter printer;
    EXPECT_THROW(printer.EndDoc(), EPrinter);
    EXPECT_THROW(printer.Canvas(), EPrinter);
    printer.BeginDoc();
    try {
        printer.BeginDoc();
        ADD_FAILURE() << "a second BeginDoc started";
    } catch (const EPrinter& e) {
        EXPECT_EQ(e.Message(), "Printing in progress");
    }
    printer.EndDoc();  // a failed drawing ends its job, and the next one starts
    printer.BeginDoc();
    printer.EndDoc();
    EXPECT_EQ(printer.Jobs().size(), 2u);
}

}  // namespace
}  // namespace gfx
