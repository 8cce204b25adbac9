// The shape every game screen follows: lazy load, the mastery check that
// starts the reward, the click gate around the player's corner icon, the
// Wizard's turn with the pointer hidden, recording results, the new-round
// rule and the leave to the game's scene.
//
// A game's frame function calls these steps in its own order; the per-game
// differences are data in the table of game_rules.
#pragma once

#include <string>

#include "rewards/reward.h"
#include "shell/flags.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "world/scene_walk.h"
#include "world/title.h"

// Icon gate of a game: how a left click over the player's corner icon is treated.
enum game_gate_kind {
    GATE_NONE = 0,      // the game hit-tests every click first
    GATE_ICON = 1,      // a click over the icon is left for the corner icon
    GATE_CANS = 2       // only the new-round click (on the water) is gated: the
                        // game tests the icon itself for that click
};

// How a game leaves on a right click.
enum game_leave_kind {
    LEAVE_SCENE = 0,          // go_to_scene(leave), program "scene", pointer shown
    LEAVE_KEEP_POINTER = 1,   // the same, pointer_on untouched
    LEAVE_CLEAR_MESSAGE = 2,  // message cleared first, then as LEAVE_SCENE
    LEAVE_TO_SUMS = 3,        // back to the sums puzzle, no scene change, pointer untouched
    LEAVE_SCENE_ONLY = 4      // go_to_scene alone: the scene walk handles the arrival
};

// One row of the per-game table.
struct game_rules_type {
    std::string name;
    int leave_scene = 0;        // 0: none (fn)
    int leave = LEAVE_SCENE;    // game_leave_kind
    int gate = GATE_NONE;       // game_gate_kind
    int flag_reset = 0;         // the reset clears the reward flag
    int hides_pointer = 0;      // pointer_on is 0 during the Wizard's turn
    int please_wait = 0;        // "please wait" before the first load
    int wizard_ms = 0;          // the Wizard's pace in ms (0: no timed step)
};

// A row for every game of the world tables.
constexpr int game_count = world_games;
// Rows 1..game_count in the order of the games table; row 0 is empty.
extern const game_rules_type game_rules_table[game_count + 1];

// The row of a game by name; the empty row 0 when there is none.
const game_rules_type& game_rules(const std::string& name);

// The current game's win count (0 when game_index names no game).
int game_wins();

// Millisecond step test shared by the timed Wizards: due when the time since
// `last` is negative (the clock went back) or more than `interval`.
int game_step_due(int now, int last, int interval);

// Lazy load. When `loaded` is 0: "please wait" for the games that show it,
// then `load`, then `reset` (null for games whose load resets by itself).
// Answers 1 when it loaded in this pass.
int game_lazy_load(const std::string& name, int loaded, void (*load)(), void (*reset)());

// Mastery. When the current game's wins are 4 and the reward flag is 0: the
// flag becomes 1, reward_return_program "game", `draw` draws the screen
// once and the reward starts (program changes; the reward runs from the next
// pass). Answers 1 when it started the reward.
int game_check_mastery(int& reward_flag, void (*draw)());

// Click gate. Answers 1 when the pass has a left click for the game to
// hit-test (it is then consumed). With the icon gate a click over the corner
// icon stays set for the icon. During the Wizard's turn the click is
// consumed and dropped (answer 0). Without the icon gate every click is
// consumed here; games whose click reaches the icon when it hits nothing of
// theirs (senet, bs, cans off its cans and water) hit-test first and clear
// left_click themselves instead of calling this.
int game_take_click(const std::string& name, int wizard_turn);

// Shows or hides the pointer for the Wizard's turn in the games that hide it.
void game_wizard_pointer(const std::string& name, int wizard_turn);

// Results: a win of the player plays the magic sound and records it; a loss
// plays the cello.
void game_player_won();
void game_player_lost();

// The new-round rule, for every reset: a win count of 4 becomes 0, and the
// games whose reset clears their reward flag clear it.
void game_new_round(const std::string& name, int& reward_flag);

// One side's corner of a two-player board: its picture at (x, 172), faded to
// alpha 0.3 while it is not that side's turn, and below it, once it has any,
// its count centred on (x, 292) with a shadow. Drawn in the blend mode set.
void game_draw_side(picture* img, int x, int active, int count);

// Leave. When right_click is set: it is consumed and the game leaves by its
// rule. Answers 1 when it left.
int game_check_leave(const std::string& name);
