// Build-time tool: paints the game's icon into a hicolor icon theme folder, as PNGs of the
// sizes the build asks for and as one scalable SVG.
//   moodweek-icons NAME FOLDER SIZE...   writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each
//                                        SIZE and FOLDER/scalable/apps/NAME.svg
#include <cairo-svg.h>
#include <cairo.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "scenes/art/AppIcon.h"

namespace {
constexpr int svgSide = 256;  // its nominal size; it scales to any

// Paints onto `surface` and reports whether cairo met no error on the way.
bool Paint(cairo_surface_t* surface, int side) {
    cairo_t* cr = cairo_create(surface);
    PaintAppIcon(cr, side);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return ok;
}

std::string Folder(const std::filesystem::path& root, const std::string& size) {
    std::filesystem::path folder = root / size / "apps";
    std::filesystem::create_directories(folder);
    return folder.string();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: moodweek-icons NAME FOLDER SIZE...\n";
        return 2;
    }
    const std::string name = argv[1];
    const std::filesystem::path root = argv[2];
    bool ok = true;
    for (int i = 3; i < argc; ++i) {
        std::string_view text = argv[i];
        int side = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), side);
        if (ec != std::errc() || end != text.data() + text.size() || side < 1 || side > 4096) {
            std::cerr << "moodweek-icons: '" << text << "' is not a size in pixels\n";
            return 2;
        }
        std::string file = Folder(root, std::to_string(side) + "x" + std::to_string(side)) + "/" + name + ".png";
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        ok = Paint(surface, side) && cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS && ok;
        cairo_surface_destroy(surface);
    }
    std::string svg = Folder(root, "scalable") + "/" + name + ".svg";
    cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), svgSide, svgSide);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    ok = Paint(surface, svgSide) && ok;
    cairo_surface_finish(surface);  // the SVG is written out here
    ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && ok;
    cairo_surface_destroy(surface);
    if (!ok) std::cerr << "moodweek-icons: cannot write the icons into " << root.string() << "\n";
    return ok ? 0 : 1;
}
