// brevmont_translation_check <english.ts> <contexts|*> <language.ts>...
// brevmont_translation_check --program <program.ts> <english.ts>
// Prints every missing, unfinished or vanished text of the contexts (every context for "*")
// and fails when any; with --program, every text of the program (read from its sources into
// program.ts) that the English file lacks, and every text it holds beyond them.
#include "CTranslationCheck.h"
#include "CTranslationFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

bool ReadFile(const QString& path, CTranslationFile& file)
{
    QString error;
    if (file.Read(path, &error))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    return false;
}

int Report(const QString& path, const QStringList& problems)
{
    for (const QString& problem : problems)
        std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(problem));
    return int(problems.size());
}

int CheckProgramTexts(const QString& programPath, const QString& englishPath)
{
    CTranslationFile program;
    CTranslationFile english;
    if (!ReadFile(programPath, program) || !ReadFile(englishPath, english))
        return 1;
    const int faults = Report(englishPath, CTranslationCheck::Differences(program, english));
    if (faults > 0)
        std::fprintf(stderr, "run ./scripts/update-translations and translate the new texts\n");
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--program"))
        return CheckProgramTexts(arguments.at(2), arguments.at(3));
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s <english.ts> <contexts|*> <language.ts>...\n"
                             "       %s --program <program.ts> <english.ts>\n",
                     argv[0], argv[0]);
        return 2;
    }
    CTranslationFile english;
    if (!ReadFile(arguments.at(1), english))
        return 1;
    const QStringList contexts = arguments.at(2) == QLatin1String("*")
                                     ? QStringList()
                                     : arguments.at(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    int faults = 0;
    for (const QString& path : arguments.mid(3)) {
        CTranslationFile other;
        QString error;
        if (!other.Read(path, &error))
            faults += Report(path, {error});
        else
            faults += Report(path, CTranslationCheck::Problems(english, other, contexts));
    }
    return faults == 0 ? 0 : 1;
}
