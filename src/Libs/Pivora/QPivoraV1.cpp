#include "QPivoraV1.h"

#include "CBuffer.h"
#include "CPtzDefinition.h"
#include "CPtzLineEvaluator.h"
#include "CPtzVariables.h"
#include "CSocketReplyReader.h"
#include "QHttpProxyClient.h"
#include "SocketRoute.h"

#include <QFile>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <cstring>

using Pivora::CPtzDefinition;
using Pivora::CPtzLineEvaluator;
using Pivora::CPtzVariables;

namespace {

enum RelayCode : quint32 {
    kDisconnectNotice = 102,
    kOpenSerial = 103,
    kCloseSerial = 104,
    kSerialBytes = 105,
    kKeepAliveStart = 130,
    kKeepAliveStop = 131,
    kKeepAlive = 132,
};

constexpr char kRelayMagic[] = {'\x2A', '\xD5', '\0', '\0'};
constexpr int kRelayHeaderSize = 12;
constexpr quint32 kMaxReplyPayload = 64 * 1024;
constexpr int kReplyWaitMs = 1000;
constexpr int kReplyDeadlineMs = 5000;
constexpr int kWriteWaitMs = 1000;
constexpr int kStopRepeats = 4;
constexpr int kStopPauseMs = 10;
constexpr int kNumberedPauseMs = 200;
constexpr int kTurboSpeed = 64;
constexpr int kPelcoSpeedStep = 11;

constexpr int kFirstCommandLine = 20;
constexpr int kLastCommandLine = 110;
constexpr int kZoomTeleLine = 24;
constexpr int kZoomWideLine = 25;
constexpr int kStopAllLine = 40;
constexpr int kFirstStopLine = 41;
constexpr int kLastStopLine = 52;
constexpr int kPresetSaveLine = 74;
constexpr int kPresetGoLine = 75;
constexpr int kEscapeLine = 99;
constexpr int kEnterLine = 108;

constexpr int kTavrelII = 0;
constexpr int kTavrelIIE = 1;
constexpr int kPelcoD = 100;
constexpr int kPelcoP = 150;
constexpr int kUltraIV = 300;
constexpr int kVista = 600;

// The line each action up to RAP sends; -1 where another rule or nothing applies.
constexpr int kActionLines[] = {
    -1, 20, 21, 23, 22, 26, 27, 24, 25, 28, 29,  // stop, moves, lens
    75, 74, 70, 78, 80,                          // preset go and save, auto scan, tour, pattern
    90, 98, 91, 92, 93, 94, 99, -1,              // menus, home, escape, control
    101, 102, 100, 103, 110,                     // diagonals, RAP
};
constexpr int kActionLineCount = int(sizeof(kActionLines) / sizeof(kActionLines[0]));

bool IsStopLine(int line)
{
    return line >= kFirstStopLine && line <= kLastStopLine;
}

// Lines 20 to 110 are commands, all but those that no protocol gives a meaning.
bool IsCommandLine(int line)
{
    const auto within = [line](int first, int last) { return line >= first && line <= last; };
    return within(kFirstCommandLine, kLastCommandLine) && !within(32, 39) && !within(53, 59) && !within(66, 69)
           && !within(84, 89) && !within(95, 97) && line != 109;
}

// The stop that ends an action: the direction's own, ESC for scans, tours and patterns, else stop all.
int StopLineFor(int line)
{
    static const int kDirectionStops[] = {41, 42, 44, 43, 45, 46, 47, 48, 49, 50};
    if (line >= 20 && line <= 29)
        return kDirectionStops[line - 20];
    if (line == 70 || line == 78 || line == 80)
        return kEscapeLine;
    return kStopAllLine;
}

bool InSpan(int value, const int* range)
{
    return value >= range[0] && value <= range[1];
}

} // namespace

