/*
 * Keeps the state and rules of a hand for four seats, chooses the Wizard's cards and draws the
 * trick and the hands. A deal fills cards_hands and sets the leader; cards_play_card moves one
 * card at a time into cards_trick, and cards_end_trick makes the winner the next leader.
 * cards_turn is derived from the leader and the number of cards played, so cards_update_turn has
 * to run after either changes. Seats 1 and 3 are the player's, 0 and 2 the Wizard's. Drawing saves
 * the card positions that cards_player_play reads.
 */
#include "games/cards_play.h"

#include <algorithm>

#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/sound.h"

// Indexed by seat and slot. A played card leaves -1 in its slot and the others do not move up, so
// slot numbers stay valid for the whole hand.
int cards_hands[4][13];
// In order of play, not by seat: entry 0 is the card led. Entry p came from seat cards_leader - p,
// modulo 4.
int cards_trick[4] = {-1, -1, -1, -1};
int cards_leader = 0;
int cards_played = 0;
int cards_turn = 0;
int cards_tricks_player = 0, cards_tricks_wizard = 0;
int cards_over = 0;
int cards_opening_card = 0;
// The card whose suit the Wizard leads once the opening suit has run out; -1 means that it is
// still to be chosen.
int cards_second_lead = 0;
// A length of 0 means that no pause is running.
int cards_timer_start = 0, cards_timer_ms = 0;
// Tilts go by order of play, like cards_trick, while the trick positions below go by seat.
int cards_tilt[4];
int cards_trick_x[4], cards_trick_y[4];
int cards_partner_x[13], cards_partner_y[13], cards_hand_x[13], cards_hand_y[13];
picture* cards_big_img = nullptr;
picture* cards_back_img = nullptr;

