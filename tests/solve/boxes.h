// The clicks that play dots and boxes, for its own tests as well.
#pragma once

namespace solve_boxes {

// Plays the round on the screen to its end through clicks; answers the
// player's boxes. A careful player takes what it can, then draws a line
// that gives nothing away, then hands over as few boxes as it can; a
// careless one hands over as many as it can.
int play_round(bool careful = true);

}  // namespace solve_boxes
