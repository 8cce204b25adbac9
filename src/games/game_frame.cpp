/*
 * Holds a row of rules for each of sixteen games and the small steps their frame functions call: a
 * game passes its name and its own flags, and the row settles the details. The steps share the
 * shell's globals, with game_index choosing whose wins are read or cleared. A step that acts on
 * left_click or right_click clears it, so later steps in the same pass no longer see that click.
 */
#include "games/game_frame.h"

#include "shell/helpers.h"
#include "shell/tables.h"

// name, leave scene, leave kind, icon gate, reset clears the flag, pointer
// hidden for the Wizard, "please wait" on load, Wizard's pace in ms.
// Ties of each Wizard are the games' own (see their files).
const game_rules_type game_rules_table[game_count + 1] = {
    {},
    {"nim2d", 4, LEAVE_SCENE, GATE_ICON, 1, 1, 1, 1000},
    {"nim3d", 2, LEAVE_SCENE, GATE_ICON, 1, 1, 1, 1000},
    {"cans", 38, LEAVE_SCENE, GATE_CANS, 1, 1, 1, 1000},
    {"senet", 76, LEAVE_SCENE, GATE_NONE, 0, 1, 1, 0},
    {"bs", 80, LEAVE_KEEP_POINTER, GATE_NONE, 0, 0, 0, 0},
    {"fn", 0, LEAVE_TO_SUMS, GATE_NONE, 0, 0, 0, 500},
    {"chess", 50, LEAVE_CLEAR_MESSAGE, GATE_NONE, 0, 1, 0, 0},
    {"boxes", 87, LEAVE_SCENE, GATE_NONE, 0, 1, 0, 1000},
    {"alpha", 92, LEAVE_SCENE, GATE_NONE, 0, 1, 0, 2000},
    {"xox", 62, LEAVE_KEEP_POINTER, GATE_ICON, 0, 0, 0, 2000},
    {"dom", 14, LEAVE_SCENE, GATE_ICON, 0, 1, 0, 1000},
    {"draughts", 60, LEAVE_SCENE, GATE_ICON, 0, 1, 0, 1000},
    {"mancala", 93, LEAVE_SCENE, GATE_ICON, 0, 0, 0, 1000},
    // cards also shows scene 73's overlay and hotspot after leaving and ends its frame
    {"cards", 73, LEAVE_SCENE, GATE_ICON, 0, 0, 0, 500},
    {"pawns", 10, LEAVE_SCENE_ONLY, GATE_ICON, 0, 0, 0, 2000},
    {"links", 96, LEAVE_KEEP_POINTER, GATE_ICON, 0, 0, 0, 1000},
};

// An unknown name gives row 0, whose defaults mean no icon gate, no wait message and a leave to
// scene 0.
const game_rules_type& game_rules(const std::string& name) {
    for (int i = 1; i <= game_count; i++)
        if (game_rules_table[i].name == name) return game_rules_table[i];
    return game_rules_table[0];
}

static games_type* current_game_row() {
    if (game_index < 1 || game_index > game_count) return nullptr;
    return &games[game_index];
}

int game_wins() {
    games_type* g = current_game_row();
    return g ? g->wins : 0;
}

// The test is strict: with last 5000 and interval 1000 a step is not due at 6000 but is at 6001.
int game_step_due(int now, int last, int interval) {
    int elapsed = now - last;
    return elapsed < 0 || elapsed > interval;
}

int game_lazy_load(const std::string& name, int loaded, void (*load)(), void (*reset)()) {
    if (loaded) return 0;
    if (game_rules(name).please_wait) show_message_now("please wait");
    if (load) load();
    // The reset comes second because it may need what the load set up: mancala deals its balls
    // onto dish positions computed there.
    if (reset) reset();
    return 1;
}

int game_check_mastery(int& reward_flag, void (*draw)()) {
    if (game_wins() != 4 || reward_flag != 0) return 0;
    // Set before the reward starts, so that wins still at 4 on a later pass do not start it again.
    reward_flag = 1;
    reward_return_program = "game";
    if (draw) draw();
    start_reward();
    return 1;
}

int game_take_click(const std::string& name, int wizard_turn) {
    if (!left_click) return 0;
    // Asked before the click is cleared, so a click over the icon survives even in the Wizard's
    // turn.
    if (game_rules(name).gate == GATE_ICON && mouse_over_player_icon()) return 0;
    left_click = 0;
    if (wizard_turn) {
        ignore_click();
        return 0;
    }
    return 1;
}

void game_wizard_pointer(const std::string& name, int wizard_turn) {
    if (!game_rules(name).hides_pointer) return;
    pointer_on = wizard_turn ? 0 : 1;
}

void game_player_won() {
    play_magic();
    game_record_win();
}

void game_player_lost() { play_cello(); }

void game_new_round(const std::string& name, int& reward_flag) {
    games_type* g = current_game_row();
    if (g && g->wins == 4) g->wins = 0;
    if (game_rules(name).flag_reset) reward_flag = 0;
}

void game_draw_side(picture* img, int x, int active, int count) {
    set_alpha(active ? 1.0f : 0.3f);
    draw_picture(img, float(x), 172);
    set_alpha(1);
    if (count > 0) {
        set_font(font_number);
        set_color(255, 255, 192);
        draw_text_shadow(str(count), float(x), 292, 1, 1, 1, 1);
        set_color(255, 255, 255);
    }
}

int game_check_leave(const std::string& name) {
    if (!right_click) return 0;
    right_click = 0;
    const game_rules_type& r = game_rules(name);
    // Each row that hides the pointer leaves by LEAVE_SCENE or LEAVE_CLEAR_MESSAGE. Both show it
    // again, so leaving during the Wizard's turn does not carry a hidden pointer into the scene.
    switch (r.leave) {
    case LEAVE_TO_SUMS:
        puzzle_name = "sums";
        program = "puzzle";
        break;
    case LEAVE_SCENE_ONLY:
        go_to_scene(r.leave_scene);
        break;
    case LEAVE_KEEP_POINTER:
        go_to_scene(r.leave_scene);
        program = "scene";
        break;
    case LEAVE_CLEAR_MESSAGE:
        message = "";
        go_to_scene(r.leave_scene);
        program = "scene";
        pointer_on = 1;
        break;
    default:
        go_to_scene(r.leave_scene);
        program = "scene";
        pointer_on = 1;
        break;
    }
    return 1;
}
