#include "COrlixSetting.h"

#include <QDebug>
#include <QFile>
#include <QStandardPaths>

const char COrlixSetting::kFileName[] = "relay-scramble";

namespace {

constexpr qint64 kMaxFileSize = 64;

} // namespace

uint8_t COrlixSetting::ScrambleStart(const QString& dir)
{
    QFile file(dir + QLatin1Char('/') + QLatin1String(kFileName));
    if (!file.exists())
        return kDefaultScrambleStart;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        qDebug("[COrlixSetting::ScrambleStart] ERROR - cannot read %s", qUtf8Printable(file.fileName()));
        return kDefaultScrambleStart;
    }
    bool ok = false;
    const uint value = QString::fromLatin1(file.readAll()).trimmed().toUInt(&ok, 0);
    if (!ok || value > 255) {
        qDebug("[COrlixSetting::ScrambleStart] ERROR - %s holds no number from 0 to 255",
               qUtf8Printable(file.fileName()));
        return kDefaultScrambleStart;
    }
    return uint8_t(value);
}

uint8_t COrlixSetting::ScrambleStart()
{
    return ScrambleStart(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void COrlixSetting::SplitServer(const QString& server, QString& host, uint16_t& port)
{
    host = server.trimmed();
    port = kDefaultPort;
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    bool ok = false;
    const uint value = host.midRef(colon + 1).toUInt(&ok);
    if (ok && value > 0 && value <= 0xFFFF) {
        port = uint16_t(value);
        host.truncate(colon);
    }
}