// Entry 0 of a row is the card that seat 0 has already led, and it must also be among the 13 cards
// of that seat. Then come 13 cards per seat: slot 4 of seat 2 is entry 1 + 26 + 4 = 31.
const int cards_deal_table[cards_deal_count][53] = {
    {36,
     51, 45, 40, 36, 35, 34, 33, 26, 20, 19, 7, 5, 0,
     43, 42, 41, 38, 32, 28, 27, 25, 24, 23, 22, 10, 3,
     50, 47, 46, 44, 37, 21, 16, 14, 13, 8, 6, 2, 1,
     49, 48, 39, 31, 30, 29, 18, 17, 15, 12, 11, 9, 4
    },
    {46,
     46, 41, 37, 36, 31, 28, 27, 25, 19, 18, 15, 11, 3,
     50, 48, 45, 44, 38, 33, 26, 20, 16, 13, 12, 9, 0,
     51, 49, 47, 42, 40, 35, 29, 23, 21, 14, 10, 7, 5,
     43, 39, 34, 32, 30, 24, 22, 17, 8, 6, 4, 2, 1
    },
    {44,
     44, 39, 38, 36, 33, 32, 30, 29, 25, 22, 18, 13, 2,
     50, 43, 42, 37, 27, 24, 20, 16, 14, 11, 8, 5, 1,
     51, 48, 47, 45, 40, 35, 23, 21, 17, 12, 7, 3, 0,
     49, 46, 41, 34, 31, 28, 26, 19, 15, 10, 9, 6, 4
    },
    {11,
     48, 41, 39, 33, 30, 24, 19, 16, 15, 11, 8, 4, 0,
     51, 47, 44, 38, 37, 31, 29, 25, 21, 13, 12, 5, 1,
     50, 43, 42, 36, 35, 34, 26, 23, 22, 18, 17, 14, 3,
     49, 46, 45, 40, 32, 28, 27, 20, 10, 9, 7, 6, 2
    },
    {9,
     51, 49, 44, 31, 30, 23, 20, 18, 14, 12, 11, 9, 8,
     48, 47, 46, 42, 39, 34, 32, 22, 21, 16, 15, 3, 1,
     43, 40, 38, 37, 36, 35, 29, 28, 26, 17, 5, 2, 0,
     50, 45, 41, 33, 27, 25, 24, 19, 13, 10, 7, 6, 4
    },
    {36,
     48, 44, 41, 36, 29, 26, 22, 21, 15, 14, 12, 5, 1,
     46, 43, 39, 38, 24, 23, 20, 19, 11, 10, 6, 3, 0,
     49, 47, 35, 34, 33, 30, 28, 25, 18, 16, 9, 7, 4,
     51, 50, 45, 42, 40, 37, 32, 31, 27, 17, 13, 8, 2
    },
    {23,
     51, 49, 48, 46, 40, 38, 35, 34, 28, 25, 23, 20, 13,
     50, 44, 41, 39, 32, 31, 22, 18, 10, 9, 5, 2, 0,
     45, 43, 42, 36, 29, 27, 26, 21, 19, 16, 11, 6, 3,
     47, 37, 33, 30, 24, 17, 15, 14, 12, 8, 7, 4, 1
    },
    {51,
     51, 50, 49, 38, 37, 35, 33, 30, 29, 27, 10, 5, 3,
     48, 47, 45, 44, 36, 34, 32, 31, 28, 24, 23, 19, 14,
     41, 40, 25, 21, 20, 15, 13, 12, 9, 8, 6, 4, 2,
     46, 43, 42, 39, 26, 22, 18, 17, 16, 11, 7, 1, 0
    },
    {8,
     49, 37, 30, 29, 28, 27, 25, 24, 21, 16, 8, 6, 5,
     51, 47, 46, 42, 40, 38, 36, 23, 22, 20, 17, 4, 1,
     50, 48, 44, 41, 26, 19, 15, 14, 13, 10, 9, 2, 0,
     45, 43, 39, 35, 34, 33, 32, 31, 18, 12, 11, 7, 3
    },
    {26,
     48, 46, 45, 36, 28, 27, 26, 24, 23, 11, 8, 4, 1,
     51, 41, 39, 35, 34, 33, 29, 25, 22, 9, 7, 5, 0,
     50, 38, 32, 31, 21, 19, 18, 13, 12, 10, 6, 3, 2,
     49, 47, 44, 43, 42, 40, 37, 30, 20, 17, 16, 15, 14
    },
    {32,
     51, 50, 47, 46, 37, 32, 29, 20, 18, 17, 12, 11, 5,
     49, 43, 34, 33, 31, 30, 23, 19, 15, 14, 13, 10, 0,
     48, 44, 42, 41, 39, 38, 36, 28, 27, 25, 9, 3, 2,
     45, 40, 35, 26, 24, 22, 21, 16, 8, 7, 6, 4, 1
    },
    {22,
     51, 50, 43, 34, 29, 27, 23, 22, 13, 11, 9, 6, 1,
     49, 44, 41, 37, 35, 31, 26, 19, 18, 14, 10, 8, 5,
     48, 47, 46, 45, 40, 39, 32, 28, 21, 16, 15, 7, 2,
     42, 38, 36, 33, 30, 25, 24, 20, 17, 12, 4, 3, 0
    },
    {36,
     50, 40, 36, 35, 34, 26, 24, 23, 18, 17, 12, 8, 4,
     48, 44, 39, 37, 33, 31, 21, 14, 10, 9, 7, 6, 5,
     49, 47, 45, 43, 41, 38, 30, 28, 27, 19, 16, 1, 0,
     51, 46, 42, 32, 29, 25, 22, 20, 15, 13, 11, 3, 2
    },
    {44,
     44, 43, 41, 40, 38, 37, 36, 34, 33, 22, 15, 11, 7,
     50, 45, 42, 32, 31, 28, 27, 23, 21, 18, 17, 3, 2,
     51, 49, 48, 46, 39, 30, 16, 13, 12, 10, 8, 1, 0,
     47, 35, 29, 26, 25, 24, 20, 19, 14, 9, 6, 5, 4
    },
    {19,
     51, 46, 41, 40, 33, 23, 22, 19, 17, 11, 9, 7, 6,
     47, 45, 42, 38, 36, 29, 27, 18, 14, 10, 4, 3, 2,
     49, 48, 39, 37, 35, 34, 32, 28, 24, 20, 15, 12, 0,
     50, 44, 43, 31, 30, 26, 25, 21, 16, 13, 8, 5, 1
    },
    {12,
     49, 48, 46, 44, 40, 36, 28, 25, 14, 12, 11, 9, 5,
     43, 39, 37, 33, 26, 21, 20, 17, 10, 8, 6, 2, 1,
     51, 50, 47, 38, 32, 31, 27, 22, 16, 15, 13, 7, 4,
     45, 42, 41, 35, 34, 30, 29, 24, 23, 19, 18, 3, 0
    },
    {15,
     50, 48, 46, 44, 43, 41, 40, 38, 36, 21, 15, 11, 7,
     49, 33, 31, 30, 28, 27, 16, 12, 6, 5, 4, 2, 1,
     45, 37, 35, 29, 24, 20, 19, 18, 17, 13, 10, 9, 8,
     51, 47, 42, 39, 34, 32, 26, 25, 23, 22, 14, 3, 0
    },
    {25,
     50, 49, 48, 43, 31, 26, 25, 22, 18, 14, 13, 12, 3,
     51, 45, 44, 39, 36, 35, 28, 21, 19, 15, 10, 6, 5,
     38, 37, 33, 30, 29, 23, 20, 16, 9, 8, 7, 2, 1,
     47, 46, 42, 41, 40, 34, 32, 27, 24, 17, 11, 4, 0
    },
    {43,
     51, 43, 42, 37, 27, 20, 19, 13, 12, 10, 8, 2, 1,
     48, 44, 41, 38, 36, 30, 26, 25, 23, 22, 16, 11, 4,
     45, 40, 34, 32, 31, 24, 21, 17, 15, 14, 6, 5, 3,
     50, 49, 47, 46, 39, 35, 33, 29, 28, 18, 9, 7, 0
    },
    {11,
     50, 46, 44, 42, 25, 24, 23, 22, 21, 11, 10, 7, 2,
     47, 45, 40, 38, 37, 35, 30, 28, 27, 19, 14, 6, 4,
     51, 34, 33, 32, 29, 26, 20, 17, 13, 9, 8, 3, 0,
     49, 48, 43, 41, 39, 36, 31, 18, 16, 15, 12, 5, 1
    },
};

