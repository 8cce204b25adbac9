// Shared between the scene painter (scenes.cpp) and the world's small
// pictures (scenes_pictures.cpp).
#pragma once

#include "gen/kit/gen.h"

// A scene's exits as the walk starts with them, plus the ones that solved
// puzzles or mastered games open later (painted as paths too).
struct scene_exits {
    int f = 0, b = 0, l = 0, r = 0;
};
scene_exits painted_exits(int scene);

// Regions of the world: neighbouring scenes share a palette.
enum region_id { R_BEACH, R_MEADOW, R_HILLS, R_FOREST, R_COAST, R_RUINS, R_CANYON, R_LAKES };
region_id scene_region(int scene);

// The world's pictures other than the scenes.
void make_arrow_pictures();
void make_hotspot_pictures();
void make_overlay_pictures();

// Painted both in a scene and in its overlay, so the two match.
void paint_shut_box(canvas& c, float ox, float oy, bool studs = true);   // scene 73, origin (609, 118)
void paint_door_frame(canvas& c, float ox, float oy, bool open);   // scene 96, origin (402, 191)
void paint_links_board(canvas& c, float x, float y, float w, float h);