const QPivoraV1::DeviceInfo QPivoraV1::m_stDeviceInfo[8] = {
    {kTavrelII, QStringLiteral(":/Pivora/Protocols/s0000.ptz")},
    {kTavrelIIE, QStringLiteral(":/Pivora/Protocols/s0001.ptz")},
    {kPelcoD, QStringLiteral(":/Pivora/Protocols/s0100.ptz")},
    {kPelcoP, QStringLiteral(":/Pivora/Protocols/s0150.ptz")},
    {200, QStringLiteral(":/Pivora/Protocols/s0200.ptz")},
    {kUltraIV, QStringLiteral(":/Pivora/Protocols/s0300.ptz")},
    {500, QStringLiteral(":/Pivora/Protocols/s0500.ptz")},
    {kVista, QStringLiteral(":/Pivora/Protocols/s0600.ptz")},
};

QPivoraV1::QPivoraV1(QObject* parent, EnumPtzProtocolID protocol)
    : PTZInterface(parent),
      m_nProtocol(protocol),
      m_pDefinition(std::make_unique<CPtzDefinition>()),
      m_pRecvBuffer(std::make_unique<CBuffer>(4096)),
      m_nID(protocol)
{
    CPtzDefinition definition;
    if (LoadDefinition(protocol, definition, "QPivoraV1")) {
        *m_pDefinition = definition;
        m_pDefinition->ClearLines();
    }
}

QPivoraV1::~QPivoraV1()
{
    if (m_pSocket)
        DisconnectAck();
    Disconnect();
}

bool QPivoraV1::LoadDefinition(int protocol, CPtzDefinition& definition, const char* caller) const
{
    const auto* entry = std::find_if(std::begin(m_stDeviceInfo), std::end(m_stDeviceInfo),
                                     [protocol](const DeviceInfo& info) { return info.nProtocol == protocol; });
    if (entry == std::end(m_stDeviceInfo)) {
        qDebug("[QPivoraV1::%s] ERROR - no serial protocol definition for code %d", caller, protocol);
        return false;
    }
    QFile file(entry->strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug("[QPivoraV1::%s] ERROR - cannot read %s", caller, qPrintable(entry->strPath));
        return false;
    }
    const QByteArray text = file.readAll();
    const char* reason = nullptr;
    if (!definition.Parse(text.constData(), &reason)) {
        qDebug("[QPivoraV1::%s] ERROR - %s: %s", caller, qPrintable(entry->strPath), reason);
        return false;
    }
    return true;
}

int QPivoraV1::set_camera(_ST_PTZ_INFO* info)
{
    if (!info)
        return -1;
    auto definition = std::make_unique<CPtzDefinition>();
    if (!LoadDefinition(info->nProtocol, *definition, "set_camera"))
        return -1;
    m_pDefinition = std::move(definition);
    m_nID = info->nProtocol;
    m_nAddress = info->nAddress;
    SetPanSpeed(info->nPanSpd);
    SetTiltSpeed(info->nTiltSpd);
    m_nPresetNum = m_nAutoScanNum = m_nTourNum = m_nPatternNum = 1;
    SetTavrelControl(false);
    return 0;
}

bool QPivoraV1::Connect(_PTZ_CONNECT_PARAM record, bool reconnect)
{
    if (IsConnected())
        Disconnect();
    m_bStop = false;
    if (!reconnect)
        SetConnectInfo(record);
    if (m_param.bSerialLine) {
        qDebug("[QPivoraV1::Connect] ERROR - a direct serial line is not supported: nothing could reach it");
        return false;
    }
    if (!Pivora::HasSafeRoute(m_param)) {
        qDebug("[QPivoraV1::Connect] ERROR - an address holds a blank or control character, or a proxy credential a control character");
        return false;
    }
    const QPair<QString, quint16> target = Pivora::ChooseRoute(m_param, m_pProxy);
    Pivora::DropSocket(m_pSocket);
    m_pSocket = Pivora::OpenSocket(this, target.first, target.second, m_param.nConnectTimeout, m_bStop);
    if (!m_pSocket) {
        qDebug("[QPivoraV1::Connect] ERROR - no connection to %s:%u", qPrintable(target.first), unsigned(target.second));
        return false;
    }
    if (m_pProxy && m_pProxy->Open(m_pSocket) != 0) {
        qDebug("[QPivoraV1::Connect] ERROR - the proxy %s refused the tunnel", qPrintable(target.first));
        Disconnect();
        return false;
    }
    return true;
}

