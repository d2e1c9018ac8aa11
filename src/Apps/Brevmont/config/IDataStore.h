#pragma once

#include <QObject>
#include <QString>

class CEntityBase;
class IEntityList;

// The kinds of device catalogue held by the catalogue store.
enum SELVANTA_ENTITY_TYPE : qint32 {
    ENTITY_TYPE_DEVICE_MODEL = 0,
    ENTITY_TYPE_DEVICE_TYPE = 1,
    ENTITY_TYPE_MANUFACTURE = 2,
    ENTITY_TYPE_MODEL_TYPE = 3,
    ENTITY_TYPE_PROTOCOL = 4,
    ENTITY_TYPE_EXPORT_FILE = 5,
    ENTITY_TYPE_RELATED_FILE = 6,
};

// Directory slots of the catalogue store.
enum APP_DIRECTORY_TYPE : qint32 {
    APP_DIRECTORY_APPLICATION = 0,
    // Folder of the catalogue files, the device interface libraries and the player program.
    APP_DIRECTORY_MODULE = 1,
};

// Read access to the device catalogues.
class IDataStore : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Fills target (a CEntityList of the kind) with copies of every entry.
    virtual bool GetEntityList(SELVANTA_ENTITY_TYPE type, IEntityList* target) const = 0;
    // Copies the entry with this id into target (an entity of the kind's class or derived from it).
    virtual bool GetEntity(SELVANTA_ENTITY_TYPE type, qint64 id, CEntityBase* target) const = 0;
    virtual QString GetDirectory(APP_DIRECTORY_TYPE index) const = 0;
    // Fills target (a QList of the kind's element type) with the entries whose numeric field
    // equals value; text fields never match a number.
    virtual void FilterEntityList(SELVANTA_ENTITY_TYPE type, int field, long value, void* target) const = 0;
    // The same for text fields; numeric fields never match a text.
    virtual void FilterEntityList(SELVANTA_ENTITY_TYPE type, int field, const QString& text,
                                  void* target) const = 0;
};
