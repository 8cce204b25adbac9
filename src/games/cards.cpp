/*
 * Runs the card screen. cards_frame is the per-frame entry: in one pass it loads on first use,
 * draws, finishes a pending pause, starts the reward, sets the next pause, takes a click and
 * scores a finished hand. A click goes either to cards_button, which changes mode, part or deal
 * and then calls cards_reset, or to cards_click, which acts by mode and part. Drawing has to come
 * before click handling because it stores the card positions that the hit tests read. Hands, trick
 * and timer are globals shared with the card play functions.
 */
#include "games/cards.h"

#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "world/scene_walk.h"
#include "world/title.h"

picture* cards_small_img = nullptr;
picture* cards_arrow_img = nullptr;
picture* cards_player_img = nullptr;
int cards_deck[52];
int cards_deck_x[52], cards_deck_y[52];
int cards_card_choice = -1;
std::string cards_note_name;
int cards_demo_step = 1;
int cards_demo_script[12];
int cards_demo_pos = 0;
int cards_part4_note = 1;
int cards_reward_started = 0;

// Base positions, before the offset that cards_reset adds for the mode. Seat 0 is on the left, 1
// at the bottom, 2 on the right and 3 at the top, so clockwise play goes down in seat number: 1,
// 0, 3, 2.
const int cards_seat_xy[4][2] = {{406, 258}, {460, 284}, {495, 224}, {446, 201}};

// The seat of each card is not stored; it follows from the leader and the trick winners. In row 1
// seat 1 leads its slot 2 (card 41), seat 0 plays slot 2 (40), seat 3 slot 0 (49) and seat 2 slot
// 0 (50). Seat 2 wins, so the next slot in the row is one of seat 2. An edited slot must still
// hold a card and follow suit, because cards_play_card refuses it otherwise.
const int cards_demo_table[4][13] = {
    {1, 2, 2, 0, 0, 2, 1, 0, 2, 1, 1, 1, 0},
    {0, 2, 2, 0, 2, 1, 1, 1, 0, 1, 0, 0, 2},
    {0, 1, 2, 0, 2, 2, 1, 0, 0, 1, 1, 0, 2},
    {0, 2, 2, 0, 0, 2, 1, 0, 2, 1, 1, 1, 0},
};

// Copies a mode's win counter into the entry of the current game. Valid indexes run from 1 to
// game_count; with another value nothing is written.
static void cards_set_wins(int w) {
    if (game_index >= 1 && game_index <= game_count) games[game_index].wins = w;
}

static int cards_novice() { return cards_mode == 0; }

void cards_load() {
    cards_player_img = load_picture("images/icons/small/" + player_icon.name + ".png", PIC_MASKED | PIC_FILTERED);
    if (cards_player_img) mid_handle(cards_player_img);
    cards_small_img = load_anim_picture("images/cards/lot.png", cards_small_w, cards_small_h, 0, 52,
                                        PIC_MASKED | PIC_FILTERED);
    cards_big_img = load_anim_picture("images/cards/lot1.png", cards_big_w, 140, 0, 52, PIC_MASKED | PIC_FILTERED);
    cards_arrow_img = load_picture("images/cards/arrow.png", PIC_MASKED | PIC_FILTERED);
    if (cards_arrow_img) mid_handle(cards_arrow_img);
    // The deck starts in card order. cards_shuffle just swaps entries, so it stays a permutation
    // of 0..51.
    for (int i = 0; i < 52; i++) cards_deck[i] = i;
    // Of the two mode buttons, the one for the other mode gets the 1, in line with what
    // cards_button does on a change of mode.
    int exp = cards_mode == 1;
    add_button("cards", "novice", "", 883, 712, exp, 0);
    add_button("cards", "experienced", "", 828, 712, !exp, 0);
    add_button("cards", "next part", "", 849, 639, 0, 0);
    add_button("cards", "replay_nov", "replay", 860, 531, 0, 0);
    add_button("cards", "previous part", "", 821, 585, 0, 0);
    add_button("cards", "replay", "", 22, 583, 0, 0);
    add_button("cards", "new hand", "", 865, 583, 0, 0);
    add_button("cards", "new hand_nov", "new hand", 75, 531, 0, 1);
    // The back is loaded last: it tells that the screen is loaded.
    cards_back_img = load_picture("images/cards/back1.png", PIC_MASKED | PIC_FILTERED);
}

