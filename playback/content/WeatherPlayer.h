#pragma once

// The player of weather items. It keeps the last forecast written to its
// area; its window (with three web views for the pictures) is made the first
// time a weather item shows and starts with that forecast.

#include "playback/content/WeatherForecast.h"
#include "playback/content/WidgetContentPlayer.h"

class WeatherWindow;

class WeatherPlayer : public WidgetContentPlayer
{
    Q_OBJECT

public:
    using WidgetContentPlayer::WidgetContentPlayer;
    void pause() override { }
    // A window still waiting for its first forecast stays hidden.
    void resume() override
    {
        if (!m_waitingForForecast)
            showView();
    }
    // Empty boxes are no forecast: a reply that was missing or unreadable fails the showing.
    bool contentOnScreen() const override { return m_hasForecast && m_forecast.hasTexts(); }
    // Says why the boxes stayed empty, once while the reason stays the same.
    void showingEndedWithoutContent() override;

    // The forecast the window shows, now or once it is made.
    void setForecast(const WeatherForecast &forecast);
    // Why the weather service gave no forecast, as the main window last heard; empty when it gave one.
    void setProblem(const QString &why) { m_problem = why; }
    WeatherWindow *window() const { return m_window; }

protected:
    // The window shows with the item's first forecast: until one has come,
    // what the area showed before stays (the editor's preview shows it at once).
    void showItem(QVLedMediaObject *item, Purpose purpose) override;
    void halt() override { m_waitingForForecast = false; }

private:
    WeatherWindow *m_window = nullptr;
    WeatherForecast m_forecast;
    bool m_hasForecast = false;
    QString m_problem;
    bool m_waitingForForecast = false; // an item shows, its first forecast has not come
};
