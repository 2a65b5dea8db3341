// The gallery run in both languages into a fresh folder: every picture is there, at the back
// end's size, shows something (not one flat colour), and no two are the same picture, which
// a shot whose set-up showed nothing new would be.
#include <gtest/gtest.h>

#include <cairo.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Gallery.h"
#include "app/GalleryShots.h"
#include "scenes/Content.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"

namespace {

// Owns a new temporary folder for the length of a test and removes it with its contents at the
// end, also when an ASSERT returns early. The path is empty if the folder could not be made, so
// tests check it first.
struct Folder {
    Folder() {
        path = (std::filesystem::temp_directory_path() / "moodweek-gallery-XXXXXX").string();
        // mkdtemp needs the six X at the end and writes the chosen name over them, in the string's
        // own buffer.
        if (!mkdtemp(path.data())) path.clear();
    }
    ~Folder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// True when the picture has at least two different pixels.
bool HasDetail(cairo_surface_t* png) {
    // Cairo asks for a flush before the pixels are read directly.
    cairo_surface_flush(png);
    const int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    std::uint32_t first = 0;
    std::memcpy(&first, data, sizeof first);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            // Rows are stride bytes apart, which may be more than width * 4, and a pixel takes
            // four bytes. Copying avoids reading the byte buffer through a pointer of another
            // type.
            std::memcpy(&pixel, data + y * stride + x * 4, sizeof pixel);
            if (pixel != first) return true;
        }
    return false;
}

// Compares files as they were written, so binary mode matters. A file that cannot be opened gives
// an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Gallery : public ::testing::TestWithParam<bool> {};

TEST_P(Gallery, WritesEveryPictureWholeAndDistinct) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    TestGame game;
    // The pictures take the back end's size, so this has to match the width and height checked
    // below.
    game.backend().SetScreenSize({960, 540});
    ASSERT_TRUE(RegisterScenes({.english = GetParam(), .touch = false}));
    // A folder that does not exist yet, which RunGallery has to make itself.
    const std::string out = folder.path + "/shots";
    ASSERT_TRUE(RunGallery(game.engine(), out));

    std::vector<std::string> files;
    for (const GalleryShot& shot : GalleryShots()) files.push_back(shot.file);
    // At least 19 shots besides one for each tutorial entry, so an entry added to the content
    // raises the minimum with it.
    ASSERT_GE(files.size(), 19u + LoadContent().tutorial.size());
    std::map<std::string, std::string> seen;  // bytes → file
    for (const std::string& file : files) {
        const std::string path = out + "/" + file;
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        // On failure cairo returns an error surface and not null, so the status has to be checked
        // before the pixels are read.
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
        EXPECT_EQ(cairo_image_surface_get_width(png), 960) << file;
        EXPECT_EQ(cairo_image_surface_get_height(png), 540) << file;
        EXPECT_TRUE(HasDetail(png)) << file << " is one flat colour";
        cairo_surface_destroy(png);
        // When the same bytes are already there, emplace inserts nothing and returns the earlier
        // entry, so the message can name both files.
        auto [at, fresh] = seen.emplace(Bytes(path), file);
        EXPECT_TRUE(fresh) << file << " is the same picture as " << at->second;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Gallery, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

// A plain file stands where the path needs a folder, so making "shots" below it fails whatever
// rights the test runs with.
TEST(GalleryFolder, AFolderThatCannotBeMadeFails) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    // The stream is a temporary and closes at the end of the statement, so the file is in place
    // before the gallery runs.
    std::ofstream(folder.path + "/file") << "in the way";
    TestGame game;
    ASSERT_TRUE(RegisterScenes({}));
    EXPECT_FALSE(RunGallery(game.engine(), folder.path + "/file/shots"));
}

}  // namespace
