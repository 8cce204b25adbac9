/*
 * Runs a spelling puzzle in which words_frame is the entry point: its first call loads the
 * pictures and the saved flags, and each call draws, then takes the click and the key. Ring
 * letters and typed letters both add to words_typed, which words_check_word compares with
 * words_answer to mark the current word solved. words_next_word is the one place that changes the
 * clue picture, the answer and the typed text together, so they stay in step. Once all the flags
 * are set, the frame hands over to the shared puzzle ending.
 */
#include "puzzles/words.h"

#include "puzzles/puzzle_frame.h"
#include "shell/buttons.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/scene_walk.h"

picture* words_bgd_img = nullptr;
picture* words_frame_img = nullptr;
picture* words_picture_img = nullptr;
int words_current = 1;
std::string words_answer;
std::string words_typed;
int words_wrong = 0;
// Element 0 stays unused so that a word's number is its index here, in words_answers and in the
// clue picture's file name.
int words_solved[words_count + 1] = {};

const char* const words_answers[words_count + 1] = {
    "",          "ARCHBISHOP", "BASKETBALL", "HEADLIGHT", "CHOPSTICK", "BUTTERFLY", "CARTWHEEL",
    "CORKSCREW", "CROSSROAD",  "COURTSHIP",  "FORKLIFT",  "SPACESHIP", "STARRING",  "HONEYMOON",
    "SCREWDRIVER", "PLANKING", "SANDPAPER",
};

void words_load() {
    words_bgd_img = load_picture(data_dir + "images/words/bgd.png");
    words_frame_img = load_picture(data_dir + "images/words/frame.png", PIC_MASKED | PIC_FILTERED);
    // Not the first word shown: the restore or reset that follows in words_frame steps on from it,
    // so after a reset a draw of 16 shows word 1.
    words_current = rand_int(1, words_count);
    for (int i = 0; i < button_count; i++)
        if (buttons[i].program == "words") return;   // a second load keeps the buttons it made
    add_button("words", "next word", "", words_next_x, words_next_y, 1, 1);
    add_button("words", "try", "", words_buttons_x, words_try_y, 1, 0);
    add_button("words", "rubout", "", words_buttons_x, words_rubout_y, 1, 0);
    add_button("words", "clear", "", words_buttons_x, words_clear_y, 1, 0);
}

// Steps round the circle to the next unsolved word. From word 2 with word 3 solved it stops at 4;
// with all solved, from 5, sixteen steps come back to 5 and the seventeenth ends on 6.
void words_next_word() {
    // At most 17 steps: with every word solved it ends one word on.
    for (int steps = 0; steps < 17; steps++) {
        words_current = words_current >= words_count ? 1 : words_current + 1;
        if (!words_solved[words_current]) break;
    }
    free_picture(words_picture_img);
    words_picture_img = load_picture(data_dir + "images/words/" + str(words_current) + ".jpg");
    words_answer = words_answers[words_current];
    words_typed = "";
    words_wrong = 0;
}

void words_reset() {
    for (int i = 1; i <= words_count; i++) words_solved[i] = 0;
    words_next_word();
}

int words_is_solved() { return words_count_solved() == words_count; }

int words_count_solved() {
    int n = 0;
    for (int i = 1; i <= words_count; i++) n += words_solved[i] != 0;
    return n;
}

// The count is checked first, so words_restore can read flags[0] to flags[15] without a further
// test.
int words_save_valid(const std::vector<std::string>& lines) {
    std::vector<int> flags;
    return int(lines.size()) == words_count && save_file_numbers(lines, flags) &&
           save_values_in_range(flags, 0, words_count - 1, 0, 1);
}

int words_restore() {
    std::vector<int> flags;
    if (!save_file_read_numbers(puzzle_save_path("words"), words_count, words_save_valid, flags)) return 0;
    // The file's numbers count from 0 and the words from 1, so the first line belongs to word 1.
    for (int i = 1; i <= words_count; i++) words_solved[i] = flags[i - 1];
    words_next_word();
    return 1;
}

std::vector<std::string> words_save_lines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= words_count; i++) lines.push_back(words_solved[i] ? "1" : "0");
    return lines;
}

