// Card play (follow suit, trick winners, the Wizard's rules, the deals) and
// the cards screen played through real clicks: the novice parts, the
// demonstration to its end and past it, hands against the Wizard, the way
// back to scene 73 and a resumed progress file.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "games/cards.h"
#include "games/cards_play.h"
#include "harness.h"
#include "solve/clicks.h"
#include "shell/buttons.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "shell/tables.h"
#include "solve/solve.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// Cards by name: rank letter and suit letter ("TH" Ten of Hearts).
int C(const char* s) {
    // A card's number is suit times 13 plus rank, both from 0, with suits in the order Diamonds,
    // Clubs, Hearts, Spades. "TH" is 2 * 13 + 8 = 34, "2D" is 0 and "AS" is 51.
    const std::string ranks = "23456789TJQKA", suits = "DCHS";
    return int(suits.find(s[1])) * 13 + int(ranks.find(s[0]));
}

// Hands given in any order are stored descending, as the deals keep them.
void set_hand(int seat, std::vector<int> cards) {
    // Sorting through reverse iterators gives descending order. KH, 2S and 5D are 37, 39 and 3, so
    // they are stored as 39, 37, 3 and the remaining slots get -1, the mark of an empty slot.
    std::sort(cards.rbegin(), cards.rend());
    for (int s = 0; s < 13; s++) cards_hands[seat][s] = s < int(cards.size()) ? cards[s] : -1;
}

void start_trick(int leader, std::vector<int> played) {
    // cards_trick is indexed by order of play, not by seat: entry 0 is the leader's card and -1
    // means not played yet.
    for (int p = 0; p < 4; p++) cards_trick[p] = p < int(played.size()) ? played[p] : -1;
    cards_leader = leader;
    cards_played = int(played.size());
    // Comes last because the turn follows from the leader and the number of cards played. Play
    // runs down through the seats: with leader 0 and one card played it is seat 3's turn, then
    // seat 2's, then seat 1's.
    cards_update_turn();
}

TEST(cards_play, follow_suit_and_trick_winners) {
    cards_mode = 1;
    for (int s = 0; s < 4; s++) set_hand(s, {});
    set_hand(3, {C("KH"), C("2S"), C("5D")});
    start_trick(0, {C("9H")});
    ASSERT_EQ(cards_turn, 3);
    // Slots run high to low: the Two of Spades, the King of Hearts, the Five of Diamonds.
    EXPECT_EQ(cards_play_card(0), 0) << "a Spade while holding a Heart";
    // A refused card must leave the count, the turn and the hand as they were, so the same seat
    // can try again.
    EXPECT_EQ(cards_played, 1);
    EXPECT_EQ(cards_turn, 3);
    EXPECT_EQ(cards_hands[3][0], C("2S"));
    EXPECT_EQ(cards_play_card(1), 1);
    EXPECT_EQ(cards_turn, 2);
    // Seat 2 holds no Heart against the Nine led, so its Club in slot 1 is legal.
    set_hand(2, {C("AS"), C("3C")});
    EXPECT_EQ(cards_play_card(1), 1) << "a seat without the suit plays anything";
    // A full hand whose only card of the led suit is its lowest, in the last slot.
    std::vector<int> full = {C("2D")};
    // Twelve Spades join the Two of Diamonds to make 13 cards. Diamonds have the lowest numbers,
    // so sorting puts the Two in slot 12, and a suit check that stopped one slot early would miss
    // it.
    for (char rank : std::string("3456789TJQKA")) full.push_back(C((std::string(1, rank) + "S").c_str()));
    set_hand(3, full);
    start_trick(0, {C("9D")});
    ASSERT_EQ(cards_turn, 3);
    EXPECT_EQ(cards_play_card(0), 0) << "the Ace of Spades while holding the Two of Diamonds";
    EXPECT_EQ(cards_play_card(12), 1);

    const struct {
        int leader;
        std::vector<int> trick;
        int winner;
    } cases[] = {
        {0, {C("2H"), C("AS"), C("KH"), C("3H")}, 2},   // the King follows suit, the Ace does not
        {1, {C("TD"), C("JD"), C("2D"), C("AC")}, 0},
        {3, {C("5C"), C("4C"), C("3C"), C("2C")}, 3},
        {2, {C("QS"), C("KS"), C("AS"), C("2H")}, 0},
    };
    for (const auto& c : cases) {
        // The winner is a seat, counted down from the leader. In the first case the King is at
        // position 2 with leader 0, so the seat is 0 - 2, which wraps to 2.
        start_trick(c.leader, c.trick);
        EXPECT_EQ(cards_trick_winner(), c.winner) << c.leader;
    }
    // The winner leads next; tricks count for its side, 13 at most.
    cards_tricks_player = 0;
    // Starting at 12 lets the first trick won by seat 2, on the Wizard's side, reach 13, and the
    // second one test the limit.
    cards_tricks_wizard = 12;
    start_trick(0, {C("2H"), C("AS"), C("KH"), C("3H")});
    cards_end_trick();
    EXPECT_EQ(cards_leader, 2);
    EXPECT_EQ(cards_tricks_wizard, 13);
    start_trick(0, {C("2H"), C("AS"), C("KH"), C("3H")});
    cards_end_trick();
    EXPECT_EQ(cards_tricks_wizard, 13);
    EXPECT_EQ(cards_played, 0);
    EXPECT_EQ(cards_trick[0], -1);
}

