#include "test_translations.h"

#include <QCoreApplication>

namespace ksmtest {

bool Translations::use(const QString& language)
{
    QCoreApplication::removeTranslator(&mTranslator);
    if (language.isEmpty())
        return true;
    return mTranslator.load(qEnvironmentVariable("KSM_BINARY_DIR") +
                            QStringLiteral("/gui/rc/langs/ksm2_%1.qm").arg(language)) &&
           QCoreApplication::installTranslator(&mTranslator);
}

} // namespace ksmtest
