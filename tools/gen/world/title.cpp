// The title words and the character choice picture.
#include "gen/shared/characters.h"

namespace {

// A title word: cream letters with a dark rim and a warm shadow, on black
// (the game loads it masked).
canvas title_word(const std::string& s, int w, int h, int size, const std::string& face, uint32_t colour) {
    canvas c(w, h, 0);
    int tw = text_width(s, size, face);
    float x = (w - tw) / 2.0f, y = (h - size * 1.2f) / 2.0f;
    const uint32_t rim = rgb(48, 30, 60);
    for (int dy = -4; dy <= 4; dy++)
        for (int dx = -4; dx <= 4; dx++)
            if (dx * dx + dy * dy <= 16) text(c, s, x + dx + 3, y + dy + 4, size, rgb(24, 16, 34, 170), face);
    for (int dy = -3; dy <= 3; dy++)
        for (int dx = -3; dx <= 3; dx++)
            if (dx * dx + dy * dy <= 9) text(c, s, x + dx, y + dy, size, rim, face);
    text(c, s, x, y, size, colour, face);
    for (auto& p : c.px) p = ((p >> 24) < 8) ? 0 : not_black(p);
    return c;
}

}  // namespace

GEN_MODULE(title) {
    save_png(title_word("Quillora", 568, 130, 104, "serif-bold", rgb(255, 236, 170)), "images/title/quillora.png");
    // 66 pixels: at 70 the last letter's rim ran off the picture
    save_png(title_word("Fernhaven", 420, 100, 66, "serif-bold", rgb(190, 240, 200)), "images/title/fernhaven.png");

    // The six characters where the choice expects them, each with its name.
    canvas icons(1024, 768, 0);
    for (int k = 1; k <= 6; k++) {
        const character_info& ci = characters[k];
        canvas fig = paint_character(k);
        int x = ci.glow_x + 35, y = ci.glow_y + 35;
        blit(icons, fig, x, y);
        int tw = text_width(ci.name, 26, "sans-bold");
        float px = x + ci.w / 2.0f - tw / 2.0f - 12, py = y + ci.h - 30;
        fill_round_rect(icons, px, py, tw + 24, 34, 10, rgb(60, 40, 80));
        fill_round_rect(icons, px + 2, py + 2, tw + 20, 30, 9, rgb(255, 244, 214));
        text(icons, ci.name, x + ci.w / 2.0f, py + 2, 26, rgb(70, 40, 90), "sans-bold", true);
    }
    text(icons, "Choose your character", 512, 728, 30, rgb(255, 250, 230), "serif-bold", true);
    for (auto& p : icons.px) p = ((p >> 24) < 8) ? 0 : not_black(p);
    save_png(icons, "images/icons/icons.png");
}
