// The scene walk: exits, arrows, right clicks, puzzles opening on arrival,
// hotspots, rocks, the box of scene 73 and the door keypad of scene 96.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "harness.h"
#include "world/anims.h"
#include "shell/display.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

puzzle_type& puzzle_row(const std::string& name) {
    for (int i = 1; i <= 16; i++)
        if (puzzles[i].name == name) return puzzles[i];
    ADD_FAILURE() << "no puzzle " << name;
    return puzzles[0];
}

class scene_walk : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        option_slide = 0;
        option_sound = 0;
        program = "scene";
        for (int i = 0; i < max_scenes; i++) start_scenes[i] = scenes[i];
        for (int i = 0; i < max_hotspots; i++) start_hotspots[i] = hotspots[i];
        for (int i = 0; i < max_overlays; i++) start_overlays[i] = overlays[i];
        for (int i = 0; i < max_puzzles; i++) start_puzzles[i] = puzzles[i];
        for (int i = 0; i < max_games; i++) start_games[i] = games[i];
    }
    scene_type start_scenes[max_scenes];
    hotspot_type start_hotspots[max_hotspots];
    overlay_type start_overlays[max_overlays];
    puzzle_type start_puzzles[max_puzzles];
    games_type start_games[max_games];
    // Puts the player in scene n without any rule of arrival.
    void place(int n) {
        scene = n;
        previous_scene = 0;
        scene_img = load_scene_image(n);
        program = "scene";
    }
    // A fresh world: tables rebuilt, box and keypad forgotten.
    void fresh_world() {
        for (int i = 0; i < max_scenes; i++) scenes[i] = start_scenes[i];
        for (int i = 0; i < max_hotspots; i++) hotspots[i] = start_hotspots[i];
        for (int i = 0; i < max_overlays; i++) overlays[i] = start_overlays[i];
        for (int i = 0; i < max_puzzles; i++) puzzles[i] = start_puzzles[i];
        for (int i = 0; i < max_games; i++) games[i] = start_games[i];
        box_progress = 0;
        door_digits = "";
    }
    // One scene frame with a left click at (x, y).
    void click(int x, int y) {
        mouse_x = x;
        mouse_y = y;
        left_click = 1;
        scene_frame();
    }
    void right() {
        right_click = 1;
        scene_frame();
    }
    // Runs the animation now playing to its end by a skipping click.
    void finish_anim() {
        ASSERT_EQ(program, "anim");
        left_click = 1;
        anim_frame();
    }
};

TEST_F(scene_walk, moves_follow_the_exits) {
    struct move_case {
        int from;
        void (*move)();
        int to;
    } cases[] = {
        {9, scene_forward, 11},  {9, scene_back, 7},       {9, scene_turn_left, 8},  {9, scene_turn_right, 10},
        {51, scene_forward, 51}, {43, scene_turn_left, 43}, {3, scene_turn_left, 25}, {25, scene_turn_right, 3},
        // one-way exits: 6 leads right to 5, but 5 has no way left; 94 leads to 62, 62 not back
        {6, scene_turn_right, 5}, {5, scene_turn_left, 5}, {94, scene_turn_left, 62}, {62, scene_turn_right, 15},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.from);
        place(c.from);
        c.move();
        EXPECT_EQ(scene, c.to);
        if (c.to != c.from) {
            EXPECT_EQ(previous_scene, c.from);
        }
    }
}

TEST_F(scene_walk, every_exit_of_the_world_is_taken_by_its_arrow) {
    // A point of each arrow's box that no other arrow's box holds.
    const int at[5][2] = {{0, 0}, {880, 550}, {903, 720}, {800, 625}, {1000, 625}};
    for (int s = 2; s <= 96; s++) {
        // Scene 83 hands over to the tunes panel before any click is looked at.
        if (s == 83) continue;
        for (int a = 1; a <= 4; a++) {
            const scene_type& row = start_scenes[s];
            int t = a == 1 ? row.f : a == 2 ? row.b : a == 3 ? row.l : row.r;
            if (t <= 0) continue;
            SCOPED_TRACE(std::to_string(s) + " arrow " + std::to_string(a));
            fresh_world();
            place(s);
            if (s == 61 && a == 1) overlay_hide(61);   // the rock blocks the way on
            click(at[a][0], at[a][1]);
            EXPECT_EQ(scene, t);
            EXPECT_EQ(previous_scene, s);
            EXPECT_EQ(left_click, 0);
        }
    }
}

