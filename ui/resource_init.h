// The pictures are compiled into the glass_ui library; a static library's resources are only
// registered when something calls for them, or the linker drops them and every picture comes
// out blank.
#pragma once

// Registers the picture resources once; later calls do nothing.
void InitPictureResources();
