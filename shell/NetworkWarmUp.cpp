// Loads the network stack beside the main window's construction.

#include "shell/NetworkWarmUp.h"

#include <QNetworkAccessManager>
#include <QThread>

NetworkWarmUp::NetworkWarmUp() : m_thread(QThread::create([] { QNetworkAccessManager loadsTheStack; }))
{
    m_thread->setObjectName(QStringLiteral("NetworkWarmUp"));
    m_thread->start();
}

NetworkWarmUp::~NetworkWarmUp()
{
    m_thread->wait();
}
