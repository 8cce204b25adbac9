// Card play without trumps for four seats: thirteen tricks, each led by the
// winner of the last, every seat following the suit led when it can, the
// highest card of the led suit winning. The player plays the bottom seat and
// the partner's face-up seat at the top; the Wizard plays left and right by
// fixed rules for each place in the trick, looking at all hands.
//
// Cards 0..51: suit = card / 13 (0 Diamonds, 1 Clubs, 2 Hearts, 3 Spades),
// rank = card mod 13 (0 Two .. 12 Ace). Seats: 0 left opponent, 1 the player,
// 2 right opponent, 3 the partner; play goes 0, 3, 2, 1, 0 ... (clockwise).
#pragma once

#include <string>

#include "shell/state.h"

extern int cards_hands[4][13];   // [seat][slot], -1 empty; slots keep the deal's descending order
extern int cards_trick[4];       // the trick in the order played; -1 not yet played
extern int cards_leader;         // seat that led the trick
extern int cards_played;         // cards in the trick, 0..4
extern int cards_turn;           // (cards_leader - cards_played) mod 4
extern int cards_tricks_player, cards_tricks_wizard;   // seats 1 and 3, seats 0 and 2
extern int cards_over;           // 1 once the hand's result has been given
extern int cards_opening_card;   // the card seat 0 led to start the deal
extern int cards_second_lead;    // the card the Wizard led from its longest suit; -1 none
extern int cards_timer_start, cards_timer_ms;   // the pending wait; length 0 when none
constexpr int cards_wizard_ms = 500;   // before a Wizard card
constexpr int cards_trick_ms = 2000;   // before a full trick is gathered
extern int cards_tilt[4];        // degrees of the card at each trick position
extern int cards_trick_x[4], cards_trick_y[4];   // where each seat's trick card lies
extern int cards_partner_x[13], cards_partner_y[13], cards_hand_x[13], cards_hand_y[13];
extern picture* cards_big_img;   // 52 frames of 97 x 140, frame n card n
extern picture* cards_back_img;  // a card back; null until the screen's first frame
constexpr int cards_big_w = 97, cards_big_step = 48;
constexpr int cards_deal_count = 20;

// The built-in deals: the opening lead, then the 13 cards of seats 0..3,
// each hand in descending order.
extern const int cards_deal_table[cards_deal_count][53];

int cards_suit(int card);
int cards_rank(int card);
std::string cards_rank_name(int rank);
std::string cards_suit_name(int suit);
std::string cards_card_name(int card);
int cards_mod4(int n);
void cards_update_turn();

// Hand queries on the hand of cards_turn; each answers a slot (-1: none).
int cards_lowest_card();
int cards_lowest_of_suit(int card);
int cards_highest_of_suit(int card);
int cards_cheapest_winner(int card);
int cards_random_card();
int cards_lead_suit(int card);
int cards_lead_longest_suit();
// That seat's highest card of the suit (a card), else -1.
int cards_top_of_suit(int seat, int suit);
// The seat holding the highest remaining card of the suit; 0 when none does.
int cards_holder_of_top(int suit);

// Plays the turn seat's card in that slot; a card off the led suit while
// the seat holds the led suit is refused with the beep. Answers 1 when played.
int cards_play_card(int slot);
// The player's click on a card of the turn seat (1 or 3).
void cards_player_play();
int cards_trick_winner_offset();
int cards_trick_winner();
void cards_end_trick();
// The Wizard's card for the turn seat (0 or 2).
void cards_wizard_move();
// Deals experienced deal cards_experienced_deal: the opening lead on the table.
void cards_deal_hand();
void cards_set_timer(int ms);

void cards_draw_trick();
void cards_draw_partner_hand();
void cards_draw_your_hand();
void cards_draw_opponent_backs();

// Back to the values at program start, for a new run in the same process.
void cards_play_reset_state();
