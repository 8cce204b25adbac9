/*
 * Runs the walk through the world: it draws the current scene, turns clicks into moves and keeps
 * the rules tied to places. scene_frame draws the picture, overlay, hotspots and arrows, then
 * offers a click to the arrows, the box or keypad, and the hotspots. Arrow moves end in
 * go_to_scene, which swaps the picture and scene number, may open a puzzle and runs the passage
 * rules; some hotspots move straight to a scene without it. What is open or shut lives in the
 * tables: the exits of scenes and the visible flags of hotspots and overlays.
 */
#include "world/scene_walk.h"

#include "world/anims.h"
#include "world/title.h"
#include "world/walk_extern.h"

picture* scene_img = nullptr;
int slide_step = 8;
int box_progress = 0;
std::string door_digits;

// ---------------------------------------------------------------- world state helpers

int scene_exists(int n) { return n >= 2 && n <= 96; }

// Gives the row in the hotspots table. 0 stands for no hotspot and for numbers out of range alike,
// so callers test for 0 and then index without a range check of their own.
static int scene_hotspot(int n, int k) {
    if (n < 0 || n >= 100) return 0;
    int h = (k == 2) ? scenes[n].hotspot2 : scenes[n].hotspot1;
    return (h > 0 && h < 40) ? h : 0;
}

static int scene_overlay(int n) {
    if (n == 0) n = scene;
    if (n < 0 || n >= 100) return 0;
    int o = scenes[n].overlay;
    return (o > 0 && o < 21) ? o : 0;
}

void hotspot_show(int n, int k) {
    if (int h = scene_hotspot(n, k)) hotspots[h].visible = 1;
}

void hotspot_hide(int n, int k) {
    if (int h = scene_hotspot(n, k)) hotspots[h].visible = 0;
}

int hotspot_is_visible(int n, int k) {
    int h = scene_hotspot(n, k);
    return h ? hotspots[h].visible : 0;
}

void overlay_show(int n) {
    if (int o = scene_overlay(n)) overlays[o].visible = 1;
}

void overlay_hide(int n) {
    if (int o = scene_overlay(n)) overlays[o].visible = 0;
}

int overlay_is_visible(int n) {
    int o = scene_overlay(n);
    return o ? overlays[o].visible : 0;
}

// ---------------------------------------------------------------- pictures

// Scene pictures are kept once loaded: other screens hold on to the current
// one (crossfades, puzzles drawing the scene behind them), so a picture that
// was shown is never freed, and a scene visited again reuses its picture.
// Only the scenes used last keep their pixels; the others rest and come back
// from their files when something draws them again.
static picture* scene_pictures[max_scenes];
constexpr int scene_pictures_awake = 12;
static int scene_recent[scene_pictures_awake];   // scene numbers, most recent first

// Moves n to the front of the recent list. With 7, 3, 5 in front, using 5 gives 5, 7, 3 and drops
// nothing. A number not in the list pushes out the last entry, whose picture then rests; an entry
// of 0 is a free slot.
static void scene_picture_used(int n) {
    int i = 0;
    while (i < scene_pictures_awake - 1 && scene_recent[i] != n) i++;
    int dropped = scene_recent[i] != n ? scene_recent[i] : 0;
    for (; i > 0; i--) scene_recent[i] = scene_recent[i - 1];
    scene_recent[0] = n;
    // The current picture stays awake even when its number drops off the list: scene_img still
    // points to it while the next scene is being loaded.
    if (dropped && scene_pictures[dropped] && scene_pictures[dropped] != scene_img)
        rest_picture(scene_pictures[dropped]);
}

int scene_pictures_in_memory() {
    int k = 0;
    for (picture* p : scene_pictures)
        if (p && !picture_resting(p)) k++;
    return k;
}

picture* load_scene_image(int n) {
    if (scene_index_ok(n) && scene_pictures[n]) {
        scene_picture_used(n);
        return scene_pictures[n];
    }
    std::string path = "scene/" + str(n) + ".jpg";
    picture* p = load_picture(data_dir + path, 0);
    if (!p) fatal_error("can't find " + path);
    // A number outside the table is loaded but not kept, so a later call reads its file again.
    if (scene_index_ok(n)) {
        scene_pictures[n] = p;
        scene_picture_used(n);
    }
    return p;
}