TEST_F(scene_walk, arrow_keys_walk_only_in_the_scene_screen) {
    place(9);
    handle_event(event{EVENT_KEY_DOWN, KEY_UP, 0, 0});
    EXPECT_EQ(scene, 11);
    handle_event(event{EVENT_KEY_DOWN, KEY_DOWN, 0, 0});
    EXPECT_EQ(scene, 9);
    program = "menu";
    handle_event(event{EVENT_KEY_DOWN, KEY_UP, 0, 0});
    EXPECT_EQ(scene, 9);
}

TEST_F(scene_walk, one_click_makes_one_move_where_arrow_boxes_overlap) {
    struct arrow_case {
        int from, x, y, to;
    } cases[] = {
        {30, 860, 600, 55},   // inside up and left: forward only (left would then go on to 54)
        {55, 920, 655, 30},   // inside down and right: back only (right would then go on to 31)
        {9, 878, 653, 7},     // inside left and down: down is tested first
        {9, 880, 540, 11},    // up alone
        {9, 1000, 620, 10},   // right alone
    };
    for (const arrow_case& c : cases) {
        SCOPED_TRACE(c.from);
        place(c.from);
        click(c.x, c.y);
        EXPECT_EQ(scene, c.to);
        EXPECT_EQ(left_click, 0);
    }
}

TEST_F(scene_walk, arrow_without_exit_leaves_the_click) {
    place(51);   // only a way back
    click(880, 560);   // the up arrow's box
    EXPECT_EQ(scene, 51);
    EXPECT_EQ(left_click, 1);
}

TEST_F(scene_walk, right_clicks) {
    struct rc_case {
        int from, to;
    } cases[] = {{59, 54}, {14, 12}, {50, 15}, {94, 15}, {93, 6},  {76, 81}, {81, 88},
                 {92, 90}, {90, 77}, {89, 51}, {91, 63}, {9, 9},   {33, 33}};
    for (const rc_case& c : cases) {
        SCOPED_TRACE(c.from);
        fresh_world();
        place(c.from);
        right();
        EXPECT_EQ(scene, c.to);
        EXPECT_EQ(right_click, 0);
    }
}

TEST_F(scene_walk, arriving_opens_the_scene_puzzle) {
    struct arrive_case {
        int n;
        const char* solved;   // puzzle marked solved first, "" for none
        const char* opens;    // puzzle that opens, "" for none
    } cases[] = {
        {32, "", "lights"},      {32, "lights", ""},  {26, "coins", "coins"}, {28, "seq", "seq"},
        {38, "", "pairs"},       {38, "pairs", ""},   {83, "", ""},           {9, "", "cubes"},
        {18, "", "oct"},         {33, "", ""},
    };
    for (const arrive_case& c : cases) {
        SCOPED_TRACE(c.n);
        fresh_world();
        if (c.solved[0]) puzzle_row(c.solved).solved = 1;
        place(5);
        puzzle_name = "";
        return_program = "menu";
        go_to_scene(c.n);
        EXPECT_EQ(scene, c.n);
        EXPECT_EQ(previous_scene, 5);
        if (c.opens[0]) {
            EXPECT_EQ(program, "puzzle");
            EXPECT_EQ(puzzle_name, c.opens);
            EXPECT_EQ(return_program, "scene");
        } else {
            EXPECT_EQ(program, "scene");
            EXPECT_EQ(puzzle_name, "");
        }
    }
}