void QPivoraV1::Disconnect()
{
    m_bStop = true;
    // The socket belongs to the owner's thread; a stop from elsewhere only ends a connect wait.
    if (QThread::currentThread() != thread())
        return;
    Pivora::DropSocket(m_pSocket);
}

bool QPivoraV1::IsConnected()
{
    return !m_param.bSerialLine && Pivora::IsLinkUp(m_pSocket);
}

int QPivoraV1::DoPtzControl(_EnumPtzAction& action, int value)
{
    switch (action) {
    case PTZ_ACTION_STOP: return StopCurrentAction();
    case PTZ_ACTION_FOCUS_STOP:
    case PTZ_ACTION_ZOOM_STOP:
    case PTZ_ACTION_IRIS_STOP:
        action = PTZ_ACTION_STOP;
        return StopCurrentAction();
    case PTZ_ACTION_CTRL: return DoControl(value);
    case PTZ_ACTION_UP_LEFT:
    case PTZ_ACTION_DOWN_LEFT:
    case PTZ_ACTION_UP_RIGHT:
    case PTZ_ACTION_DOWN_RIGHT:
        if (!HasDiagonals())
            return -2;
        break;
    default: break;
    }
    const int line = action >= 0 && action < kActionLineCount ? kActionLines[action] : -1;
    if (line < 0)
        return -1;
    if (NumberOf(line))
        return DoNumbered(line, value);
    return DoAction(line);
}

// Preset, scan, tour and pattern: the number is checked first, then the running action stops.
int QPivoraV1::DoNumbered(int line, int value)
{
    if (!InSpan(value, RangeOf(line))) {
        qDebug("[QPivoraV1::DoPtzControl] ERROR - number %d is outside the protocol's range for line %d", value, line);
        return -1;
    }
    StopCurrentAction();
    QThread::msleep(kNumberedPauseMs);
    *NumberOf(line) = value;
    return DoAction(line);
}

int QPivoraV1::DoControl(int value)
{
    if (m_nID == kVista)
        return DoAction(value == 1 ? kEnterLine : kEscapeLine);
    SetCtrlKey(value);
    if ((m_nID == kTavrelII || m_nID == kTavrelIIE) && do_action(kStopAllLine) >= 0)
        m_nCurAction = kStopAllLine;
    return 0;
}

bool QPivoraV1::HasDiagonals() const
{
    return m_nID == kTavrelII || m_nID == kTavrelIIE || m_nID == kVista;
}

int QPivoraV1::DoKeepAlive()
{
    return 0;
}

void QPivoraV1::SetID(int id)
{
    m_nID = id;
}

void QPivoraV1::SetAddress(int address)
{
    m_nAddress = address;
}

void QPivoraV1::SetPanSpeed(int speed)
{
    m_nPanSpeed = StoredSpeed(speed, m_pDefinition->nPanSpeedRange);
}

void QPivoraV1::SetTiltSpeed(int speed)
{
    m_nTiltSpeed = StoredSpeed(speed, m_pDefinition->nTiltSpeedRange);
}

int QPivoraV1::StoredSpeed(int speed, const int* range) const
{
    const bool pelco = m_nID == kPelcoD || m_nID == kPelcoP;
    if (pelco && speed == kTurboSpeed)
        return kTurboSpeed;
    speed = std::max(range[0], std::min(speed, range[1]));
    return pelco ? speed * kPelcoSpeedStep : speed;
}

void QPivoraV1::SetPresetNumber(int number)
{
    m_nPresetNum = number;
}

void QPivoraV1::SetAutoScanNumber(int number)
{
    m_nAutoScanNum = number;
}

void QPivoraV1::SetTourNumber(int number)
{
    m_nTourNum = number;
}

void QPivoraV1::SetPatternNumber(int number)
{
    m_nPatternNum = number;
}