static void scene_set_image(picture* p) { scene_img = p; }

void scene_draw_image() { draw_picture(scene_img, 0, 0); }

static void scene_draw_overlay_of(int n, float dx) {
    int o = scene_overlay(n);
    if (o && overlays[o].visible) draw_picture(overlays[o].img, overlays[o].x + dx, overlays[o].y);
}

// Besides drawing, this sets the forward exit of scene 61. It must therefore run before the arrows
// are drawn and clicked, as it does in scene_frame.
void scene_draw_overlay() {
    scene_draw_overlay_of(scene, 0);
    // The rock of scene 61 blocks the way forward while it is in its place.
    if (scene == 61) scenes[61].f = overlay_is_visible(61) ? 0 : 67;
}

void scene_draw_hotspot_images() {
    for (int k = 1; k <= 2; k++) {
        int h = scene_hotspot(scene, k);
        if (!h || !hotspots[h].visible || !hotspots[h].img) continue;
        // Pictures with this file name prefix are drawn at 0.4 opacity. Blend mode and opacity are
        // put back afterwards, or what is drawn next would be faded too.
        if (left(hotspots[h].img_file, 6) == "mandel") {
            int mode = get_blend();
            set_blend(BLEND_ALPHA);
            set_alpha(0.4f);
            draw_picture(hotspots[h].img, hotspots[h].x1, hotspots[h].y1);
            set_blend(mode);
            set_alpha(1);
        } else {
            draw_picture(hotspots[h].img, hotspots[h].x1, hotspots[h].y1);
        }
    }
}

// Exits in arrow order: up (forward), down (back), left, right.
static int scene_exit(int n, int arrow) {
    if (n < 0 || n >= 100) return 0;
    const scene_type& s = scenes[n];
    switch (arrow) {
    case 1: return s.f;
    case 2: return s.b;
    case 3: return s.l;
    default: return s.r;
    }
}

void scene_draw_arrows() {
    for (int a = 1; a <= 4; a++)
        if (scene_exit(scene, a) > 0) draw_picture(arrows[a].img, arrows[a].x1, arrows[a].y1);
}

// ---------------------------------------------------------------- the frame

void scene_update_pointer() {
    // Over the corner icon the plain pointer stays, even with a hotspot beneath it. This matches
    // scene_click_hotspot, which takes no click there.
    if (mouse_over_player_icon()) {
        pointer_cur_img = pointer_img;
        return;
    }
    for (int k = 1; k <= 2; k++) {
        int h = scene_hotspot(scene, k);
        if (h && hotspots[h].visible && mouse_in_rect(hotspots[h].x1, hotspots[h].y1, hotspots[h].x2, hotspots[h].y2))
            pointer_cur_img = pointer_rose_img;
    }
}

static void scene_right_click() {
    // The listed scenes have a way back on the right button, and the others ignore it. The moves
    // use go_to_scene so that the passage rules still run: 76 to 81 plays its sound.
    switch (scene) {
    case 59: go_to_scene(54); break;
    case 14: go_to_scene(12); break;
    case 50:
    case 94: go_to_scene(15); break;
    case 93: go_to_scene(6); break;
    case 76: go_to_scene(81); break;
    case 81: go_to_scene(88); break;
    case 92: go_to_scene(90); break;
    case 90: go_to_scene(77); break;
    case 89: go_to_scene(51); break;
    case 91: go_to_scene(63); break;
    case 73:
        // The box shuts, with its sound even when it is already shut.
        play_effect("pop", "wav");
        overlay_hide(73);
        hotspot_hide(73, 1);
        box_progress = 0;
        break;
    case 10:
        // The rock comes back at once.
        if (!overlay_is_visible(10)) {
            overlay_show(10);
            hotspot_show(10, 1);
            hotspot_hide(10, 2);
            scenes[10].l = 9;
        }
        break;
    default: break;
    }
}

