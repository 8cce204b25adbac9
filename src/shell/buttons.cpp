/*
 * Builds text buttons as ready-made pictures and keeps them in one list that all screens share.
 * Adding a button draws its parts on the back buffer, grabs them into a picture and stores that
 * with its click box; drawing, clicking and switching on or off then search the list by the owning
 * screen's name. The first add loads the shared end and middle pieces and empties the list, so
 * nothing may be put in the list by hand before it.
 */
#include "shell/buttons.h"

#include "shell/helpers.h"

#include "shell/sound.h"

button_type buttons[max_buttons + 1];
// Also the index of the next free element.
int button_count = 0;
picture* button_left_img = nullptr;
picture* button_middle_img = nullptr;
picture* button_right_img = nullptr;

static int buttons_loaded = 0;

void add_button(const std::string& program, const std::string& name, const std::string& label, int x, int y,
                int active, int centred) {
    set_font(font_main);
    const std::string text = label.empty() ? name : label;

    if (!buttons_loaded) {
        buttons_loaded = 1;
        button_left_img = load_picture(data_dir + "images/buttons/left.png");
        button_middle_img = load_picture(data_dir + "images/buttons/1.png");
        button_right_img = load_picture(data_dir + "images/buttons/right.png");
        for (int i = 0; i <= max_buttons; i++) buttons[i] = button_type{};
        button_count = 0;
    }

    // Compose the picture in the top-left corner of the back buffer.
    const int left_w = picture_width(button_left_img);
    const int w = text_width(text);
    draw_picture(button_left_img, 0, 0);
    // Lays the middle piece once per pixel of text width, plus one. With a left end of 12 and text
    // of 60 the copies start at 12 to 72, and the right end is then drawn over them from 72.
    for (int i = 0; i <= w; i++) draw_picture(button_middle_img, float(left_w + i), 0);
    const int old_blend = get_blend();
    set_color(255, 255, 128);
    set_blend(BLEND_ALPHA);
    draw_text(text, float(left_w), 4);
    set_blend(old_blend);
    // Back to white, or the right end would take the text's yellow tint.
    set_color(255, 255, 255);
    draw_picture(button_right_img, float(left_w + w), 0);

    const int big_w = left_w + w + picture_width(button_right_img);
    const int big_h = picture_height(button_middle_img);
    picture* img = create_picture(big_w, big_h, 1, PIC_MASKED | PIC_FILTERED);
    grab_picture(img, 0, 0);

    button_type b;
    b.program = program;
    b.name = name;
    b.img = img;
    if (centred == 1) {
        b.x1 = x - big_w / 2;
        // Subtracting the half again keeps the full width when it is odd: 85 gives x - 42 to x +
        // 43.
        b.x2 = x + big_w - big_w / 2;
    } else {
        b.x1 = x;
        b.x2 = x + big_w;
    }
    b.y1 = y;
    b.y2 = y + big_h;
    b.active = active;

    // The list holds max_buttons + 1 elements, so the record that overflows
    // still has a place before the program ends.
    buttons[button_count] = b;
    button_count++;
    // The 40th button brings the count to 40 and passes; the 41st trips this.
    if (button_count > max_buttons) fatal_error("need more buttons");
}

void draw_buttons(const std::string& program) {
    for (int i = 0; i < button_count; i++) {
        const button_type& b = buttons[i];
        if (b.active == 1 && b.program == program) draw_picture(b.img, float(b.x1), float(b.y1));
    }
}

// Where boxes overlap, the button added first wins. The pressed look holds the whole program for
// at least 200 ms before the name is returned.
std::string clicked_button(const std::string& program) {
    for (int i = 0; i < button_count; i++) {
        const button_type& b = buttons[i];
        if (b.active != 1 || b.program != program) continue;
        if (!mouse_in_rect(b.x1, b.y1, b.x2, b.y2)) continue;

        // Pressed look: a dark hole with the picture a little smaller in it.
        const int w = picture_width(b.img);
        const int h = picture_height(b.img);
        set_color(8, 8, 8);
        draw_rect(float(b.x1), float(b.y1), float(w), float(h));
        set_color(255, 255, 255);
        // Shrinks the picture by 4 pixels each way, so that at an offset of 2 it leaves an even
        // dark rim: a width of 84 is drawn 80 wide. The test avoids dividing by zero for an empty
        // picture.
        if (w > 0 && h > 0) set_scale(float(w - 4) / float(w), float(h - 4) / float(h));
        draw_picture(b.img, float(b.x1 + 2), float(b.y1 + 2));
        // The scale is drawing state, so later pictures would come out shrunk without this.
        set_scale(1, 1);
        flip(1);
        delay(200);
        flip(1);   // the older buffer still shows the button up
        play_click();
        return b.name;
    }
    return "";
}

// Returns the first match, so of two buttons with the same screen and name, activate_button and
// deactivate_button reach the earlier one. An unknown name gives null, which both of them ignore.
static button_type* find_button(const std::string& program, const std::string& name) {
    for (int i = 0; i < button_count; i++)
        if (buttons[i].program == program && buttons[i].name == name) return &buttons[i];
    return nullptr;
}

void activate_button(const std::string& program, const std::string& name) {
    if (button_type* b = find_button(program, name)) b->active = 1;
}

void deactivate_button(const std::string& program, const std::string& name) {
    if (button_type* b = find_button(program, name)) b->active = 0;
}

void deactivate_buttons(const std::string& program) {
    for (int i = 0; i < button_count; i++)
        if (buttons[i].program == program) buttons[i].active = 0;
}

void buttons_reset_state() {
    for (auto& b : buttons) b = button_type{};
    button_count = 0;
    button_left_img = button_middle_img = button_right_img = nullptr;
    // Makes the next add_button load the pieces again.
    buttons_loaded = 0;
}
