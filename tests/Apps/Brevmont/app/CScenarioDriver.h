#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Drives the running program from inside its own process, step by step: each step is
// tried on a short timer (also while modal dialogs run their loops) until it reports
// that it is done; failed checks are collected and printed as FAIL lines.
class CScenarioDriver : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<bool()>;

    CScenarioDriver();

    void Add(const QString& name, Step step);
    void Start();
    void Check(bool condition, const QString& what);
    bool IsFinished() const { return m_nCurrent >= m_steps.size(); }
    // Prints the collected failures and one line per report; true when none failed.
    bool Report() const;
    void Note(const QString& line) { m_notes.append(line); }

    // Fails the scenario on Qt's connection warnings and on unchecked name connections.
    static void WatchConnectionWarnings();

private slots:
    void slotTick();

private:
    QTimer m_timer;
    QList<QPair<QString, Step>> m_steps;
    int m_nCurrent = 0;
    int m_nTries = 0;
    QStringList m_failures;
    QStringList m_notes;
};
