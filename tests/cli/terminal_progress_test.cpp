// The status line while a sheet's pages are drawn: shown in place on a terminal, erased at the
// end, and never written to a stream that is no terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "terminal_progress.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Written(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int ch = std::fgetc(file); ch != EOF; ch = std::fgetc(file))
        text += static_cast<char>(ch);
    return text;
}

TEST(TerminalProgress, AFileOrAPipeGetsNothing)
{
    const File file(std::tmpfile());
    ASSERT_TRUE(file);
    {
        TerminalProgress progress(file.get());
        progress.Show("page 1 of 3 drawn");
    }
    EXPECT_EQ(Written(file.get()), "");
    TerminalProgress none(nullptr);
    none.Show("page 1 of 3 drawn"); // nowhere to show: nothing happens
}

TEST(TerminalProgress, TheLineIsShownInPlaceAndErasedAtTheEnd)
{
    const File file(std::tmpfile());
    ASSERT_TRUE(file);
    {
        TerminalProgress progress = TerminalProgress::Always(file.get());
        progress.Erase(); // nothing shown yet: nothing to erase
        EXPECT_EQ(Written(file.get()), "");
        progress.Show("page 1 of 3 drawn");
        EXPECT_EQ(Written(file.get()), "\r\x1b[Kpage 1 of 3 drawn");
    }
    EXPECT_EQ(Written(file.get()), "\r\x1b[Kpage 1 of 3 drawn\r\x1b[K");
}

} // namespace
