#include "CLibWrapBase.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

const QString kPrefix = QStringLiteral("lib");
const QString kSuffix = QStringLiteral(".so");

bool IsBareName(const QString& name)
{
    static const QRegularExpression bare(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    return bare.match(name).hasMatch();
}

// The base name inside "lib<Name>.so", or an empty text for any other form.
QString BaseNameOf(const QString& fileName)
{
    if (!fileName.startsWith(kPrefix) || !fileName.endsWith(kSuffix))
        return QString();
    const QString base = fileName.mid(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
    return IsBareName(base) ? base : QString();
}

} // namespace

CLibWrapBase::CLibWrapBase() = default;

CLibWrapBase::~CLibWrapBase()
{
    // Not virtual dispatch here: a derived Unload is gone already.
    CLibWrapBase::Unload();
}

bool CLibWrapBase::LoadBy(const QString&, const QString& baseName, const QString&)
{
    return Load(kPrefix + baseName + kSuffix);
}

bool CLibWrapBase::Load(const QString& fileName)
{
    QMutexLocker locker(&m_mutex);
    if (m_loaded)
        return true;
    const QString path = LibraryFilePath(BaseNameOf(fileName));
    if (path.isEmpty())
        return false;
    m_library.setFileName(path);
    m_loaded = m_library.load();
    return m_loaded;
}

void CLibWrapBase::Unload()
{
    QMutexLocker locker(&m_mutex);
    if (!m_loaded)
        return;
    m_library.unload();
    m_loaded = false;
    m_functions.clear();
}

QFunctionPointer CLibWrapBase::GetProc(int number, const char* name)
{
    QMutexLocker locker(&m_mutex);
    if (!m_loaded)
        return nullptr;
    const auto found = m_functions.find(number);
    if (found != m_functions.end())
        return found->second;
    const QFunctionPointer function = name ? m_library.resolve(name) : nullptr;
    m_functions.emplace(number, function);
    return function;
}

QString CLibWrapBase::GetModulePath()
{
    return QCoreApplication::applicationDirPath();
}

QString CLibWrapBase::LibraryFilePath(const QString& baseName)
{
    if (!IsBareName(baseName))
        return QString();
    return GetModulePath() + QLatin1Char('/') + kPrefix + baseName + kSuffix;
}
