#pragma once

#include <QMap>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QSignalMapper;
class QSpacerItem;

namespace UI {

class PsButton;

// A strip above a view: a caption on the left and named image buttons on the right over
// an optional background picture; a click on a button is reported with its name.
class QJvViewHeader : public QWidget
{
    Q_OBJECT

public:
    explicit QJvViewHeader(QWidget* parent = nullptr);

    void setHeaderLabelText(const QString& text);
    // False when a button of that name is there already.
    bool addButton(const QString& name, PsButton* button);
    // False when no button has that name; the button itself is neither hidden nor deleted.
    bool removeButton(const QString& name);
    void setDrawOpacity(double opacity);
    // The picture stays the caller's; drawn at the next paint.
    void setBackImagePixmap(QPixmap* image) { m_pBackground = image; }

    QSize sizeHint() const override;

signals:
    void clicked(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_pMainLayout;
    QHBoxLayout* m_pButtonLayout;
    QLabel* m_pCaption;
    QSpacerItem* m_pSpacer;
    QSignalMapper* m_pMapper;
    QMap<QString, PsButton*> m_buttons;
    double m_dOpacity = 1.0;
    QPixmap* m_pBackground = nullptr;
};

} // namespace UI
