// Registration of res/glasscalc.qrc, compiled into the glass_pictures library.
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

QString PicturePath(std::string_view alias)
{
    InitPictureResources();
    return QStringLiteral(":/pictures/") +
           QString::fromUtf8(alias.data(), static_cast<qsizetype>(alias.size()));
}
