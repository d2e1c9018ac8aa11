/*
 * Classifies a notification by its topic and turns its data items into the flags of one record.
 * parse lets kindOf pick a single kind, then reads the message element nested below the
 * notification; a flag is set only when its kind was picked and a data item is true. The caller's
 * record is written only when the result is true.
 */
#include "EventMessageParser.h"

#include "DomQuery.h"

namespace OnvifLib {

EventMessageParser::Kind EventMessageParser::kindOf(const QString& topic)
{
    // Drop the namespace prefix of every path step: "tns1:VideoSource/MotionAlarm".
    QStringList steps = topic.split(QLatin1Char('/'));
    for (QString& step : steps)
        step = step.section(QLatin1Char(':'), -1);
    const QString path = steps.join(QLatin1Char('/'));
    // Tampering is tested first, so a topic that names both counts as tampering.
    if (path.contains(QLatin1String("Tamper")) || path.contains(QLatin1String("GlobalSceneChange")))
        return Kind::Tamper;
    if (path.contains(QLatin1String("DigitalInput")))
        return Kind::DigitalInput;
    // "RuleEngine/CellMotionDetector/Motion" matches by its last step; "CellMotionDetector" alone
    // would not.
    if (path.contains(QLatin1String("MotionAlarm")) || steps.last() == QLatin1String("Motion"))
        return Kind::Motion;
    return Kind::None;
}

bool EventMessageParser::parse(const QDomElement& notification, _MetaDataParam* param)
{
    const Kind kind = kindOf(DomQuery::text(notification, QStringLiteral("Topic")));
    if (kind == Kind::None)
        return false;
    const QDomElement message =
        DomQuery::child(DomQuery::child(notification, QStringLiteral("Message")), QStringLiteral("Message"));
    bool active = false;
    const QDomElement data = DomQuery::child(message, QStringLiteral("Data"));
    for (const QDomElement& item : DomQuery::children(data, QStringLiteral("SimpleItem")))
        active = active || DomQuery::isTrue(item.attribute(QStringLiteral("Value")));

    *param = _MetaDataParam();
    param->tTime = QDateTime::fromString(message.attribute(QStringLiteral("UtcTime")), Qt::ISODateWithMs);
    if (!param->tTime.isValid())
        param->tTime = QDateTime::currentDateTimeUtc();
    // A known topic without a true item still returns true with the flags false, which tells the
    // callback that the alarm ended.
    param->bMotion = kind == Kind::Motion && active;
    param->bTamper = kind == Kind::Tamper && active;
    param->bDigitalInput = kind == Kind::DigitalInput && active;
    return true;
}

}  // namespace OnvifLib