void scene_frame() {
    scene_draw_image();
    // Scene 83 hands over to its animation at once: no arrows are drawn and no click is read in
    // this pass.
    if (scene == 83) {
        start_overlay_anim("tunes", 0);
        return;
    }
    scene_draw_overlay();
    scene_draw_hotspot_images();
    scene_draw_arrows();
    pointer_cur_img = pointer_img;
    scene_update_pointer();

    // An open arrow comes before anything else under the mouse. The box and the keypad take clicks
    // while their hotspot is hidden; once they have opened, the click goes to the hotspot instead.
    if (left_click) {
        if (scene_click_arrows()) {
            left_click = 0;
        } else if (scene == 73 && !hotspot_is_visible(73, 1)) {
            scene73_box_click();
        } else if (scene == 96 && !hotspot_is_visible(96, 1)) {
            scene96_keypad_click();
        } else if (scene_click_hotspot()) {
            left_click = 0;
        }
    }
    if (right_click) {
        right_click = 0;
        scene_right_click();
    }
}

// ---------------------------------------------------------------- moving

int scene_click_arrows() {
    // The boxes of some arrows overlap; the first arrow that takes the click
    // ends the test, so one click makes one move.
    for (int a = 1; a <= 4; a++) {
        if (!mouse_in_rect(arrows[a].x1, arrows[a].y1, arrows[a].x2, arrows[a].y2)) continue;
        // A closed arrow does not use up the click, so an open one whose box overlaps it can still
        // take it.
        if (scene_exit(scene, a) <= 0) continue;
        switch (a) {
        case 1: scene_forward(); break;
        case 2: scene_back(); break;
        case 3: scene_turn_left(); break;
        default: scene_turn_right(); break;
        }
        return 1;
    }
    return 0;
}

void scene_forward() {
    int t = scene_exit(scene, 1);
    if (t > 0) go_to_scene(t);
}

void scene_back() {
    int t = scene_exit(scene, 2);
    if (t > 0) go_to_scene(t);
}

// A turn slides the new picture in beside the current one, unless sliding
// is off or the two pictures do not join (turns into 74 or 62 to the left,
// into 75 or 15 to the right).
static void scene_turn(int right) {
    int t = scene_exit(scene, right ? 4 : 3);
    if (t <= 0) return;
    picture* next = load_scene_image(t);
    int joins = right ? (t != 75 && t != 15) : (t != 74 && t != 62);
    if (option_slide && joins) {
        int w = display_width();
        // With a width of 1024 and a step of 8 there are 128 passes. On a right turn the old
        // picture goes from -8 to -1024 and the new one from 1016 to 0, always one width apart.
        // With a step of 16 the new picture ends at 8, and the drawing after the loop puts it at
        // 0. slide_step is a divisor and must not be 0.
        int k = w / slide_step;
        float cur_x = right ? -8.0f : 8.0f;
        float new_x = right ? float(w - 8) : float(8 - w);
        float step = right ? -float(slide_step) : float(slide_step);
        for (int i = 1; i <= k; i++) {
            draw_picture(scene_img, cur_x, 0);
            draw_picture(next, new_x, 0);
            scene_draw_overlay_of(t, new_x);
            scene_draw_overlay_of(scene, cur_x);
            flip(1);
            cur_x += step;
            new_x += step;
        }
    }
    // The move comes after the slide, because the loop still needs the old scene and scene_img. A
    // rock that rolls back can keep the player in place, so the lines below draw scene_img and not
    // next.
    go_to_scene(t);
    // Both buffers get the new scene.
    scene_draw_image();
    scene_draw_overlay();
    flip(1);
    scene_draw_image();
    scene_draw_overlay();
}

void scene_turn_left() { scene_turn(0); }
void scene_turn_right() { scene_turn(1); }

