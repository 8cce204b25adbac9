#include "rewards/reward.h"

void reward_draw_caption() {}
void start_reward() {}
