// The screens of the puzzles and games that are not in the game yet. Their
// scenes open them as the world says, so each shows where the player is and
// takes the right click back to the walk, as every puzzle and game does;
// otherwise a new player would be stranded on an empty screen.
#include "app/not_built.h"

#include "games/game_frame.h"
#include "rewards/reward.h"
#include "shell/helpers.h"
#include "world/scene_walk.h"

static void draw_not_built(const std::string& what, picture* backdrop = scene_img) {
    set_blend(BLEND_SOLID);
    set_color(255, 255, 255);
    set_alpha(1);
    draw_picture(backdrop, 0, 0);
    set_blend(BLEND_ALPHA);
    draw_label_box(what + " is not ready yet: right click to go back", display_width() / 2,
                   display_height() / 2, "");
    pointer_on = 1;
}

void not_built_game_frame() {
    draw_not_built("This game");
    game_check_leave(game_name);
}

void not_built_reward_frame() {
    if (reward_check_exit()) return;
    draw_not_built("This reward", title_bgd_img);
    reward_draw_caption();
}

void not_built_screen_frame() {
    draw_not_built("This screen", title_bgd_img);
    if (!right_click) return;
    right_click = 0;
    program = "scene";
}
