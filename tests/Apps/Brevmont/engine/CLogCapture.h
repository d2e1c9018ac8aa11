#pragma once

#include <QMutex>
#include <QStringList>

// Collects the messages logged while it lives (from any thread).
class CLogCapture
{
public:
    CLogCapture();
    ~CLogCapture();
    QStringList Messages() const;
    // The messages that contain the text.
    QStringList Matching(const QString& text) const;

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
};
