// A pane is its label's length and bytes, then the run of its check as it lies in memory: the
// same program writes and reads it back within one run, so no other form is needed.
#include "sheet_spool.h"

#include <cstdint>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<PaneRun>, "a run is kept on disk byte for byte");

namespace {

template <typename T> bool WriteValue(QIODevice& file, const T& value)
{
    const auto size = static_cast<qint64>(sizeof value);
    return file.write(reinterpret_cast<const char*>(&value), size) == size;
}

template <typename T> bool ReadValue(QIODevice& file, T& value)
{
    const auto size = static_cast<qint64>(sizeof value);
    return file.read(reinterpret_cast<char*>(&value), size) == size;
}

} // namespace

bool PaneSpool::Put(const SheetPane& pane)
{
    if (!file_.isOpen() && !file_.open())
        return false;
    const std::uint64_t labelSize = pane.label.size();
    const bool written = WriteValue(file_, labelSize) &&
                         file_.write(pane.label.data(), static_cast<qint64>(labelSize)) ==
                             static_cast<qint64>(labelSize) &&
                         WriteValue(file_, pane.run);
    if (written)
        ++count_;
    return written;
}

bool PaneSpool::Rewind()
{
    return file_.isOpen() && file_.flush() && file_.seek(0);
}

bool PaneSpool::Get(SheetPane& pane)
{
    std::uint64_t labelSize = 0;
    if (!ReadValue(file_, labelSize) || labelSize > static_cast<std::uint64_t>(file_.size()))
        return false;
    pane.label.resize(labelSize);
    if (file_.read(pane.label.data(), static_cast<qint64>(labelSize)) !=
        static_cast<qint64>(labelSize))
        return false;
    pane.status = SheetPaneStatus::Ok;
    pane.inputError.clear();
    return ReadValue(file_, pane.run);
}
