#pragma once

#include <QDialog>

class FrameLessTitle;
class QLineEdit;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QTextColorButton;
}

// The small frameless dialog that names a new bookmark; made once and reused.
class BookMarkRegisterWidget : public QDialog
{
    Q_OBJECT

public:
    BookMarkRegisterWidget(GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    void setDefaultName(QString name);
    // The entered name after Save; empty after Cancel or close.
    QString name() const { return m_strName; }
    QLineEdit* nameEdit() const { return m_pNameEdit; }
    UI::QTextColorButton* button(int row) const { return m_pButtons[row]; }

signals:
    void endJob(bool saved);

public slots:
    void moveWindow(const QPoint& pt);
    void closeWidget();
    void save();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLayout* NameRow();
    // False when the skin lacks a button style: the dialog then has no buttons.
    bool AddButtons(QLayout* row);

    FrameLessTitle* m_pTitle = nullptr;
    QString m_strName;
    QLineEdit* m_pNameEdit = nullptr;
    UI::QTextColorButton* m_pButtons[2] = {};
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
};
