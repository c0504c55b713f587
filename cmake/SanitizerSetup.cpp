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

// The leak checker keeps its own record of the thread-local blocks that the C library hands out to loaded libraries,
// and at exit one entry of that record can point at nothing, which brings the checker down. Without the record those
// blocks are still found, through the C library's own table on the heap.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