void QPivoraV1::SetPanPosition(unsigned char high, unsigned char low)
{
    m_byPanPos[0] = high;
    m_byPanPos[1] = low;
}

void QPivoraV1::SetTiltPosition(unsigned char high, unsigned char low)
{
    m_byTiltPos[0] = high;
    m_byTiltPos[1] = low;
}

void QPivoraV1::SetZoomPosition(unsigned char high, unsigned char low)
{
    m_byZoomPos[0] = high;
    m_byZoomPos[1] = low;
}

void QPivoraV1::SetCtrlKey(int on)
{
    if (SetTavrelControl(on != 0) || (m_nID != kPelcoD && m_nID != kPelcoP))
        return;
    if (on) {
        m_nSavedPanSpeed = m_nPanSpeed;
        m_nSavedTiltSpeed = m_nTiltSpeed;
        m_nPanSpeed = m_nTiltSpeed = kTurboSpeed;
    } else {
        m_nPanSpeed = m_nSavedPanSpeed;
        m_nTiltSpeed = m_nSavedTiltSpeed;
    }
}

// The control bytes of the TavrelII protocols (move, zoom wide, zoom tele); false for others.
bool QPivoraV1::SetTavrelControl(bool on)
{
    struct Control {
        int move, wide, tele;
    };
    Control control;
    if (m_nID == kTavrelII)
        control = on ? Control{0x4D, 0x4B, 0x4F} : Control{0x0D, 0x0B, 0x0F};
    else if (m_nID == kTavrelIIE)
        control = on ? Control{0xA0, 0xBE, 0xB6} : Control{0x80, 0x9E, 0x96};
    else
        return false;
    m_nCtrlMove = control.move;
    m_nCtrlWide = control.wide;
    m_nCtrlTele = control.tele;
    return true;
}

void QPivoraV1::SetSendEnable(bool enable)
{
    m_bSendEnable = enable;
}

void QPivoraV1::SetSendHold(bool hold)
{
    m_bSendHold = hold;
}

int QPivoraV1::DoAction(int line)
{
    const int result = do_action(line);
    if (result >= 0)
        m_nCurAction = line;
    return result;
}

int QPivoraV1::do_action(int line)
{
    if (!IsCommandLine(line) || !InRange(line, "do_action"))
        return -1;
    int count = Evaluate(line, "do_action");
    if (count == 0 && IsStopLine(line))
        count = Evaluate(kStopAllLine, "do_action");
    if (count <= 0)
        return -1;
    if (!IsStopLine(line))
        m_nLastLine = line;
    if (IsSendingHeld())
        return 0;
    return WritePacket(kSerialBytes, QByteArray(reinterpret_cast<const char*>(m_byData), m_nDataLen));
}

// The address, and the number a line carries, must lie in the definition's ranges.
bool QPivoraV1::InRange(int line, const char* caller)
{
    if (!InSpan(m_nAddress, m_pDefinition->nAddressRange)) {
        qDebug("[QPivoraV1::%s] ERROR - address %d is outside the protocol's range", caller, m_nAddress);
        return false;
    }
    const int* number = NumberOf(line);
    if (number && !InSpan(*number, RangeOf(line))) {
        qDebug("[QPivoraV1::%s] ERROR - number %d is outside the protocol's range for line %d", caller, *number, line);
        return false;
    }
    return true;
}

const int* QPivoraV1::RangeOf(int line) const
{
    if (line >= 70 && line <= 73)
        return m_pDefinition->nAutoScanRange;
    if (line >= 74 && line <= 77)
        return m_pDefinition->nPresetRange;
    if (line >= 78 && line <= 79)
        return m_pDefinition->nTourRange;
    if (line >= 80 && line <= 83)
        return m_pDefinition->nPatternRange;
    return nullptr;
}

int* QPivoraV1::NumberOf(int line)
{
    if (line >= 70 && line <= 73)
        return &m_nAutoScanNum;
    if (line >= 74 && line <= 77)
        return &m_nPresetNum;
    if (line >= 78 && line <= 79)
        return &m_nTourNum;
    if (line >= 80 && line <= 83)
        return &m_nPatternNum;
    return nullptr;
}

