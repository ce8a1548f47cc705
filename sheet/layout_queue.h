// Sheets laid out on a pool of threads, one for each core the process may run on, while the
// caller goes on. A pane's layout is most of what its PDF pages cost, and it depends on no other
// pane's, so while one pane is drawn the next ones are being laid out. The layouts come back in
// the order the panes went in, and the caller pushes no more while the queue is Full() (one
// layout a thread and one more): memory does not grow with the panes.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QThreadPool>

#include <deque>
#include <future>

#include "sheet_header.h"
#include "sheet_layout.h"
#include "sheet_pane.h"

class LayoutDevice;
class QThread;

class LayoutQueue {
public:
    // Layouts for a device with the metrics of `device` (its resolution decides the dots), with
    // text areas of `body` dots. `device` itself is not touched from the other threads.
    LayoutQueue(SheetHeader header, const QPaintDevice& device, QSizeF body);
    // Waits for the layouts still being made.
    ~LayoutQueue();

    LayoutQueue(const LayoutQueue&) = delete;
    LayoutQueue& operator=(const LayoutQueue&) = delete;

    // Starts laying out the sheet of a pane that has one (HasSheet), with its support drawing.
    void Push(const SheetPane& pane, const QImage& picture);

    // The layout of the oldest pane pushed and not yet taken, once it is ready; its document
    // belongs to the thread that made the queue.
    PaneLayout Pop();

    bool Empty() const { return pending_.empty(); }
    // Whether as many layouts as may be held at once are in flight or waiting to be taken.
    bool Full() const { return pending_.size() >= capacity_; }

private:
    SheetHeader header_;
    QSizeF body_;
    std::unique_ptr<LayoutDevice> device_;
    QThread* owner_; // where the layouts are used
    QThreadPool pool_;
    std::size_t capacity_;
    std::deque<std::future<PaneLayout>> pending_;
};
