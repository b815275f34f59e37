// Linked into every program of the sanitizer build.

/// Fontconfig refers to its memory by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
