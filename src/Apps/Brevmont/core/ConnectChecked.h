#pragma once

#include <Qt>

class QObject;

// A connection made by signal and slot names (SIGNAL()/SLOT()); a name that does not
// resolve is logged with both ends and answers false instead of passing unnoticed.
bool ConnectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                    Qt::ConnectionType type = Qt::AutoConnection);