// Swaps two random places 1000 times; picking the same place twice changes nothing. Part 2 needs
// each card to appear once, which swapping preserves.
void cards_shuffle() {
    for (int i = 0; i < 1000; i++) {
        int a = rand_int(0, 51), b = rand_int(0, 51);
        int t = cards_deck[a];
        cards_deck[a] = cards_deck[b];
        cards_deck[b] = t;
    }
}

// Gives each seat n cards of the current deal. They stay in their original slots and the other
// slots become -1, so slot numbers mean the same here as in the deal table.
void cards_deal_tutorial(int n) {
    int deal = std::clamp(cards_novice_deal, 1, cards_deal_count);
    const int* d = cards_deal_table[deal - 1];
    // Part 4 moves the window by 0 to 2 slots: with n = 3 and k = 2 the slots 2, 3 and 4 are kept,
    // for the four seats alike. The same deal number can thus give other cards on a replay. Part 3
    // needs k = 0, since its script names slots 0 to 2.
    int k = cards_novice_part == 4 ? rand_int(0, 2) : 0;
    for (int seat = 0; seat < 4; seat++)
        for (int s = 0; s < 13; s++)
            cards_hands[seat][s] = (s < k || s >= n + k) ? -1 : d[1 + seat * 13 + s];
    // A tutorial deal starts with straight cards; cards_end_trick draws new tilts later.
    for (int p = 0; p < 4; p++) {
        cards_trick[p] = -1;
        cards_tilt[p] = 0;
    }
    cards_tricks_player = cards_tricks_wizard = 0;
    if (cards_novice_part == 4) {
        // The lead moves round with the deal number: deal 1 gives seat 1, deal 3 seat 3 and deal 4
        // seat 0.
        cards_leader = cards_novice_deal % 4;
    } else {
        // Deal numbers can run past the four demonstration rows, so the row index is held within
        // them.
        const int* row = cards_demo_table[std::clamp(cards_novice_deal, 1, 4) - 1];
        cards_leader = row[0];
        for (int i = 0; i < 12; i++) cards_demo_script[i] = row[1 + i];
        cards_demo_pos = 0;
    }
    cards_played = 0;
    cards_update_turn();
}

// Starts the current mode and part afresh: win count, buttons, hand and trick positions. It
// follows loading and the buttons handled in cards_button, so it has to cope with whatever the
// previous mode or part left behind.
void cards_reset() {
    cards_over = 0;
    if (!cards_novice()) {
        // A full set of 4 wins is cleared at the next reset, not at the win, so the counter still
        // stands at 4 while cards_frame checks for the reward.
        if (cards_wins_experienced == 4) cards_wins_experienced = 0;
        cards_set_wins(cards_wins_experienced);
        for (const char* b : {"next part", "previous part", "replay_nov", "new hand_nov"}) deactivate_button("cards", b);
        activate_button("cards", "replay");
        activate_button("cards", "new hand");
        cards_deal_hand();
        // cards_deal_hand leaves the tilts alone, and the opening card already lies on the table,
        // so it needs one now.
        for (int& t : cards_tilt) t = rand_int(-10, 10);
    } else {
        if (cards_wins_novice == 4) cards_wins_novice = 0;
        cards_set_wins(cards_wins_novice);
        for (const char* b : {"replay", "new hand", "replay_nov"}) deactivate_button("cards", b);
        cards_novice_part = std::clamp(cards_novice_part, 1, 4);
        switch (cards_novice_part) {
        case 1:
            cards_note_name = "";
            cards_card_choice = -1;
            activate_button("cards", "next part");
            deactivate_button("cards", "previous part");
            break;
        case 2:
            cards_shuffle();
            // A random starting place in the shuffled deck; cards_click walks on from there.
            cards_card_choice = rand_int(0, 51);
            activate_button("cards", "previous part");
            activate_button("cards", "next part");
            deactivate_button("cards", "replay_nov");
            break;
        case 3:
            // The demonstration counts its own four deals in cards_novice_deal. Part 4 does not
            // set the number back, so when entered from here it goes on with the deal that the
            // demonstration reached.
            cards_novice_deal = 1;
            cards_deal_tutorial(3);
            cards_demo_step = 1;
            activate_button("cards", "previous part");
            activate_button("cards", "next part");
            deactivate_button("cards", "new hand_nov");
            deactivate_button("cards", "replay");
            break;
        default:
            cards_deal_tutorial(3);
            activate_button("cards", "previous part");
            deactivate_button("cards", "next part");
            activate_button("cards", "new hand_nov");
            activate_button("cards", "replay");
            break;
        }
    }
    // A pause left over from the old hand would otherwise make a Wizard move or end a trick in the
    // new one.
    cards_timer_ms = 0;
    for (int seat = 0; seat < 4; seat++) {
        // The trick is shifted to suit the layout of the mode: seat 1 lies at 473, 373 in
        // experienced mode and at 361, 345 in novice mode.
        cards_trick_x[seat] = cards_seat_xy[seat][0] + (cards_novice() ? -99 : 13);
        cards_trick_y[seat] = cards_seat_xy[seat][1] + (cards_novice() ? 61 : 89);
    }
}

