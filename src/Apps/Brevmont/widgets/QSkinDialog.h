#pragma once

#include "CStateLook.h"

#include <QColor>
#include <QDialog>
#include <QString>

class QPixmap;

namespace UI {

// The base of the skinned dialogs: the five-state look of the pixmap widget on a
// dialog that deletes itself when closed. Focus alone selects the selected look.
class QSkinDialog : public QDialog
{
    Q_OBJECT

public:
    QSkinDialog(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = Qt::WindowFlags());

    virtual void setPixmap(QPixmap* pixmap, signed char mode);
    virtual void setColors(QColor colour);
    virtual void setPixmap(QPixmap* normal, QPixmap* pressed, QPixmap* hover, QPixmap* disabled, QPixmap* selected,
                           signed char mode);
    virtual void setColors(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected);

    void setBorderColor(QColor colour);
    void setBorderColor(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected);
    void setBorderWidth(int width);
    void setPixmapAlignment(int alignment);
    void SetOpacity(double opacity);
    double GetOpacity() const;

    QPixmap* getCurrentPixmap() const;
    QColor getCurrentColor() const;
    QColor getCurrentBorderColor() const;
    QSize GetSize() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CStateLook::Slot CurrentSlot() const;

    CStateLook m_look;
    QString m_strName;
};

} // namespace UI
