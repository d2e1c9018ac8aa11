#pragma once

#include <QColor>
#include <QLabel>

namespace UI {

// A label whose text colour follows its state (normal, under the mouse, selected or pressed),
// with an optional state background and border, an identity by which containers find it,
// and a clicked() signal on every mouse release it receives.
class QJvLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QJvLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit QJvLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setNormalTextColor(const QColor& colour);
    void setOverTextColor(const QColor& colour) { m_clrOverText = colour; }
    void setSelectedTextColor(const QColor& colour) { m_clrSelectedText = colour; }
    void setTextColor(const QColor& colour);
    void setDrawBorder(bool draw, const QColor& colour);
    void setDrawBackGround(bool draw);
    void setBackGroundColor(const QColor& colour);
    void setBackGroundColor(QColor normal, QColor over, QColor selected, QColor disabled);
    void setIdentity(const QString& identity) { m_strIdentity = identity; }
    QString getIdentity() const { return m_strIdentity; }
    // An invalid colour changes nothing.
    void setPaletteColor(QPalette::ColorRole role, const QColor& colour);
    QColor GetCurrentBackGroundColor() const;

signals:
    void clicked();

public slots:
    void setSelect(bool select);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_clrNormalText;
    QColor m_clrOverText;
    QColor m_clrSelectedText;
    bool m_bHover = false;
    bool m_bSelected = false;
    bool m_bPressed = false;
    bool m_bDrawBorder = false;
    QColor m_clrBorder;
    bool m_bDrawBackground = false;
    QColor m_clrBackNormal;
    QColor m_clrBackOver;
    QColor m_clrBackSelected;
    QColor m_clrBackDisabled;
    QString m_strIdentity;
};

} // namespace UI
