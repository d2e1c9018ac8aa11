#pragma once

#include <QSplitter>

namespace UI {

// The splitter of the collapsible tool box, with its handle move made public.
class QJvToolBoxSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit QJvToolBoxSplitter(QWidget* parent = nullptr);
    QJvToolBoxSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    void moveSplitterEx(int pos, int index) { moveSplitter(pos, index); }
};

} // namespace UI
