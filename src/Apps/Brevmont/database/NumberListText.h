#pragma once

#include <QList>
#include <QString>

// Numbers kept as comma-separated text in e-map columns. Each number is written in
// fixed notation with as many digits as it needs to read back unchanged.
QString NumberListText(const QList<double>& numbers);
// The numbers of text; empty parts are skipped and a part that is not a number reads as 0.
QList<double> NumbersOfText(const QString& text);
