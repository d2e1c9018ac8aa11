#include "TFrameStruct.h"

namespace UI {

TFrameStruct::TFrameStruct(QObject* parent) : QObject(parent) {}

void TFrameStruct::removeItem(int index)
{
    if (index >= 0 && index < m_paths.size())
        m_paths.removeAt(index);
}

QPixmap TFrameStruct::getItem(int index) const
{
    if (index < 0 || index >= m_paths.size())
        return QPixmap();
    return QPixmap(m_paths.at(index));
}

} // namespace UI