TEST(cards_play, the_wizards_rules_for_each_place_in_the_trick) {
    cards_mode = 1;
    // Leader and trick length together pick the seat to move: leader 1 with one card gives seat 0,
    // leader 0 with two gives seat 2, leader 3 with three gives seat 0 and an empty trick gives
    // the leader.
    const struct {
        const char* what;
        int leader;
        std::vector<int> trick;
        std::vector<int> hand0, hand1, hand2, hand3;   // the turn seat is 0 or 2
        int expect;
    } cases[] = {
        // Second hand: below a Ten led, the lowest of the suit even when it could win.
        {"second, a Nine led", 1, {C("9H")}, {C("KH"), C("4H"), C("2S")}, {}, {}, {}, C("4H")},
        {"second, a Jack led", 1, {C("JH")}, {C("KH"), C("4H"), C("2S")}, {}, {}, {}, C("KH")},
        {"second, nothing beats the Jack", 1, {C("JH")}, {C("TH"), C("4H")}, {}, {}, {}, C("4H")},
        {"second, void: the lowest rank", 1, {C("JH")}, {C("KS"), C("3C"), C("5D")}, {}, {}, {}, C("3C")},
        // Third hand, the partner (seat 0) leads to seat 3, then seat 2 plays; seat 1 is fourth.
        {"third, partner winning, fourth void", 0, {C("9H"), C("2C")}, {}, {C("AS")}, {C("KH"), C("3H")}, {},
         C("3H")},
        {"third, partner winning, fourth can beat", 0, {C("9H"), C("5H")}, {}, {C("JH")}, {C("KH"), C("QH"), C("3H")},
         {}, C("QH")},
        {"third, second winning, fourth void, nothing beats", 0, {C("5H"), C("QH")}, {}, {C("2S")},
         {C("JH"), C("3H")}, {}, C("3H")},
        {"third, second winning, beat it cheaply", 0, {C("5H"), C("TH")}, {}, {C("2S")}, {C("AH"), C("JH"), C("3H")},
         {}, C("JH")},
        {"third, fourth holds more, nothing beats it", 0, {C("5H"), C("TH")}, {}, {C("AH")}, {C("KH"), C("3H")},
         {}, C("KH")},
        // Fourth hand: partner winning, the lowest; else the cheapest winner.
        {"fourth, partner winning", 3, {C("5H"), C("AH"), C("2H")}, {C("KH"), C("3H")}, {}, {}, {}, C("3H")},
        {"fourth, beat the winner cheaply", 3, {C("5H"), C("2H"), C("9H")}, {C("KH"), C("TH"), C("3H")}, {}, {}, {},
         C("TH")},
        // Lead: the opening card's suit; with the top card, just above what the player's side holds.
        {"lead, another seat holds the top", 0, {}, {C("QH"), C("8H"), C("4H")}, {C("AH")}, {}, {}, C("4H")},
        {"lead, holding the top", 0, {}, {C("AH"), C("JH"), C("4H")}, {C("9H")}, {}, {C("TH")}, C("JH")},
        {"lead, a single card of the suit", 0, {}, {C("5H"), C("KS")}, {}, {}, {}, C("5H")},
        {"lead, longest suit, Diamonds first on a tie", 0, {}, {C("AS"), C("KS"), C("QS"), C("JS"), C("9D"),
         C("8D"), C("7D"), C("6D")}, {}, {}, {}, C("6D")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The other hands are set too because the choice depends on them. After 9H and 5H, seat 2
        // holding KH, QH and 3H plays the Queen when seat 1 has the Jack of Hearts; in the row
        // where seat 1 has no Heart, the Three is enough.
        set_hand(0, c.hand0);
        set_hand(1, c.hand1);
        set_hand(2, c.hand2);
        set_hand(3, c.hand3);
        start_trick(c.leader, c.trick);
        ASSERT_TRUE(cards_turn == 0 || cards_turn == 2);
        // The opening card makes Hearts the suit to lead, and -1 means no longest suit is
        // remembered yet. Holding AH, JH and 4H while seat 3 has TH, the expected lead is the
        // Jack, the lowest card above the Ten. The last row has no Hearts and falls back to its
        // longest suit.
        cards_opening_card = C("2H");
        cards_second_lead = -1;
        int seat = cards_turn;
        // The count before the move is also the index where the new card lands in cards_trick.
        int before = cards_played;
        cards_wizard_move();
        ASSERT_EQ(cards_played, before + 1) << "the Wizard's card was refused";
        EXPECT_EQ(cards_trick[before], c.expect) << cards_card_name(cards_trick[before]);
        (void)seat;
    }
    // The longest-suit lead is remembered and its suit led again.
    set_hand(0, {C("9D"), C("8D"), C("KS")});
    // Seat 0 has no Heart to lead, so the longest suit is used: two Diamonds against one Spade,
    // led from the lowest. What is remembered is the card itself, not its suit number.
    start_trick(0, {});
    cards_opening_card = C("2H");
    cards_second_lead = -1;
    cards_wizard_move();
    EXPECT_EQ(cards_second_lead, C("8D"));
    // An empty hand has no random card.
    set_hand(0, {});
    // The lead just played passed the turn on, so it is set back to the seat whose hand was
    // emptied.
    cards_turn = 0;
    EXPECT_EQ(cards_random_card(), -1);
}

TEST(cards_play, the_deals_hold_every_card_once_in_descending_hands) {
    for (int d = 0; d < cards_deal_count; d++) {
        SCOPED_TRACE(d + 1);
        // A row has 53 numbers: the lead card, then 13 cards for each seat starting at 1 + seat *
        // 13, so seat 3 fills entries 40 to 52.
        const int* t = cards_deal_table[d];
        std::set<int> all;
        for (int seat = 0; seat < 4; seat++)
            for (int s = 0; s < 13; s++) {
                all.insert(t[1 + seat * 13 + s]);
                if (s > 0) { EXPECT_GT(t[1 + seat * 13 + s - 1], t[1 + seat * 13 + s]); }
            }
        // 52 distinct numbers with lowest 0 and highest 51 can only be the whole pack, with no
        // card repeated or left out.
        EXPECT_EQ(all.size(), 52u);
        EXPECT_EQ(*all.begin(), 0);
        EXPECT_EQ(*all.rbegin(), 51);
        EXPECT_TRUE(std::count(t + 1, t + 14, t[0])) << "the lead is one of seat 0's cards";
    }
    // The three highest cards of each seat in deals 2 to 4, kept here so that a swapped row or
    // seat in the table is noticed. Deal numbers start at 1 and rows at 0, so deal 2 is row 1.
    const int prefixes[3][4][3] = {{{46, 41, 37}, {50, 48, 45}, {51, 49, 47}, {43, 39, 34}},
                                   {{44, 39, 38}, {50, 43, 42}, {51, 48, 47}, {49, 46, 41}},
                                   {{48, 41, 39}, {51, 47, 44}, {50, 43, 42}, {49, 46, 45}}};
    for (int d = 0; d < 3; d++)
        for (int seat = 0; seat < 4; seat++)
            for (int k = 0; k < 3; k++) EXPECT_EQ(cards_deal_table[d + 1][1 + seat * 13 + k], prefixes[d][seat][k]);
    // The lead card of deal 2: 46 is 3 * 13 + 7, the Nine of Spades, and also the first card of
    // seat 0 above.
    EXPECT_EQ(cards_deal_table[1][0], 46);
    EXPECT_EQ(cards_deal_table[2][0], 44);
    EXPECT_EQ(cards_deal_table[3][0], 11);
    // Deal 1: the Queen of Hearts on the table, seat 0 holds twelve, the partner plays.
    cards_experienced_deal = 1;
    cards_deal_hand();
    EXPECT_EQ(cards_trick[0], C("QH"));
    EXPECT_EQ(cards_card_name(cards_trick[0]), "Queen of Hearts");
    // Dealing has already moved the lead from the hand to the table, so one of the 13 slots holds
    // -1.
    EXPECT_EQ(std::count_if(cards_hands[0], cards_hands[0] + 13, [](int c) { return c >= 0; }), 12);
    EXPECT_EQ(cards_turn, 3);
}

TEST(cards_play, a_whole_deal_played_out_by_a_scripted_player) {
    cards_mode = 1;
    for (int deal = 1; deal <= cards_deal_count; deal++) {
        cards_experienced_deal = deal;
        cards_deal_hand();
        // The guard ends the loop if the trick count stops growing, so a fault shows as a failed
        // check instead of a hang.
        for (int guard = 0; guard < 60 && cards_tricks_player + cards_tricks_wizard < 13; guard++) {
            while (cards_played < 4) {
                int before = cards_played;
                // Seats 0 and 2 are the Wizard's side; the script plays both 1 and 3.
                if (cards_turn == 0 || cards_turn == 2) {
                    cards_wizard_move();
                } else {
                    // the player follows suit with the first card it can
                    int slot = -1;
                    // Hands are in descending order, so the first match is the highest card of the
                    // led suit, or the first card left when leading.
                    for (int s = 0; s < 13 && slot < 0; s++) {
                        int c = cards_hands[cards_turn][s];
                        if (c >= 0 && (cards_played == 0 || cards_suit(c) == cards_suit(cards_trick[0]))) slot = s;
                    }
                    // Runs only when the seat has no card of the led suit, and then takes its
                    // first remaining card.
                    for (int s = 0; s < 13 && slot < 0; s++)
                        if (cards_hands[cards_turn][s] >= 0) slot = s;
                    cards_play_card(slot);
                }
                ASSERT_EQ(cards_played, before + 1) << "deal " << deal << ": a card was refused";
            }
            // No screen runs here to gather the trick after a wait, so the test does it, which
            // also sets the next leader.
            cards_end_trick();
        }
        EXPECT_EQ(cards_tricks_player + cards_tricks_wizard, 13) << deal;
        for (int seat = 0; seat < 4; seat++)
            for (int s = 0; s < 13; s++) EXPECT_EQ(cards_hands[seat][s], -1);
    }
}

// ---------------------------------------------------------------- the screen

class cards_screen : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        // Game state is global and outlives a test. A null picture makes the next entry load its
        // pictures again, which several tests check.
        cards_back_img = nullptr;
        cards_reward_started = 0;
        cards_part4_note = 1;
        // Drops the buttons of the cards screen left by an earlier test and keeps the others in
        // order. n never passes i, so copying within the same array is fine. Without this,
        // active() could find a stale button.
        int n = 0;
        for (int i = 0; i < button_count; i++)
            if (buttons[i].program != "cards") buttons[n++] = buttons[i];
        button_count = n;
    }
    void enter(int mode, int part = 1) {
        // Mode, part and deal numbers must be in place before the pass at the end, which is the
        // first one to run the screen with them.
        cards_mode = mode;
        cards_novice_part = part;
        cards_experienced_deal = cards_novice_deal = 1;
        cards_wins_experienced = cards_wins_novice = 0;
        // The scene is set first, then the program is switched to the game, so that leaving the
        // game has scene 73 to return to.
        go_to_scene(73);
        program = "game";
        game_name = "cards";
        game_index = game_current_index();
        pointer_on = 1;
        harness_pass();
    }
    void click_button(const std::string& name) {
        if (!solve_click_button("cards", name)) FAIL() << "no active button " << name;
    }
    int active(const std::string& name) {
        // Gives the button's active flag, or -1 if the cards screen has no button of that name, so
        // a missing button differs from an inactive one.
        for (int i = 0; i < button_count; i++)
            if (buttons[i].program == "cards" && buttons[i].name == name) return buttons[i].active;
        return -1;
    }
    void click_small(int card) {
        harness_click(cards_deck_x[card] + 30, cards_deck_y[card] + 40);
        harness_settle();
    }
    // The turn seat's first card that follows suit (else its first card),
    // clicked where it shows.
    void click_a_legal_card() {
        int seat = cards_turn, slot = -1;
        // The first loop looks for a legal card and the second takes any card left when the suit
        // is missing, the same choice as in the scripted deals.
        for (int s = 0; s < 13 && slot < 0; s++) {
            int c = cards_hands[seat][s];
            if (c >= 0 && (cards_played == 0 || cards_suit(c) == cards_suit(cards_trick[0]))) slot = s;
        }
        for (int s = 0; s < 13 && slot < 0; s++)
            if (cards_hands[seat][s] >= 0) slot = s;
        ASSERT_GE(slot, 0);
        // Seat 1's cards are hit 12 pixels in from the left edge and seat 3's 10 pixels down from
        // the top, since the two hands are laid out differently.
        int x = seat == 1 ? cards_hand_x[slot] + 12 : cards_partner_x[slot] + 48;
        int y = seat == 1 ? cards_hand_y[slot] + 40 : cards_partner_y[slot] + 10;
        int before = cards_played;
        harness_click(x, y);
        harness_settle();
        // Settling may run on past the played card: the trick can be gathered, giving 0, or the
        // next one already led, giving 1. Those counts are accepted besides one more card.
        ASSERT_TRUE(cards_played == before + 1 || cards_played == 0 || cards_played == 1) << "the card was not taken";
    }
    // Plays the hand through clicks until its result; the Wizard's waits
    // run out on the clock.
    void play_hand(int tricks) {
        for (int guard = 0; guard < 400 && !cards_over; guard++) {
            // A card is clicked only when no wait is running, because a click during the trick
            // wait gathers the trick.
            if ((cards_turn == 1 || cards_turn == 3) && cards_played < 4 && cards_timer_ms == 0) {
                click_a_legal_card();
            } else {
                // The clock is moved by hand: 2100 ms when four cards lie on the table, 600 ms for
                // a Wizard move. Both must outlast the game's own waits, or the guard runs out
                // before the hand ends.
                platform_advance_clock(cards_played == 4 ? 2100 : 600);
                harness_pass();
            }
        }
        ASSERT_EQ(cards_over, 1);
        EXPECT_EQ(cards_tricks_player + cards_tricks_wizard, tricks);
    }
};

