#pragma once
// Puts one of the built translations in place while a Qt Quick test reads the texts it gives;
// published to the tests as "Translations".
#include <QObject>
#include <QTranslator>

namespace ksmtest {

class Translations : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // "ru" or "en" loads <build>/gui/rc/langs/ksm2_<language>.qm; "" goes back to the source texts.
    bool use(const QString& language);

private:
    QTranslator mTranslator;
};

} // namespace ksmtest
