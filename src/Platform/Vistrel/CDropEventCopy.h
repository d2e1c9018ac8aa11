#pragma once

#include <QDropEvent>
#include <QMimeData>

#include <memory>

namespace Vistrel {

// A drop handed on to a queued receiver: the event and a copy of its data that
// it owns, so the receiver may read both after the drag and its data are gone.
class CDropEventCopy : public QDropEvent
{
public:
    explicit CDropEventCopy(const QDropEvent& drop);

private:
    static QMimeData* CopyOf(const QMimeData* data);

    std::unique_ptr<QMimeData> m_data;
};

} // namespace Vistrel