TEST_F(cards_screen, novice_parts_one_and_two_name_and_find_cards) {
    enter(0, 1);
    ASSERT_NE(cards_back_img, nullptr);
    click_small(C("QH"));
    EXPECT_EQ(cards_note_name, "Queen of Hearts");
    // In part 1 cards_card_choice holds the card number itself.
    EXPECT_EQ(cards_card_choice, C("QH"));
    harness_shot("cards_part1.png");
    click_small(C("2D"));
    EXPECT_EQ(cards_note_name, "Two of Diamonds");
    click_button("next part");
    ASSERT_EQ(cards_novice_part, 2);
    // In part 2 cards_card_choice is a position in cards_deck, so the card asked for has to be
    // looked up.
    int named = cards_deck[cards_card_choice];
    // A wrong card only beeps; the right one names the next.
    int wrong = named == 0 ? 1 : 0;
    int choice = cards_card_choice;
    click_small(wrong);
    EXPECT_EQ(cards_card_choice, choice);
    click_small(named);
    // The position moves on by one and wraps from 51 to 0.
    EXPECT_EQ(cards_card_choice, (choice + 1) % 52);
    harness_shot("cards_part2.png");
}

TEST_F(cards_screen, the_demonstration_plays_to_its_end_and_no_further) {
    enter(0, 3);
    ASSERT_EQ(cards_demo_step, 1);
    std::vector<int> winners;
    // Each click advances one step, so 61 clicks lead from step 1 to step 62, the last.
    for (int k = 0; k < 61; k++) {
        int before_tricks = cards_tricks_player + cards_tricks_wizard;
        harness_click(512, 420);
        harness_settle();
        // A higher total means this click ended a trick, and its winner is now the leader. A new
        // deal that sets the counts back lowers the total and adds nothing.
        if (cards_tricks_player + cards_tricks_wizard > before_tricks) winners.push_back(cards_leader);
        if (cards_demo_step == 4) { EXPECT_EQ(cards_trick[0], C("4S")) << "deal 1 opens with the Four of Spades"; }
        if (cards_demo_step == 22) harness_shot("cards_demo.png");
    }
    EXPECT_EQ(cards_demo_step, 62);
    EXPECT_EQ(cards_novice_deal, 4);
    EXPECT_EQ(active("replay_nov"), 1);
    ASSERT_GE(winners.size(), 1u);
    EXPECT_EQ(winners[0], 2) << "the right opponent's King of Spades wins the first trick";
    // These are kept to show that further clicks at the last step change neither the deal, the
    // position nor the table.
    int pos = cards_demo_pos, played = cards_played;
    for (int k = 0; k < 5; k++) {
        harness_click(512, 420);
        harness_settle();
    }
    EXPECT_EQ(cards_demo_step, 62);
    EXPECT_EQ(cards_novice_deal, 4);
    EXPECT_EQ(cards_demo_pos, pos);
    EXPECT_EQ(cards_played, played);
    click_button("replay_nov");
    EXPECT_EQ(cards_demo_step, 1);
    EXPECT_EQ(cards_novice_deal, 1);
}

