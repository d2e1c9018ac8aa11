#pragma once

#include <QStringList>

// Catches Qt's warnings about signals and slots that a connection could not find, so
// that a test fails on them instead of letting them scroll by. Install it after
// QTest took over the message handling (in initTestCase); every other message goes
// on to the handler installed before.
class CConnectionWarningGuard
{
public:
    static void Install();
    // The caught warnings since the last call.
    static QStringList Take();
};

// Fails the running test function when a connection warning was caught.
#define KIT_VERIFY_NO_CONNECTION_WARNINGS()                                                  \
    do {                                                                                      \
        const QStringList kitWarnings = CConnectionWarningGuard::Take();                      \
        QVERIFY2(kitWarnings.isEmpty(), qPrintable(kitWarnings.join(QLatin1Char('\n'))));     \
    } while (false)
