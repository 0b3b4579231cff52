// The Windows font faces the program names, as the free faces installed here.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/gfx/tools.hpp"

namespace qtui {

struct FaceChoice {
    QString Family;
    bool Bold = false;  // the name itself asks for a bold face ("Times New Roman Bold")
};

// Face names ignore case; a face not in the table is drawn in the free sans-serif face.
FaceChoice MapFace(std::string_view windowsFace);

// The font at the device's resolution: its pixel size is the em height FontPixelHeight gives.
QFont ToQFont(const gfx::Font& font, int pixelsPerInch);

}  // namespace qtui
