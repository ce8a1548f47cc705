// The pictures by resource number: each one is drawn, at its own size, with what it must show.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QTest>

#include "bitmap_resources.h"
#include "dialog_test_support.h"
#include "resource_init.h"

namespace {

// What a picture must show beyond not being one flat colour.
enum class Feature {
    CyanPane, // the glass, a clear cyan, on white
    RedTick,  // a clear red on white, not symmetric left to right
    RedCross, // a clear red on white, symmetric left to right
    Drawing,  // nothing more
};

bool IsCyan(QColor c)
{
    return c.red() < 64 && c.green() > 200 && c.blue() > 200;
}
bool IsRed(QColor c)
{
    return c.red() > 180 && c.green() < 64 && c.blue() < 64;
}

bool HasColour(const QImage& image, bool (*test)(QColor))
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

bool IsFlat(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Feature)

class BitmapResourcesTest : public DialogTest {
    Q_OBJECT
public:
    BitmapResourcesTest() : DialogTest(Opening::NoDialog) {}

private slots:
    // The dialog registers the pictures before it loads them; so does this test.
    void initTestCase() { InitPictureResources(); }

    void bitmap_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Feature>("feature");

        const QSize support(80, 80);
        const QSize mark(16, 16);
        QTest::newRow("137 two opposite edges")
            << Res::BitmapTwoEdges << support << Feature::CyanPane;
        QTest::newRow("147 three edges") << Res::BitmapThreeEdges << support << Feature::CyanPane;
        QTest::newRow("140 four edges") << Res::BitmapFourEdges << support << Feature::CyanPane;
        QTest::newRow("130 four points") << Res::BitmapFourPoints << support << Feature::CyanPane;
        QTest::newRow("141 six points") << Res::BitmapSixPoints << support << Feature::CyanPane;
        QTest::newRow("148 two points and a slot")
            << Res::BitmapTwoPointsOneSlot << support << Feature::CyanPane;
        QTest::newRow("149 one point and two slots")
            << Res::BitmapOnePointTwoSlots << support << Feature::CyanPane;
        QTest::newRow("150 four corners clamped")
            << Res::BitmapFourCornersClamped << support << Feature::CyanPane;
        QTest::newRow("144 pass tick") << Res::BitmapPass << mark << Feature::RedTick;
        QTest::newRow("145 fail cross") << Res::BitmapFail << mark << Feature::RedCross;
        QTest::newRow("129 about emblem")
            << Res::BitmapAboutEmblem << QSize(50, 50) << Feature::Drawing;
        QTest::newRow("155 direct-load picture")
            << Res::BitmapDirectLoad << QSize(405, 203) << Feature::Drawing;
    }

    void bitmap()
    {
        QFETCH(int, id);
        QFETCH(QSize, size);
        QFETCH(Feature, feature);

        QCOMPARE(BitmapResourceSize(id), size);
        const QPixmap pixmap = LoadBitmapResource(id);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), size);

        const QImage image = pixmap.toImage();
        QVERIFY(!IsFlat(image));
        switch (feature) {
        case Feature::CyanPane:
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
            QVERIFY(HasColour(image, IsCyan));
            break;
        case Feature::RedTick:
        case Feature::RedCross:
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
            QVERIFY(HasColour(image, IsRed));
            // A swapped pair would mark a failing value as passing.
            QCOMPARE(image == image.mirrored(true, false), feature == Feature::RedCross);
            break;
        case Feature::Drawing: break;
        }
    }

    // For a screen of more pixels than device-independent ones, and at the size a picture shows
    // it: the same drawing with more pixels, not an enlarged one.
    void drawnForTheScreen_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("pass tick at 2×") << Res::BitmapPass << QSize(16, 16) << 2.0;
        QTest::newRow("support picture at 1.5×") << Res::BitmapFourEdges << QSize(80, 80) << 1.5;
        QTest::newRow("direct-load picture enlarged by 4/3")
            << Res::BitmapDirectLoad << QSize(540, 270) << 1.0;
    }
    void drawnForTheScreen()
    {
        QFETCH(int, id);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const QPixmap pixmap = LoadBitmapResource(id, size, ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
        QCOMPARE(pixmap.size(), (QSizeF(size) * ratio).toSize());
        // Not the small drawing enlarged: that has no more detail than the small one.
        const QImage small = LoadBitmapResource(id).toImage();
        QVERIFY(pixmap.toImage() !=
                small.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (size == BitmapResourceSize(id))
            QCOMPARE(LoadBitmapResource(id, ratio).toImage(), pixmap.toImage());
    }

    void notABitmap_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("128 is the icon") << Res::IconApplication;
        QTest::newRow("102 is a dialog") << 102;
        QTest::newRow("0") << 0;
        QTest::newRow("-137") << -137;
    }

    void notABitmap()
    {
        QFETCH(int, id);
        QVERIFY(BitmapResourceSize(id).isEmpty());
        QVERIFY(LoadBitmapResource(id).isNull());
    }

    void applicationIcon_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("32 px: four panes in a black frame") << 32;
        QTest::newRow("16 px: one pane") << 16;
    }

    void applicationIcon()
    {
        QFETCH(int, side);
        const QIcon icon = LoadApplicationIcon();
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));

        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY(!IsFlat(image));
        QVERIFY(HasColour(image, IsCyan));
        // The frame is black in the middle of the top edge.
        QCOMPARE(image.pixelColor(side / 2, 1), QColor(Qt::black));
    }
};

QTEST_MAIN(BitmapResourcesTest)
#include "bitmap_resources_test.moc"
