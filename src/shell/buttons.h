// Text buttons shared by every screen: one list of at most 40, each owned by
// the screen whose name it carries.
#pragma once

#include <string>

#include "shell/state.h"

struct button_type {
    std::string program;   // the screen that owns it
    std::string name;      // what clicked_button answers
    picture* img = nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // click box, bounds inclusive
    int active = 0;
};

constexpr int max_buttons = 40;

// Elements 0 .. button_count - 1 in the order of creation.
extern button_type buttons[max_buttons + 1];
extern int button_count;
extern picture* button_left_img;
extern picture* button_middle_img;
extern picture* button_right_img;

// Composes the button's picture on the back buffer (call before drawing the
// frame) and adds it to the list; the label "" shows the name. With centred
// 1 the button is centred horizontally on x. Leaves font_main current.
void add_button(const std::string& program, const std::string& name, const std::string& label, int x, int y,
                int active, int centred);
void draw_buttons(const std::string& program);
// The name of the first active button of the screen under this pass's mouse,
// after its pressed look and the click sound; "" when none.
std::string clicked_button(const std::string& program);
void activate_button(const std::string& program, const std::string& name);
void deactivate_button(const std::string& program, const std::string& name);
void deactivate_buttons(const std::string& program);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void buttons_reset_state();
