#pragma once
// The base of the objects that ResourceContainer hands to QML: addressed by an id, read with get,
// written with post, re-run with update.
#include <QObject>
#include <QVariant>

#include <atomic>

class AbstractResource : public QObject
{
    Q_OBJECT
public:
    explicit AbstractResource(QObject* parent = nullptr);

public slots:
    virtual QVariant get(const QVariant& var) = 0;
    virtual QVariant post(const QVariant& var) = 0;
    virtual bool update() = 0;
    virtual void print() = 0;
    // True for the first call only.
    virtual bool isReady();
    int id() const;

public:
    void setId(int id);

private:
    // A flag rather than a mutex that is never released: asking twice from one thread must not
    // lock a mutex the thread already holds.
    std::atomic_flag mTaken = ATOMIC_FLAG_INIT;
    int mId = -1;
};
