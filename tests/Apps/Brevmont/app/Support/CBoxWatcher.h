#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// While it lives, closes every message box of the program as it opens and keeps its texts,
// each followed by what note says while the box is up.
class CBoxWatcher : public QObject
{
public:
    explicit CBoxWatcher(std::function<QString()> note = {});
    QStringList boxes;

private:
    QTimer m_timer;
};
