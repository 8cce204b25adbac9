// Temporary stand-ins for functions other modules own; their real
// definitions override these.
#include "shell/tables.h"
#include "stubs/world_icon.h"

__attribute__((weak)) icon_type player_icon;

__attribute__((weak)) void hotspot_show(int n, int k) {
    if (!scene_index_ok(n)) return;
    int row = k == 2 ? scenes[n].hotspot2 : scenes[n].hotspot1;
    if (row > 0 && row < max_hotspots) hotspots[row].visible = 1;
}

__attribute__((weak)) void overlay_show(int n) {
    if (n == 0) n = scene;
    if (!scene_index_ok(n)) return;
    int row = scenes[n].overlay;
    if (row > 0 && row < max_overlays) overlays[row].visible = 1;
}
