// The cans game: the shelf of twenty cans by the glass water column, the same
// shelf with every can emptied and with every can lit red (the game cuts a
// can's pictures from these), the lit win markers, the water column at each
// level from 1 to 27 and the spilled water.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "games/cans_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

bool in_box(int k, int x, int y) {
    const int* b = cans_boxes[k];
    return x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3];
}

// Copies can k's layer onto the picture only where no other can's box
// reaches, so that the cut of one can never carries a neighbour's paint.
void place_can(canvas& dst, const canvas& layer, int k) {
    const int* b = cans_boxes[k];
    for (int y = b[1]; y < b[3]; y++)
        for (int x = b[0]; x < b[2]; x++) {
            uint32_t p = layer.get(x, y);
            if ((p >> 24) == 0) continue;
            bool shared = false;
            for (int j = 1; j <= cans_count && !shared; j++)
                if (j != k && in_box(j, x, y)) shared = true;
            if (!shared) dst.blend_pixel(x, y, p);
        }
}

const uint32_t value_colours[6] = {0, rgb(90, 170, 90), rgb(70, 130, 210), rgb(240, 190, 60), rgb(150, 90, 190),
                                   rgb(40, 150, 150)};

enum can_look { CAN_FULL, CAN_EMPTY, CAN_RED };

struct can_rect {
    int x1, y1, x2, y2;   // pixels x1..x2-1, y1..y2-1
};

bool rects_meet(const can_rect& a, const int* b) { return a.x1 <= b[2] && a.x2 > b[0] && a.y1 <= b[3] && a.y2 > b[1]; }

// The part of can k's box that no other box reaches, cut back one side per
// neighbour, the sides chosen so that the tallest can fits: a can painted
// there is never clipped by the neighbour's cut (which left square holes of
// bare wall in the can and the shelf).
can_rect can_free_rect(int k) {
    const int* b = cans_boxes[k];
    std::vector<int> near;
    for (int j = 1; j <= cans_count; j++)
        if (j != k && rects_meet({b[0], b[1], b[2] + 1, b[3] + 1}, cans_boxes[j])) near.push_back(j);
    can_rect best = {b[0], b[1], b[0], b[1]};
    float best_score = -1;
    int ways = 1;
    for (size_t i = 0; i < near.size(); i++) ways *= 4;
    for (int way = 0; way < ways; way++) {
        can_rect r = {b[0], b[1], b[2] + 1, b[3] + 1};
        int w = way;
        for (int j : near) {
            const int* o = cans_boxes[j];
            int side = w % 4;
            w /= 4;
            if (!rects_meet(r, o)) continue;
            if (side == 0) r.x1 = std::max(r.x1, o[2] + 1);
            if (side == 1) r.x2 = std::min(r.x2, o[0]);
            if (side == 2) r.y1 = std::max(r.y1, o[3] + 1);
            if (side == 3) r.y2 = std::min(r.y2, o[1]);
        }
        int rw = r.x2 - r.x1, rh = r.y2 - r.y1;
        if (rw <= 0 || rh <= 0) continue;
        float score = std::min(float(rh), rw / 2.4f) * 1000 + float(rw * rh) / 1000;
        if (score > best_score) {
            best_score = score;
            best = r;
        }
    }
    // the cut takes x1..x2-1 of the box: keep the can inside that too
    best.x2 = std::min(best.x2, b[2]);
    best.y2 = std::min(best.y2, b[3]);
    return best;
}

// A number with a dark rim, its ink `height` pixels tall, centred on (cx, cy).
void can_number(canvas& c, const std::string& v, float cx, float cy, int height) {
    int size = height * 3 / 2;
    canvas t;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (;; size--) {
        t = canvas(size * 2 + 8, size * 2 + 8, 0);
        text(t, v, 4, 4, size, rgb(255, 255, 255), "sans-bold");
        x1 = t.w, y1 = t.h, x2 = -1, y2 = -1;
        for (int y = 0; y < t.h; y++)
            for (int x = 0; x < t.w; x++)
                if ((t.at(x, y) >> 24) > 40) {
                    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
                }
        if (y2 - y1 + 1 <= height || size <= 8) break;
    }
    int ox = int(std::lround(cx - (x1 + x2 + 1) / 2.0f)), oy = int(std::lround(cy - (y1 + y2 + 1) / 2.0f));
    canvas rim(t.w, t.h, 0);
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) text(rim, v, 4.0f + dx, 4.0f + dy, size, rgb(30, 22, 16), "sans-bold");
    blit(c, rim, ox, oy);
    text(c, v, float(ox + 4), float(oy + 4), size, rgb(255, 252, 240), "sans-bold");
}

