/*
 * Turns a move or a stop into one SOAP request to the PTZ address, sent through a session held by
 * reference that must outlive the object, and hands back only the reply's result code.
 */
#include "PtzService.h"

namespace OnvifLib {

namespace {
QString velocity(float value)
{
    // Always uses a decimal point whatever the locale, and six significant digits hide the float's
    // rounding error: 0.1f widens to 0.10000000149 and is written as 0.1.
    return QString::number(double(value), 'g', 6);
}
}  // namespace

int PtzService::continuousMove(const QString& profileToken, float pan, float tilt, float zoom)
{
    return m_session
        .call(m_url, Ns::ptz + QStringLiteral("/ContinuousMove"),
              [&](QXmlStreamWriter& xml) {
                  // The prefixes are bound before the first element that uses them; otherwise the
                  // writer would make up prefixes of its own.
                  xml.writeNamespace(Ns::ptz, QStringLiteral("tptz"));
                  xml.writeNamespace(Ns::schema, QStringLiteral("tt"));
                  xml.writeStartElement(Ns::ptz, QStringLiteral("ContinuousMove"));
                  xml.writeTextElement(Ns::ptz, QStringLiteral("ProfileToken"), profileToken);
                  xml.writeStartElement(Ns::ptz, QStringLiteral("Velocity"));
                  // Attributes written after an empty element go to that element, so x and y must
                  // follow before Zoom is begun.
                  xml.writeEmptyElement(Ns::schema, QStringLiteral("PanTilt"));
                  xml.writeAttribute(QStringLiteral("x"), velocity(pan));
                  xml.writeAttribute(QStringLiteral("y"), velocity(tilt));
                  xml.writeEmptyElement(Ns::schema, QStringLiteral("Zoom"));
                  xml.writeAttribute(QStringLiteral("x"), velocity(zoom));
                  xml.writeEndElement();
                  xml.writeEndElement();
              })
        .code;
}

int PtzService::stop(const QString& profileToken)
{
    return m_session
        .call(m_url, Ns::ptz + QStringLiteral("/Stop"),
              [&](QXmlStreamWriter& xml) {
                  xml.writeNamespace(Ns::ptz, QStringLiteral("tptz"));
                  xml.writeStartElement(Ns::ptz, QStringLiteral("Stop"));
                  xml.writeTextElement(Ns::ptz, QStringLiteral("ProfileToken"), profileToken);
                  // Both are named, so one stop ends pan, tilt and zoom together.
                  xml.writeTextElement(Ns::ptz, QStringLiteral("PanTilt"), QStringLiteral("true"));
                  xml.writeTextElement(Ns::ptz, QStringLiteral("Zoom"), QStringLiteral("true"));
                  xml.writeEndElement();
              })
        .code;
}

}  // namespace OnvifLib
