#pragma once

#include <QString>
#include <QtGlobal>

#include <list>
#include <map>

class QDomNode;

// The camera model list read from ModelList.xml: answers questions about a camera model by
// its model name. Of two entries with one key the first wins. Takes no lock.
class ArModelDefineUtilV2
{
public:
    static constexpr quint64 kUnknownModelType = 0xFFFFFFFFu;

    struct _STREAM_INFO {
        int st = 0;
        QString type;
        QString codec;
        QString name;
        QString text;
    };

    struct _CHANNEL_INFO {
        int ch = 0;
        std::list<_STREAM_INFO> streams;
    };

    struct _CAMERA_TYPE {
        QString id;
    };

    struct _MODEL_TYPE {
        QString id;
        QString name;
        QString friendlyName;
        std::list<_CHANNEL_INFO> channels;
        int ptzVersion = 0;
    };

    struct _MODEL_INFO {
        quint64 id = 0;
        QString modelTypeId;
        QString cameraType;
        QString modelName;
        QString friendlyName;
        bool ptzEnable = false;
        int ptzVersion = 0;
        // Copied from the model type the model belongs to.
        QString typeId;
        QString typeName;
        QString typeFriendlyName;
        int typePtzVersion = 0;
        std::list<_CHANNEL_INFO> channels;
        // Attribute "id" to attribute "name" of the children of the model's Model element.
        std::map<QString, QString> names;
    };

    ArModelDefineUtilV2() = default;
    ~ArModelDefineUtilV2();
    ArModelDefineUtilV2(const ArModelDefineUtilV2&) = delete;
    ArModelDefineUtilV2& operator=(const ArModelDefineUtilV2&) = delete;

    // True when the list is loaded, now or before; a loaded list never rereads.
    bool Initialize(const QString& path);
    void Destroy();

    // Owned by the list; valid until Destroy.
    const _MODEL_INFO* GetModelInfo(const QString& modelName) const;
    quint64 GetArModelType(const QString& modelName) const;
    bool IsArModelType(const QString& modelName) const;
    QString GetArModelTypeString(const QString& modelName) const;
    QString GetArModelSeries(const QString& modelName) const;
    QString GetArModelCategory(const QString& modelName) const;
    quint64 GetMaxChannel(const QString& modelName) const;

private:
    void LoadClass(const QDomNode& classNode);
    void LoadModelTypes(const QDomNode& listNode);
    void LoadCameraTypes(const QDomNode& listNode);
    void LoadCameras(const QDomNode& camerasNode);
    _MODEL_INFO ReadCamera(const QDomNode& cameraNode) const;
    static void LoadChannels(const QDomNode& streamNode, std::list<_CHANNEL_INFO>& channels);

    std::map<QString, _MODEL_TYPE> m_mapModelTypes;
    std::map<QString, _CAMERA_TYPE> m_mapCameraTypes;
    std::map<QString, _MODEL_INFO> m_mapModels;
    std::map<quint64, const _MODEL_INFO*> m_mapModelIds;
    bool m_bLoaded = false;
    bool m_bOnvif = false;
    QString m_strCustomer;
    QString m_strPath;
};
