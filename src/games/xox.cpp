/*
 * Two machines play on one shared board, and the finished round can be replayed from its move
 * list. A frame first judges the board, then draws it, then handles a click, and only at the end
 * lets a timed step place one piece, so a piece placed now is judged and shown in the next frame.
 * Choosing a move means trying each empty cell and summing a weight for the code of each line. The
 * same line codes find a win. The gold side's weights come from the tuning tiles, which must have
 * been restored before play.
 */
#include "games/xox.h"

#include <vector>

#include "games/game_frame.h"
#include "games/xox_layout.h"
#include "games/xox_tune.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/save_file.h"

int xox_board[4][4];
xox_type xox_moves[10];
int xox_move_count = 0;
int xox_to_move = 1;
int xox_running = 0;
int xox_over = 0;
// The game and the replay share this clock, and xox_frame sets it after a step of either.
int xox_last_ms = 0, xox_step_ms = 2000;
int xox_replaying = 0;
int xox_replay_running = 0;
int xox_replay_index = 0;
int xox_reward_started = 0;
picture* xox_empty_img = nullptr;
picture* xox_control_img = nullptr;
picture* xox_cell_imgs[5][10];
int xox_tiles_read = 0;

// The blue machine's weights by line code (codes 7, 10 and 11 cannot occur).
static const int xox_blue_weights[13] = {0, 8, 60, 100, -10, 0, 0, 0, -25, 0, 0, 0, -100};

// ---------------------------------------------------------------- the machines

// The eight lines: three rows, three columns, the two diagonals.
static const int xox_lines[8][3][2] = {
    {{1, 1}, {1, 2}, {1, 3}}, {{2, 1}, {2, 2}, {2, 3}}, {{3, 1}, {3, 2}, {3, 3}},
    {{1, 1}, {2, 1}, {3, 1}}, {{1, 2}, {2, 2}, {3, 2}}, {{1, 3}, {2, 3}, {3, 3}},
    {{1, 1}, {2, 2}, {3, 3}}, {{1, 3}, {2, 2}, {3, 1}},
};

// A cell's part of its line's code: a gold piece counts 1, a blue one 4.
static int xox_cell_code(int v) {
    // The bright pieces 3 and 4 count like 1 and 2, so a line already recoloured as the winner
    // keeps its sum of 3 or 12.
    if (v == 1 || v == 3) return 1;
    if (v == 2 || v == 4) return 4;
    return 0;
}

static int xox_line_code(int k) {
    // With three cells to a line, no two mixes of pieces give the same sum: one gold and two blue
    // make 1 + 4 + 4 = 9, two gold and one blue make 6.
    int code = 0;
    for (const auto& cell : xox_lines[k]) code += xox_cell_code(xox_board[cell[0]][cell[1]]);
    return code;
}

int xox_evaluate() {
    // The weights are those of xox_to_move, not of the piece being tried, so xox_machine_move must
    // be called with the side to move.
    int s = xox_to_move;
    if (s == 1)
        for (int code : xox_codes) xox_weights_table[1][code] = xox_tunes[code].v;
    // On an empty board blue's trial in the centre touches four lines of code 4 and scores 4 x -10
    // = -40, a corner scores -30 and an edge -20; blue wants the lowest, so it opens in the
    // centre.
    int value = 0;
    for (int k = 0; k < 8; k++) value += xox_weights_table[s][xox_line_code(k)];
    return value;
}

void xox_machine_move(int s) {
    // xox_moves has room for moves 1 to 9, so a tenth call changes nothing, not even the turn.
    if (xox_move_count >= 9) return;
    int best = s == 1 ? -200 : 200;
    int r = 0, c = 0;
    for (int rr = 1; rr <= 3; rr++)
        for (int cc = 1; cc <= 3; cc++) {
            if (xox_board[rr][cc]) continue;
            // The piece is put on the real board because xox_evaluate reads it there; it must come
            // off again before the next cell is tried.
            xox_board[rr][cc] = s;
            int value = xox_evaluate();
            xox_board[rr][cc] = 0;
            // A later equal cell takes over half the time, so ties lean towards later cells: of
            // three equal ones the chances are 1/4, 1/4 and 1/2.
            if (value == best && rand_int(1, 2) == 1) {
                r = rr;
                c = cc;
            }
            if (s == 1 ? value > best : value < best) {
                best = value;
                r = rr;
                c = cc;
            }
        }
    xox_move_count++;
    xox_moves[xox_move_count] = {r, c, s};
    // No cell beat the start bound: the move is recorded as row 0, column 0,
    // changes no cell and passes the turn.
    if (r > 0) xox_board[r][c] = s;
    xox_to_move = 3 - s;
}

int xox_check_win() {
    // rows, then columns, then the two diagonals: the first full line decides
    for (int k = 0; k < 8; k++) {
        int sum = xox_line_code(k);
        if (sum != 3 && sum != 12) continue;
        // Only the first full line is recoloured, even when one move completes two. Calling again
        // finds the same line and gives the same answer.
        for (const auto& cell : xox_lines[k]) xox_board[cell[0]][cell[1]] = sum == 3 ? 3 : 4;
        return sum == 3 ? 1 : 2;
    }
    return 0;
}

