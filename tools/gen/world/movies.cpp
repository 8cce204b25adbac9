// The movie frames: the rewards of nim2d, nim3d and boxes, and the walk into
// the chess room.
#include <algorithm>
#include <cmath>
#include <thread>

#include "gen/world/chess_room.h"
#include "gen/rewards/reward_art.h"

namespace {

// Renders four sequences of frames to numbered JPEG files and registers two pieces of reward
// music. A function per sequence paints one whole frame from its frame number, so the frames can
// be drawn in any order; parallel_frames() shares them out among threads and returns once the last
// is saved. The boxes sequence first plans a complete game in a boxes_game object, which its
// frames then only read. The module body at the end runs the sequences one after another.
constexpr int movie_w = 512, movie_h = 384;

// Callers pass 0 to 75, which gives four digits after the m: 7 becomes m0007.jpg and 12 becomes
// m0012.jpg. From 100 on the name would grow a digit.
std::string padded(int k) { return std::string("m00") + (k <= 9 ? "0" : "") + std::to_string(k) + ".jpg"; }

// Runs job(k) for k = 0 .. count - 1 on a few threads.
template <class F>
void parallel_frames(int count, F job) {
    // Worker w takes frames w, w + 4, w + 8 and so on, so no frame is painted twice and the slower
    // late frames are spread evenly. Whatever job refers to is read by four threads at once.
    const int workers = 4;
    std::vector<std::thread> pool;
    for (int w = 0; w < workers; w++)
        pool.emplace_back([=] {
            for (int k = w; k < count; k += workers) job(k);
        });
    // Joining before the return lets a caller pass a job that refers to its own local variables,
    // as the boxes call does with game.
    for (auto& t : pool) t.join();
}

uint32_t rainbow(float t) {   // t in 0..1 round the colour wheel
    // Three cosines a third of a turn apart keep each channel between 50 and 250. They repeat, so
    // t may run past 1: 1.25 gives the colour of 0.25.
    const float a = t * 6.2831853f;
    auto ch = [&](float phase) { return int(150 + 100 * std::cos(a + phase)); };
    return rgb(ch(0), ch(2.094f), ch(4.189f));
}

// nim2d: counters gather into a growing sunflower spiral, turning slowly.
void nim2d_frame(int k) {
    canvas c(movie_w, movie_h);
    radial_gradient(c, 256, 192, 340, rgb(40, 30, 80), rgb(12, 10, 30));
    const int count = 8 + k * 6;
    const float turn = k * 0.02f;
    // Counting down draws the outer discs first, so the smaller inner ones lie on top where they
    // overlap.
    for (int i = count; i >= 1; i--) {
        const float r = 10.5f * std::sqrt(float(i));
        const float a = i * 2.39996323f + turn;
        const float x = 256 + r * std::cos(a), y = 192 + r * std::sin(a);
        if (r > 250) continue;
        const float size = 3.5f + 3.0f * std::sqrt(float(i)) / std::sqrt(float(count)) * 2;
        fill_circle(c, x + 1.5f, y + 2, size, rgb(8, 6, 20, 120));
        fill_circle(c, x, y, size, rainbow(float(i) / 89.0f + k * 0.01f));
        fill_circle(c, x - size * 0.3f, y - size * 0.3f, size * 0.35f, rgb(255, 255, 255, 110));
    }
    save_jpg(c, "movie/nim2d/" + padded(k), 80);
}

// nim3d: heaps of cubes build up in three dimensions, one cube after another.
void iso_cube(canvas& c, float x, float y, float s, uint32_t col) {
    // x, y is the centre of the top face. With s = 22 the cube covers 44 by 44 pixels, from y - 11
    // to y + 33.
    const float h = s * 0.5f;
    fill_polygon(c, {{x, y - h}, {x + s, y}, {x, y + h}, {x - s, y}}, shade(col, 1.15f));          // top
    fill_polygon(c, {{x - s, y}, {x, y + h}, {x, y + h + s}, {x - s, y + s}}, shade(col, 0.8f));   // left
    fill_polygon(c, {{x + s, y}, {x, y + h}, {x, y + h + s}, {x + s, y + s}}, shade(col, 0.6f));   // right
}

void nim3d_frame(int k) {
    canvas c(movie_w, movie_h);
    vertical_gradient(c, 0, 0, movie_w, movie_h, rgb(30, 60, 90), rgb(120, 170, 200));
    const float s = 22;
    // Heights of a 5 x 5 field of heaps; cubes appear in building order.
    const int heights[5][5] = {{1, 2, 3, 2, 1}, {2, 3, 4, 3, 2}, {3, 4, 5, 4, 3}, {2, 3, 4, 3, 2}, {1, 2, 3, 2, 1}};
    int shown = k;   // one cube a frame, 75 in all
    struct cube {
        int gx, gy, gz;
    };
    std::vector<cube> order;
    for (int z = 0; z < 5; z++)
        for (int gx = 0; gx < 5; gx++)
            for (int gy = 0; gy < 5; gy++)
                if (heights[gx][gy] > z) order.push_back({gx, gy, z});
    // The heights add up to 65, so the clamp holds frames 65 to 75 on the finished heap instead of
    // reading past the end.
    std::vector<cube> placed(order.begin(), order.begin() + std::min<int>(shown, int(order.size())));
    // Back to front and, within a diagonal, bottom to top, so nearer cubes cover farther ones.
    // Cubes that tie stand at least 2 * s apart on screen, so their order doesn't matter.
    std::sort(placed.begin(), placed.end(), [](const cube& a, const cube& b) {
        if (a.gx + a.gy != b.gx + b.gy) return a.gx + a.gy < b.gx + b.gy;
        return a.gz < b.gz;
    });
    fill_ellipse(c, 256, 250, 150, 70, rgb(20, 40, 60, 90));
    for (const cube& q : placed) {
        const float x = 256 + (q.gx - q.gy) * s;
        const float y = 120 + (q.gx + q.gy) * s * 0.5f - q.gz * s + 40;
        iso_cube(c, x, y, s, rainbow(q.gz / 5.0f + (q.gx + q.gy) * 0.04f));
    }
    save_jpg(c, "movie/nim3d/" + padded(k), 80);
}

// boxes: a game of dots and boxes plays itself out, line by line.
struct boxes_game {
    static constexpr int cols = 16, rows = 12, cell = 28, ox = 32, oy = 24;
    struct edge {
        int x1, y1, x2, y2;   // dot coordinates
        int start;            // frame the line starts growing
        int player;
    };
    std::vector<edge> edges;
    int box_done[rows][cols];     // frame the box was closed
    int box_player[rows][cols];

