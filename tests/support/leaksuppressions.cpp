// In the sanitizer build the leak check at a suite's exit leaves alone what
// system libraries keep for the life of the process: libdbus's session bus
// connection and the PDF engine's loader state. Anything allocated by the
// program's own code is still reported.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libQt6Pdf.so\n";
}
#endif
