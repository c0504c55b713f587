// Linked into sanitized programs. LeakSanitizer takes whatever a graphics driver's globals point to for a leak once
// the driver is unloaded, so nothing is.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