static const char* const cards_rank_names[13] = {"Two",  "Three", "Four",  "Five", "Six",  "Seven", "Eight",
                                                 "Nine", "Ten",   "Jack",  "Queen", "King", "Ace"};

// Cards are numbered 0 to 51, suit by suit with ranks rising from Two to Ace. Card 45 has suit 3
// and rank 6, the Eight of Spades.
int cards_suit(int card) { return card / 13; }
int cards_rank(int card) { return card % 13; }
// The remainder of a negative number is negative or zero in C++, so 4 is added: -1 becomes 3.
int cards_mod4(int n) { return ((n % 4) + 4) % 4; }

std::string cards_rank_name(int rank) { return rank >= 0 && rank < 13 ? cards_rank_names[rank] : ""; }

std::string cards_suit_name(int suit) {
    switch (suit) {
    case 0: return "Diamonds";
    case 1: return "Clubs";
    case 2: return "Hearts";
    case 3: return "Spades";
    }
    return "";
}

// Needs a real card. For -1 the rank is empty but the division gives suit 0, so the result would
// be " of Diamonds".
std::string cards_card_name(int card) { return cards_rank_name(cards_rank(card)) + " of " + cards_suit_name(cards_suit(card)); }

// Play goes down in seat number: with leader 1 and two cards played the turn is -1, which wraps to
// seat 3.
void cards_update_turn() { cards_turn = cards_mod4(cards_leader - cards_played); }

