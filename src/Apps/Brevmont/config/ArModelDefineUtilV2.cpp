#include "ArModelDefineUtilV2.h"

#include "CXML.h"

#include <QDebug>
#include <QDomNode>

namespace {

QString Attribute(const QDomNode& node, const QString& name)
{
    return CXML::GetAttributeValue(&node, name, QString());
}

int IntAttribute(const QDomNode& node, const QString& name)
{
    return CXML::GetInt(Attribute(node, name));
}

QDomNode Child(const QDomNode& parent, const QString& name)
{
    return CXML::GetChildNode(&parent, name, QString());
}

QString ChildText(const QDomNode& parent, const QString& name)
{
    return CXML::GetChildNodeText(&parent, name, QString());
}

} // namespace

ArModelDefineUtilV2::~ArModelDefineUtilV2()
{
    Destroy();
}

bool ArModelDefineUtilV2::Initialize(const QString& path)
{
    if (m_bLoaded)
        return true;
    CXML xml;
    if (!xml.LoadXML(path)) {
        if (!xml.GetError().isEmpty())
            qWarning().noquote() << "[ArModelDefineUtilV2::Initialize] ERROR -" << path << "is not valid XML,"
                                 << xml.GetError();
        return false;
    }
    const QDomElement root = xml.GetRoot();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString name = node.nodeName();
        if (name == QLatin1String("Customer")) {
            m_strCustomer = ChildText(node, QStringLiteral("Name"));
        } else if (name == QLatin1String("Device")) {
            const QDomNode onvif = Child(node, QStringLiteral("Onvif"));
            if (!onvif.isNull())
                m_bOnvif = IntAttribute(onvif, QStringLiteral("enable")) != 0;
        } else if (name == QLatin1String("Class")) {
            LoadClass(node);
        } else if (name == QLatin1String("Cameras")) {
            LoadCameras(node);
        }
    }
    m_strPath = path;
    m_bLoaded = true;
    return true;
}

void ArModelDefineUtilV2::Destroy()
{
    m_mapModelIds.clear();
    m_mapModels.clear();
    m_mapModelTypes.clear();
    m_mapCameraTypes.clear();
    m_bLoaded = false;
    m_bOnvif = false;
    m_strCustomer.clear();
    m_strPath.clear();
}

void ArModelDefineUtilV2::LoadClass(const QDomNode& classNode)
{
    const QDomNode modelTypes = Child(classNode, QStringLiteral("ModelTypeList"));
    if (!modelTypes.isNull())
        LoadModelTypes(modelTypes);
    const QDomNode cameraTypes = Child(classNode, QStringLiteral("CameraTypeList"));
    if (!cameraTypes.isNull())
        LoadCameraTypes(cameraTypes);
}

void ArModelDefineUtilV2::LoadModelTypes(const QDomNode& listNode)
{
    for (QDomNode node = listNode.firstChild(); !node.isNull(); node = node.nextSibling()) {
        _MODEL_TYPE type;
        type.id = Attribute(node, QStringLiteral("id"));
        type.name = ChildText(node, QStringLiteral("Name"));
        type.friendlyName = ChildText(node, QStringLiteral("FriendlyName"));
        type.ptzVersion = IntAttribute(Child(node, QStringLiteral("PTZ")), QStringLiteral("ver"));
        LoadChannels(Child(node, QStringLiteral("Stream")), type.channels);
        m_mapModelTypes.emplace(type.id, std::move(type));
    }
}

void ArModelDefineUtilV2::LoadCameraTypes(const QDomNode& listNode)
{
    for (QDomNode node = listNode.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString id = Attribute(node, QStringLiteral("id"));
        m_mapCameraTypes.emplace(id, _CAMERA_TYPE{id});
    }
}

void ArModelDefineUtilV2::LoadCameras(const QDomNode& camerasNode)
{
    for (QDomNode node = camerasNode.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() != QLatin1String("Camera"))
            continue;
        _MODEL_INFO model = ReadCamera(node);
        const QString modelName = model.modelName;
        const auto inserted = m_mapModels.emplace(modelName, std::move(model));
        if (inserted.second)
            m_mapModelIds.emplace(inserted.first->second.id, &inserted.first->second);
    }
}

