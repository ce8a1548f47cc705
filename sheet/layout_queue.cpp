// Qt's rich text may be laid out on any thread: a document is made, laid out and handed over to
// the drawing thread whole, and only one thread uses it at a time. What the threads share is
// read only: the header, the metrics, the support drawing (an implicitly shared image, whose
// single copy also keeps it once in the PDF).
#include "layout_queue.h"

#include <QAbstractEventDispatcher>
#include <QPaintDevice>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <array>
#include <utility>

// A paint device that only answers for its metrics, copied from the device the sheet is drawn
// on: the layout asks nothing else, and the real device may be painted on meanwhile.
class LayoutDevice : public QPaintDevice {
public:
    explicit LayoutDevice(const QPaintDevice& device)
    {
        for (std::size_t m = 0; m < metrics_.size(); ++m)
            metrics_[m] = MetricOf(device, static_cast<PaintDeviceMetric>(m));
    }

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const auto m = static_cast<std::size_t>(metric);
        return m < metrics_.size() ? metrics_[m] : 0;
    }

private:
    static int MetricOf(const QPaintDevice& device, PaintDeviceMetric metric)
    {
        // metric() is protected; the public accessors cover every one the layout reads.
        switch (metric) {
        case PdmWidth: return device.width();
        case PdmHeight: return device.height();
        case PdmWidthMM: return device.widthMM();
        case PdmHeightMM: return device.heightMM();
        case PdmNumColors: return device.colorCount();
        case PdmDepth: return device.depth();
        case PdmDpiX: return device.logicalDpiX();
        case PdmDpiY: return device.logicalDpiY();
        case PdmPhysicalDpiX: return device.physicalDpiX();
        case PdmPhysicalDpiY: return device.physicalDpiY();
        case PdmDevicePixelRatio: return static_cast<int>(device.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(device.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

    std::array<int, PdmDevicePixelRatioScaled + 1> metrics_{};
};

namespace {

// A finished layout tells its document's size on a zero timer of the thread it was made on. The
// timer goes off here, before the document leaves for a thread whose timers it cannot stop.
void HandOver(QTextDocument& document, QThread* thread)
{
    if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance())
        events->processEvents(QEventLoop::AllEvents);
    document.moveToThread(thread);
}

// Beside the one being made on each thread, one ready for when the drawing gets to it.
constexpr std::size_t kReadyLayouts = 1;

} // namespace

LayoutQueue::LayoutQueue(SheetHeader header, const QPaintDevice& device, QSizeF body)
    : header_(std::move(header)), body_(body), device_(std::make_unique<LayoutDevice>(device)),
      owner_(QThread::currentThread())
{
    // The cores this process may run on: a run pinned to one core lays out on one thread.
    const int threads = std::max(1, QThread::idealThreadCount());
    pool_.setMaxThreadCount(threads);
    capacity_ = static_cast<std::size_t>(threads) + kReadyLayouts;
}

LayoutQueue::~LayoutQueue()
{
    pool_.waitForDone();
}

void LayoutQueue::Push(const SheetPane& pane, const QImage& picture)
{
    auto task = std::make_shared<std::packaged_task<PaneLayout()>>([this, pane, picture]() {
        PaneLayout layout = LayOutPane(header_, pane, *device_, body_, picture);
        HandOver(*layout.document, owner_);
        return layout;
    });
    pending_.push_back(task->get_future());
    pool_.start([task] { (*task)(); });
}

PaneLayout LayoutQueue::Pop()
{
    std::future<PaneLayout> next = std::move(pending_.front());
    pending_.pop_front();
    return next.get();
}
