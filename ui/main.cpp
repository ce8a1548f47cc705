// glasscalc: the desktop calculator for architectural glass panes.
#include "glass_app.h"

int main(int argc, char** argv)
{
    CGlassApp app(argc, argv);
    return app.InitInstance() ? app.exec() : 0;
}