TEST_F(cards_screen, a_novice_hand_against_the_wizard_through_clicks) {
    enter(0, 4);
    EXPECT_EQ(active("new hand_nov"), 1);
    harness_shot("cards_part4.png");
    // A novice hand from deal 1 has 3 tricks, against 13 in an experienced deal.
    play_hand(3);
    EXPECT_EQ(cards_timer_ms, 0);
    EXPECT_EQ(cards_part4_note, 0);
    // The shared win count shows the counter of the current mode.
    EXPECT_EQ(games[game_index].wins, cards_wins_novice);
    click_button("new hand_nov");
    EXPECT_EQ(cards_novice_deal, 2);
    EXPECT_EQ(cards_over, 0);
}

TEST_F(cards_screen, an_experienced_deal_is_played_to_its_end_and_the_way_back_is_scene_73) {
    enter(1);
    EXPECT_EQ(cards_trick[0], C("QH"));
    EXPECT_EQ(cards_turn, 3);
    harness_shot("cards_experienced.png");
    play_hand(13);
    harness_shot("cards_experienced_end.png");
    EXPECT_EQ(games[game_index].wins, cards_wins_experienced);
    // A right click leaves to scene 73 with its overlay and the cards hotspot shown.
    overlay_hide(73);
    // Both are hidden beforehand, so finding them visible afterwards proves that leaving the game
    // showed them.
    hotspot_hide(73, 1);
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 73);
    EXPECT_EQ(overlay_is_visible(73), 1);
    EXPECT_EQ(hotspot_is_visible(73, 1), 1);
}