// A can lying on its side: the tin body with its label, the lid at the
// right; as long as about 2.4 times its height (a can, not a tube), standing
// on the bottom of the free part of its box.
void paint_can(canvas& c, int k, can_look look) {
    can_rect f = can_free_rect(k);
    float h = float(f.y2 - f.y1) - 2;           // room for the shadow below
    float w = std::min(float(f.x2 - f.x1) - 2, h * 2.4f);
    float x = f.x1 + (f.x2 - f.x1 - 2 - w) / 2, y = float(f.y1);
    float lid = h * 0.28f;
    uint32_t label = value_colours[cans_value_of(k)];
    uint32_t tin = rgb(196, 198, 206);
    if (look == CAN_EMPTY) {
        label = mix(label, rgb(120, 110, 100), 0.75f);
        tin = rgb(120, 118, 116);
    } else if (look == CAN_RED) {
        label = rgb(230, 40, 40);
        tin = rgb(250, 150, 140);
    }
    float r = std::min(4.0f, h / 4);
    fill_round_rect(c, x + 2, y + 2, w, h, r + 1, rgb(40, 25, 15, 110));   // shadow on the shelf
    fill_round_rect(c, x, y, w - lid, h, r, tin);
    float lx = x + (w - lid) * 0.1f, lw = (w - lid) * 0.8f;
    fill_rect(c, lx, y, lw, h, label);
    fill_rect(c, x, y + 1, w - lid, h * 0.14f, mix(tin, rgb(255, 255, 255), 0.4f));   // shine
    fill_ellipse(c, x + w - lid, y + h / 2, lid, h / 2, shade(tin, 0.8f));
    fill_ellipse(c, x + w - lid, y + h / 2, lid * 0.7f, h / 2 - 2, mix(tin, rgb(255, 255, 255), 0.25f));
    if (look == CAN_EMPTY) {
        // the open lid: dark inside
        fill_ellipse(c, x + w - lid, y + h / 2, lid * 0.6f, h / 2 - 3, rgb(40, 36, 34));
    } else {
        int digit = std::min(int(h) - 2, 26);   // the rim takes a pixel above and below
        can_number(c, std::to_string(cans_value_of(k)), lx + lw / 2, y + h / 2, digit);
    }
}

// The glass column the water rises in, with ticks at the key totals.
const float col_x = cans_column_x1 + 6, col_y = cans_column_y1 + 8;
const float col_w = cans_column_x2 - cans_column_x1 - 12, col_h = cans_column_y2 - cans_column_y1 - 16;

void paint_room(canvas& c) {
    vertical_gradient(c, 0, 0, 1024, 768, rgb(214, 190, 150), rgb(170, 130, 90));
    add_noise(c, 0, 0, 1024, 768, 12, 3801, 9);
    // the stepped shelf the can rows lie on: one board under each row
    const int rows[5][2] = {{1, 4}, {5, 8}, {9, 12}, {13, 16}, {17, 20}};
    for (int r = 4; r >= 0; r--) {
        const int* a = cans_boxes[rows[r][0]];
        const int* z = cans_boxes[rows[r][1]];
        std::vector<std::pair<float, float>> board = {
            {float(a[0] - 20), float(a[3] + 2)}, {float(z[2] + 14), float(z[3] + 2)},
            {float(z[2] + 14), float(z[3] + 14)}, {float(a[0] - 20), float(a[3] + 14)}};
        noisy_polygon(c, board, rgb(140, 92, 52), 14, 3810 + r);
        line(c, a[0] - 20, a[3] + 2, z[2] + 14, z[3] + 2, 2, rgb(190, 140, 90));
    }
    // the column: a wooden stand and a glass tube
    fill_round_rect(c, cans_column_x1 - 14, cans_column_y2 - 6, cans_column_x2 - cans_column_x1 + 28, 16, 5,
                    rgb(110, 70, 40));
    fill_round_rect(c, cans_column_x1 - 4, cans_column_y1 - 4, cans_column_x2 - cans_column_x1 + 8,
                    cans_column_y2 - cans_column_y1 + 4, 14, rgb(90, 80, 80, 200));
    fill_round_rect(c, col_x, col_y, col_w, col_h, 10, rgb(200, 226, 236));
    fill_rect(c, col_x + 8, col_y + 10, 10, col_h - 20, rgb(240, 250, 255, 180));
    for (int t = 3; t <= cans_goal; t += 6) {
        float ty = col_y + col_h - col_h * t / cans_goal;
        line(c, col_x + col_w - 24, ty, col_x + col_w, ty, 2, rgb(70, 60, 60));
        text(c, std::to_string(t), cans_column_x2 + 8, ty - 9, 16, rgb(60, 40, 30), "sans-bold");
    }
    text(c, "27", cans_column_x1 + 2, cans_column_y1 - 30, 22, rgb(150, 30, 20), "sans-bold");
    text(c, "Fill the column to exactly 27", 300, 300, 26, rgb(80, 45, 25), "serif-bold");
    text(c, "Click the column for a new round", 300, 332, 18, rgb(90, 55, 30), "serif");
    // the four unlit marker spots
    for (int i = 1; i <= 4; i++) {
        const int* m = cans_marker_boxes[i];
        fill_ellipse(c, (m[0] + m[2]) / 2.0f, (m[1] + m[3]) / 2.0f, (m[2] - m[0]) / 2.0f - 1, (m[3] - m[1]) / 2.0f - 1,
                     rgb(120, 85, 55, 200));
    }
}