void QPivoraV1::FillVariables(int line, CPtzVariables& variables) const
{
    variables.nAddress = m_nAddress;
    variables.nPanSpeed = m_nPanSpeed;
    variables.nTiltSpeed = m_nTiltSpeed;
    variables.nPresetNum = m_nPresetNum;
    if (m_nID == kUltraIV && m_nPresetNum >= 5 && line == kPresetGoLine)
        variables.nPresetNum += 4;
    if (m_nID == kUltraIV && m_nPresetNum >= 5 && line == kPresetSaveLine)
        variables.nPresetNum += 13;
    variables.nAutoScanNum = m_nAutoScanNum;
    variables.nTourNum = m_nTourNum;
    variables.nPatternNum = m_nPatternNum;
    variables.nControl = line == kZoomTeleLine ? m_nCtrlTele : line == kZoomWideLine ? m_nCtrlWide : m_nCtrlMove;
    std::copy(std::begin(m_byPanPos), std::end(m_byPanPos), variables.byPanPos);
    std::copy(std::begin(m_byTiltPos), std::end(m_byTiltPos), variables.byTiltPos);
    std::copy(std::begin(m_byZoomPos), std::end(m_byZoomPos), variables.byZoomPos);
}

// The line's bytes into the command buffer: their count, or -1 with the buffer emptied.
int QPivoraV1::Evaluate(int line, const char* caller)
{
    m_nDataLen = 0;
    std::memset(m_byData, 0, sizeof(m_byData));
    CPtzVariables variables;
    FillVariables(line, variables);
    const char* reason = nullptr;
    const int count = CPtzLineEvaluator(variables).Evaluate(m_pDefinition->Line(line), m_byData, &reason);
    if (count < 0) {
        qDebug("[QPivoraV1::%s] ERROR - line %d refused: %s", caller, line, reason);
        return -1;
    }
    m_nDataLen = static_cast<unsigned char>(count);
    return count;
}

int QPivoraV1::StopCurrentAction()
{
    const int line = StopLineFor(m_nCurAction);
    int result = -1;
    for (int repeat = 0; repeat < kStopRepeats; ++repeat) {
        if (repeat > 0)
            QThread::msleep(kStopPauseMs);
        result = do_action(line);
        if (result >= 0)
            m_nCurAction = line;
    }
    return result;
}

int QPivoraV1::do_aux(unsigned char* frame)
{
    return SendFrame(frame, true, "do_aux");
}

int QPivoraV1::SendSerial(unsigned char* frame)
{
    return SendFrame(frame, false, "SendSerial");
}

int QPivoraV1::SendFrame(const unsigned char* frame, bool underFlags, const char* caller)
{
    if (!frame)
        return -1;
    if (frame[0] > CPtzLineEvaluator::kMaxBytes) {
        qDebug("[QPivoraV1::%s] ERROR - %u serial bytes are more than a relay packet carries", caller, frame[0]);
        return -1;
    }
    if (underFlags && IsSendingHeld())
        return 0;
    return WritePacket(kSerialBytes, QByteArray(reinterpret_cast<const char*>(frame + 1), frame[0]));
}

bool QPivoraV1::IsSendingHeld() const
{
    return !m_bSendEnable || m_bSendHold;
}

int QPivoraV1::SendData(char* bytes, int length)
{
    if (length < 1)
        return 0;
    if (!bytes || !m_pSocket)
        return -1;
    const qint64 written = m_pSocket->write(bytes, length);
    m_pSocket->flush();
    return static_cast<int>(written);
}

