#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// While it lives, takes the "http" URLs the program would open in the system browser.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    CUrlCatcher();
    ~CUrlCatcher() override;

    QStringList urls;

public slots:
    void Open(const QUrl& url);
};
