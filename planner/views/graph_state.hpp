// What the graph keeps from one drawing to the next: the last picture, its scales, and the
// drawing state the printouts share with it.
#pragma once

#include <memory>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/canvas.hpp"
#include "platform/gfx/text_format.hpp"
#include "platform/rtl/types.hpp"

namespace views {

// Text centred on the point, starting at it, or ending at it; vertically centred on it.
inline constexpr gfx::TextFormat TextCentered =
    gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOCLIP;
inline constexpr gfx::TextFormat TextLeft =
    gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOCLIP;
inline constexpr gfx::TextFormat TextRight =
    gfx::DT_RIGHT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOCLIP;

// The graph page owns one for the whole run.
struct GraphState {
    // Every drawing makes its picture with these: Qt bitmaps in the program, recording ones in
    // tests.
    explicit GraphState(gfx::BitmapFactory& bitmaps) : Bitmaps(&bitmaps) {}

    gfx::BitmapFactory* Bitmaps;
    std::unique_ptr<gfx::Bitmap> GraphBitmap;  // the last drawing; none before the first
    rtl::Integer AssetScale = 0;               // axis tops in thousands of dollars, which the
    rtl::Integer CashFlowScale = 0;            // printed graph reuses
    rtl::Integer MarkerSize = 3;
    gfx::TextFormat TextFormat = 0;  // the placement DrawLabel uses
    bool ToPrinter = false;          // the shared helpers draw on the printer's page
    rtl::Integer PrintPageWidth = 0;
    rtl::Integer PrintPageHeight = 0;      // fifteen sixteenths of the page height
    gfx::Canvas* PrinterCanvas = nullptr;  // the page of the running printout
    bool TwoPagePlan = false;              // the printed plan gives each section two pages
};

}  // namespace views