static int* cards_turn_hand() { return cards_hands[cards_mod4(cards_turn)]; }

// Compares ranks across suits, so it serves for discards. On equal ranks the first slot stays, and
// an empty hand gives -1.
int cards_lowest_card() {
    const int* h = cards_turn_hand();
    int best = -1;
    for (int s = 0; s < 13; s++)
        if (h[s] >= 0 && (best < 0 || cards_rank(h[s]) < cards_rank(h[best]))) best = s;
    return best;
}

// The lowest (last) or highest (first) slot of a suit in the turn seat's hand.
static int cards_suit_slot(int suit, int lowest) {
    // Within one suit the numbers rise with rank, so whole card numbers can be compared.
    const int* h = cards_turn_hand();
    int found = -1;
    for (int s = 0; s < 13; s++)
        if (h[s] >= 0 && cards_suit(h[s]) == suit && (found < 0 || (lowest ? h[s] < h[found] : h[s] > h[found])))
            found = s;
    return found;
}

// Follows the suit of the given card cheaply; without that suit it throws away the lowest rank in
// the hand.
int cards_lowest_of_suit(int card) {
    int s = cards_suit_slot(cards_suit(card), 1);
    return s >= 0 ? s : cards_lowest_card();
}

// Without the suit no card can win, so here too the fallback is the lowest rank, not the highest.
int cards_highest_of_suit(int card) {
    int s = cards_suit_slot(cards_suit(card), 0);
    return s >= 0 ? s : cards_lowest_card();
}

// Finds the smallest card that still beats the given one in its suit. Against 45, a hand with 50,
// 47 and 46 gives the slot of 46. The result is -1 if nothing beats it, which callers use to pick
// another plan.
int cards_cheapest_winner(int card) {
    const int* h = cards_turn_hand();
    int found = -1;
    for (int s = 0; s < 13; s++)
        if (h[s] > card && cards_suit(h[s]) == cards_suit(card) && (found < 0 || h[s] < h[found])) found = s;
    return found;
}

int cards_random_card() {
    const int* h = cards_turn_hand();
    int any = 0;
    for (int s = 0; s < 13; s++) any |= h[s] >= 0;
    // An empty hand has no card to draw: none, instead of drawing for ever.
    if (!any) return -1;
    // Empty slots are drawn again, so the cards left have equal chances. The test above guarantees
    // that the loop can end.
    for (;;) {
        int s = rand_int(0, 12);
        if (h[s] >= 0) return s;
    }
}

int cards_top_of_suit(int seat, int suit) {
    int top = -1;
    for (int s = 0; s < 13; s++) {
        int c = cards_hands[seat][s];
        if (c >= 0 && cards_suit(c) == suit && c > top) top = c;
    }
    return top;
}

// Looks through the four hands for the highest card left in the suit. If nobody holds the suit the
// answer is seat 0, so cards_lead_suit asks only after finding such a card in its own hand.
int cards_holder_of_top(int suit) {
    int seat = 0, top = -1;
    for (int k = 0; k < 4; k++) {
        int t = cards_top_of_suit(k, suit);
        if (t > top) {
            top = t;
            seat = k;
        }
    }
    return seat;
}

// Chooses a lead in the suit of the given card for the seat to play, or -1 if that seat has none
// left.
int cards_lead_suit(int card) {
    int suit = cards_suit(card);
    const int* h = cards_turn_hand();
    int slots[13], n = 0;
    for (int s = 0; s < 13; s++)
        if (h[s] >= 0 && cards_suit(h[s]) == suit) slots[n++] = s;
    if (n == 0) return -1;
    if (n == 1) return slots[0];
    // Without the highest card left, the lead is low and the better cards are kept.
    if (cards_holder_of_top(suit) != cards_mod4(cards_turn)) return cards_suit_slot(suit, 1);
    // Holding the top card, the Wizard needs to beat just the player's two hands. With 51, 49 and
    // 40 against a best of 47 it leads 49 and keeps 51. A card above m exists because the top card
    // is in this hand.
    int m = std::max(cards_top_of_suit(1, suit), cards_top_of_suit(3, suit));
    int best = -1;
    for (int i = 0; i < n; i++)
        if (h[slots[i]] > m && (best < 0 || h[slots[i]] < h[best])) best = slots[i];
    return best;
}

