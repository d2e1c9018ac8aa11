#pragma once

#include <QStringList>

// While installed, keeps every message logged (from any thread) and passes it on to the
// handler installed before.
class CKeptLog
{
public:
    static void Install();
    static void Uninstall();
    // The kept messages that contain the text, in order.
    static QStringList Matching(const QString& text);
};
