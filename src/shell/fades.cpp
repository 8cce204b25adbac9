#include "shell/fades.h"


#include "shell/sound.h"

fadein_type fadein;
crossfade_type crossfade;
int chess_crossfading = 0, fn_crossfading = 0, alpha_crossfading = 0, green_door_fading = 0;
void (*fades_go_to_scene)(int n) = nullptr;

// A step is due when the clock went back or more than `delay` ms passed.
static int step_due(int last_ms, int delay) {
    const int since = int(unsigned(millisecs()) - unsigned(last_ms));
    return since < 0 || since > delay;
}

std::string fade_owner() {
    if (program == "puzzle") return program + "/" + puzzle_name;
    if (program == "game") return program + "/" + game_name;
    return program;
}

void start_fadein(picture* img, int x, int y, int delay) {
    fadein.img = img;
    fadein.x = x;
    fadein.y = y;
    fadein.perc = 0;
    fadein.ms = millisecs();
    fadein.deelay = delay;
    fadein.owner = fade_owner();
}

int fadein_step() {
    // Only the screen that started the fade sees it running; for any other
    // it is over, so that it neither shows a picture that is not its own nor
    // takes its clicks.
    if (fadein.owner != fade_owner()) return 1;
    if (fadein.perc > 1) return 1;
    if (left_click) {
        stop_music();
        fadein.perc = 1.1f;
        left_click = 0;
        return 1;
    }
    if (step_due(fadein.ms, fadein.deelay)) {
        fadein.perc += 0.01f;
        fadein.ms = millisecs();
    }
    const int old_blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_alpha(fadein.perc);
    draw_picture(fadein.img, float(fadein.x), float(fadein.y));
    set_alpha(1);
    set_blend(old_blend);
    return 0;
}

void start_crossfade(picture* img1, picture* img2, int delay) {
    crossfade.img1 = img1;
    crossfade.img2 = img2;
    crossfade.perc = 0;
    crossfade.ms = millisecs();
    crossfade.deelay = delay;
}

int crossfade_step() {
    if (left_click) {
        // A crossfade ended by a click is over for whoever steps it next
        // (the lights intro picks the shared crossfade up again on a later
        // visit and must not carry on another screen's pictures).
        left_click = 0;
        crossfade.perc = 1.1f;
        draw_picture(crossfade.img2, 0, 0);
        flip(1);
        draw_picture(crossfade.img2, 0, 0);
        return 1;
    }
    if (step_due(crossfade.ms, crossfade.deelay)) {
        crossfade.perc += 0.01f;
        crossfade.ms = millisecs();
    }
    if (crossfade.perc > 1) return 1;
    draw_picture(crossfade.img1, 0, 0);
    const int old_blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_alpha(crossfade.perc);
    draw_picture(crossfade.img2, 0, 0);
    set_alpha(1);
    set_blend(old_blend);
    return 0;
}

// ---------------------------------------------------------------- transition screens

// The two pictures of the transition screen running now; a new start frees
// the pair of the previous one.
static picture* transition_from = nullptr;
static picture* transition_to = nullptr;

static void start_transition(const std::string& from, const std::string& to, int delay, const std::string& name,
                             int& flag) {
    free_picture(transition_from);
    free_picture(transition_to);
    transition_from = load_picture(data_dir + from);
    transition_to = load_picture(data_dir + to);
    start_crossfade(transition_from, transition_to, delay);
    program = name;
    flag = 1;
}

// The from-picture on both buffers, then a second's pause.
static void show_from_picture() {
    draw_picture(transition_from, 0, 0);
    flip(1);
    draw_picture(transition_from, 0, 0);
    delay(1000);
}

void chess_crossfade_frame() {
    if (chess_crossfading == 0) {
        start_transition("scene/53.jpg", "images/chess/scene.png", 20, "chess_crossfade", chess_crossfading);
        return;
    }
    if (crossfade_step() == 1) {
        chess_crossfading = 0;
        program = "game";
        game_name = "chess";
    }
}

void fn_crossfade_frame() {
    if (fn_crossfading == 0) {
        pointer_on = 0;
        start_transition("images/sums/complete.png", "images/sums/fitchneal.png", 100, "fn_crossfade",
                         fn_crossfading);
        return;
    }
    if (crossfade_step() == 1) {
        fn_crossfading = 0;
        pointer_on = 1;
        delay(2000);
        program = "game";
        game_name = "fn";
    }
}

void alpha_crossfade_frame() {
    if (alpha_crossfading == 0) {
        pointer_on = 0;
        start_transition("scene/92.jpg", "images/words/alpha.png", 100, "alpha_crossfade", alpha_crossfading);
        show_from_picture();
        return;
    }
    if (crossfade_step() == 1) {
        alpha_crossfading = 0;
        flip(1);
        delay(2000);
        pointer_on = 1;
        program = "game";
        game_name = "alpha";
    }
}

void green_door_crossfade_frame() {
    if (green_door_fading == 0) {
        pointer_on = 0;
        start_transition("scene/15.jpg", "scene/94.jpg", 200, "green_door_crossfade", green_door_fading);
        show_from_picture();
        return;
    }
    if (crossfade_step() == 1) {
        green_door_fading = 0;
        flip(1);
        delay(2000);
        pointer_on = 1;
        program = "scene";
        if (fades_go_to_scene) fades_go_to_scene(94);
    }
}

void fades_reset_state() {
    fadein = fadein_type{};
    crossfade = crossfade_type{};
    chess_crossfading = fn_crossfading = alpha_crossfading = green_door_fading = 0;
    transition_from = transition_to = nullptr;
}