TEST_F(scene_walk, hotspots_open_games_puzzles_and_places) {
    struct hs_case {
        int s, x, y;
        const char* program;
        const char* name;   // puzzle_name for "puzzle", game_name otherwise ("" = not checked)
        int scene_after;
    } cases[] = {
        {59, 800, 550, "puzzle", "soma", 59},
        {8, 400, 300, "puzzle", "code", 8},
        {42, 400, 340, "puzzle", "colours", 42},
        {92, 500, 500, "puzzle", "words", 92},
        {89, 500, 500, "puzzle", "sums", 89},
        {50, 500, 500, "chess_movie", "chess", 50},
        {38, 100, 500, "game", "cans", 38},
        {76, 500, 500, "game", "senet", 76},
        {62, 500, 400, "game", "xox", 62},
        {2, 750, 200, "game", "nim3d", 2},
        {54, 470, 570, "scene", "", 59},   // straight moves
        {90, 500, 500, "scene", "", 92},
        {62, 30, 400, "scene", "", 91},
        {77, 850, 400, "scene", "", 90},
        {94, 500, 440, "scene", "", 50},
        {81, 500, 500, "scene", "", 76},
        {63, 590, 530, "scene", "", 91},
        {6, 270, 640, "scene", "", 93},
    };
    for (const hs_case& c : cases) {
        SCOPED_TRACE(c.s);
        fresh_world();
        place(c.s);
        previous_scene = 7;
        game_name = puzzle_name = "";
        return_program = "menu";
        click(c.x, c.y);
        EXPECT_EQ(left_click, 0);
        EXPECT_EQ(return_program, "scene");
        EXPECT_EQ(program, c.program);
        if (std::string(c.program) == "puzzle") {
            EXPECT_EQ(puzzle_name, c.name);
        }
        if (std::string(c.program) == "game" || std::string(c.program) == "chess_movie") {
            EXPECT_EQ(game_name, c.name);
        }
        EXPECT_EQ(scene, c.scene_after);
        EXPECT_EQ(previous_scene, 7);   // a straight move keeps the scene before
    }
}

TEST_F(scene_walk, click_on_the_corner_icon_is_left_for_the_menu) {
    // The cans game's click area in scene 38 reaches under the corner icon.
    player_icon.img = load_picture("images/icons/small/Zelby.png", PIC_MASKED | PIC_FILTERED);
    player_icon.x1 = 10;
    player_icon.y1 = 768 - picture_height(player_icon.img) - 10;
    place(38);
    move_pointer(60, 700);
    mouse_x = 60;
    mouse_y = 700;
    scene_frame();
    EXPECT_EQ(pointer_cur_img, pointer_img);
    click(60, 700);
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(left_click, 1);
    player_icon_update();
    EXPECT_EQ(program, "menu");
    EXPECT_EQ(return_program, "scene");

    // Beside the icon the same area opens the game.
    program = "scene";
    move_pointer(150, 500);
    click(150, 500);
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "cans");
}

TEST_F(scene_walk, straight_move_opens_no_puzzle) {
    // Hotspot 2 of scene 51 leads straight to 89, the sums puzzle's own scene.
    place(51);
    hotspot_hide(51, 1);
    hotspot_show(51, 2);
    click(800, 750);
    EXPECT_EQ(scene, 89);
    EXPECT_EQ(program, "scene");
}

TEST_F(scene_walk, hidden_hotspots_are_not_drawn_cues_and_take_no_click) {
    place(88);   // its glow and way on appear only later
    ASSERT_FALSE(hotspot_is_visible(88, 1));
    mouse_x = 760;
    mouse_y = 650;
    scene_frame();
    EXPECT_EQ(pointer_cur_img, pointer_img);
    click(760, 650);
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(left_click, 1);
    left_click = 0;

    hotspot_show(88, 1);
    mouse_x = 760;
    mouse_y = 650;
    scene_frame();
    EXPECT_EQ(pointer_cur_img, pointer_rose_img);
    click(760, 650);
    EXPECT_EQ(program, "anim");
    EXPECT_EQ(anim.name, "88_rock");
}