// Besides drawing, the two hand functions record where the cards lie, which cards_player_play
// depends on.
void cards_draw_table() {
    cards_draw_trick();
    cards_draw_partner_hand();
    cards_draw_your_hand();
}

void cards_draw_scores() {
    int px = cards_novice() ? 680 : 910;
    draw_picture(wizard_img, 97, 74);
    draw_picture(cards_player_img, float(px), 74);
    set_font(font_big);
    draw_text(str(cards_tricks_wizard), 20, 10);
    draw_text(str(cards_tricks_player), float(px + 60), 10);
}

// Lays the cards out with one suit per row and one rank per column, and keeps the positions for
// cards_deck_hit. Card 27 is in column 1 of row 2, so it lands at 83, 231.
void cards_draw_deck() {
    for (int n = 0; n < 52; n++) {
        cards_deck_x[n] = 5 + cards_small_w * (n % 13);
        cards_deck_y[n] = 5 + cards_small_h * (n / 13);
        draw_picture(cards_small_img, float(cards_deck_x[n]), float(cards_deck_y[n]), n);
    }
}

// Goes back from the last card drawn, so that a card drawn on top would be found first. It needs
// the positions from cards_draw_deck.
int cards_deck_hit() {
    for (int n = 51; n >= 0; n--)
        if (mouse_over_image(cards_small_img, float(cards_deck_x[n]), float(cards_deck_y[n]), n)) return n;
    return -1;
}

// A note with just a third text is not shown, as the test looks at the first two. Parts 3 and 4
// move the box to the upper right, clear of the cards in play.
void cards_draw_note(const std::string& first, const std::string& second, const std::string& third) {
    if (first.empty() && second.empty()) return;
    int cx = 512, cy = 630, w = 516;
    if (cards_novice_part == 3) cx = 793, cy = 120, w = 412;
    if (cards_novice_part == 4) cx = 764, cy = 96, w = 467;
    set_font(font_text);
    draw_text_box({first, second, third}, cx, cy, w, 0, 0, 100);
}

