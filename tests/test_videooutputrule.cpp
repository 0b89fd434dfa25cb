// The rule that picks how videos reach the display from the display's facts:
// the OpenGL renderer's name (a graphics card's, a software one, none) and
// whether the X server shares memory with the program.

#include "playback/video/VideoOutputs.h"

#include <QtTest>

class VideoOutputRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesByRendererAndSharedMemory_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("sharedMemory");
        QTest::addColumn<QString>("nativeWindowOutput");
        QTest::addColumn<bool>("throughOpenGl");
        const QString llvmpipe = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
        QTest::newRow("llvmpipe, shared memory") << llvmpipe << true << "x11" << false;
        QTest::newRow("llvmpipe, none shared") << llvmpipe << false << "gpu" << false;
        QTest::newRow("softpipe") << "softpipe" << true << "x11" << false;
        QTest::newRow("old Mesa swrast") << "Software Rasterizer" << true << "x11" << false;
        QTest::newRow("SwiftShader") << "Google SwiftShader" << true << "x11" << false;
        QTest::newRow("Intel card") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << true << "gpu" << true;
        QTest::newRow("AMD card, none shared")
            << "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)" << false << "gpu" << true;
        QTest::newRow("virtual machine's host card") << "SVGA3D; build: RELEASE;  LLVM;" << true << "gpu" << true;
        // Without OpenGL "gpu" cannot draw at all.
        QTest::newRow("no OpenGL") << QString() << true << "x11" << false;
        QTest::newRow("no OpenGL, none shared") << QString() << false << "x11" << false;
    }

    void choosesByRendererAndSharedMemory()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, sharedMemory);
        QFETCH(QString, nativeWindowOutput);
        QFETCH(bool, throughOpenGl);
        const DisplayFacts facts{renderer, sharedMemory};
        QCOMPARE(QString::fromLatin1(VideoOutputs::nativeWindowOutput(facts)), nativeWindowOutput);
        QCOMPARE(VideoOutputs::renderThroughOpenGl(facts), throughOpenGl);
        QVERIFY(VideoOutputs::describe(facts).contains(sharedMemory ? "memory shared" : "no memory shared"));
    }
};

QTEST_APPLESS_MAIN(VideoOutputRuleTest)
#include "test_videooutputrule.moc"
