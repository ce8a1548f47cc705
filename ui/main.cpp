// glasscalc: the desktop calculator for architectural glass panes.
#include <cstdio>
#include <string_view>

#include "glass_app.h"

namespace {

// Answered before Qt starts, so that it works without a display.
bool AsksForVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--version")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (AsksForVersion(argc, argv)) {
        std::printf("glasscalc %s\n", GLASS_PROGRAM_VERSION);
        return 0;
    }
    CGlassApp app(argc, argv);
    return app.InitInstance() ? app.exec() : 0;
}
