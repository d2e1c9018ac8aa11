#pragma once

#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A user of the program for one test: its own home and XDG folders, the work folder the
// program keeps there and what the program wrote into its activity log.
class CProgramRig
{
public:
    CProgramRig();

    bool IsValid() const { return m_dir.isValid(); }
    // The environment a program started for this user runs in.
    QProcessEnvironment Environment() const;
    // Points this process's own folders at the user's (before anything reads them).
    void ApplyToThisProcess() const;
    // That, and the program's names, so that this process's work folder is WorkFolder(),
    // made; false when it cannot be.
    bool ApplyToThisProgram() const;
    QString WorkFolder() const;
    QString Root() const { return m_dir.path(); }

    // (category, kind) of every activity-log row in the order written; empty without a log.
    QList<QPair<int, int>> ActivityRows() const;
    // The kinds of one category, in the order written.
    QList<int> ActivityKinds(int category) const;
    // The user of every row of that category and kind, in the order written.
    QStringList ActivityUsers(int category, int kind) const;

private:
    // Runs the statement on the activity log read-only; each row's columns as texts.
    QList<QStringList> ActivityQuery(const QString& statement) const;

    QTemporaryDir m_dir;
};
