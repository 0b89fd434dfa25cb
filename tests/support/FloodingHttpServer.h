#pragma once

// An HTTP service on 127.0.0.1 that misbehaves, on a thread of its own so
// that its work is not counted as the program's: it answers every request
// with a body that never ends (or declares one of 1 GiB and sends it), or it
// takes the request and never answers, or it answers a byte a second. It
// sends only as the connection drains, so it holds little memory itself.

#include <QAtomicInteger>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

class FloodingHttpServer
{
public:
    enum class Mode { Endless, DeclaredGiB, Silent, Trickle };

    explicit FloodingHttpServer(Mode mode) : m_mode(mode)
    {
        m_server.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_server,
            [this] {
                QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
                m_server.listen(QHostAddress::LocalHost, 0);
                m_port = m_server.serverPort();
            },
            Qt::BlockingQueuedConnection);
    }
    ~FloodingHttpServer()
    {
        QThread *home = QThread::currentThread();
        QMetaObject::invokeMethod(
            &m_server,
            [this, home] {
                m_server.close();
                qDeleteAll(m_server.children());
                m_server.moveToThread(home); // destroyed where it is owned
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    FloodingHttpServer(const FloodingHttpServer &) = delete;
    FloodingHttpServer &operator=(const FloodingHttpServer &) = delete;

    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    int requests() const { return m_requests.loadAcquire(); }
    qint64 bytesSent() const { return m_sent.loadAcquire(); }
    // Connections the client has closed.
    int closed() const { return m_closed.loadAcquire(); }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(&m_server);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                m_closed.fetchAndAddOrdered(1);
                socket->deleteLater();
            });
        }
    }
    void read(QTcpSocket *socket)
    {
        if (socket->property("answered").toBool() || !socket->readAll().contains("\r\n\r\n"))
            return; // a request line split over reads is not met here: the client sends it whole
        socket->setProperty("answered", true);
        m_requests.fetchAndAddOrdered(1);
        if (m_mode == Mode::Silent)
            return;
        if (m_mode == Mode::Trickle) {
            trickle(socket);
            return;
        }
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        if (m_mode == Mode::DeclaredGiB)
            head += "Content-Length: 1073741824\r\n";
        socket->write(head + "Connection: close\r\n\r\n{\"error\":0,\"results\":\"");
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket](qint64 written) {
            m_sent.fetchAndAddOrdered(written);
            if (socket->bytesToWrite() < kChunk)
                socket->write(QByteArray(kChunk, 'x'));
        });
        socket->write(QByteArray(kChunk, 'x'));
    }

    // The head at once, then the body a byte a second, for a minute.
    void trickle(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 60\r\n"
                      "Connection: close\r\n\r\n");
        auto *pace = new QTimer(socket);
        QObject::connect(pace, &QTimer::timeout, socket, [this, socket, pace, left = 60]() mutable {
            if (--left == 0)
                pace->stop();
            if (socket->write(" ", 1) == 1)
                m_sent.fetchAndAddOrdered(1);
        });
        pace->start(1000);
    }

    static constexpr int kChunk = 64 * 1024;
    Mode m_mode;
    QThread m_thread;
    QTcpServer m_server;
    quint16 m_port = 0;
    QAtomicInteger<int> m_requests = 0;
    QAtomicInteger<int> m_closed = 0;
    QAtomicInteger<qint64> m_sent = 0;
};
