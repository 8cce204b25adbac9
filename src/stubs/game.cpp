// Temporary stand-ins for the entry states of rewards that are not built
// yet; their real definitions override these.
#define WEAK __attribute__((weak))

WEAK int pursuit_state = 0;
WEAK int hg_state = 0;
WEAK int sier_state = 0;
WEAK float shower_congrats_alpha = 0;
