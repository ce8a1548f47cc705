// A press of "玻璃验算" until its results are painted: the click goes through the event system
// as the user's does, the check runs, the fields it changed are painted, and only then does
// the clock stop. Two heights take turns, so that the results change with every press. Runs
// on the offscreen platform unless QT_QPA_PLATFORM names another. Printed: the median, the
// 99th percentile and the slowest press, and the median as a share of one frame at 60 Hz.
//
//   check_click_bench [presses (default 1000)]
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "child_process.h"
#include "control_ids.h"
#include "glass_dlg.h"

namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60.0;

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 1000;

    CGlassDlg dialog;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        std::fprintf(stderr, "the dialog was not shown\n");
        return 2;
    }
    PaintCounter painted;
    for (const int id :
         {Idc::CharLoad, Idc::DesignLoad, Idc::Stress1, Idc::Stress2, Idc::Deflection})
        dialog.GetDlgItem(id)->installEventFilter(&painted);
    auto* height = qobject_cast<QLineEdit*>(dialog.GetDlgItem(Idc::Height));
    QWidget* check = dialog.GetDlgItem(Idc::Check);

    std::vector<double> milliseconds;
    for (int press = 0; press < presses; ++press) {
        height->setText(press % 2 == 0 ? QStringLiteral("30") : QStringLiteral("60"));
        QApplication::processEvents(); // the new height is painted before the clock starts
        painted.count = 0;
        const double start = NowSeconds();
        QTest::mouseClick(check, Qt::LeftButton);
        QApplication::processEvents();
        const double stop = NowSeconds();
        if (painted.count == 0) {
            std::fprintf(stderr, "the press painted no result\n");
            return 2;
        }
        milliseconds.push_back((stop - start) * 1e3);
    }
    const double median = Percentile(milliseconds, 0.5);
    std::printf("press of 玻璃验算 until the results are painted, %d presses, %s platform\n",
                presses, qPrintable(QGuiApplication::platformName()));
    std::printf("  median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms\n", median,
                Percentile(milliseconds, 0.99), Percentile(milliseconds, 1.0));
    std::printf("median / one frame at 60 Hz (%.1f ms): %.3f\n", kFrameMilliseconds,
                median / kFrameMilliseconds);
    return 0;
}