TEST_F(cards_screen, a_click_during_the_trick_wait_gathers_it_and_is_taken) {
    enter(1);
    // Partner, right opponent, player: then the left opponent completes the trick... or not:
    for (int guard = 0; guard < 40 && cards_played < 4; guard++) {
        // The player's seats are clicked and the Wizard's are given 600 ms, stopping at the fourth
        // card, before the trick is gathered.
        if ((cards_turn == 1 || cards_turn == 3) && cards_timer_ms == 0) click_a_legal_card();
        else {
            platform_advance_clock(600);
            harness_pass();
        }
    }
    ASSERT_EQ(cards_played, 4);
    // One more pass lets the game notice the full trick and start its wait.
    harness_pass();
    ASSERT_EQ(cards_timer_ms, cards_trick_ms);
    harness_click(760, 470);   // beside everything
    harness_settle();
    EXPECT_EQ(cards_played, 0) << "the click cut the wait short";
    EXPECT_EQ(cards_tricks_player + cards_tricks_wizard, 1);
}

TEST_F(cards_screen, mode_counters_and_resumed_progress) {
    harness_make_progress("tester");
    enter(1);
    // The two counters differ so that the checks can tell which one is shown after each change of
    // mode.
    cards_wins_novice = 3;
    cards_wins_experienced = 1;
    click_button("novice");
    EXPECT_EQ(cards_mode, 0);
    EXPECT_EQ(games[game_index].wins, 3) << "the novice counter shows";
    click_button("experienced");
    EXPECT_EQ(games[game_index].wins, 1);
    cards_experienced_deal = 7;
    // Deals hand 7, so the saved progress and the table agree.
    cards_reset();
    save_progress();
    // The folder is kept so that the restart below finds the progress file written here.
    std::string folder = harness_dir();
    // Memory is changed on purpose: mode 1 and deal 7 can then come back only from the file.
    cards_back_img = nullptr;
    cards_mode = 0;
    cards_experienced_deal = 1;
    harness_start_in(folder);
    harness_give_character("tester");
    load_progress();
    leave_icons_screen();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "cards");
    harness_pass(2);
    ASSERT_NE(cards_back_img, nullptr);
    EXPECT_EQ(cards_mode, 1);
    EXPECT_EQ(cards_experienced_deal, 7);
    // Deal 7 is row 6 of the table, and entry 0 of a row is the card led.
    EXPECT_EQ(cards_trick[0], cards_deal_table[6][0]);
    harness_shot("cards_resumed.png");
}