// Picks the note for the part and, in part 3, for the step. The step numbers are tied to the
// rhythm in cards_demo_advance: steps 4 to 7 play the first trick, 8 clears it, and 18, 33 and 48
// bring a new deal. Steps without a case show no note. Changing the script length or the rhythm
// means renumbering these cases.
void cards_tutorial_text() {
    switch (cards_novice_part) {
    case 1:
        cards_draw_note("Let's make sure that you know the names of all the cards before proceeding.",
                        "Note that there are 4 suits - diamonds, clubs, hearts and spades with 13 cards in each.",
                        "Click on any card to see its name.");
        break;
    case 2:
        cards_draw_note("Now we swap places.", "", "I'll name the card and you click on it.");
        break;
    case 3:
        switch (cards_demo_step) {
        case 1:
            cards_draw_note("Let's leap ahead to a game of Bridge in progress and I'll try and explain to you what is "
                            "happening.",
                            "",
                            "All you need to do is click anywhere and the game will advance one step with key points "
                            "explained in this note.");
            break;
        case 2:
            cards_draw_note("There are 4 people in a Bridge game. That's you at the bottom of the screen and your "
                            "partner is at the top of the screen.",
                            "You'll notice her cards have been turned over.", "Your opponents are to your left and right.");
            break;
        case 3: cards_draw_note("", "The arrow points to whose turn it is to play a card.", ""); break;
        case 4:
            // Card 0 is used if the trick is empty, because cards_card_name(-1) would give a name
            // without a rank.
            cards_draw_note("You've played the " + cards_card_name(cards_trick[0] >= 0 ? cards_trick[0] : 0) + ".", "",
                            "Play proceeds clockwise around the table so it is now the turn of the person on your left.");
            break;
        case 7:
            cards_draw_note("All 4 players have now had a turn.",
                            "The player on your right wins as his card is the highest.",
                            "The winner gets to go first next time.");
            break;
        case 12: cards_draw_note("", "The four cards in the middle are known as a TRICK.", ""); break;
        case 18:
        case 33:
        case 48: cards_draw_note("", "Let's look at another example of a Bridge game in progress.", ""); break;
        case 22:
            cards_draw_note("You're probably expecting the Ace to win here BUT in Bridge you are required to play a "
                            "card of the same suit as the first card so in this example you have to play a heart if "
                            "you can.",
                            "This is called 'following suit'.", "So the King wins this trick.");
            break;
        case 47:
            cards_draw_note("", "Another example of not 'following suit' and so losing the trick to a lower card.", "");
            break;
        case 62:
            cards_draw_note("This concludes the last example in Part 3.", "",
                            "If you're unsure of anything it may be wise to 'replay' this part.");
            break;
        }
        break;
    case 4:
        if (cards_part4_note)
            cards_draw_note("It's time for you to choose which cards to play. You have to play both your hand and your "
                            "partner's - the Wizard will play the other two hands.",
                            "Your aim is to win more tricks than the wizard.",
                            "Note that you can replay a hand until you win - too easy!");
        break;
    }
}

// The picture points up, so seat 3 at the top needs a rotation of 0 and seat 1 at the bottom 180.
// Alpha and rotation are put back, since later drawing uses them too.
static void cards_draw_arrow(float x, float y, float alpha) {
    set_rotation(float(270 - 90 * cards_turn));
    set_alpha(alpha);
    draw_picture(cards_arrow_img, x, y);
    set_alpha(1);
    set_rotation(0);
}

void cards_draw() {
    set_clear_color(0, 96, 0);
    cls();
    // Kept so that the earlier blend mode can be restored before the buttons are drawn.
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    if (!cards_novice()) {
        if (cards_played < 4 && cards_over == 0) cards_draw_arrow(290, 400, 0.3f);
        cards_draw_table();
        cards_draw_opponent_backs();
        cards_draw_scores();
        set_font(font_text);
        draw_text_at("hand no. " + str(cards_experienced_deal), 940, 643, 1, 0);
        draw_score(20, 645, 0);
    } else {
        set_font(font_main);
        set_color(255, 192, 255);
        draw_text_shadow("Novice Part " + str(cards_novice_part), 839, 491, 0, 0, 1, 0.6f);
        set_color(255, 255, 255);
        switch (cards_novice_part) {
        case 1:
        case 2: {
            cards_draw_deck();
            // In part 1 the choice is the card itself; in part 2 it is a place in cards_deck and
            // has to be looked up. With no choice the card stays -1 and no name is drawn.
            int card = cards_novice_part == 1 ? cards_card_choice
                                              : (cards_card_choice >= 0 && cards_card_choice < 52
                                                     ? cards_deck[cards_card_choice]
                                                     : -1);
            std::string name = cards_novice_part == 1 ? cards_note_name : (card >= 0 ? cards_card_name(card) : "");
            if (!name.empty()) {
                set_font(font_big);
                set_color(255, 192, 255);
                draw_text_shadow(name, 512, 470, 1, 0, 1, 1);
                set_color(255, 255, 255);
            }
            // Part 2 gets no frame, as it would show the player the card to be found.
            if (cards_novice_part == 1 && card >= 0) {
                set_color(0, 255, 0);
                draw_frame_outside(cards_deck_x[card], cards_deck_y[card], cards_small_w, cards_small_h, 4);
                set_color(255, 255, 255);
            }
            break;
        }
        case 3:
            cards_draw_table();
            cards_draw_opponent_backs();
            // The arrow appears with the note of step 3 that explains it, and goes while a full
            // trick of four lies on the table.
            if (cards_demo_step >= 3 && cards_played < 4) cards_draw_arrow(240, 400, 1);
            break;
        default:
            cards_draw_table();
            cards_draw_scores();
            cards_draw_opponent_backs();
            if (cards_over == 0) cards_draw_arrow(240, 400, 1);
            set_font(font_text);
            draw_text_at("hand no. " + str(cards_novice_deal), 75, 490, 1, 0);
            draw_score(20, 645, 0);
            break;
        }
        cards_tutorial_text();
    }
    set_blend(blend);
    draw_buttons("cards");
}