ArModelDefineUtilV2::_MODEL_INFO ArModelDefineUtilV2::ReadCamera(const QDomNode& cameraNode) const
{
    _MODEL_INFO model;
    // The identifier is read as a 32-bit integer and widened with its sign.
    model.id = static_cast<quint64>(static_cast<qint64>(IntAttribute(cameraNode, QStringLiteral("id"))));
    model.modelTypeId = ChildText(cameraNode, QStringLiteral("ModelType"));
    model.cameraType = ChildText(cameraNode, QStringLiteral("CameraType"));
    model.friendlyName = ChildText(cameraNode, QStringLiteral("FrendlyName"));

    const QDomNode modelNode = Child(cameraNode, QStringLiteral("Model"));
    if (!modelNode.isNull()) {
        model.modelName = Attribute(modelNode, QStringLiteral("name"));
        for (QDomNode name = modelNode.firstChild(); !name.isNull(); name = name.nextSibling())
            model.names.emplace(Attribute(name, QStringLiteral("id")), Attribute(name, QStringLiteral("name")));
    }

    const QDomNode ptz = Child(cameraNode, QStringLiteral("PTZ"));
    if (!ptz.isNull()) {
        model.ptzVersion = IntAttribute(ptz, QStringLiteral("ver"));
        model.ptzEnable = IntAttribute(ptz, QStringLiteral("enable")) != 0;
    }

    const auto type = m_mapModelTypes.find(model.modelTypeId);
    if (type != m_mapModelTypes.end()) {
        model.typeId = type->second.id;
        model.typeName = type->second.name;
        model.typeFriendlyName = type->second.friendlyName;
        model.typePtzVersion = type->second.ptzVersion;
        model.channels = type->second.channels;
    }

    LoadChannels(Child(cameraNode, QStringLiteral("Stream")), model.channels);
    return model;
}

void ArModelDefineUtilV2::LoadChannels(const QDomNode& streamNode, std::list<_CHANNEL_INFO>& channels)
{
    if (streamNode.isNull())
        return;
    channels.clear();
    for (QDomNode chNode = streamNode.firstChild(); !chNode.isNull(); chNode = chNode.nextSibling()) {
        _CHANNEL_INFO channel;
        channel.ch = IntAttribute(chNode, QStringLiteral("ch"));
        for (QDomNode stNode = chNode.firstChild(); !stNode.isNull(); stNode = stNode.nextSibling()) {
            _STREAM_INFO stream;
            stream.st = IntAttribute(stNode, QStringLiteral("st"));
            stream.type = Attribute(stNode, QStringLiteral("type"));
            stream.codec = Attribute(stNode, QStringLiteral("codec"));
            stream.name = Attribute(stNode, QStringLiteral("name"));
            stream.text = stNode.firstChild().nodeValue();
            channel.streams.push_back(stream);
        }
        channels.push_back(channel);
    }
}

const ArModelDefineUtilV2::_MODEL_INFO* ArModelDefineUtilV2::GetModelInfo(const QString& modelName) const
{
    const auto it = m_mapModels.find(modelName);
    return it == m_mapModels.end() ? nullptr : &it->second;
}

quint64 ArModelDefineUtilV2::GetArModelType(const QString& modelName) const
{
    const _MODEL_INFO* model = GetModelInfo(modelName);
    return model ? model->id : kUnknownModelType;
}

bool ArModelDefineUtilV2::IsArModelType(const QString& modelName) const
{
    return GetModelInfo(modelName) != nullptr;
}

QString ArModelDefineUtilV2::GetArModelTypeString(const QString& modelName) const
{
    const _MODEL_INFO* model = GetModelInfo(modelName);
    return model ? model->modelName : QString();
}

QString ArModelDefineUtilV2::GetArModelSeries(const QString& modelName) const
{
    const _MODEL_INFO* model = GetModelInfo(modelName);
    return model ? model->typeName : QString();
}

QString ArModelDefineUtilV2::GetArModelCategory(const QString& modelName) const
{
    const _MODEL_INFO* model = GetModelInfo(modelName);
    return model ? model->cameraType : QString();
}

quint64 ArModelDefineUtilV2::GetMaxChannel(const QString& modelName) const
{
    const _MODEL_INFO* model = GetModelInfo(modelName);
    return model ? model->channels.size() : 0;
}