TEST_F(cards_screen, damaged_progress_values_are_clamped) {
    std::string good = harness_make_progress("tester");
    // In file order these are the mode, the experienced deal, the novice deal, the experienced
    // wins, the novice wins and the novice part. Each is out of range and should come back as the
    // nearest limit: 9 as 1, -4 as 1, 300 as 20, 17 as 4, -1 as 0 and 12 as 4.
    const char* lines[6] = {"9", "-4", "300", "17", "-1", "12"};
    std::string text;
    size_t at = 0;
    for (int n = 1; at < good.size(); n++) {
        size_t end = good.find("\r\n", at);
        // Lines are counted from 1, and 44 to 49 are replaced while the rest are copied unchanged.
        // The loop needs the last line to end in CR LF too.
        text += (n >= 44 && n <= 49 ? std::string(lines[n - 44]) : good.substr(at, end - at)) + "\r\n";
        at = end + 2;
    }
    harness_write_file("tester.txt", text);
    load_progress();
    EXPECT_EQ(cards_mode, 1);
    EXPECT_EQ(cards_experienced_deal, 1);
    EXPECT_EQ(cards_novice_deal, 20);
    EXPECT_EQ(cards_wins_experienced, 4);
    EXPECT_EQ(cards_wins_novice, 0);
    EXPECT_EQ(cards_novice_part, 4);
}