// On equal lengths the lower suit number wins. An empty hand ends with -1 from cards_suit_slot.
int cards_lead_longest_suit() {
    const int* h = cards_turn_hand();
    int count[4] = {0, 0, 0, 0};
    for (int s = 0; s < 13; s++)
        if (h[s] >= 0) count[cards_suit(h[s])]++;
    int suit = 0;
    for (int k = 1; k < 4; k++)
        if (count[k] > count[suit]) suit = k;
    return cards_suit_slot(suit, 1);
}

// The single way for a card to reach the trick, for the player, the Wizard and the demonstration.
// It plays from the seat whose turn it is and returns 1, or returns 0 and leaves hand and trick
// unchanged. It does not ask who is calling, so the callers check the seat.
int cards_play_card(int slot) {
    cards_update_turn();
    if (slot < 0 || slot > 12 || cards_played >= 4) return 0;
    int* h = cards_turn_hand();
    int card = h[slot];
    if (card < 0) return 0;
    // Another suit is allowed only when the hand holds no card of the suit led. The leader is
    // exempt, since cards_trick[0] does not yet hold a led card then.
    if (cards_played > 0 && cards_suit(card) != cards_suit(cards_trick[0])) {
        for (int s = 0; s < 13; s++)
            if (h[s] >= 0 && cards_suit(h[s]) == cards_suit(cards_trick[0])) {
                play_beep();
                return 0;
            }
    }
    cards_trick[cards_played] = card;
    h[slot] = -1;
    cards_played++;
    cards_update_turn();
    return 1;
}

// Plays the card under the mouse from the hand whose turn it is. The positions come from the last
// drawing of that hand.
void cards_player_play() {
    cards_update_turn();
    if (cards_turn != 1 && cards_turn != 3) return;
    const int* xs = cards_turn == 1 ? cards_hand_x : cards_partner_x;
    const int* ys = cards_turn == 1 ? cards_hand_y : cards_partner_y;
    // Later slots are drawn over earlier ones, so the search runs backwards to meet the visible
    // card first. Empty slots are skipped because their old positions are still stored. The first
    // hit ends the search even if the card is refused.
    for (int s = 12; s >= 0; s--) {
        if (cards_hands[cards_turn][s] < 0) continue;
        if (mouse_over_image(cards_big_img, float(xs[s]), float(ys[s]), 0)) {
            cards_play_card(s);
            return;
        }
    }
}

// Gives the place in the order of play, not the seat. A card of another suit cannot win, however
// high. With no card played it gives 0, the leader.
int cards_trick_winner_offset() {
    int best = 0;
    for (int p = 1; p < cards_played && p < 4; p++)
        if (cards_trick[p] >= 0 && cards_suit(cards_trick[p]) == cards_suit(cards_trick[0]) &&
            cards_trick[p] > cards_trick[best])
            best = p;
    return best;
}

// With leader 1 and the best card at offset 3, 1 - 3 wraps to seat 2.
int cards_trick_winner() { return cards_mod4(cards_leader - cards_trick_winner_offset()); }

// The winner is worked out first, because clearing the trick and the leader would destroy what it
// is based on.
void cards_end_trick() {
    int winner = cards_trick_winner();
    cards_leader = winner;
    cards_played = 0;
    for (int p = 0; p < 4; p++) {
        cards_trick[p] = -1;
        cards_tilt[p] = rand_int(-10, 10);
    }
    int counted = cards_tricks_player + cards_tricks_wizard;
    // Caps the count at the tricks in a hand, so the total cannot pass the 3 or 13 that
    // cards_frame waits for.
    int most = cards_mode == 0 ? 3 : 13;
    if (counted < most) {
        if (winner == 0 || winner == 2) cards_tricks_wizard++;
        else cards_tricks_player++;
    }
    cards_update_turn();
}

