// Metric-compatible free faces for the Windows faces, so that texts keep their widths.
#include "platform/qt/gfx/font_faces.hpp"

#include <algorithm>
#include <array>

#include "platform/os/ascii_case.hpp"

namespace qtui {

namespace {

struct FaceRow {
    std::string_view windowsPrefix;
    const char* family;
};

// A face matches the first entry its name starts with (case ignored): longer prefixes first,
// and variants such as "Times New Roman Bold" find their family.
constexpr std::array Faces = {
    FaceRow{"Arial Narrow", "Liberation Sans Narrow"},
    FaceRow{"Abadi MT Condensed", "Liberation Sans Narrow"},
    FaceRow{"Arial", "Liberation Sans"},
    FaceRow{"MS Sans Serif", "Liberation Sans"},
    FaceRow{"MS Shell Dlg", "Liberation Sans"},
    FaceRow{"Tahoma", "Liberation Sans"},
    FaceRow{"Verdana", "Liberation Sans"},
    FaceRow{"Times New Roman", "Liberation Serif"},
    FaceRow{"MS Serif", "Liberation Serif"},
    FaceRow{"Courier New", "Liberation Mono"},
    FaceRow{"Courier", "Liberation Mono"},
};

constexpr const char* FallbackFamily = "Liberation Sans";

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           os::EqualIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace

FaceChoice MapFace(std::string_view windowsFace) {
    const auto row = std::find_if(Faces.begin(), Faces.end(), [windowsFace](const FaceRow& r) {
        return os::StartsWithIgnoringCase(windowsFace, r.windowsPrefix);
    });
    return {row == Faces.end() ? FallbackFamily : row->family,
            EndsWithIgnoringCase(windowsFace, " Bold")};
}

QFont ToQFont(const gfx::Font& font, int pixelsPerInch) {
    const FaceChoice face = MapFace(font.Name);
    QFont qfont(face.Family);
    qfont.setPixelSize(gfx::FontPixelHeight(font.Size, pixelsPerInch));
    qfont.setBold(face.Bold || (font.Style & gfx::fsBold) != 0);
    qfont.setUnderline((font.Style & gfx::fsUnderline) != 0);
    return qfont;
}

}  // namespace qtui
