// The weather player: the window on the item's background, with the area's forecast.

#include "playback/content/WeatherPlayer.h"

#include "base/Log.h"
#include "model/QVLedMediaObject.h"
#include "playback/content/ContentBackground.h"
#include "playback/content/WeatherWindow.h"

namespace {
// The reason told last: weather that stays empty for the same reason is told
// once for the whole process, whichever area shows it, not at every showing;
// once a forecast comes, or the reason changes, it is told again.
QString &toldReason()
{
    static QString reason;
    return reason;
}
} // namespace

void WeatherPlayer::setForecast(const WeatherForecast &forecast)
{
    m_forecast = forecast;
    m_hasForecast = true;
    if (forecast.hasTexts())
        toldReason().clear();
    if (m_window)
        m_window->showForecast(forecast);
    if (m_waitingForForecast && contentOnScreen()) {
        m_waitingForForecast = false;
        showFirstPicture();
    }
}

void WeatherPlayer::showItem(QVLedMediaObject *item, Purpose purpose)
{
    if (!m_window) {
        m_window = new WeatherWindow(area());
        adoptView(m_window);
        if (m_hasForecast)
            m_window->showForecast(m_forecast);
    }
    // Scoped to the window itself: its labels have style sheets of their own.
    ContentBackground::apply(m_window, ContentBackground::of(item->weather),
                             ContentBackground::OtherStyles::NoBackground, QStringLiteral("WeatherWindow"));
    m_waitingForForecast = purpose == Purpose::RealPlay && !contentOnScreen();
    if (!m_waitingForForecast)
        showFirstPicture();
}

void WeatherPlayer::showingEndedWithoutContent()
{
    QString why = m_problem;
    if (why.isEmpty())
        why = QStringLiteral("no forecast has come from the weather service");
    if (toldReason() == why)
        return;
    toldReason() = why;
    qCWarning(lcPlayback).noquote() << "a weather item shows no forecast:" << escapedForLog(why);
}