// ---------------------------------------------------------------- the tuning file

std::string xox_save_path() { return user_dir + player_icon.name + "_xox.txt"; }

int xox_save_valid(const std::vector<std::string>& lines) {
    std::vector<int> v;
    if (lines.size() != 40 || !save_file_numbers(lines, v)) return 0;
    int seen[11] = {};
    for (int k = 0; k < 10; k++) {
        int w = v[size_t(4 * k)], x = v[size_t(4 * k + 1)], y = v[size_t(4 * k + 2)], z = v[size_t(4 * k + 3)];
        if (w < xox_weight_min || w > xox_weight_max) return 0;
        if (x < xox_tile_x_min || x > xox_tile_x_max || y < xox_tile_y_min || y > xox_tile_y_max) return 0;
        // The range test comes first so that seen is indexed within bounds; a z met a second time
        // refuses the file.
        if (z < 1 || z > 10 || seen[z]++) return 0;
    }
    return 1;
}

void xox_tune_default_column() {
    for (int k = 1; k <= 10; k++) {
        xox_tune_type& t = xox_tunes[xox_codes[k - 1]];
        t.v = 0;
        // Each tile lies one pixel right of and 36 below the one before: the third is at 499, 310.
        t.x = xox_column_x + (k - 1);
        t.y = xox_column_y + xox_column_dy * (k - 1);
        t.z = k;
        xox_tune_order[k] = xox_codes[k - 1];
    }
}

void xox_restore() {
    // The file's 40 numbers when its validator takes them; anything else
    // counts as no file.
    std::vector<int> v;
    if (save_file_read_numbers(xox_save_path(), 40, xox_save_valid, v)) {
        for (int k = 0; k < 10; k++) {
            xox_tune_type& t = xox_tunes[xox_codes[k]];
            t.v = v[size_t(4 * k)];
            t.x = v[size_t(4 * k + 1)];
            t.y = v[size_t(4 * k + 2)];
            t.z = v[size_t(4 * k + 3)];
            // The validator has made the z values a permutation of 1 to 10, so this fills every
            // position once.
            xox_tune_order[t.z] = xox_codes[k];
        }
    } else {
        xox_tune_default_column();
    }
    for (int code : xox_codes)
        if (!xox_tunes[code].img)
            xox_tunes[code].img = load_picture("images/xox/tune/" + str(code) + ".png", PIC_MASKED | PIC_FILTERED);
    xox_tiles_read = 1;
}

std::vector<std::string> xox_save_lines() {
    std::vector<std::string> lines;
    for (int code : xox_codes) {
        const xox_tune_type& t = xox_tunes[code];
        // The order v, x, y, z must stay the one that xox_save_valid and xox_restore read.
        for (int n : {t.v, t.x, t.y, t.z}) lines.push_back(str(n));
    }
    return lines;
}

void xox_save() {
    if (!xox_tune_bgd_img) return;   // only in runs that opened the tuning screen
    save_file_write(xox_save_path(), xox_save_lines());
}

// ---------------------------------------------------------------- the screen

void xox_load() {
    // The tuning screen may have read the tiles first in this run (a run
    // resumed on it); reading them again would lose its tuning.
    if (!xox_tiles_read) xox_restore();
    static const char* const folders[5] = {"", "gold", "blue", "bright_gold", "bright_blue"};
    for (int colour = 1; colour <= 4; colour++)
        for (int cell = 1; cell <= 9; cell++)
            xox_cell_imgs[colour][cell] =
                load_picture("images/xox/" + std::string(folders[colour]) + "/" + str(cell) + ".png");
    xox_control_img = load_picture("images/xox/control.png");
    xox_empty_img = load_picture("images/xox/empty.png");
    // Only blue's row is filled here; xox_evaluate refreshes gold's from the tiles, so a new
    // tuning counts from gold's next move.
    for (int code = 0; code <= 12; code++) xox_weights_table[2][code] = xox_blue_weights[code];
    xox_to_move = rand_int(1, 2);
    xox_over = 0;
    int have_buttons = 0;   // buttons live for the run: made once
    for (int i = 0; i < button_count; i++) have_buttons |= buttons[i].program == "xox";
    if (!have_buttons) {
        // These four share one place on the screen, so no more than one of them should be active
        // at a time.
        for (const char* name : {"start", "stop", "resume", "new round"}) add_button("xox", name, "", 330, 704, 0, 0);
        add_button("xox", "replay", "", 505, 704, 0, 0);
    }
    deactivate_buttons("xox");
    activate_button("xox", "start");
    for (xox_type& m : xox_moves) m = xox_type{};
}

// xox_to_move is left alone, so a new round is opened by the side that did not make the last move.
void xox_reset() {
    for (auto& row : xox_board)
        for (int& cell : row) cell = 0;
    xox_over = 0;
    xox_last_ms = millisecs();
    xox_running = 0;
    deactivate_buttons("xox");
    activate_button("xox", "start");
    game_new_round("xox", xox_reward_started);
    xox_move_count = 0;
    xox_replaying = 0;
    xox_replay_running = 0;
}