TEST_F(scene_walk, rocks_roll_away_and_back) {
    struct rock_case {
        int s, x, y;         // the rock's hotspot
        const char* name;
        int back_to;         // the move that rolls it back
        int h2;              // the rock uncovers hotspot 2
    } cases[] = {
        {51, 790, 680, "51_rock", 52, 1},
        {61, 700, 440, "61_rock", 57, 0},
        {88, 760, 650, "88_rock", 74, 1},
    };
    for (const rock_case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_world();
        place(c.s);
        hotspot_show(c.s, 1);
        click(c.x, c.y);
        EXPECT_EQ(anim.name, c.name);
        EXPECT_EQ(anim.reversing, 0);
        finish_anim();
        EXPECT_EQ(program, "scene");
        EXPECT_FALSE(overlay_is_visible(c.s));
        EXPECT_FALSE(hotspot_is_visible(c.s, 1));
        if (c.h2) {
            EXPECT_TRUE(hotspot_is_visible(c.s, 2));
        }
        if (c.s == 61) {
            scene_frame();
            EXPECT_EQ(scenes[61].f, 67);
        }

        // Walking away rolls the rock back and the player stays.
        go_to_scene(c.back_to);
        EXPECT_EQ(scene, c.s);
        EXPECT_EQ(anim.name, c.name);
        EXPECT_EQ(anim.reversing, 1);
        finish_anim();
        EXPECT_TRUE(overlay_is_visible(c.s));
        EXPECT_TRUE(hotspot_is_visible(c.s, 1));
        if (c.h2) {
            EXPECT_FALSE(hotspot_is_visible(c.s, 2));
        }
        if (c.s == 61) {
            scene_frame();
            EXPECT_EQ(scenes[61].f, 0);
        }
        // ... and the same move now leaves.
        go_to_scene(c.back_to);
        EXPECT_EQ(scene, c.back_to);
    }
}

TEST_F(scene_walk, rock_of_scene_10) {
    place(10);
    hotspot_show(10, 1);
    click(560, 600);
    EXPECT_EQ(anim.name, "10_rock");
    EXPECT_EQ(scenes[10].l, 0);
    finish_anim();
    EXPECT_FALSE(overlay_is_visible(10));
    EXPECT_TRUE(hotspot_is_visible(10, 2));

    // The pawns game behind it.
    click(560, 740);
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "pawns");

    // Leaving the game back to scene 10 rolls the rock back.
    go_to_scene(10);
    EXPECT_EQ(program, "anim");
    EXPECT_EQ(anim.reversing, 1);
    finish_anim();
    EXPECT_TRUE(overlay_is_visible(10));
    EXPECT_FALSE(hotspot_is_visible(10, 2));
    EXPECT_EQ(scenes[10].l, 9);

    // A right click puts a rolled-away rock back at once; with the rock in
    // place it does nothing.
    click(560, 600);
    finish_anim();
    right();
    EXPECT_EQ(program, "scene");
    EXPECT_TRUE(overlay_is_visible(10));
    EXPECT_TRUE(hotspot_is_visible(10, 1));
    EXPECT_FALSE(hotspot_is_visible(10, 2));
    EXPECT_EQ(scenes[10].l, 9);
    right();
    EXPECT_EQ(program, "scene");
}

TEST_F(scene_walk, box_of_scene_73) {
    const int t[4][2] = {{0, 0}, {666, 195}, {687, 217}, {705, 250}};
    place(73);
    // Before the code puzzle is (nearly) solved the targets do nothing.
    for (int a = 1; a <= 3; a++) click(t[a][0], t[a][1]);
    EXPECT_FALSE(overlay_is_visible(73));

    puzzle_row("code").solved = 1;
    // 1, 1, 2, 3: the repeated first target starts the count again.
    for (int a : {1, 1, 2, 3}) click(t[a][0], t[a][1]);
    EXPECT_FALSE(overlay_is_visible(73));
    EXPECT_EQ(box_progress, 0);
    // A click beside the targets also resets.
    click(t[1][0], t[1][1]);
    click(t[2][0], t[2][1]);
    click(600, 400);
    click(t[3][0], t[3][1]);
    EXPECT_FALSE(overlay_is_visible(73));

    for (int a : {1, 2, 3}) click(t[a][0], t[a][1]);
    EXPECT_TRUE(overlay_is_visible(73));
    EXPECT_TRUE(hotspot_is_visible(73, 1));
    EXPECT_EQ(box_progress, 0);

    // The cards game inside.
    click(670, 235);
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "cards");

    // A right click shuts it; so does walking back to 72.
    program = "scene";
    right();
    EXPECT_FALSE(overlay_is_visible(73));
    EXPECT_FALSE(hotspot_is_visible(73, 1));
    for (int a : {1, 2, 3}) click(t[a][0], t[a][1]);
    ASSERT_TRUE(overlay_is_visible(73));
    scene_back();
    EXPECT_EQ(scene, 72);
    EXPECT_FALSE(overlay_is_visible(73));
    EXPECT_FALSE(hotspot_is_visible(73, 1));
}