// Chooses a slot by the Wizard's place in the trick: leading, second, third or last. It knows the
// other hands and uses that when leading and when third. It may return -1 if it finds no card.
static int cards_wizard_choice() {
    int turn = cards_mod4(cards_turn);
    int led = cards_trick[0];
    switch (cards_played) {
    case 0: {
        // The opening suit is led again as long as this seat has cards of it.
        int s = cards_lead_suit(cards_opening_card);
        if (s >= 0) return s;
        // The first time that suit is missing, the longest suit is chosen. Its card is noted now,
        // before the slot is emptied by playing it, and both Wizard seats share the note.
        if (cards_second_lead == -1) {
            s = cards_lead_longest_suit();
            if (s >= 0) cards_second_lead = cards_hands[turn][s];
            return s;
        }
        s = cards_lead_suit(cards_second_lead);
        return s >= 0 ? s : cards_random_card();
    }
    case 1: {
        // Rank 8 is a Ten. A Ten or higher is beaten as cheaply as possible; a lower lead gets a
        // low card.
        if (cards_rank(led) >= 8) {
            int s = cards_cheapest_winner(led);
            if (s >= 0) return s;
        }
        return cards_lowest_of_suit(led);
    }
    case 2: {
        int second = cards_trick[1];
        // The third seat is the leader's partner, so the fourth is a hand of the player; m is its
        // best card in the suit led, or -1.
        int fourth = cards_mod4(turn - 1);
        int m = cards_top_of_suit(fourth, cards_suit(led));
        if (cards_suit(second) != cards_suit(led) || second < led) {
            // the partner's lead is winning
            if (m < 0 || m < led) return cards_lowest_of_suit(led);
            int s = cards_cheapest_winner(m);
            return s >= 0 ? s : cards_highest_of_suit(led);
        }
        // The card to beat is the better of the second card and what the fourth seat can still
        // play. With 20 led, 22 second and 24 in the fourth hand, the target is 24 and 25 would be
        // needed.
        int target = (m < 0 || m < second) ? second : m;
        int s = cards_cheapest_winner(target);
        if (s >= 0) return s;
        // If the second card itself is out of reach, a low card is enough. If only the fourth hand
        // is too strong, the highest card may draw out its top card.
        return target == second ? cards_lowest_of_suit(led) : cards_highest_of_suit(led);
    }
    default: {
        int pos = cards_trick_winner_offset();
        // If the partner is already winning, the last seat keeps its better cards.
        if (cards_mod4(cards_leader - pos) == cards_mod4(turn + 2)) return cards_lowest_of_suit(led);
        int s = cards_cheapest_winner(cards_trick[pos]);
        return s >= 0 ? s : cards_lowest_of_suit(led);
    }
    }
}

// Does nothing on a seat of the player, so a call at the wrong moment cannot play the player's
// cards.
void cards_wizard_move() {
    cards_update_turn();
    if (cards_turn != 0 && cards_turn != 2) return;
    int slot = cards_wizard_choice();
    if (slot >= 0) cards_play_card(slot);
}

// Sets up a full hand with the opening lead already made. A deal number out of range falls back to
// deal 1.
void cards_deal_hand() {
    int n = cards_experienced_deal;
    if (n < 1 || n > cards_deal_count) n = 1;
    const int* d = cards_deal_table[n - 1];
    cards_opening_card = d[0];
    cards_trick[0] = d[0];
    cards_second_lead = -1;
    for (int seat = 0; seat < 4; seat++)
        for (int s = 0; s < 13; s++) {
            int c = d[1 + seat * 13 + s];
            // The opening card is already on the table, so seat 0 starts with 12 cards.
            cards_hands[seat][s] = (seat == 0 && c == d[0]) ? -1 : c;
        }
    // With leader 0 and one card played, the turn falls to seat 3, the player's partner.
    cards_leader = 0;
    cards_played = 1;
    cards_update_turn();
    for (int p = 1; p < 4; p++) cards_trick[p] = -1;
    cards_tricks_player = cards_tricks_wizard = 0;
}

