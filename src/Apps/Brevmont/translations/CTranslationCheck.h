#pragma once

#include <QStringList>

class CTranslationFile;

// Checks the texts of some contexts of a translation against the English file: every
// English text must be there, finished and non-empty, and no other text may be left.
class CTranslationCheck
{
public:
    // One line per fault, naming the context and the text; empty when the file is complete.
    static QStringList Problems(const CTranslationFile& english, const CTranslationFile& other,
                                const QStringList& contexts);
};
