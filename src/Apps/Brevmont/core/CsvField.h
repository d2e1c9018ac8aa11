#pragma once

#include <QString>

// A text as one CSV field: a text a spreadsheet would run as a formula gets a leading
// apostrophe; one with a comma, quote or line break is quoted, its quotes doubled.
QString CsvField(QString text);