void cards_set_timer(int ms) {
    cards_timer_start = millisecs();
    cards_timer_ms = ms;
}

// Draws in order of play, so later cards lie over earlier ones. The rotation is set back to 0 for
// the drawing that follows.
void cards_draw_trick() {
    for (int p = 0; p < 4; p++) {
        int seat = cards_mod4(cards_leader - p);
        if (cards_trick[p] < 0) continue;
        set_rotation(float(cards_tilt[p]));
        draw_picture(cards_big_img, float(cards_trick_x[seat]), float(cards_trick_y[seat]), cards_trick[p]);
    }
    set_rotation(0);
}

// Sorts seat 3 into a column per suit, Spades at x 288 and Diamonds furthest right. Cards in a
// column are 27 apart, so the first two lie at y 20 and 47. The positions are stored by slot for
// the click test.
void cards_draw_partner_hand() {
    int down[4] = {0, 0, 0, 0};
    for (int s = 0; s < 13; s++) {
        int c = cards_hands[3][s];
        if (c < 0) continue;
        int suit = cards_suit(c);
        int x = 288 + (cards_big_w + 20) * (3 - suit), y = 20 + 27 * down[suit]++;
        cards_partner_x[s] = x;
        cards_partner_y[s] = y;
        draw_picture(cards_big_img, float(x), float(y), c);
    }
}

// Centres the row on the cards still held, so it closes up as cards are played and the stored x
// values change.
void cards_draw_your_hand() {
    int n = 0;
    for (int s = 0; s < 13; s++) n += cards_hands[1][s] >= 0;
    int x = 512 - (cards_big_w + cards_big_step * (n - 1)) / 2;
    if (cards_mode == 0) x -= 118;
    for (int s = 0; s < 13; s++) {
        int c = cards_hands[1][s];
        if (c < 0) continue;
        cards_hand_x[s] = x;
        cards_hand_y[s] = 584;
        draw_picture(cards_big_img, float(x), 584, c);
        x += cards_big_step;
    }
}

// Draws just the number of cards left, without telling which slots they are in.
void cards_draw_opponent_backs() {
    for (int seat : {0, 2}) {
        int left = 0;
        for (int s = 0; s < 13; s++) left += cards_hands[seat][s] >= 0;
        int x, y, step;
        if (cards_mode == 0) {
            x = seat == 0 ? 34 : 649;
            y = 243;
            step = 27;
        } else {
            x = seat == 0 ? 7 : 919;
            // Keeps the column centred as it shrinks: 13 cards start at 133 and 7 cards at 208.
            y = 133 + 25 * (13 - left) / 2;
            step = 25;
        }
        for (int k = 0; k < left; k++) draw_picture(cards_back_img, float(x), float(y + step * k));
    }
}

// Clearing cards_back_img makes cards_frame load and reset the screen again. The hands get 0,
// which is a card and not the empty mark -1, so a deal has to fill them before play.
void cards_play_reset_state() {
    for (auto& hand : cards_hands)
        for (int& c : hand) c = 0;
    for (int p = 0; p < 4; p++) {
        cards_trick[p] = -1;
        cards_tilt[p] = cards_trick_x[p] = cards_trick_y[p] = 0;
    }
    cards_leader = cards_played = cards_turn = 0;
    cards_tricks_player = cards_tricks_wizard = 0;
    cards_over = cards_opening_card = cards_second_lead = 0;
    cards_timer_start = cards_timer_ms = 0;
    for (int s = 0; s < 13; s++) cards_partner_x[s] = cards_partner_y[s] = cards_hand_x[s] = cards_hand_y[s] = 0;
    cards_big_img = cards_back_img = nullptr;
}