// The background pointer tells whether the puzzle was loaded; before that the flags are only their
// starting zeros, not the player's progress.
void words_save() { puzzle_save_file("words", words_bgd_img != nullptr, words_is_solved(), words_save_lines); }

void words_check_word() {
    // An exact match, so empty text is a wrong try. The typed text stays either way, which lets
    // the player correct it with rubout.
    if (words_typed != words_answer) {
        play_beep();
        words_wrong = 1;
        return;
    }
    play_magic();
    if (words_current >= 1 && words_current <= words_count) words_solved[words_current] = 1;
    words_wrong = 0;
}

std::string words_letter_at_mouse() {
    for (int k = 0; k < 26; k++) {
        int x = words_ring[k][0], y = words_ring[k][1];
        // For A, centred on 512, 50, the box spans x 482 to 542 and y 20 to 80. Neighbouring
        // centres lie at least 72 pixels apart in x or y, so no two boxes overlap and the order of
        // the search doesn't matter.
        if (mouse_in_rect(x - words_letter_reach, y - words_letter_reach, x + words_letter_reach,
                          y + words_letter_reach))
            return std::string(1, char('A' + k));
    }
    return "";
}

static void words_rub_out() {
    if (!words_typed.empty()) words_typed.pop_back();
    words_wrong = 0;
}

void words_click() {
    std::string letter = words_letter_at_mouse();
    if (!letter.empty()) {
        words_typed += letter;
        left_click = 0;
        words_wrong = 0;
        return;
    }
    std::string name = clicked_button("words");
    if (name.empty()) return;   // left for the corner icon
    left_click = 0;
    if (name == "next word") {
        words_next_word();
    } else if (name == "rubout") {
        words_rub_out();
    } else if (name == "clear") {
        words_typed = "";
        words_wrong = 0;
    } else if (name == "try") {
        words_check_word();
    }
}

void words_key() {
    if (key_name == "BACKSPACE") {
        words_rub_out();
    } else if (key_name == "RETURN") {
        // The first Return on a right word marks it solved and leaves the text standing; a second
        // Return then moves on.
        if (words_solved[words_current] && words_typed == words_answer)
            words_next_word();
        else
            words_check_word();
    } else if (key_name.size() == 1 && key_name[0] >= 'A' && key_name[0] <= 'Z') {
        words_typed += key_name;
        words_wrong = 0;
    }
    // Cleared for keys with no use here too, so that none is handled again next frame.
    key_name = "";
}

void words_draw() {
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    draw_picture(words_bgd_img, 0, 0);
    draw_picture(words_picture_img, words_picture_x, words_picture_y);
    set_blend(BLEND_ALPHA);
    draw_picture(words_frame_img, words_frame_x, words_frame_y);
    set_blend(blend);
    draw_buttons("words");
    if (!words_typed.empty()) {
        // Red wins over gold, so a wrong try on an already solved word still shows as wrong.
        std::string colour = words_wrong ? "red" : words_solved[words_current] ? "gold" : "";
        draw_label_box(words_typed, words_typed_x, words_typed_y, colour);
    }
    int n = words_count_solved();
    if (n > 0) draw_label_box(str(n) + " correct out of 16", words_count_x, words_count_y, "");
}

void words_frame() {
    if (!words_bgd_img) {
        words_load();
        // Either way words_next_word runs, so the clue and answer are set before the first draw.
        if (!words_restore()) words_reset();
    }
    words_draw();
    // No corner-icon test: a click that hits nothing here stays for the icon.
    if (left_click) words_click();
    if (!key_name.empty()) words_key();
    // No finale guard: every visit with all sixteen solved leads into the game.
    if (words_is_solved()) {
        // The draw above came before the input, so this one shows the last word in gold and the
        // full count during the pause.
        words_draw();
        flip(1);
        delay(2000);
        puzzle_solve_begin("words");
        alpha_crossfade_frame();
    }
    if (right_click) {
        puzzle_leave("words");
        pointer_on = 1;
    }
}

void words_reset_state() {
    words_bgd_img = words_frame_img = words_picture_img = nullptr;
    words_current = 1;
    words_answer.clear();
    words_typed.clear();
    words_wrong = 0;
    for (int& s : words_solved) s = 0;
}
