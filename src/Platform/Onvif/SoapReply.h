#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace OnvifLib {

// Outcome of one SOAP request: a result code of OnvifResult and, on success, the body.
struct SoapReply {
    int code = 0;
    QDomDocument document;
    QDomElement body;         // the first element inside the SOAP Body
    bool ok() const { return code == 0; }
};

}  // namespace OnvifLib
