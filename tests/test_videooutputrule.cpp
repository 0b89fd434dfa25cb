// The rule that picks how videos reach the display from the display's facts:
// the OpenGL renderer's name (a graphics card's, a software one, none) and
// whether the X server shares memory with the program, has none to share, or
// cannot see the program's.

#include "playback/video/VideoOutputs.h"

#include <QtTest>

Q_DECLARE_METATYPE(SharedMemory)

class VideoOutputRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesByRendererAndSharedMemory_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<SharedMemory>("sharedMemory");
        QTest::addColumn<QString>("nativeWindowOutput"); // empty: none can draw
        QTest::addColumn<bool>("throughOpenGl");
        QTest::addColumn<QString>("described");
        const auto shared = SharedMemory::Shared, none = SharedMemory::None, refused = SharedMemory::Refused;
        const QString llvmpipe = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
        const QString card = QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
        QTest::newRow("llvmpipe, shared memory") << llvmpipe << shared << "x11" << false << ", memory shared";
        QTest::newRow("llvmpipe, none shared") << llvmpipe << none << "gpu" << false << "no memory shared";
        QTest::newRow("softpipe") << "softpipe" << shared << "x11" << false << ", memory shared";
        QTest::newRow("old Mesa swrast") << "Software Rasterizer" << shared << "x11" << false << ", memory shared";
        QTest::newRow("SwiftShader") << "Google SwiftShader" << shared << "x11" << false << ", memory shared";
        QTest::newRow("Intel card") << card << shared << "gpu" << true << ", memory shared";
        QTest::newRow("AMD card, none shared") << "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)" << none
                                               << "gpu" << true << "no memory shared";
        QTest::newRow("virtual machine's host card")
            << "SVGA3D; build: RELEASE;  LLVM;" << shared << "gpu" << true << ", memory shared";
        // Without OpenGL "gpu" cannot draw at all; "x11" sends its frames through the connection.
        QTest::newRow("no OpenGL") << QString() << shared << "x11" << false << ", memory shared";
        QTest::newRow("no OpenGL, none shared") << QString() << none << "x11" << false << "no memory shared";
        // The server offers shared memory but cannot see ours (another IPC
        // namespace): "x11" would wait for it for ever.
        QTest::newRow("llvmpipe, memory refused") << llvmpipe << refused << "gpu" << false << "cannot share";
        QTest::newRow("Intel card, memory refused") << card << refused << "gpu" << true << "cannot share";
        QTest::newRow("no OpenGL, memory refused") << QString() << refused << QString() << false << "cannot share";
    }

    void choosesByRendererAndSharedMemory()
    {
        QFETCH(QString, renderer);
        QFETCH(SharedMemory, sharedMemory);
        QFETCH(QString, nativeWindowOutput);
        QFETCH(bool, throughOpenGl);
        QFETCH(QString, described);
        const DisplayFacts facts{renderer, sharedMemory};
        QCOMPARE(QString::fromLatin1(VideoOutputs::nativeWindowOutput(facts)), nativeWindowOutput);
        QCOMPARE(VideoOutputs::renderThroughOpenGl(facts), throughOpenGl);
        QVERIFY2(VideoOutputs::describe(facts).contains(described), qPrintable(VideoOutputs::describe(facts)));
    }
};

QTEST_APPLESS_MAIN(VideoOutputRuleTest)
#include "test_videooutputrule.moc"
