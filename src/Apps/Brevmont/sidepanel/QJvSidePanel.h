#pragma once

#include <QString>
#include <QWidget>

class SvContainer;

namespace UI {

// The left-hand panel of a main panel.
class QJvSidePanel : public QWidget
{
    Q_OBJECT

public:
    QJvSidePanel(QWidget* parent, SvContainer* container, const QString& name);
};

} // namespace UI
