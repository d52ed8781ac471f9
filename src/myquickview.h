#pragma once
// The main view: a close while logged in becomes a logout or an exit confirmation, and every
// move or resize is recorded in the settings and saved once the window has settled.
#include <QQuickView>

class QTimer;

class MyQuickView : public QQuickView
{
    Q_OBJECT
public:
    using QQuickView::QQuickView;

protected:
    bool event(QEvent* event) override;

private:
    // One for every move and resize, made at the first: a burst writes the file once, after the
    // last one. Named "saveTimer" for the tests.
    QTimer* mSaveTimer = nullptr;
};