void go_to_scene(int n) {
    // Walking away from a rolled-away rock rolls it back instead.
    const char* roll_back = nullptr;
    if (scene == 88 && n == 74) roll_back = "88_rock";
    if (scene == 51 && n == 52) roll_back = "51_rock";
    if (scene == 61 && n == 57) roll_back = "61_rock";
    // A hidden overlay means that the rock is rolled away. The move is then given up, and scene,
    // scene_img and previous_scene stay as they are.
    if (roll_back && !overlay_is_visible(scene)) {
        start_overlay_anim(roll_back, 1);
    } else {
        scene_set_image(load_scene_image(n));
        previous_scene = scene;
        scene = n;
        // The question takes no scene number, so scene must be set before it is asked. An unsolved
        // puzzle opens on arrival; coins and seq open even when solved, and tunes does not open
        // from here.
        std::string p = puzzle_at_current_scene();
        if (p != "" && p != "tunes" && (!puzzle_is_solved(p) || p == "coins" || p == "seq")) {
            program = "puzzle";
            puzzle_name = p;
            return_program = "scene";
        }
        // Leaving the pawns game: the rock rolls back over its place.
        if (n == 10 && program == "game") start_overlay_anim("10_rock", 1);
    }

    // These rules go by the pair of scenes and not by the arrival alone: 81 entered from 76 plays
    // number_box, while from another scene it is silent.
    int from = previous_scene, to = scene;
    if ((from == 76 && to == 81) || (from == 93 && to == 6) || (from == 92 && to == 90))
        play_effect("number_box", "wav");
    if (from == 91 && to == 63) play_effect("dooropen", "ogg");
    // Leaving the box this way shuts it and forgets the targets clicked so far. The overlay is
    // tested before it is hidden, so that an open box is heard shutting.
    if (from == 73 && to == 72) {
        if (overlay_is_visible(73)) play_effect("pop", "wav");
        overlay_hide(73);
        hotspot_hide(73, 1);
        box_progress = 0;
    }
    if (from == 96 && to == 95) {
        if (overlay_is_visible(96)) play_effect("dooropen", "wav");
        overlay_hide(96);
        hotspot_hide(96, 1);
        door_digits = "";
    }
    // With 15 or more games mastered, arriving at 27 opens the way left to 26. As this is tested
    // on arrival, world_reapply_solved has no line for it.
    if (n == 27 && games_count_mastered() > 14) scenes[27].l = 26;
}

// ---------------------------------------------------------------- hotspots

int scene_click_hotspot() {
    if (mouse_over_player_icon()) return 0;
    int h = 0, k = 0;
    // The first hotspot wins when both are visible under the mouse. A hidden one takes no click,
    // which is how a place stays shut until something shows its hotspot.
    for (int i = 1; i <= 2 && !h; i++) {
        int c = scene_hotspot(scene, i);
        if (c && hotspots[c].visible && mouse_in_rect(hotspots[c].x1, hotspots[c].y1, hotspots[c].x2, hotspots[c].y2)) {
            h = c;
            k = i;
        }
    }
    if (!h) return 0;

    return_program = "scene";
    const hotspot_type& hs = hotspots[h];
    int s = scene;
    int straight = 0;
    // Scenes with a behaviour of their own are tested before the general cases, which go by
    // new_scene: 0 starts the hotspot's game, another number is a move.
    if (s == 51 && k == 1) {
        start_overlay_anim("51_rock", 0);
    } else if (s == 15) {
        program = "green_door_crossfade";
        play_music("furelise");
        green_door_fading = 0;
    } else if (s == 50) {
        program = "chess_movie";
        game_name = hs.game;
        movie_state = 0;
    } else if (s == 89) {
        program = "puzzle";
        puzzle_name = hs.game;
        play_effect("number_box", "wav");
    } else if (s == 59 || s == 8 || s == 42 || s == 92) {
        program = "puzzle";
        puzzle_name = hs.game;
    } else if (s == 61) {
        start_overlay_anim("61_rock", 0);
    } else if (s == 10 && k == 1) {
        start_overlay_anim("10_rock", 0);
        scenes[10].l = 0;
    } else if (s == 88 && k == 1) {
        start_overlay_anim("88_rock", 0);
    } else if (hs.new_scene == 0) {
        program = "game";
        game_name = hs.game;
    } else {
        // A straight move: no puzzle opens and no passage rule runs.
        straight = 1;
        int t = hs.new_scene;
        scene_set_image(load_scene_image(t));
        scene = t;
        if (t == 76 || t == 92 || s == 6) play_effect("number_box", "wav");
        if (t == 91) play_effect("dooropen", "ogg");
    }
    // After a move the next scene_frame sets the pointer. A new screen or an animation would
    // otherwise begin with the rose pointer of the hotspot.
    if (!straight) pointer_cur_img = pointer_img;
    return 1;
}

