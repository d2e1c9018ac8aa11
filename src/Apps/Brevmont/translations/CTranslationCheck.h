#pragma once

#include <QStringList>

class CTranslationFile;

// Checks the texts of some contexts of a translation against the English file: every
// English text must be there, finished and non-empty, and no other text may be left.
class CTranslationCheck
{
public:
    // One line per fault, naming the context and the text; empty when the file is complete.
    // No contexts: every context of either file.
    static QStringList Problems(const CTranslationFile& english, const CTranslationFile& other,
                                const QStringList& contexts);
    // The texts of the program (read from its sources) against the English file: one line per
    // text the file lacks or holds beyond them; empty when the file lists exactly them.
    static QStringList Differences(const CTranslationFile& program, const CTranslationFile& english);
};
