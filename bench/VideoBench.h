#pragma once

// What the video benchmarks share: the libmpv options a run is given, what
// a player reports of its frames while it plays, libmpv alone on the
// program's output paths to measure the program against, the X server whose
// CPU counts with a video's, and the median of the runs.

#include "playback/CommonPlayWindow.h"
#include "playback/video/PlayLabel.h"
#include "playback/video/VideoModule.h"

#include <mpv/client.h>
#ifndef QV_EMBEDDED_BUILD
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <mpv/render_gl.h>
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace VideoBench {

// The children read the options given to libmpv alone ("name=value,...") from this.
const char *const kBaselineOptions = "QV_BENCH_BASELINE_OPTIONS";

// The options a variable holds as "name=value,...".
inline MpvOptions optionsFrom(const char *variable)
{
    MpvOptions options;
    for (const QByteArray &pair : qgetenv(variable).split(',')) {
        const int equals = pair.indexOf('=');
        if (equals > 0)
            options.append({pair.left(equals), pair.mid(equals + 1)});
    }
    return options;
}

inline QString mpvText(mpv_handle *mpv, const char *name)
{
    char *value = mpv_get_property_string(mpv, name);
    const QString text = value ? QString::fromUtf8(value) : QString();
    mpv_free(value);
    return text;
}

// A property of the area's video player; empty while the area has none.
inline QString areaPlayerText(const CommonPlayWindow *area, const char *name)
{
    PlayLabel *player = area->videoPlayer();
    return player ? player->propertyText(QString::fromLatin1(name)) : QString();
}

// What a run reports of libmpv beside its CPU time: frames dropped (by the
// video output and by the decoder) and the video output it chose. Read
// while the file plays, since both go with it.
struct PlayerWatch
{
    long drops = 0;
    QString output;
    void read(const std::function<QString(const char *)> &property)
    {
        const QString chosen = property("current-vo");
        if (!chosen.isEmpty())
            output = chosen;
        const QString vo = property("frame-drop-count"), decoder = property("decoder-frame-drop-count");
        if (!vo.isEmpty() || !decoder.isEmpty())
            drops = std::max(drops, vo.toLong() + decoder.toLong());
    }
    // Reads every 200 ms while `poll` lives.
    void readEvery200Ms(QTimer &poll, const std::function<QString(const char *)> &property)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, property] { read(property); });
        poll.start(200);
    }
};

// libmpv alone with its own options, then those the run was given for it.
inline mpv_handle *bareMpv(const MpvOptions &own)
{
    mpv_handle *mpv = mpv_create();
    for (const auto &option : own + optionsFrom(kBaselineOptions))
        mpv_set_option_string(mpv, option.first.constData(), option.second.constData());
    return mpv;
}

// Takes libmpv's waiting events; the run ends with the file.
inline void drainUntilEnd(mpv_handle *mpv)
{
    while (const mpv_event *event = mpv_wait_event(mpv, 0)) {
        if (event->event_id == MPV_EVENT_NONE)
            return;
        if (event->event_id == MPV_EVENT_END_FILE)
            qApp->quit();
    }
}

inline void loadFile(mpv_handle *mpv, const QString &clip)
{
    const QByteArray path = clip.toUtf8();
    const char *command[]{"loadfile", path.constData(), nullptr};
    mpv_command_async(mpv, 0, command);
}

// Starts libmpv alone as it was set up, plays the clip to its end with
// `watch` reading it, and ends libmpv; the run's exit code.
inline int playAlone(mpv_handle *mpv, const QString &clip, PlayerWatch &watch)
{
    mpv_initialize(mpv);
    // libmpv wakes us from its own threads: its events are taken on the GUI thread.
    mpv_set_wakeup_callback(
        mpv,
        [](void *handle) {
            QMetaObject::invokeMethod(
                qApp, [handle] { drainUntilEnd(static_cast<mpv_handle *>(handle)); }, Qt::QueuedConnection);
        },
        mpv);
    loadFile(mpv, clip);
    QTimer poll;
    watch.readEvery200Ms(poll, [mpv](const char *name) { return mpvText(mpv, name); });
    const int rc = qApp->exec();
    mpv_set_wakeup_callback(mpv, nullptr, nullptr);
    mpv_terminate_destroy(mpv);
    return rc;
}

#ifndef QV_EMBEDDED_BUILD
// libmpv alone through its render API into an OpenGL widget; the file
// starts once the widget has its OpenGL context.
class BareRenderWidget : public QOpenGLWidget
{
public:
    explicit BareRenderWidget(const QString &clip, QWidget *parent = nullptr) : QOpenGLWidget(parent), m_clip(clip)
    {
        m_mpv = bareMpv({{"vo", "libmpv"}, {"hwdec", "auto"}, {"gpu-sw", "yes"}, {"ao", "null"}});
        mpv_initialize(m_mpv);
        // The widget, not the application, receives the events: none is taken after it is gone.
        mpv_set_wakeup_callback(
            m_mpv,
            [](void *self) {
                auto *widget = static_cast<BareRenderWidget *>(self);
                QMetaObject::invokeMethod(
                    widget, [widget] { drainUntilEnd(widget->m_mpv); }, Qt::QueuedConnection);
            },
            this);
        connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
            if (m_gl)
                mpv_render_context_report_swap(m_gl);
        });
    }
    ~BareRenderWidget() override
    {
        makeCurrent();
        if (m_gl)
            mpv_render_context_free(m_gl);
        doneCurrent();
        mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
        mpv_terminate_destroy(m_mpv);
    }
    mpv_handle *handle() const { return m_mpv; }

protected:
    void initializeGL() override
    {
        mpv_opengl_init_params init{[](void *, const char *name) -> void * {
                                        QOpenGLContext *context = QOpenGLContext::currentContext();
                                        return context ? reinterpret_cast<void *>(context->getProcAddress(name))
                                                       : nullptr;
                                    },
                                    nullptr};
        mpv_render_param params[]{{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
                                  {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &init},
                                  {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_create(&m_gl, m_mpv, params);
        mpv_render_context_set_update_callback(
            m_gl,
            [](void *self) {
                QMetaObject::invokeMethod(static_cast<BareRenderWidget *>(self), "update", Qt::QueuedConnection);
            },
            this);
        loadFile(m_mpv, m_clip);
    }
    void paintGL() override
    {
        mpv_opengl_fbo fbo{int(defaultFramebufferObject()), width(), height(), 0};
        int flip = 1;
        mpv_render_param params[]{
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo}, {MPV_RENDER_PARAM_FLIP_Y, &flip}, {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(m_gl, params);
    }

private:
    QString m_clip;
    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_gl = nullptr;
};
#endif

// The process of the X server the bench draws on: an Xvfb or Xorg whose
// arguments name $DISPLAY; empty when none does.
inline QString displayServer()
{
    const QString display = qEnvironmentVariable("DISPLAY").section(QLatin1Char('.'), 0, 0);
    const QStringList all = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString &pid : all) {
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = file.readAll().split('\0');
        const QByteArray program = arguments.value(0).mid(arguments.value(0).lastIndexOf('/') + 1);
        if ((program == "Xvfb" || program == "Xorg" || program == "X") && arguments.contains(display.toUtf8()))
            return pid;
    }
    return QString();
}

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace VideoBench