// ---------------------------------------------------------------- scene 73 box and scene 96 keypad

void scene73_box_click() {
    // A null function counts as not nearly solved. Until the code puzzle is solved or nearly so, a
    // click here does nothing.
    const auto nearly = walk_questions.code_is_nearly_solved;
    if (!puzzle_is_solved("code") && !(nearly && nearly())) return;
    int a = 0;
    if (mouse_in_rect(659, 188, 674, 203))
        a = 1;
    else if (mouse_in_rect(680, 210, 695, 225))
        a = 2;
    else if (mouse_in_rect(699, 240, 713, 265))
        a = 3;
    // The targets count in the order 1, 2, 3. A click elsewhere or out of turn goes back to 0:
    // after 1 and 2, a click on 1 is not taken as a new start, and 1 must be clicked once more.
    if (a != 0 && a == box_progress + 1) {
        box_progress = a;
        if (a < 3) play_ping();
    } else {
        box_progress = 0;
    }
    if (box_progress == 3) {
        play_effect("pop", "wav");
        overlay_show(0);
        hotspot_show(73, 1);
        box_progress = 0;
    }
}

void scene96_keypad_click() {
    // -1 means that no key was hit, because 0 is itself a key.
    int digit = -1;
    for (int r = 1; r <= 3 && digit < 0; r++)
        for (int c = 1; c <= 3 && digit < 0; c++) {
            // Keys are 59 by 55 pixels. A click at (500, 300) lies in column 2 (from x 474) and
            // row 2 (from y 292), which gives 3 * 1 + 2 = 5.
            int x = 415 + 59 * (c - 1), y = 237 + 55 * (r - 1);
            if (mouse_in_rect(x, y, x + 59, y + 55)) digit = 3 * (r - 1) + c;
        }
    if (digit < 0 && mouse_in_rect(474, 402, 533, 457)) digit = 0;
    if (digit >= 0) {
        play_ping();
        // Typing 1, 2, 3, 4, 5 leaves 2345, so a wrong start needs no clearing: the right four
        // digits in a row are enough.
        door_digits = right(door_digits + str(digit), 4);
    }
    if (door_digits == "6093") {
        play_effect("dooropen", "wav");
        overlay_show(0);
        hotspot_show(96, 1);
    }
}

// ---------------------------------------------------------------- solved puzzles

void world_reapply_solved() {
    // This opens what the solved puzzles open and closes nothing, so it expects the tables in
    // their starting state. Running it twice gives the same world.
    if (puzzle_is_solved("lights")) scenes[78].f = 79;
    if (puzzle_is_solved("cubes")) scenes[85].f = 86;
    if (puzzle_is_solved("oct")) scenes[5].l = 6;
    if (puzzle_is_solved("hidden")) scenes[61].l = 60;
    if (puzzle_is_solved("coins")) hotspot_show(15, 1);
    if (puzzle_is_solved("tunes")) hotspot_show(10, 1);
    if (puzzle_is_solved("queens")) {
        overlay_show(2);
        overlay_show(3);
        scenes[3].f = 2;
    }
    if (puzzle_is_solved("colours")) hotspot_show(88, 1);
    if (puzzle_is_solved("soma")) hotspot_show(12, 1);
}

// The exits and visible flags in the tables are not touched here. With scene_pictures empty,
// scenes are read from their files again, and the zeros in scene_recent are free slots.
void scene_walk_reset_state() {
    scene_img = nullptr;
    slide_step = 8;
    box_progress = 0;
    door_digits.clear();
    for (auto& p : scene_pictures) p = nullptr;
    for (int& n : scene_recent) n = 0;
}
