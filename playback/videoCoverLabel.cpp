// The cover text over a video: standing and wrapped, or rolling as a strip.

#include "playback/videoCoverLabel.h"

#include "model/MediaProperties.h"
#include "platform/OutputWindows.h"
#include "playback/TextStrip.h"
#include "playback/TextStyle.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace {
// A shape that shows nothing: an empty region would lift the shape and show the whole window.
const QRegion kNothing(-1, -1, 1, 1);

// Uses the image's alpha to build a region that covers its non-transparent pixels. A null image
// gives an empty region, and updateShape replaces that with kNothing.
QRegion opaquePartOf(const QImage &image)
{
    if (image.isNull())
        return {};
    return QRegion(QBitmap::fromImage(image.createAlphaMask()));
}
} // namespace

// A frameless, always-on-top window with a translucent background, so only the drawn text covers
// the video. The strip label is a child that the roll timer moves; it stays hidden until
// renderCoverStrip shows it.
videoCoverLabel::videoCoverLabel(QWidget *parent) : QLabel(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    OutputWindows::adopt(this); // part of its display window's output
    stripLabel = new QLabel(this);
    stripLabel->setStyleSheet(QStringLiteral("background:transparent"));
    stripLabel->hide();
    rollTimer = new QTimer(this);
    connect(rollTimer, &QTimer::timeout, this, &videoCoverLabel::slotTimeout);
}

// Copies every cover setting, then repaints and reshapes. Rolling itself only begins when
// renderCoverStrip runs.
void videoCoverLabel::setCover(const VideoProperty &video)
{
    bold = video.coverBold;
    italic = video.coverItalic;
    underline = video.coverUnderline;
    fontFamily = video.coverFontFamily;
    textColour = video.coverColour;
    fontSize = video.coverFontSize;
    colourful = video.coverColourful;
    text = video.coverText;
    rolling = video.coverRolling;
    rollingDirection = video.coverDirection;
    rollingSpeed = video.coverSpeed;
    y = video.coverY;
    update();
    updateShape();
}

void videoCoverLabel::applyFont()
{
    font = TextStyle::font(fontFamily, fontSize, bold, italic, underline);
}

QPen videoCoverLabel::makePen() const
{
    QPen pen;
    // The colourful pen spans the text's width once a strip has set textWidth; otherwise it spans
    // the label's width.
    const qreal width = textWidth != 0 ? textWidth : this->width();
    TextStyle::applyColourful(pen, colourful, textColour, {width, qreal(height()), width, qreal(height())});
    return pen;
}

void videoCoverLabel::renderCoverStrip()
{
    applyFont();
    const QFontMetrics metrics(font);
    textWidth = metrics.horizontalAdvance(text);
    const int stripHeight = TextStrip::heightFor(metrics);
    // The strip is fontSize wider than the text. For example, fontSize 20 and text 300 wide give a
    // strip 320 wide. Above speed 8 the text starts fontSize in from the left, using that margin.
    const QSize size(fontSize + textWidth, stripHeight);
    // The text sits where it always did from the top of the strip, unless the font is too tall for that.
    const int baseline = qMax(fontSize + fontSize / 5, metrics.ascent());
    // For fontSize 20 the baseline is max(24, ascent).
    stripPixmap = TextStrip::render(text, font, makePen(), size, QPoint(rollingSpeed > 8 ? fontSize : 0, baseline));
    stripLabel->setFixedSize(size);
    stripLabel->setPixmap(stripPixmap);
    // Leftward strips (direction 0) start just off the right edge at width(); any other direction
    // starts at -textWidth, just off the left edge.
    x = rollingDirection == 0 ? width() : -textWidth;
    // The strip's shape is computed once per render and only translated on each step.
    m_stripShape = opaquePartOf(stripPixmap.toImage());
    stripLabel->move(x, y);
    stripLabel->show();
    updateShape();
    m_pace.stop(rollTimer);
    m_pace.setSpeed(TextStyle::coverPixelsPerSecond(rollingSpeed, fontSize, rollingDirection));
    m_pace.start(rollTimer);
}

void videoCoverLabel::stopRolling()
{
    m_pace.stop(rollTimer);
    stripLabel->hide();
    updateShape();
}

void videoCoverLabel::pauseRolling()
{
    m_pace.stop(rollTimer);
}

// Restarts the timer only while the cover is rolling and its strip is shown, so resuming a
// standing cover or a stopped strip starts nothing.
void videoCoverLabel::resumeRolling()
{
    if (rolling && !stripLabel->isHidden())
        m_pace.start(rollTimer);
}

// Uses the same start positions as renderCoverStrip. It leaves x alone for any other direction and
// does not move the label.
void videoCoverLabel::setstartPox()
{
    if (rollingDirection == 0)
        x = width();
    else if (rollingDirection == 1)
        x = -textWidth;
}

void videoCoverLabel::slotTimeout()
{
    rollFor(m_pace.takeElapsedMs());
}

void videoCoverLabel::rollFor(qint64 ms)
{
    // m_pace turns the elapsed milliseconds into whole pixels. Zero means too little time has
    // passed to move.
    const int pixels = m_pace.advance(ms);
    if (pixels == 0)
        return;
    if (rollingDirection == 0) {
        x -= pixels;
        // The strip wraps once it and its margin are fully off the left. For example, with width
        // 800, textWidth 300 and fontSize 20, x falls from 800 to below -320 and then jumps back
        // to 800.
        if (x < -(textWidth + fontSize))
            x = width();
    } else if (rollingDirection == 1) {
        x += pixels;
        if (x > width() + fontSize)
            x = -textWidth;
    }
    stripLabel->move(x, y);
    // A mask exists only when the window is shaped by its text, so only then does it follow the
    // strip.
    if (m_shaped)
        updateShape();
}

void videoCoverLabel::paintEvent(QPaintEvent *)
{
    // While rolling, the strip child shows the text, so the label paints nothing, not even
    // QLabel's own content.
    if (rolling)
        return;
    QPainter painter(this);
    drawStandingText(painter);
}

void videoCoverLabel::drawStandingText(QPainter &painter)
{
    applyFont();
    painter.setFont(font);
    painter.setPen(makePen());
    // TextWrapAnywhere breaks lines inside words, so text without spaces still wraps within the
    // label.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, text);
}

void videoCoverLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateShape();
}

void videoCoverLabel::setShapedByText(bool shaped)
{
    // Turning shaping off clears the mask so the whole window shows again; turning it on computes
    // the mask at once.
    m_shaped = shaped;
    if (shaped)
        updateShape();
    else
        clearMask();
}

QRegion videoCoverLabel::standingShape()
{
    // Empty text or a zero size gives an empty region, which updateShape turns into kNothing.
    if (text.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawStandingText(painter);
    painter.end();
    return opaquePartOf(image);
}

void videoCoverLabel::updateShape()
{
    if (!m_shaped)
        return;
    QRegion shape;
    // A standing cover takes its shape from the painted text. A shown strip's shape is moved to
    // the strip's position and cut to the label's rect, and a hidden strip leaves the shape empty.
    if (!rolling)
        shape = standingShape();
    else if (!stripLabel->isHidden())
        shape = m_stripShape.translated(x, y) & rect();
    setMask(shape.isEmpty() ? kNothing : shape);
}