TEST_F(scene_walk, keypad_of_scene_96) {
    // Key (r, c) centre for digit d.
    auto key = [&](int d) {
        if (d == 0) return click(500, 430);
        int r = (d - 1) / 3, c = (d - 1) % 3;
        click(415 + 59 * c + 30, 237 + 55 * r + 27);
    };
    place(96);
    for (int d : {6, 0, 9}) key(d);
    EXPECT_EQ(door_digits, "609");
    EXPECT_FALSE(overlay_is_visible(96));
    click(100, 100);   // not a key
    EXPECT_EQ(door_digits, "609");

    // Only the last four digits count.
    for (int d : {1, 6, 0, 9, 3}) key(d);
    EXPECT_EQ(door_digits, "6093");
    EXPECT_TRUE(overlay_is_visible(96));
    EXPECT_TRUE(hotspot_is_visible(96, 1));
    click(500, 400);   // the links game behind the door
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "links");

    // Leaving to 95 shuts the door and forgets the digits.
    program = "scene";
    scene_back();
    EXPECT_EQ(scene, 95);
    EXPECT_FALSE(overlay_is_visible(96));
    EXPECT_FALSE(hotspot_is_visible(96, 1));
    EXPECT_EQ(door_digits, "");

    // Shared key edges belong to the earlier key.
    place(96);
    click(474, 237);   // the edge between keys 1 and 2
    EXPECT_EQ(door_digits, "1");
}

TEST_F(scene_walk, scene_27_opens_with_fifteen_mastered_games) {
    for (int mastered : {14, 15}) {
        SCOPED_TRACE(mastered);
        fresh_world();
        for (int i = 1; i <= 16; i++) games[i].state = i <= mastered ? 3 : 1;
        place(20);
        go_to_scene(27);
        EXPECT_EQ(scenes[27].l, mastered == 15 ? 26 : 0);
    }
}

TEST_F(scene_walk, slides_unless_off_or_the_pictures_do_not_join) {
    struct slide_case {
        int slide, from;
        void (*turn)();
        int to;
        long presents;
    } cases[] = {
        {1, 9, scene_turn_right, 10, 129}, {1, 9, scene_turn_left, 8, 129}, {0, 9, scene_turn_right, 10, 1},
        {1, 75, scene_turn_left, 74, 1},   {1, 15, scene_turn_left, 62, 1}, {1, 94, scene_turn_left, 62, 1},
        {1, 74, scene_turn_right, 75, 1},  {1, 62, scene_turn_right, 15, 1},
    };
    for (const slide_case& c : cases) {
        SCOPED_TRACE(c.from);
        option_slide = c.slide;
        place(c.from);
        long before = flip_count();
        c.turn();
        EXPECT_EQ(scene, c.to);
        EXPECT_EQ(flip_count() - before, c.presents);
    }
}

TEST_F(scene_walk, scene_83_starts_the_tunes_panel_every_time) {
    place(82);
    scene_turn_right();
    ASSERT_EQ(scene, 83);
    EXPECT_EQ(program, "scene");
    scene_frame();
    EXPECT_EQ(program, "anim");
    EXPECT_EQ(anim.name, "tunes");
    finish_anim();
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, "tunes");
}

TEST_F(scene_walk, pictures_of_scenes_left_stay_usable) {
    // A crossfade or a puzzle may still draw the picture of the scene left.
    place(9);
    picture* kept = scene_img;
    scene_forward();
    scene_turn_left();
    EXPECT_NE(scene_img, kept);
    draw_picture(kept, 0, 0);
    EXPECT_EQ(picture_width(kept), 1024);
    EXPECT_EQ(load_scene_image(9), kept);
}

TEST_F(scene_walk, missing_scene_picture_is_fatal) {
    place(9);
    ::testing::internal::CaptureStderr();
    try {
        go_to_scene(1);
        ::testing::internal::GetCapturedStderr();
        FAIL() << "no fatal error";
    } catch (const program_ended& e) {
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(e.code, fatal_exit_code);
        EXPECT_NE(said.find("can't find scene/1.jpg"), std::string::npos) << said;
    }
}