// One step of the demonstration, on a click that advanced it.
static void cards_demo_advance() {
    // A deal takes 15 steps, 12 cards and 3 trick ends. Steps 4 to 18 cover the first deal, and
    // the fourth ends at step 62 with its last card still on the table.
    if (cards_demo_step >= 62) return;
    cards_demo_step++;
    if (cards_demo_step >= 4) {
        // After 12 cards the step that would clear the last trick deals the next hand instead. It
        // still passes through cards_end_trick below: with no card played the winner is the
        // leader, so the new leader stays.
        if (cards_demo_pos >= 12 && cards_novice_deal < 4) {
            cards_novice_deal++;
            cards_deal_tutorial(3);
        }
        // Counted from step 4, every fifth step clears a trick: step 8 gives 4 % 5 = 4, while
        // steps 4 to 7 give 0 to 3 and play a card.
        if ((cards_demo_step - 4) % 5 == 4) {
            cards_end_trick();
        } else if (cards_demo_pos < 12) {
            cards_play_card(cards_demo_script[cards_demo_pos]);
            cards_demo_pos++;
        }
    }
    if (cards_demo_step == 62) activate_button("cards", "replay_nov");
}

// In the playing modes a click counts just on the player's own seats; the Wizard's seats move by
// timer in cards_frame. In novice parts 1 to 3 it picks a card, answers or advances the
// demonstration.
void cards_click() {
    if (!cards_novice() || cards_novice_part == 4) {
        if (cards_over == 0) {
            cards_update_turn();
            if (cards_turn == 1 || cards_turn == 3) cards_player_play();
        }
        return;
    }
    if (cards_novice_part == 1) {
        // Cleared first, so that a click beside the cards takes the old name and frame away.
        cards_note_name = "";
        cards_card_choice = -1;
        int card = cards_deck_hit();
        if (card >= 0) {
            cards_card_choice = card;
            cards_note_name = cards_card_name(card);
        }
    } else if (cards_novice_part == 2) {
        int card = cards_deck_hit();
        if (card < 0) return;
        // The right card moves on to the next place in the deck, and place 51 is followed by 0. A
        // wrong card beeps and leaves the question standing.
        if (cards_card_choice >= 0 && cards_card_choice < 52 && card == cards_deck[cards_card_choice])
            cards_card_choice = (cards_card_choice + 1) % 52;
        else
            play_beep();
    } else {
        cards_demo_advance();
    }
}

// Changes the setting that belongs to the button, then lets cards_reset build the new state. The
// replay buttons change no setting, so the reset alone does their work. An unknown name returns
// before the reset and leaves the hand as it is.
static void cards_button(const std::string& name) {
    if (name == "novice") {
        cards_mode = 0;
        activate_button("cards", "experienced");
        deactivate_button("cards", "novice");
    } else if (name == "experienced") {
        cards_mode = 1;
        deactivate_button("cards", "experienced");
        activate_button("cards", "novice");
    } else if (name == "previous part") {
        cards_novice_part = std::max(1, cards_novice_part - 1);
    } else if (name == "next part") {
        cards_novice_part = std::min(4, cards_novice_part + 1);
    } else if (name == "new hand") {
        // Deal numbers count from 1, so the last deal is followed by 1, not 0.
        cards_experienced_deal = cards_experienced_deal >= cards_deal_count ? 1 : cards_experienced_deal + 1;
    } else if (name == "new hand_nov") {
        cards_novice_deal = cards_novice_deal >= cards_deal_count ? 1 : cards_novice_deal + 1;
    } else if (name != "replay_nov" && name != "replay") {
        return;
    }
    cards_reset();
}

