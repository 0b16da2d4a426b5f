/*
 * Routes the exchange commands' file opening and replace question through Dialogs; install() hands
 * a function-static instance to ExchangeDesktop::setInstance, so repeated calls pass the same
 * object.
 */
#include "OrxExchangeDialogs.h"

#include "OrxDialogs.h"

#include <QUrl>

namespace Orx {

bool ExchangeDialogs::openFile(const QString &path)
{
    return Dialogs::instance()->openUrl(QUrl::fromLocalFile(path));
}

bool ExchangeDialogs::confirmReplace(const QString &path)
{
    return Dialogs::instance()->question(Dialogs::parentWindow(), QStringLiteral("Replace Question"),
                                         QStringLiteral("The drawing %1 exists. REPLACE?").arg(path));
}

void ExchangeDialogs::install()
{
    static ExchangeDialogs dialogs;
    ExchangeDesktop::setInstance(&dialogs);
}

} // namespace Orx
