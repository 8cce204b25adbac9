// Temporary stand-ins until the owning modules land.
__attribute__((weak)) void stop_music() {}
