#pragma once
// The GUI thread's wait for one server exchange: the exchange runs on a thread of its own while
// the window goes on painting, and meanwhile the program takes no input (clicks, keys, closing a
// window), so nothing the user does runs inside the wait. A second exchange asked for during it is
// refused rather than waited for inside the first.
#include "ks_server_reply.h"

#include <QObject>
#include <QString>

#include <functional>

class ServerWait : public QObject
{
    Q_OBJECT
public:
    static ServerWait* getInstance();

    // The server the GUI thread waits for; empty while it waits for none.
    QString waitingFor() const { return mWaitingFor; }
    // Why an exchange cannot start now, on this thread: the GUI thread waits for another. Empty
    // when it can.
    QString refusal() const;

    // Runs the exchange with `server`. On the GUI thread it is waited for as above, and a call made
    // during another wait runs nothing and returns the refusal as an error; elsewhere it simply
    // runs. What the exchange throws is thrown again.
    KSGUI::ServerResult run(const QString& server, const std::function<KSGUI::ServerResult()>& exchange);

signals:
    void waitingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ServerWait() = default;

    QString mWaitingFor;
};
