// The status line while a schedule is read and a sheet's pages are drawn: shown in place on a
// terminal, erased at the end and before every message, and never written to a stream that is
// no terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "pane_processor.h"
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

TEST(TerminalProgress, ALineIsNotRewrittenSoonAfterTheLast)
{
    const File file(std::tmpfile());
    ASSERT_TRUE(file);
    TerminalProgress progress = TerminalProgress::Always(file.get());
    EXPECT_TRUE(progress.Due());
    progress.Show("1 rows read");
    EXPECT_FALSE(progress.Due());
    progress.Show("2 rows read"); // too soon: dropped
    EXPECT_EQ(Written(file.get()), "\r\x1b[K1 rows read");
}

// A row's message while the line is up takes a line of its own, and the counts at the end too.
TEST(TerminalProgress, MessagesAboutRowsEraseTheLineFirst)
{
    const File file(std::tmpfile());
    ASSERT_TRUE(file);
    TerminalProgress progress = TerminalProgress::Always(file.get());
    PaneProcessor processor([](const PaneReport&) {}, file.get());
    processor.KeepClearOf(&progress);
    progress.Show("s.csv: 1 rows read");

    RawPane bad;
    bad.source = "s.csv";
    bad.line = 2;
    bad.text[IndexOf(ColumnOf(PaneInput::A))] = "15OO";
    bad.present[IndexOf(ColumnOf(PaneInput::A))] = true;
    processor.Process(bad);
    const std::string told = Written(file.get());
    EXPECT_EQ(told.rfind("\r\x1b[Ks.csv: 1 rows read\r\x1b[Kglasscheck: s.csv:2: column a:", 0), 0u)
        << told;

    TerminalProgress later = TerminalProgress::Always(file.get()); // the first is not due yet
    processor.KeepClearOf(&later);
    later.Show("s.csv: 2 rows read");
    processor.Conclude(true);
    const std::string concluded = Written(file.get()).substr(told.size());
    EXPECT_EQ(concluded.rfind("\r\x1b[Ks.csv: 2 rows read\r\x1b[Kglasscheck: 1 pane:", 0), 0u)
        << concluded;
}

// Qt's warnings while a sheet is laid out come from the layout threads: each is told on a line
// of its own, and the status line comes back with the next rewrite.
TEST(TerminalProgress, ALineToldFromAnotherThreadStandsAlone)
{
    const File file(std::tmpfile());
    ASSERT_TRUE(file);
    TerminalProgress progress = TerminalProgress::Always(file.get());
    progress.Show("s.csv: 1 rows read");
    std::thread([&] { progress.Tell(file.get(), "glasscheck: Qt: a warning"); }).join();
    EXPECT_EQ(Written(file.get()), "\r\x1b[Ks.csv: 1 rows read\r\x1b[Kglasscheck: Qt: a warning\n");
    progress.Erase(); // already gone: nothing more is written
    EXPECT_EQ(Written(file.get()), "\r\x1b[Ks.csv: 1 rows read\r\x1b[Kglasscheck: Qt: a warning\n");
}

} // namespace
