#include "CLoginProbe.h"

#include "CKelpoLookup.h"
#include "CModelTypeTable.h"
#include "COffThreadCall.h"
#include "DeviceConnection.h"
#include "QHttpRequest.h"
#include "QLoaddingDlg.h"
#include "RegistrationResult.h"

#include "Scoutra/QDeviceInfo.h"
#include "Scoutra/Scoutra.h"

#include <QDebug>

#include <memory>

namespace {

constexpr unsigned short kOnvifSearch = 1;

} // namespace

CLoginProbe::CLoginProbe(Options options, Scoutra* discovery) : m_options(options), m_pDiscovery(discovery)
{
}

int CLoginProbe::checkLogin(const TySpDeviceInfo& record) const
{
    if (!record)
        return REGISTRATION_NO_ANSWER;
    if (m_options.skipVodo && record->GetDeviceType() == JV_DEVICE_TYPE_VODO)
        return REGISTRATION_OK;
    if (IsOnvifCamera(record->GetDeviceType()))
        return checkOnvifLogin(record);
    if (record->GetAddress().isEmpty())
        return REGISTRATION_NO_ANSWER;
    if (m_options.unknownModelFails && !HasLoginPage(record->GetModelType())) {
        qDebug() << "invalid model type" << record->GetAddress() << record->GetModelName();
        return REGISTRATION_NO_ANSWER;
    }
    const QString page = LoginPage(*record, m_options.substituteEmptyModel);
    QString address = record->GetAddress();
    if (m_options.nameService && IsNVRDevice(record->GetDeviceType()) && record->GetEnableKelpo()) {
        const int looked = CKelpoLookup::FromSettings().KELPO_Login(record->GetKelpoID(), address);
        if (looked != REGISTRATION_OK)
            return looked;
    }
    return HttpProbe(*record, address, page);
}

int CLoginProbe::checkLoginAside(const TySpDeviceInfo& record, const QLoaddingDlg* box) const
{
    int code = REGISTRATION_NO_ANSWER;
    COffThreadCall::Run([this, &record, &code] { code = checkLogin(record); }, box, &QLoaddingDlg::signalExitLoading);
    return code;
}

bool CLoginProbe::HasLoginPage(const QString& modelType)
{
    const CModelTypeTable::Entry* entry = CModelTypeTable::Find(modelType);
    return entry && entry->loginPage;
}

QString CLoginProbe::LoginPage(const DEVICE_INFO& record, bool substituteEmptyModel)
{
    const CModelTypeTable::Entry* entry = CModelTypeTable::Find(record.GetModelType());
    if (!entry || !entry->loginPage) {
        if (!(substituteEmptyModel && record.GetModelType().isEmpty()))
            qDebug() << "invalid model type" << record.GetAddress() << record.GetModelName();
        entry = CModelTypeTable::Find(CModelTypeTable::ForDeviceType(record.GetDeviceType()));
    }
    return QLatin1String(entry->loginPage);
}

int CLoginProbe::HttpProbe(const DEVICE_INFO& record, const QString& address, const QString& page) const
{
    _CONNECTION_INFO_T connection = DeviceConnection(record, address);
    QHttpRequest request(nullptr, QHttpRequest::kFlagFormPost, m_options.timeoutMs);
    request.setConnectInfo(&connection);
    // A complete reply counts whatever its status (a refused login answers 401); one that
    // timed out, broke off or grew too large has none, and the device gave no answer.
    request.startHttpRequest(page);
    int status = 0;
    QString reason;
    if (!request.GetResponseCode(status, reason))
        return REGISTRATION_NO_ANSWER;
    return StatusResult(status);
}

int CLoginProbe::StatusResult(int status) const
{
    switch (status) {
    case 200: return REGISTRATION_OK;
    case 401: return REGISTRATION_LOGIN_REFUSED;
    case 404: return m_options.notFoundAsNoAnswer ? REGISTRATION_NO_ANSWER : REGISTRATION_OTHER;
    default: return REGISTRATION_OTHER;
    }
}

int CLoginProbe::checkOnvifLogin(const TySpDeviceInfo& record) const
{
    if (!record || record->GetAddress().isEmpty() || !m_pDiscovery)
        return REGISTRATION_NO_ANSWER;
    _CONNECTION_INFO_T connection = DeviceConnection(*record, record->GetAddress());
    connection.strMACAddress = record->GetMACAddress();
    _RT_DEVICEINFO result;
    result.nResult = REGISTRATION_NO_ANSWER;
    std::unique_ptr<QDeviceInfo> description(
        m_pDiscovery->GetDeviceInfo(&connection, kOnvifSearch, kOnvifTimeoutMs, result));
    return result.nResult;
}
