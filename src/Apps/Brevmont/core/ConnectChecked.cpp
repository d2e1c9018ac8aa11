#include "ConnectChecked.h"

#include <QObject>

bool ConnectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                    Qt::ConnectionType type)
{
    if (sender && receiver && QObject::connect(sender, signal, receiver, method, type))
        return true;
    qCritical("[ConnectChecked] ERROR - %s of %s not connected to %s of %s", signal ? signal + 1 : "(none)",
              sender ? sender->metaObject()->className() : "(null)", method ? method + 1 : "(none)",
              receiver ? receiver->metaObject()->className() : "(null)");
    return false;
}
