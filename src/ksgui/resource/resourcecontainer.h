#pragma once
// Id-addressed SQL look-ups and command runs for QML pages. The container owns every resource
// it creates; a resource lives until QML removes it or the session ends.
#include <QObject>
#include <QThreadPool>
#include <QVariant>
#include <QVariantList>

#include <vector>

class AbstractResource;

class ResourceContainer : public QObject
{
    Q_OBJECT
public:
    explicit ResourceContainer(QObject* parent = nullptr);
    ~ResourceContainer() override;

    // Runs a catalogue (0..252) or server (254..340) command; its failures are reported by the
    // command catalogues, and anything that still escapes them here.
    static QVariant execPrivate(int command, QVariantList args);

signals:
    void started();
    void finished();

public slots:
    QObject* createSqlQueryResource(QString query);
    QObject* createKSResource(QVariant var);
    QObject* createKSResource();
    QObject* resource(int id);
    QVariant get(int id, QVariant var);
    QVariant post(int id, QVariant var);
    bool update(int id);
    void print(int id);
    // Frees the resource; its id is never handed out again and later calls with it do nothing.
    void remove(int id);
    // Frees every resource (the end of a session); ids keep counting on.
    void releaseAll();
    QVariant exec(int command, QVariantList args);
    void detach(int command, QVariantList args);

private:
    QObject* registerResource(AbstractResource* resource);
    AbstractResource* checked(int id, const char* operation) const;

    std::vector<AbstractResource*> mContainer;
    // Detached commands run here, each worker thread with a catalogue connection of its own;
    // the pool waits for them before the container goes.
    QThreadPool mPool;
};
