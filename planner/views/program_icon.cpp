// The program's icon, drawn in the graph's own colours so that it needs no image file.
#include "planner/views/program_icon.hpp"

#include "planner/views/graph_series.hpp"
#include "platform/gfx/canvas.hpp"

namespace views {

std::unique_ptr<gfx::Bitmap> DrawProgramIcon(gfx::BitmapFactory& bitmaps) {
    auto icon = bitmaps.CreateBitmap(ProgramIconSize, ProgramIconSize);
    gfx::Canvas& canvas = icon->Canvas();
    const int last = ProgramIconSize - 1;
    canvas.Pen = {gfx::clBlack, 1};
    canvas.Brush = {gfx::clWhite};
    canvas.Polygon({{0, 0}, {last, 0}, {last, last}, {0, last}});
    // Two axes and a net worth line climbing to the top right, as on the graph page.
    canvas.MoveTo(5, 4);
    canvas.LineTo(5, 27);
    canvas.LineTo(28, 27);
    canvas.Pen = {SeriesColor(1), 2};
    canvas.MoveTo(7, 24);
    canvas.LineTo(14, 19);
    canvas.LineTo(19, 21);
    canvas.LineTo(27, 7);
    canvas.Pen = {SeriesColor(5), 2};
    canvas.MoveTo(7, 17);
    canvas.LineTo(27, 13);
    return icon;
}

}  // namespace views
