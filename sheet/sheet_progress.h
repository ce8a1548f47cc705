// How far the drawing of a PDF's pages has come, told as it goes: a large sheet takes a while
// after its last pane has come, and whoever waits for it should see it move.
#pragma once

#include <functional>

// Called after each pane's pages are drawn with the pages drawn so far and the pages in all;
// the last call has both the same.
using SheetProgress = std::function<void(int drawn, int pages)>;
