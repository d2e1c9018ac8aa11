#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The generated configurations of the benchmarks: half the device rows cameras, half
// recorders of 16 channels with their channels, device groups of 100 cameras and recorders
// and groups of 100 recorder channels without their recorder, user groups and users with
// allow lists, and one map with an item on every tenth camera or recorder.
class CBenchConfiguration
{
public:
    // Writes the rows into the configuration database at path, which a first start of the
    // configuration made; the device rows written, 0 when the writing failed.
    static int Fill(const QString& path, int deviceRows);
    // Milliseconds of a plain read of every row of the tables the configuration loads; -1
    // when the read failed.
    static double PlainReadMs(const QString& path);
    // The sizes in device rows that the arguments after the program's name give, 1,000,
    // 10,000 and 26,000 without any.
    static QList<int> Sizes(int argc, char** argv);
    // Runs this program with the arguments on the data home (its error output passed on);
    // what it printed, empty when it failed.
    static QString RunChild(const QStringList& arguments, const QString& dataHome);
};
