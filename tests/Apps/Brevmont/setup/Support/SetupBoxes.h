#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

// The message boxes the setup window shows, answered from the event loop.
namespace SetupBoxes {

// The text of the box (its longest label).
QString Text(const QWidget* box);
// Clicks the box's button showing the text; false without one.
bool Click(QWidget* box, const QString& button);

} // namespace SetupBoxes

// While it lives, answers every message box that comes up: "Done" where the box has it,
// else the answer given; the texts seen and the skin pictures shown (CBoxLook) are kept in order.
class CBoxAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit CBoxAnswerer(const QString& answer = QString());

    void SetAnswer(const QString& answer) { m_answer = answer; }
    QStringList Seen() const { return m_seen; }
    QList<int> Looks() const { return m_looks; }

private:
    void Poll();

    QTimer m_timer;
    QString m_answer;
    QStringList m_seen;
    QList<int> m_looks;
};
