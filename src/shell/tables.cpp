/*
 * Fills the world arrays from the program's data, which is read item by item in a fixed order, and
 * loads the pictures that belong to the rows. Hotspots and overlays store their row numbers in the
 * scenes, so the scenes must be built first. The overlays must come straight after the hotspots,
 * whose data they continue. Those rows count from 1, which leaves 0 in a scene to mean none.
 */
#include "shell/tables.h"

games_type games[max_games];
puzzle_type puzzles[max_puzzles];
scene_type scenes[max_scenes];
arrow_type arrows[max_arrows];
hotspot_type hotspots[max_hotspots];
overlay_type overlays[max_overlays];

namespace {

// Frees the pictures of a row about to be replaced, so that building twice
// (the tests do) does not pile up pictures.
void drop(picture*& p) {
    if (p) free_picture(p);
    p = nullptr;
}

}  // namespace

int scene_index_ok(int n) { return n >= 0 && n < max_scenes; }

void build_games() {
    // Clears the whole array, so rows after the last one read have an empty name.
    for (int i = 1; i < max_games; i++) {
        drop(games[i].img);
        drop(games[i].clue);
        games[i] = games_type{};
    }
    restore_data("games");
    for (int i = 1; i <= world_games; i++) {
        std::string name = read_str();
        if (name == "") break;
        games_type& g = games[i];
        g.name = name;
        g.state = 0;
        g.img = load_picture(data_dir + "images/game_book/" + name + ".png");
        g.clue = load_picture(data_dir + "images/game_book/clues/" + name + ".png");
        g.puzzle = read_str();
    }
}

// Found and solved go back to 0 here, so load_progress has to run after this, not before.
void build_puzzles() {
    for (int i = 1; i < max_puzzles; i++) {
        drop(puzzles[i].img);
        puzzles[i] = puzzle_type{};
    }
    restore_data("puzzles");
    for (int i = 1; i <= world_puzzles; i++) {
        puzzle_type& p = puzzles[i];
        p.name = read_str();
        p.scene = read_int();
        p.img = load_picture(data_dir + "images/puzzle_book/" + p.name + ".png");
        p.found = 0;
        p.solved = 0;
        p.finale = 0;
    }
}

void build_scenes() {
    // Also wipes each scene's hotspot and overlay numbers, and any exit changed since, such as the
    // one load_progress sets in scene 27.
    for (int i = 0; i < max_scenes; i++) scenes[i] = scene_type{};
    restore_data("scenes");
    for (;;) {
        int n = read_int();
        if (n == 0) break;
        // All four exits are read before the number is checked, so that a skipped row still leaves
        // the reading place at the next row.
        int f = read_int(), b = read_int(), l = read_int(), r = read_int();
        if (!scene_index_ok(n)) continue;
        scene_type& s = scenes[n];
        s.f = f;
        s.b = b;
        s.l = l;
        s.r = r;
    }
}

void build_arrows() {
    restore_data("arrows");
    for (int i = 1; i <= world_arrows; i++) {
        // Freed before the row is overwritten, since the assignment below would lose the pointer.
        drop(arrows[i].img);
        arrow_type& a = arrows[i];
        a = arrow_type{};
        a.n = read_str();
        a.x1 = read_int();
        // Both y values move down by 20: 100 in the data becomes 120.
        a.y1 = read_int() + 20;
        a.x2 = read_int();
        a.y2 = read_int() + 20;
        a.img = load_picture(data_dir + "images/" + a.n + ".png", PIC_MASKED | PIC_FILTERED);
    }
}

void build_hotspots() {
    for (int i = 1; i < max_hotspots; i++) {
        drop(hotspots[i].img);
        hotspots[i] = hotspot_type{};
    }
    for (int n = 0; n < max_scenes; n++) scenes[n].hotspot1 = scenes[n].hotspot2 = 0;
    restore_data("hotspots");
    int i = 0;
    for (;;) {
        int n = read_int();
        if (n == 0) break;
        // Counts skipped rows too, so a hotspot's index is its position in the data.
        i++;
        hotspot_type row;
        row.scene = n;
        row.img_file = read_str();
        row.x1 = read_int();
        row.y1 = read_int();
        row.x2 = read_int();
        row.y2 = read_int();
        row.new_scene = read_int();
        row.game = read_str();
        row.visible = read_int();
        if (i >= max_hotspots || !scene_index_ok(n)) continue;
        if (row.img_file != "") {
            row.img = load_picture(data_dir + "hotspot/" + row.img_file + ".png", PIC_MASKED | PIC_FILTERED);
            // An x2 of 0 takes the size from the picture: x1 100 with a width of 40 gives x2 140.
            // y2 is then replaced as well.
            if (row.x2 == 0) {
                row.x2 = row.x1 + picture_width(row.img);
                row.y2 = row.y1 + picture_height(row.img);
            }
        }
        hotspots[i] = row;
        // The first row of a scene goes to hotspot1 and any later one to hotspot2, so rows 4, 7
        // and 9 of one scene would leave 4 and 9.
        if (scenes[n].hotspot1 == 0) scenes[n].hotspot1 = i;
        else scenes[n].hotspot2 = i;
    }
}

void build_overlays() {
    for (int i = 1; i < max_overlays; i++) {
        drop(overlays[i].img);
        overlays[i] = overlay_type{};
    }
    for (int n = 0; n < max_scenes; n++) scenes[n].overlay = 0;
    // No restore: the overlays follow the end item of the hotspots table.
    int i = 0;
    for (;;) {
        int n = read_int();
        if (n == 0) break;
        i++;
        std::string name = read_str();
        int x = read_int(), y = read_int(), visible = read_int();
        if (i >= max_overlays || !scene_index_ok(n)) continue;
        overlay_type& o = overlays[i];
        o.scene = n;
        o.x = x;
        o.y = y;
        o.visible = visible;
        o.img = load_picture(data_dir + "overlay/" + name + ".png", PIC_MASKED | PIC_FILTERED);
        // A scene holds one overlay number; a later row for the same scene replaces it.
        scenes[n].overlay = i;
    }
}

void build_world_tables() {
    build_games();
    build_puzzles();
    build_scenes();
    build_arrows();
    build_hotspots();
    // Nothing that reads or restores data may come between this call and the one before.
    build_overlays();
}
