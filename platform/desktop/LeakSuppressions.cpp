/// Read by the leak checker of a sanitizer build: what the system's libraries lose is not ours to mend.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:raqm_add_font_feature\nleak:libdbus\n";
}
