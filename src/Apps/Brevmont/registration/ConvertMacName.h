#pragma once

#include <QString>

// A MAC text in colon form: the input taken two characters at a time (an odd last one is
// dropped), ":" between pairs; a pair that is not a hexadecimal number is kept and ends it.
QString convertMacName(const QString& raw);