canvas shelf(can_look look) {
    canvas c(1024, 768);
    paint_room(c);
    for (int k = 1; k <= cans_count; k++) {
        canvas layer(1024, 768, 0);
        paint_can(layer, k, look);
        place_can(c, layer, k);
    }
    lift_black(c);
    return c;
}

void star(canvas& c, float cx, float cy, float r, uint32_t colour) {
    std::vector<std::pair<float, float>> pts;
    for (int k = 0; k < 10; k++) {
        float a = (k * 36 - 90) * 3.14159265f / 180, rr = (k % 2 ? 0.45f : 1.0f) * r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fill_polygon(c, pts, colour);
}

}   // namespace

GEN_MODULE(cans) {
    canvas full = shelf(CAN_FULL);
    save_png(full, "images/cans/bgd.png");
    save_png(crop(full, cans_full_x, cans_full_y, 1024 - cans_full_x, 300), "images/cans/full.png");
    save_png(shelf(CAN_EMPTY), "images/cans/empty.png");
    save_png(shelf(CAN_RED), "images/cans/red.png");

    // The lit markers, on the room as it lies under the strip.
    canvas strip = crop(full, cans_score_x, cans_score_y, 370, 176);
    for (int i = 1; i <= 4; i++) {
        const int* m = cans_marker_boxes[i];
        float cx = (m[0] + m[2]) / 2.0f - cans_score_x, cy = (m[1] + m[3]) / 2.0f - cans_score_y;
        float r = (m[3] - m[1]) / 2.0f;
        fill_circle(strip, cx, cy, r, rgb(150, 100, 20));
        star(strip, cx, cy, r - 1, rgb(255, 215, 60));
    }
    lift_black(strip);
    save_png(strip, "images/cans/score.png");

    // The water from the bottom of the column up to n/27 of it; black (left
    // clear by the masked load) elsewhere.
    for (int n = 1; n <= cans_goal; n++) {
        int w = cans_column_x2 - cans_water_x + 1, h = cans_column_y2 - cans_water_y;
        canvas c(w, h, rgb(0, 0, 0));
        float x = col_x - cans_water_x + 2, bottom = col_y - cans_water_y + col_h;
        float level = col_h * n / cans_goal;
        fill_round_rect(c, x, bottom - level, col_w - 4, level, 8, rgb(40, 110, 200));
        fill_rect(c, x, bottom - level, col_w - 4, 5, rgb(140, 200, 240));
        fill_rect(c, x + 8, bottom - level + 8, 8, level > 16 ? level - 16 : 0, rgb(110, 170, 230));
        save_png(c, "images/cans/" + std::to_string(n) + ".png");
    }
    canvas spill(1000, 60, 0);
    fill_ellipse(spill, 400, 34, 390, 22, rgb(50, 120, 210, 220));
    fill_ellipse(spill, 700, 40, 260, 16, rgb(50, 120, 210, 200));
    fill_ellipse(spill, 330, 28, 200, 8, rgb(160, 210, 245, 200));
    canvas spill_on_floor = crop(full, cans_spill_x, cans_spill_y, 1000, 60);
    blit(spill_on_floor, spill, 0, 0);
    save_png(spill_on_floor, "images/cans/spill.png");

    // Water running over the edge of the column: soft noise with gurgles.
    pcm flow = noise_burst(1.6f, 0.35f, 3890, 0.15f);
    gen_rng r(3891);
    for (int k = 0; k < 14; k++)
        mix_into(flow, tone(r.uniform(300, 700), 0.08f, 0.25f, {1.0f, 0.3f}, 0.005f, 0.06f), r.uniform(0, 1.4f));
    normalise(flow, 0.7f);
    save_wav(flow, "sound/waterflow.wav");
}