TEST_F(cards_screen, the_fourth_win_starts_the_reward_once_and_the_next_reset_counts_again) {
    enter(1);
    // Three won hands before; the fourth is recorded as play records it.
    cards_wins_experienced = 3;
    games[game_index].wins = 3;
    cards_tricks_player = 13;
    cards_tricks_wizard = 0;
    cards_wins_experienced = cards_wins_experienced + 1;
    game_record_win();
    // Marks the hand as finished, so the next pass finds a completed hand with four wins and
    // starts the reward.
    cards_over = 1;
    ASSERT_EQ(games[game_index].wins, 4);
    harness_pass();
    EXPECT_EQ(program, "pattern");
    EXPECT_EQ(cards_reward_started, 1);
    EXPECT_EQ(reward_return_program, "game");
    // Comes back from the reward by hand. cards_reward_started is still 1, which keeps the four
    // wins from starting it again.
    program = reward_return_program;
    harness_pass(2);
    EXPECT_EQ(program, "game") << "no second reward";
    // A reset with four wins on the counter begins a new count, both in the mode's own counter and
    // in the shared one.
    cards_reset();
    EXPECT_EQ(cards_wins_experienced, 0);
    EXPECT_EQ(games[game_index].wins, 0);
}

TEST_F(cards_screen, entered_through_the_box_of_scene_73_four_novice_hands_won_start_the_reward) {
    // The code puzzle solved, the box opened by its three marks, the cards inside.
    for (int i = 1; i < max_puzzles; i++)
        if (puzzles[i].name == "code") puzzles[i].solved = 1;
    program = "scene";
    go_to_scene(73);
    pointer_on = 1;
    harness_pass();
    // The three marks must be clicked before the box shows its overlay; the click at 670, 235 then
    // lands inside the open box and enters the game.
    for (auto [x, y] : {std::pair{666, 195}, {687, 217}, {705, 250}}) {
        harness_click(x, y);
        harness_settle();
    }
    ASSERT_EQ(overlay_is_visible(73), 1);
    harness_click(670, 235);
    harness_settle();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "cards");
    // Plays real hands up to the fourth win, which is why the reward is already running when it
    // returns.
    master_cards();
    EXPECT_EQ(cards_mode, 0);
    EXPECT_EQ(cards_novice_part, 4);
    EXPECT_EQ(cards_wins_novice, 4);
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(program, "pattern");
    EXPECT_EQ(cards_reward_started, 1);
    // A right click leaves the pattern, and control goes back to the cards game, not to the scene.
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "cards");
}

}  // namespace
