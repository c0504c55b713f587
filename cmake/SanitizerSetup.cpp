// Linked into sanitized programs.

// LeakSanitizer takes whatever a graphics driver's globals point to for a leak once the driver is unloaded, so nothing
// is.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// With a real window SDL asks for the desktop's message bus, whose library keeps a buffer that no caller can free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
