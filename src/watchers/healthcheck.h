#pragma once
// The database health request of the dashboard, sent on a worker thread so that a slow or
// unreachable server never blocks the window; a failure is shown once until a request succeeds.
#include <QObject>
#include <QString>
#include <QThreadPool>

class HealthCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit HealthCheck(QObject* parent = nullptr);
    ~HealthCheck() override;

    bool busy() const { return mBusy; }
    // Waits for the request in flight (tests, destruction).
    void waitForDone();

signals:
    // The reply value (JSON text); emitted on the GUI thread.
    void answered(QString reply);
    // The request failed; `reported` is true when this failure was the one shown to the user.
    void failed(QString text, bool reported);
    void busyChanged();

public slots:
    // Starts one request unless one is still running; returns whether it started.
    bool request();

private:
    void finish(bool ok, const QString& text);

    QThreadPool mPool;
    bool mBusy = false;
    bool mFailureShown = false;
};
