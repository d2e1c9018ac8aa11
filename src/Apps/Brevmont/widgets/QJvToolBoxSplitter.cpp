#include "QJvToolBoxSplitter.h"

namespace UI {

QJvToolBoxSplitter::QJvToolBoxSplitter(QWidget* parent) : QSplitter(parent) {}

QJvToolBoxSplitter::QJvToolBoxSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {}

} // namespace UI
