// brevmont_translation_check <english.ts> <context,context,...> <language.ts>...
// Prints every missing, unfinished or vanished text of the contexts and fails when any.
#include "CTranslationCheck.h"
#include "CTranslationFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s <english.ts> <contexts> <language.ts>...\n", argv[0]);
        return 2;
    }
    QString error;
    CTranslationFile english;
    if (!english.Read(arguments.at(1), &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments.at(1)), qPrintable(error));
        return 1;
    }
    const QStringList contexts = arguments.at(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    int faults = 0;
    for (const QString& path : arguments.mid(3)) {
        CTranslationFile other;
        QStringList problems;
        if (!other.Read(path, &error))
            problems.append(error);
        else
            problems = CTranslationCheck::Problems(english, other, contexts);
        for (const QString& problem : problems)
            std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(problem));
        faults += problems.size();
    }
    return faults == 0 ? 0 : 1;
}
