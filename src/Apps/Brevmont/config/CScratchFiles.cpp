#include "CScratchFiles.h"

#include "CSqliteFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kNoteName[] = "scratch-files";
constexpr int kSuffixLength = 6;
constexpr int kNameTries = 16;

// Empty without a work folder: nothing is noted, so nothing is made.
QString NotePath(const QString& workDir)
{
    return workDir.isEmpty() ? QString() : QDir(workDir).filePath(QLatin1String(kNoteName));
}

QString RandomSuffix()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
    return suffix;
}

// One line in one write, so that a kill leaves it whole or not there.
bool Note(const QString& note, const QString& path)
{
    if (note.isEmpty())
        return false;
    const int descriptor = ::open(QFile::encodeName(note).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const QByteArray line = QFile::encodeName(path) + '\n';
    struct stat before {};
    if (::fstat(descriptor, &before) != 0) {
        ::close(descriptor);
        return false;
    }
    bool noted = ::write(descriptor, line.constData(), size_t(line.size())) == line.size();
    // A line cut short would run into the next one.
    if (!noted && ::ftruncate(descriptor, before.st_size) != 0)
        qWarning("[CScratchFiles::Make] ERROR - the note %s ends in a line cut short", qUtf8Printable(note));
    noted = noted && ::fdatasync(descriptor) == 0;
    ::close(descriptor);
    return noted;
}

} // namespace

CScratchFiles::CScratchFiles(const QString& workDir)
    : m_strNote(NotePath(workDir))
{
}

CScratchFiles::~CScratchFiles()
{
    bool removed = true;
    for (const QString& file : qAsConst(m_listFiles))
        removed = CSqliteFiles::Remove(file) && removed;
    // What could not go stays noted for the next start.
    if (!m_listFiles.isEmpty() && removed)
        ::unlink(QFile::encodeName(m_strNote).constData());
}

QString CScratchFiles::Make(const QString& path)
{
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const QString name = path + QLatin1Char('.') + RandomSuffix();
        if (!Note(m_strNote, name))
            return QString();
        const int descriptor =
            ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            ::close(descriptor);
            m_listFiles << name;
            return name;
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

void CScratchFiles::RemoveLeftovers(const QString& workDir)
{
    QFile note(NotePath(workDir));
    if (note.fileName().isEmpty() || !note.open(QIODevice::ReadOnly))
        return;
    // Only whole lines count, and only names made as Make makes them.
    static const QRegularExpression made(QStringLiteral("\\.[A-Za-z0-9]{%1}$").arg(kSuffixLength));
    const QList<QByteArray> lines = note.readAll().split('\n');
    bool removed = true;
    for (int line = 0; line + 1 < lines.size(); ++line) {
        const QString file = QFile::decodeName(lines[line]);
        QString error;
        if (made.match(file).hasMatch() && !CSqliteFiles::Remove(file, &error)) {
            qWarning("[CScratchFiles::RemoveLeftovers] ERROR - %s could not be removed: %s", qUtf8Printable(file),
                     qUtf8Printable(error));
            removed = false;
        }
    }
    note.close();
    // What could not go stays noted for the next start.
    if (removed)
        note.remove();
}
