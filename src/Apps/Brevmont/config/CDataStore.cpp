#include "CDataStore.h"

#include "CEntityDeviceModelBase.h"
#include "CEntityDeviceType.h"
#include "CEntityExportFile.h"
#include "CEntityList.h"
#include "CEntityManufacture.h"
#include "CEntityModelType.h"
#include "CEntityProtocol.h"
#include "CEntityRelatedFile.h"
#include "CXmlSerializer.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

QString DirectoryText(const QChar* text)
{
    return text ? QString(text, -1) : QCoreApplication::applicationDirPath();
}

} // namespace

CDataStore::CDataStore(const QChar* applicationDir, const QChar* moduleDir)
{
    m_mapDirectories.insert(APP_DIRECTORY_APPLICATION, DirectoryText(applicationDir));
    m_mapDirectories.insert(APP_DIRECTORY_MODULE, DirectoryText(moduleDir));
}

CDataStore::~CDataStore()
{
    Uninitialize();
    m_mapDirectories.clear();
}

void CDataStore::Initialize()
{
    LoadAllEntities();
}

void CDataStore::Uninitialize()
{
    for (IEntityList* list : qAsConst(m_mapEntityLists))
        list->Release();
    m_mapEntityLists.clear();
}

QString CDataStore::SafeGetFilePath(const QString& fileName) const
{
    return QStringLiteral("%1/%2").arg(GetDirectory(APP_DIRECTORY_MODULE), fileName);
}

void CDataStore::LoadAllEntities()
{
    LoadEntityList<CEntityDeviceModelBase>(ENTITY_TYPE_DEVICE_MODEL, QStringLiteral("DeviceModels.xml"));
    LoadEntityList<CEntityDeviceType>(ENTITY_TYPE_DEVICE_TYPE, QStringLiteral("DeviceTypes.xml"));
    LoadEntityList<CEntityManufacture>(ENTITY_TYPE_MANUFACTURE, QStringLiteral("Manufactures.xml"));
    LoadEntityList<CEntityModelType>(ENTITY_TYPE_MODEL_TYPE, QStringLiteral("ModelTypes.xml"));
    LoadEntityList<CEntityProtocol>(ENTITY_TYPE_PROTOCOL, QStringLiteral("Protocols.xml"));
    LoadEntityList<CEntityRelatedFile>(ENTITY_TYPE_RELATED_FILE, QStringLiteral("RelatedFiles.xml"));
    LoadEntityList<CEntityExportFile>(ENTITY_TYPE_EXPORT_FILE, QStringLiteral("ExportFiles.xml"));
}

template <class T>
void CDataStore::LoadEntityList(SELVANTA_ENTITY_TYPE type, const QString& fileName)
{
    const QString path = SafeGetFilePath(fileName);
    auto* list = new CEntityList<T>(this);
    QString xmlError;
    if (!CXmlSerializer::FromXmlFile(path, list, QIODevice::ReadOnly, &xmlError) && !xmlError.isEmpty()) {
        const bool keep = m_mapEntityLists.contains(type);
        qWarning().noquote() << "[CDataStore::LoadEntityList] ERROR -" << path << "is not valid XML," << xmlError
                             << (keep ? "- the catalogue read before is kept" : "- the catalogue stays empty");
        if (keep) {
            list->Release();
            return;
        }
    }
    if (IEntityList* previous = m_mapEntityLists.take(type))
        previous->Release();
    m_mapEntityLists.insert(type, list);
}

IEntityList* CDataStore::FindList(SELVANTA_ENTITY_TYPE type) const
{
    return m_mapEntityLists.value(type, nullptr);
}

bool CDataStore::GetEntityList(SELVANTA_ENTITY_TYPE type, IEntityList* target) const
{
    const IEntityList* list = FindList(type);
    return list && list->Clone(target);
}

bool CDataStore::GetEntity(SELVANTA_ENTITY_TYPE type, qint64 id, CEntityBase* target) const
{
    const IEntityList* list = FindList(type);
    return list && list->GetEntity(id, target);
}

QString CDataStore::GetDirectory(APP_DIRECTORY_TYPE index) const
{
    return m_mapDirectories.value(index);
}

void CDataStore::FilterEntityList(SELVANTA_ENTITY_TYPE type, int field, long value, void* target) const
{
    if (const IEntityList* list = FindList(type))
        list->Filter(field, value, target);
}

void CDataStore::FilterEntityList(SELVANTA_ENTITY_TYPE type, int field, const QString& text,
                                  void* target) const
{
    if (const IEntityList* list = FindList(type))
        list->Filter(field, text, target);
}
