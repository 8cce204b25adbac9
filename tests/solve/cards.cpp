// Playing cards to its mastery through the player's input, in novice mode:
// the tutorial's parts are passed with "next part", then three-card hands
// are played against the Wizard until four are won. The player sees every
// hand and searches the rest of the hand; the Wizard is taken to answer
// with any card it may play. A hand with a sure win is played for it;
// otherwise the card with the best share of the Wizard's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/cards.h"
#include "games/cards_play.h"
#include "games/game_frame.h"
#include "harness.h"
#include "shell/buttons.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "clicks.h"
#include "solve.h"

namespace {

struct cards_table {
    int hands[4][13];
    int trick[4];
    int leader, played, player_tricks, tricks;
    int turn() const { return ((leader - played) % 4 + 4) % 4; }
    bool legal(int slot) const {
        int c = hands[turn()][slot];
        if (c < 0) return false;
        if (played == 0 || cards_suit(c) == cards_suit(trick[0])) return true;
        for (int s = 0; s < 13; s++)
            if (hands[turn()][s] >= 0 && cards_suit(hands[turn()][s]) == cards_suit(trick[0])) return false;
        return true;
    }
    cards_table after(int slot) const {
        cards_table t = *this;
        int seat = turn();
        t.trick[t.played++] = t.hands[seat][slot];
        t.hands[seat][slot] = -1;
        if (t.played == 4) {
            int best = 0;
            for (int p = 1; p < 4; p++)
                if (cards_suit(t.trick[p]) == cards_suit(t.trick[0]) && t.trick[p] > t.trick[best]) best = p;
            int winner = ((t.leader - best) % 4 + 4) % 4;
            t.leader = winner;
            t.played = 0;
            t.tricks++;
            t.player_tricks += winner == 1 || winner == 3;
        }
        return t;
    }
    bool done() const {
        for (int seat = 0; seat < 4; seat++)
            for (int s = 0; s < 13; s++)
                if (hands[seat][s] >= 0) return false;
        return true;
    }
};

// The player's tricks at the end when the Wizard plays its worst for the
// player (sure) and when it plays any card alike (average).
void search(const cards_table& t, int& sure, double& average) {
    if (t.done()) {
        sure = t.player_tricks;
        average = t.player_tricks;
        return;
    }
    bool mine = t.turn() == 1 || t.turn() == 3;
    sure = mine ? -1 : 100;
    double best_average = mine ? -1 : 0;
    int n = 0;
    for (int s = 0; s < 13; s++) {
        if (!t.legal(s)) continue;
        int s_sure;
        double s_average;
        search(t.after(s), s_sure, s_average);
        if (mine) {
            if (s_sure > sure || (s_sure == sure && s_average > best_average)) {
                sure = s_sure;
                best_average = s_average;
            }
        } else {
            sure = std::min(sure, s_sure);
            best_average += s_average;
            n++;
        }
    }
    average = mine ? best_average : best_average / (n ? n : 1);
}

cards_table read_table() {
    cards_table t{};
    for (int seat = 0; seat < 4; seat++)
        for (int s = 0; s < 13; s++) t.hands[seat][s] = cards_hands[seat][s];
    for (int p = 0; p < 4; p++) t.trick[p] = cards_trick[p];
    t.leader = cards_leader;
    t.played = cards_played;
    t.player_tricks = cards_tricks_player;
    t.tricks = cards_tricks_player + cards_tricks_wizard;
    return t;
}

// The slot the player plays for the turn seat (1 or 3).
int choose_slot() {
    cards_table t = read_table();
    int pick = -1, best_sure = -1;
    double best_average = -1;
    for (int s = 0; s < 13; s++) {
        if (!t.legal(s)) continue;
        int sure;
        double average;
        search(t.after(s), sure, average);
        if (pick < 0 || sure > best_sure || (sure == best_sure && average > best_average)) {
            pick = s;
            best_sure = sure;
            best_average = average;
        }
    }
    return pick;
}

int click_button(const std::string& name) {
    if (solve_click_button("cards", name)) return 1;
    ADD_FAILURE() << "no active button " << name;
    return 0;
}

}  // namespace

void master_cards() {
    int hands = 0;
    for (int step = 0; step < 3000 && hands <= 40; step++) {
        if (program != "game") return;   // the reward runs
        if (!cards_back_img) {
            harness_pass();
        } else if (cards_mode == 1) {
            if (!click_button("novice")) return;
        } else if (cards_novice_part < 4) {
            if (!click_button("next part")) return;
        } else if (cards_over) {
            if (game_wins() == 4) harness_pass();
            else if (++hands > 40 || !click_button("new hand_nov")) break;
        } else if ((cards_turn == 1 || cards_turn == 3) && cards_played < 4 && cards_timer_ms == 0) {
            int slot = choose_slot();
            if (slot < 0) {
                ADD_FAILURE() << "no card to play";
                return;
            }
            int seat = cards_turn, before = cards_played;
            int x = seat == 1 ? cards_hand_x[slot] + 12 : cards_partner_x[slot] + 48;
            int y = seat == 1 ? cards_hand_y[slot] + 40 : cards_partner_y[slot] + 10;
            harness_click(x, y);
            harness_settle();
            if (cards_played == before && cards_hands[seat][slot] >= 0) {
                ADD_FAILURE() << "the card in slot " << slot << " was not taken";
                return;
            }
        } else {
            // The Wizard's card or the full trick is waited for; a click
            // beside everything cuts the wait short.
            harness_click(760, 470);
            harness_settle();
        }
    }
    ADD_FAILURE() << "cards not mastered in 40 hands";
}
