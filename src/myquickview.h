#pragma once
// The main view: a close while logged in becomes a logout or an exit confirmation, and every
// move or resize is recorded in the settings and saved once the window has settled.
#include <QQuickView>

#include <functional>

class MyQuickView : public QQuickView
{
    Q_OBJECT
public:
    using QQuickView::QQuickView;

    // The session arrives in a module after the login page has shown; until it is followed,
    // nobody is logged in and a close closes.
    void followSession(std::function<bool()> loggedIn, std::function<void()> logOut);

protected:
    bool event(QEvent* event) override;

private:
    std::function<bool()> mLoggedIn;
    std::function<void()> mLogOut;
};
