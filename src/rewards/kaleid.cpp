#include "rewards/kaleid.h"

void kaleid_frame() {}
