#pragma once

#include "QJvTreeView.h"

class SvContainer;

namespace UI {

class QJvToolBoxHeader;
class QJvTreeViewStyledItemDelegate;

// The tree of the Map section. It lists nothing yet: the e-map groups, maps and placed
// devices come with the e-map views.
class JvMapTreeView : public QJvTreeView
{
    Q_OBJECT

public:
    JvMapTreeView(QWidget* parent, SvContainer* container);

    void setToolBoxHeader(QJvToolBoxHeader* header) { m_pHeader = header; }
    // The item count of the tree's model; 0 without one.
    int getGroupCount() const { return 0; }

public slots:
    void slotHeaderButtonClicked(const QString& text);

private:
    QJvTreeViewStyledItemDelegate* m_pDelegate;
    QJvToolBoxHeader* m_pHeader = nullptr;
};

} // namespace UI
