#pragma once

#include "ManifestRow.h"

#include <QStringList>
#include <QVector>

// Reads and checks the manifest: every row names its file, size, tree, family,
// source, tint, badge and description. Errors name the row they come from.
class Manifest
{
public:
    bool load(const QString& path, const QString& sourceDir);

    const QVector<ManifestRow>& rows() const { return m_rows; }
    const ManifestRow* find(const QString& name) const;
    const QStringList& errors() const { return m_errors; }

private:
    bool parseLine(const QString& line, int number);
    void checkRow(const ManifestRow& row, const QString& sourceDir);
    void checkCopies();
    void fail(const ManifestRow& row, const QString& what);

    QVector<ManifestRow> m_rows;
    QStringList m_errors;
};
