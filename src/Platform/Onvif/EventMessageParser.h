#pragma once

#include "OnvifRecords.h"

#include <QDomElement>

namespace OnvifLib {

// Turns one notification of a pull answer into the callback's flags.
class EventMessageParser {
public:
    // False for topics that carry neither motion, tampering nor a digital input.
    static bool parse(const QDomElement& notification, _MetaDataParam* param);

private:
    enum class Kind { None, Motion, Tamper, DigitalInput };
    static Kind kindOf(const QString& topic);
};

}  // namespace OnvifLib
