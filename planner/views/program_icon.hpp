// The program's icon: a small picture of a rising graph, shown on the About page.
#pragma once

#include <memory>

#include "platform/gfx/bitmap.hpp"

namespace views {

constexpr int ProgramIconSize = 32;

std::unique_ptr<gfx::Bitmap> DrawProgramIcon(gfx::BitmapFactory& bitmaps);

}  // namespace views