    // Lists the 208 horizontal and 204 vertical lines, shuffles them, then derives start and
    // player from the shuffled position. The boxes come last because they need those start frames.
    boxes_game() {
        for (int r = 0; r <= rows; r++)
            for (int k = 0; k < cols; k++) edges.push_back({k, r, k + 1, r, 0, 0});
        for (int r = 0; r < rows; r++)
            for (int k = 0; k <= cols; k++) edges.push_back({k, r, k, r + 1, 0, 0});
        gen_rng rng(3124);
        for (int i = int(edges.size()) - 1; i > 0; i--) std::swap(edges[i], edges[rng.range(0, i)]);
        const int n = int(edges.size());
        for (int i = 0; i < n; i++) {
            // The 412 lines start between frames 20 and 698, and the players take turns of three
            // lines each.
            edges[i].start = 20 + i * 680 / n;
            edges[i].player = (i / 3) % 2;
        }
        for (int r = 0; r < rows; r++)
            for (int k = 0; k < cols; k++) {
                int last = 0, who = 0;
                for (const edge& e : edges) {
                    const bool top = e.y1 == r && e.y2 == r && e.x1 == k;
                    const bool bottom = e.y1 == r + 1 && e.y2 == r + 1 && e.x1 == k;
                    const bool left_e = e.x1 == k && e.x2 == k && e.y1 == r;
                    const bool right_e = e.x1 == k + 1 && e.x2 == k + 1 && e.y1 == r;
                    if ((top || bottom || left_e || right_e) && e.start >= last) last = e.start, who = e.player;
                }
                // A line is fully grown five frames after its start, so the fill begins on the
                // very next frame. The player of the last side owns the box.
                box_done[r][k] = last + 6;
                box_player[r][k] = who;
            }
    }

    // Changes nothing in the object, so several threads can share it. Fills go down first, then
    // lines, then dots, which cover the line ends.
    void frame(int f) const {
        canvas c(movie_w, movie_h);
        vertical_gradient(c, 0, 0, movie_w, movie_h, rgb(250, 244, 226), rgb(232, 222, 196));
        const uint32_t colours[2] = {rgb(220, 80, 70), rgb(60, 110, 210)};
        for (int r = 0; r < rows; r++)
            for (int k = 0; k < cols; k++) {
                const int since = f - box_done[r][k];
                if (since < 0) continue;
                const float t = std::min(1.0f, (since + 1) / 10.0f);
                fill_rect(c, ox + k * cell + 2.0f, oy + r * cell + 2.0f, cell - 4.0f, cell - 4.0f,
                          mix(rgb(250, 244, 226), shade(colours[box_player[r][k]], 1.25f), t * 0.8f));
            }
        for (const edge& e : edges) {
            if (f < e.start) continue;
            const float t = std::min(1.0f, (f - e.start + 1) / 6.0f);
            const float x1 = ox + e.x1 * cell, y1 = oy + e.y1 * cell;
            const float x2 = ox + e.x2 * cell, y2 = oy + e.y2 * cell;
            line(c, x1, y1, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 3.5f, colours[e.player]);
        }
        for (int r = 0; r <= rows; r++)
            for (int k = 0; k <= cols; k++) fill_circle(c, ox + k * cell, oy + r * cell, 3.5f, rgb(50, 40, 60));
        save_jpg(c, "movie/mm/" + std::to_string(f) + ".jpg", 80);
    }
};

// chess: through the arch and up to the chess table; the last frame is the
// chess room itself.
void chess_frame(int k) {
    canvas c(1024, 768);
    // Frames 0 to 14 take t from 0 to 1. The smoothstep starts and stops gently: the value passed
    // on is 0.42 at first, 0.71 at k = 7 and 1 at the end.
    const float t = k / 14.0f;
    const float ease = t * t * (3 - 2 * t);
    paint_chess_room(c, 0.42f + 0.58f * ease);
    save_jpg(c, "movie/chess/" + padded(k), 85);
}

}   // namespace

GEN_MODULE(movies) {
    // The movie rewards' music: the two lever games share one piece.
    reward_music({"reward_levers", 60, 0, 112, {1.0f, 0.5f, 0.25f}, 1});
    reward_music({"reward_boxes", 67, 0, 126, {1.0f, 0.4f}, 7});
    parallel_frames(76, nim2d_frame);
    parallel_frames(76, nim3d_frame);
    const boxes_game game;
    parallel_frames(741, [&game](int f) { game.frame(f); });
    parallel_frames(15, chess_frame);
}