int QPivoraV1::WritePacket(quint32 code, const QByteArray& payload)
{
    if (!m_pSocket)
        return -1;
    QByteArray packet(kRelayMagic, sizeof(kRelayMagic));
    packet.resize(kRelayHeaderSize);
    qToLittleEndian<quint32>(code, packet.data() + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(payload.size()), packet.data() + 8);
    packet += payload;
    const qint64 written = m_pSocket->write(packet);
    while (written > 0 && m_pSocket->bytesToWrite() > 0 && m_pSocket->waitForBytesWritten(kWriteWaitMs)) {
    }
    return static_cast<int>(written);
}

int QPivoraV1::line2data(int line)
{
    if (line < 0 || line >= CPtzDefinition::kLineCount)
        return -1;
    if (line == 0 || line == 2) {
        m_nDataLen = 0;
        return 0;
    }
    return Evaluate(line, "line2data") < 0 ? -1 : 0;
}

int QPivoraV1::item2value(int line, unsigned char* out, int* index, char** cursor)
{
    if (!out || !index || !cursor || !*cursor)
        return -1;
    CPtzVariables variables;
    FillVariables(line, variables);
    const char* at = *cursor;
    const int result = CPtzLineEvaluator(variables).EvaluateItem(out, CPtzLineEvaluator::kMaxBytes, index, &at);
    *cursor = const_cast<char*>(at);
    return result;
}

int QPivoraV1::do_operation(int accumulator, int operand, char op)
{
    int result = 0;
    return CPtzLineEvaluator::Operate(accumulator, operand, op, &result) ? result : 0;
}

unsigned char QPivoraV1::hex2i(char c)
{
    return CPtzLineEvaluator::HexValue(c);
}

void QPivoraV1::Sendi2C(unsigned char*)
{
}

int QPivoraV1::OpenSerial(int port, int baudRate, int dataBits, int parity, int stopBits)
{
    QByteArray settings;
    for (const int number : {port, baudRate, dataBits, parity, stopBits})
        settings += ' ' + QByteArray::number(number);
    return WritePacket(kOpenSerial, settings);
}

bool QPivoraV1::set_com_port(int port, int baudRate, int dataBits, int parity, int stopBits)
{
    if (!IsConnected())
        return false;
    OpenSerial(port, baudRate, dataBits, parity, stopBits);
    return true;
}

int QPivoraV1::CloseSerial()
{
    return WritePacket(kCloseSerial, QByteArray());
}

int QPivoraV1::close_com_port()
{
    return IsConnected() ? CloseSerial() : 0;
}

int QPivoraV1::DisconnectAck()
{
    return WritePacket(kDisconnectNotice, QByteArray());
}

int QPivoraV1::SendKeepAliveStart()
{
    return WritePacket(kKeepAliveStart, QByteArray());
}

int QPivoraV1::SendKeepAliveStop()
{
    return WritePacket(kKeepAliveStop, QByteArray());
}

int QPivoraV1::SendKeepAlive()
{
    return WritePacket(kKeepAlive, QByteArray());
}

int QPivoraV1::RecvData()
{
    if (!m_pSocket)
        return -1;
    const CSocketReplyReader reader(kReplyWaitMs, kReplyDeadlineMs);
    const int verdict = reader.Read(*m_pSocket, *m_pRecvBuffer,
                                    [this](char* data, unsigned long length) { return ProcessRecv(data, length); });
    if (verdict != 0) {
        qDebug("[QPivoraV1::RecvData] ERROR - no whole reply packet within the bounds");
        return -1;
    }
    return 0;
}

int QPivoraV1::ProcessRecv(char* data, unsigned long length)
{
    if (!data || length < kRelayHeaderSize)
        return 1;
    const auto payload = qFromLittleEndian<quint32>(data + 8);
    if (payload > kMaxReplyPayload) {
        qDebug("[QPivoraV1::ProcessRecv] ERROR - a reply announces %u payload bytes", payload);
        return -1;
    }
    return length - kRelayHeaderSize < payload ? 1 : 0;
}

const char* QPivoraV1::GetMaker() const
{
    return m_pDefinition->szMaker;
}

const char* QPivoraV1::GetModel() const
{
    return m_pDefinition->szModel;
}

const char* QPivoraV1::GetVersion() const
{
    return m_pDefinition->szVersion;
}
