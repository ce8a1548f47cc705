// Registration of res/glasscalc.qrc, compiled into the glass_ui library.
#include "resource_init.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function, which lives in the global namespace.
static void RegisterGlassCalcResources()
{
    Q_INIT_RESOURCE(glasscalc);
}

void InitPictureResources()
{
    static const bool registered = (RegisterGlassCalcResources(), true);
    Q_UNUSED(registered);
}