// The sounds of passages, doors, rocks, the box and the keypad, heard
// through a sound backend that notes the file of every sound played.
std::map<sound*, std::string> sound_files;
std::vector<std::string> heard;
sound_backend_type real_sounds;

sound* noting_load(const std::string& path, int loop) {
    sound* s = real_sounds.load(path, loop);
    sound_files[s] = path.substr(path.rfind('/') + 1);
    return s;
}
int noting_play(sound* s) {
    heard.push_back(sound_files[s]);
    return real_sounds.play(s);
}

TEST_F(scene_walk, passages_doors_and_places_sound_their_way) {
    real_sounds = sound_backend;
    sound_reset();
    sound_backend.load = noting_load;
    sound_backend.play = noting_play;
    option_sound = 1;
    using list = std::vector<std::string>;
    const int box[4][2] = {{0, 0}, {666, 195}, {687, 217}, {705, 250}};
    auto key = [this](int d) {
        if (d == 0) return click(500, 430);
        click(415 + 59 * ((d - 1) % 3) + 30, 237 + 55 * ((d - 1) / 3) + 27);
    };
    const struct {
        const char* what;
        int from;
        std::function<void()> act;
        list sounds;
    } cases[] = {
        {"hotspot 90 to 92", 90, [this] { click(500, 500); }, {"number_box.wav"}},
        {"hotspot 81 to 76", 81, [this] { click(500, 500); }, {"number_box.wav"}},
        {"hotspot 6 to 93", 6, [this] { click(270, 640); }, {"number_box.wav"}},
        {"hotspot 63 to 91", 63, [this] { click(590, 530); }, {"dooropen.ogg"}},
        {"hotspot 62 to 91", 62, [this] { click(30, 400); }, {"dooropen.ogg"}},
        {"hotspot 77 to 90", 77, [this] { click(850, 400); }, {}},
        {"the sums puzzle", 89, [this] { click(500, 500); }, {"number_box.wav"}},
        {"right click 76 to 81", 76, [this] { right(); }, {"number_box.wav"}},
        {"right click 93 to 6", 93, [this] { right(); }, {"number_box.wav"}},
        {"right click 92 to 90", 92, [this] { right(); }, {"number_box.wav"}},
        {"right click 91 to 63", 91, [this] { right(); }, {"dooropen.ogg"}},
        {"right click 90 to 77", 90, [this] { right(); }, {}},
        {"right click in 73, box shut", 73, [this] { right(); }, {"pop.wav"}},
        {"73 to 72, box shut", 73, [] { scene_back(); }, {}},
        {"73 to 72, box open", 73, [] { overlay_show(73); hotspot_show(73, 1); scene_back(); }, {"pop.wav"}},
        {"96 to 95, door shut", 96, [] { scene_back(); }, {}},
        {"96 to 95, door open", 96, [] { overlay_show(96); hotspot_show(96, 1); scene_back(); }, {"dooropen.wav"}},
        {"a rock rolls away", 51, [this] { click(790, 680); }, {"rock1.wav"}},
        {"the box opens", 73,
         [&] {
             puzzle_row("code").solved = 1;
             for (int a = 1; a <= 3; a++) click(box[a][0], box[a][1]);
         },
         {"ping.ogg", "ping.ogg", "pop.wav"}},
        {"the door opens", 96, [&] { for (int d : {6, 0, 9, 3}) key(d); },
         {"ping.ogg", "ping.ogg", "ping.ogg", "ping.ogg", "dooropen.wav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_world();
        place(c.from);
        heard.clear();
        c.act();
        EXPECT_EQ(heard, c.sounds);
    }
    sound_reset();
    sound_backend = real_sounds;
}

TEST_F(scene_walk, frame_draws_the_arrows_of_the_exits) {
    place(51);   // a way back only
    mouse_x = mouse_y = 0;
    draw_picture(scene_img, 0, 0);
    flip();
    uint32_t bare_down = harness_pixel(903, 700), bare_up = harness_pixel(880, 560);
    scene_frame();
    flip();
    EXPECT_NE(harness_pixel(903, 700), bare_down);
    EXPECT_EQ(harness_pixel(880, 560), bare_up);
}

}  // namespace
