// Embeds the packed pictures and fonts and makes them readable under :/pictures and :/fonts before main() runs.

#include <QResource>

asm(".pushsection .rodata\n"
    ".balign 8\n"
    ".globl vorlanoPicturePack\n"
    ".hidden vorlanoPicturePack\n"
    "vorlanoPicturePack:\n"
    ".incbin \"" PACK_FILE "\"\n"
    ".popsection");

extern "C" const uchar vorlanoPicturePack[];

namespace {

[[maybe_unused]] const bool isRegistered = QResource::registerResource(vorlanoPicturePack);

} // namespace
