#pragma once

#include "IDataStore.h"

#include <QChar>
#include <QMap>
#include <QString>

// Holds the seven device catalogues, each read once from its XML file in the module directory,
// and the directory texts. Filled by Initialize and only read afterwards, so it takes no lock.
class CDataStore : public IDataStore
{
    Q_OBJECT
public:
    // Each directory is the zero-terminated text given, or the program's folder for null.
    explicit CDataStore(const QChar* applicationDir = nullptr, const QChar* moduleDir = nullptr);
    ~CDataStore() override;

    void Initialize();
    void Uninitialize();
    // "<module directory>/<fileName>"; the path is not checked.
    QString SafeGetFilePath(const QString& fileName) const;

    bool GetEntityList(SELVANTA_ENTITY_TYPE type, IEntityList* target) const override;
    bool GetEntity(SELVANTA_ENTITY_TYPE type, qint64 id, CEntityBase* target) const override;
    QString GetDirectory(APP_DIRECTORY_TYPE index) const override;
    void FilterEntityList(SELVANTA_ENTITY_TYPE type, int field, long value, void* target) const override;
    void FilterEntityList(SELVANTA_ENTITY_TYPE type, int field, const QString& text,
                          void* target) const override;

protected:
    // Creates the seven lists and fills each from its file; a file that cannot be read
    // leaves its list empty. A file that is not valid XML is reported with the line and
    // column, and keeps the list read from it before, if any.
    void LoadAllEntities();

private:
    template <class T>
    void LoadEntityList(SELVANTA_ENTITY_TYPE type, const QString& fileName);
    IEntityList* FindList(SELVANTA_ENTITY_TYPE type) const;

    QMap<APP_DIRECTORY_TYPE, QString> m_mapDirectories;
    QMap<SELVANTA_ENTITY_TYPE, IEntityList*> m_mapEntityLists;
};