static void xox_end_buttons() {
    deactivate_buttons("xox");
    activate_button("xox", "new round");
    activate_button("xox", "replay");
}

void xox_replay_step() {
    // moves that found no cell changed nothing and are passed over
    while (xox_replay_index < xox_move_count && xox_moves[xox_replay_index + 1].r == 0) xox_replay_index++;
    if (xox_replay_index >= xox_move_count) {
        xox_replay_running = 0;
        // The replay laid down plain pieces and xox_frame no longer checks once xox_over is set,
        // so the winning line is brightened again here.
        xox_check_win();
        xox_end_buttons();
    } else {
        // The index counts moves already replayed while the list starts at 1, hence the + 1.
        const xox_type& m = xox_moves[xox_replay_index + 1];
        xox_board[m.r][m.c] = m.p;
    }
    xox_replay_index++;
}

void xox_draw() {
    draw_picture(xox_empty_img, 0, 0);
    for (int cell = 1; cell <= 9; cell++) {
        // Cell 6, for example, gives row 5 / 3 + 1 = 2 and column 5 % 3 + 1 = 3.
        int v = xox_board[(cell - 1) / 3 + 1][(cell - 1) % 3 + 1];
        if (v >= 1 && v <= 4) draw_picture(xox_cell_imgs[v][cell], float(xox_cell_points[cell][0]), float(xox_cell_points[cell][1]));
    }
    draw_picture(xox_control_img, 303, 691);
    draw_buttons("xox");
    draw_score(658, 714, 0);
}

void xox_frame() {
    game_lazy_load("xox", xox_empty_img != nullptr, xox_load, xox_reset);
    game_check_mastery(xox_reward_started, xox_draw);
    // xox_over lets a round's result be counted once, though this runs every frame.
    if (!xox_over) {
        int r = xox_check_win();
        // The line check has gone first, so a blue line made by the ninth move is still blue's
        // win.
        if (r == 0 && xox_move_count == 9) r = 1;   // a draw counts as gold's
        if (r == 1) {
            game_player_won();
        } else if (r == 2) {
            game_player_lost();
            if (game_index >= 1 && game_index <= game_count) games[game_index].wins = 0;
        }
        if (r > 0) {
            xox_over = 1;
            xox_running = 0;
            xox_end_buttons();
        }
    }
    xox_draw();
    int on_spot = mouse_in_rect(xox_spot_x1, xox_spot_y1, xox_spot_x2, xox_spot_y2);
    pointer_cur_img = on_spot ? pointer_rose_img : pointer_img;
    if (game_take_click("xox", 0)) {
        if (on_spot) {
            pointer_cur_img = pointer_img;
            program = "xox_tune";
            return;
        }
        std::string b = clicked_button("xox");
        if (b == "start") {
            xox_running = 1;
            deactivate_button("xox", "start");
            activate_button("xox", "stop");
        } else if (b == "stop") {
            // Stop and resume serve both the game and its replay; xox_replaying tells which of the
            // two running flags to change.
            if (xox_replaying) xox_replay_running = 0;
            else xox_running = 0;
            activate_button("xox", "resume");
            deactivate_button("xox", "stop");
        } else if (b == "resume") {
            if (xox_replaying) xox_replay_running = 1;
            else xox_running = 1;
            deactivate_button("xox", "resume");
            activate_button("xox", "stop");
        } else if (b == "new round") {
            xox_reset();
        } else if (b == "replay") {
            deactivate_buttons("xox");
            activate_button("xox", "stop");
            // The board is emptied but xox_moves and xox_over stay, so the replay has its moves
            // and the result is not counted again.
            for (auto& row : xox_board)
                for (int& cell : row) cell = 0;
            xox_replay_running = 1;
            xox_replaying = 1;
            xox_replay_index = 0;
        }
    }
    game_check_leave("xox");
    int now = millisecs();
    // Start and resume leave xox_last_ms as it was, so the wait runs from the last step or reset,
    // not from the click.
    if (xox_running && game_step_due(now, xox_last_ms, xox_step_ms)) {
        xox_machine_move(xox_to_move);
        xox_last_ms = now;
    }
    if (xox_replay_running && game_step_due(now, xox_last_ms, xox_step_ms)) {
        xox_replay_step();
        xox_last_ms = now;
    }
}

// The picture pointers are only set to null, which makes the next frame load again; the tiles and
// the weight table are not touched here.
void xox_reset_state() {
    for (auto& row : xox_board)
        for (int& cell : row) cell = 0;
    for (xox_type& m : xox_moves) m = xox_type{};
    xox_move_count = 0;
    xox_to_move = 1;
    xox_running = xox_over = 0;
    xox_last_ms = 0;
    xox_step_ms = 2000;
    xox_replaying = xox_replay_running = xox_replay_index = 0;
    xox_reward_started = 0;
    xox_empty_img = xox_control_img = nullptr;
    for (auto& colour : xox_cell_imgs)
        for (picture*& p : colour) p = nullptr;
    xox_tiles_read = 0;
}