// A won hand raises the mode's counter (back to 0 past 4) and records the win.
static void cards_result(int& counter, int player_won) {
    // The counter is passed by reference, so the same code serves both modes. A won hand also
    // loses its replay button, which cards_reset brings back with the next hand.
    if (player_won) {
        counter = counter + 1 > 4 ? 0 : counter + 1;
        play_magic();
        game_record_win();
        deactivate_button("cards", "replay");
    } else {
        play_cello();
    }
    // Stops moves and clicks on the table until cards_reset clears it, and keeps cards_frame from
    // scoring the same hand again.
    cards_over = 1;
}

void cards_frame() {
    if (!cards_back_img) {
        cards_load();
        cards_reset();
    }
    // Leaves for the scene without clearing the hand, and returns at once so that no timer or
    // click is handled in this frame.
    if (right_click) {
        right_click = 0;
        go_to_scene(73);
        program = "scene";
        pointer_on = 1;
        overlay_show(0);
        hotspot_show(73, 1);
        return;
    }
    cards_draw();
    // While a pause runs, the frame ends here after drawing. A left click cuts the pause short and
    // is not used up by that: it goes on to the button and card handling below. A negative elapsed
    // time, from a clock that wrapped, also counts as expired.
    if (cards_timer_ms > 0) {
        int elapsed = millisecs() - cards_timer_start;
        if (!(elapsed < 0 || elapsed > cards_timer_ms) && !left_click) return;
        // The length of the pause tells what it was for, so cards_wizard_ms and cards_trick_ms
        // must differ.
        if (cards_timer_ms == cards_wizard_ms) cards_wizard_move();
        else cards_end_trick();
        // Cleared after the action, so that the block below can set the next pause in this same
        // frame.
        cards_timer_ms = 0;
    }
    // The flag keeps the reward from starting again in later frames while the count is still 4.
    // The screen is drawn and flipped once more first, so it shows the state after the move just
    // made.
    if (game_wins() == 4 && cards_reward_started == 0) {
        cards_reward_started = 1;
        reward_return_program = "game";
        cards_draw();
        flip(1);
        start_reward();
    }
    // The demonstration is left out: it moves on clicks alone, without timers.
    int playing = !cards_novice() || cards_novice_part == 4;
    if (playing && cards_over == 0 && cards_timer_ms == 0) {
        cards_update_turn();
        // A full trick comes first, because after four cards the turn works out as the leader
        // again and could look like a Wizard turn.
        if (cards_played == 4) cards_set_timer(cards_trick_ms);
        else if (cards_turn == 0 || cards_turn == 2) cards_set_timer(cards_wizard_ms);
    }
    // A click on the player's icon is not consumed here and leaves left_click set.
    if (left_click && !mouse_over_player_icon()) {
        left_click = 0;
        std::string name = clicked_button("cards");
        if (name.empty()) cards_click();
        else cards_button(name);
    }
    int counted = cards_tricks_player + cards_tricks_wizard;
    if (!cards_novice() && cards_over == 0 && counted == 13) {
        // Judged once the 13 tricks are counted, even if the outcome was clear earlier. 9 to 4
        // wins and 8 to 5 loses, so exactly one branch applies.
        if (cards_tricks_player > 8) cards_result(cards_wins_experienced, 1);
        else if (cards_tricks_wizard > 4) cards_result(cards_wins_experienced, 0);
        // If the Wizard took the last trick, a pause for its next lead was set above in this
        // frame; it is dropped because the hands are empty.
        cards_timer_ms = 0;
    }
    if (cards_novice() && cards_novice_part == 4 && cards_over == 0 && counted == 3) {
        // Of three tricks, 2 to 1 wins and 1 to 2 loses.
        if (cards_tricks_player > 1) cards_result(cards_wins_novice, 1);
        else if (cards_tricks_wizard > 1) cards_result(cards_wins_novice, 0);
        cards_timer_ms = 0;
        cards_part4_note = 0;
    }
}

// Resets just the variables of this screen. cards_back_img, which makes cards_frame load again, is
// cleared by cards_play_reset_state, so a new run needs both calls.
void cards_reset_state() {
    cards_small_img = cards_arrow_img = cards_player_img = nullptr;
    for (int i = 0; i < 52; i++) cards_deck[i] = cards_deck_x[i] = cards_deck_y[i] = 0;
    cards_card_choice = -1;
    cards_note_name.clear();
    cards_demo_step = 1;
    for (int& s : cards_demo_script) s = 0;
    cards_demo_pos = 0;
    cards_part4_note = 1;
    cards_reward_started = 0;
}
