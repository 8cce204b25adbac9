// The generator's art checks: a picture whose text runs off it, over the
// border of its frame or off the plate it stands on, or whose frame runs off
// the screen, is refused when saved, with the file and the text or panel
// named; pictures that keep inside pass.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "gen/kit/gen.h"

namespace fs = std::filesystem;

void gen_close_fonts();   // gen.cpp

namespace {

const uint32_t ink = rgb(40, 30, 20), paper = rgb(236, 220, 184);

// The table is built before main, but `paint` runs inside the test body, after SetUpTestSuite has
// set the output folder.
struct art_case {
    const char* name;
    std::function<canvas()> paint;
    const char* fault;   // words the refusal must hold, or null when the picture passes
};

const art_case art_cases[] = {
    {"text_too_wide_for_its_picture",
     [] {
         canvas c(80, 40, paper);
         text(c, "far too wide", 4, 6, 24, ink);
         return c;
     },
     "the text \"far too wide\" runs out of its picture (80 x 40)"},
    {"text_that_fits",
     [] {
         canvas c(200, 40, paper);
         text(c, "fits", 100, 6, 24, ink, "sans", true);
         return c;
     },
     nullptr},
    {"frame_off_the_screen",
     [] {
         canvas c(1024, 768, paper);
         rect_outline(c, 135, 229, 900, 186, 6, ink);
         return c;
     },
     "the panel at (135, 229) 900 x 186 runs out of the screen"},
    {"declared_panel_off_the_screen",
     [] {
         canvas c(1024, 768, paper);
         fill_round_rect(c, 900, 700, 200, 100, 12, ink);
         // Both far edges are outside: 900 + 200 = 1100 against 1024, and 700 + 100 = 800 against
         // 768.
         mark_panel(c, 900, 700, 200, 100, 10);
         return c;
     },
     "the panel at (900, 700) 200 x 100 runs out of the screen"},
    {"text_on_the_border_of_its_sign",
     [] {
         canvas c(400, 140, paper);
         // The panel covers y 6..134 with a border 24 deep, so the room for text ends at y = 110.
         // Letters of size 28 from y = 90 reach into the border; the next case starts the same
         // line at y = 40 and stays clear.
         mark_panel(c, 6, 6, 388, 128, 24);   // the border and its ornaments
         text(c, "and the lid lifts", 200, 90, 28, ink, "serif-bold", true);
         return c;
     },
     "the text \"and the lid lifts\" runs over the border of the panel at (6, 6) 388 x 128"},
    {"text_inside_the_border_of_its_sign",
     [] {
         canvas c(400, 140, paper);
         mark_panel(c, 6, 6, 388, 128, 24);
         text(c, "and the lid lifts", 200, 40, 28, ink, "serif-bold", true);
         return c;
     },
     nullptr},
    {"text_off_the_foot_of_its_plate",
     [] {
         canvas c(300, 200, paper);
         fill_round_rect(c, 50, 50, 200, 60, 10, ink);
         // The plate's foot is at 50 + 60 = 110, so text of size 16 from y = 98 has 12 pixels of
         // room.
         text(c, "You", 150, 98, 16, paper, "sans-bold", true);
         return c;
     },
     "the text \"You\" runs over the edge of the panel at (50, 50) 200 x 60"},
    {"line_wider_than_its_card",
     [] {
         canvas c(500, 120, ink);
         fill_round_rect(c, 100, 20, 300, 80, 12, paper);
         text(c, "a line far wider than the card it is on", 250, 45, 20, ink, "sans", true);
         return c;
     },
     "the text \"a line far wider than the card it is on\" runs over the edge of the panel at (100, 20) 300 x 80"},
    {"number_over_a_tile_sheen",   // the sheen is smaller than the number: ornament, not its plate
     [] {
         canvas c(100, 100, paper);
         fill_round_rect(c, 20, 20, 58, 58, 7, rgb(220, 190, 140));
         fill_round_rect(c, 20, 20, 58, 10, 5, rgb(240, 220, 190));
         // The sheen ends at y = 30, above the foot of a size 13 number begun at y = 22; the tile
         // reaches down to 78 and holds it whole.
         text(c, "1", 23, 22, 13, ink, "sans-bold");
         return c;
     },
     nullptr},
    {"a_label_with_a_fault_pasted_on_the_screen",
     [] {
         canvas label(60, 30, paper);
         text(label, "Wizard of the isles", 2, 2, 20, ink);
         canvas c(1024, 768, paper);
         // The fault is the label's, so the refusal must give its size, 60 x 30, although the
         // canvas being saved is 1024 x 768.
         blit(c, label, 500, 400);
         return c;
     },
     "the text \"Wizard of the isles\" runs out of its picture (60 x 30)"},
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by name instead of
// as raw bytes.
void PrintTo(const art_case& k, std::ostream* os) { *os << k.name; }

class art_checks : public ::testing::TestWithParam<art_case> {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at once out of each other's folder.
        gen_out_dir = (fs::temp_directory_path() / ("quillora_art_checks_" + std::to_string(::getpid()))).string();
        fs::create_directories(gen_out_dir);
    }
    static void TearDownTestSuite() {
        fs::remove_all(gen_out_dir);
        // Fonts go before TTF_Quit, since a font must be closed while the library is still
        // running.
        gen_close_fonts();
        TTF_Quit();
    }
};

// Saves the picture and keeps the words save_png threw; an empty `refusal` means it was accepted.
// An accepted picture must have its file on disk, a refused one must leave none.
TEST_P(art_checks, refuse_a_picture_whose_art_runs_out_of_its_box) {
    const art_case& k = GetParam();
    canvas c = k.paint();
    std::string file = std::string("checks/") + k.name + ".png";
    std::string refusal;
    try {
        save_png(c, file);
    } catch (const std::runtime_error& e) {
        refusal = e.what();
    }
    if (!k.fault) {
        EXPECT_EQ(refusal, "");
        EXPECT_TRUE(fs::exists(out_path(file)));
        return;
    }
    EXPECT_EQ(refusal.rfind(file + ": ", 0), 0u) << refusal;   // the file comes first
    EXPECT_NE(refusal.find(k.fault), std::string::npos) << refusal;
    EXPECT_FALSE(fs::exists(out_path(file)));
}

// The case's name becomes part of its test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(cases, art_checks, ::testing::ValuesIn(art_cases),
                         [](const ::testing::TestParamInfo<art_case>& i) { return std::string(i.param.name); });

}  // namespace
