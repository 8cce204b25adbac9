// The character shower's strips, shared by the reward and the painter of
// its pictures: each strip is 20 cells of this size, five across, four down.
#pragma once

struct shower_strip_row {
    int w, h;
    const char* name;
};

constexpr shower_strip_row shower_strip_table[6] = {
    {98, 143, "Osko"}, {100, 177, "Drune"}, {131, 153, "Sprondu"},
    {128, 190, "Mivvel"}, {131, 169, "Zelby"}, {151, 156, "Faltz"},
};
