#pragma once

#include <Scoutra/ScoutraRecords.h>

#include <QColor>
#include <QFont>
#include <QStandardItemModel>

class QDeviceInfo;
class SvContainer;

namespace GUI_SKIN {
class CSkinEntry;
}

// The rows of the device table: found devices (discovery rows), registered devices with
// their description, and the stream rows shown below an expanded registered camera.
// Column 0 holds the check state, column 4 the row's record. Mode 1 is the search table,
// mode 0 a table of registered devices with an image cell, any other a plain table.
// A device is recognised by its MAC text in any letter case; without one on either side by
// its ONVIF identity, then by its address. GUI thread only.
class QDeviceListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Origin { RemoteMedia = Qt::UserRole + 1 };
    Q_ENUM(Origin)

    QDeviceListModel(QObject* parent, int columns, unsigned char mode, SvContainer* container);

    bool initialize();
    void SetFontEx(QFont* font, QColor* textColour, QColor* secondColour);
    bool SetIcon(QPixmap*, QPixmap*) { return true; }
    void clear();

    void insertDiscoveryInfo(int row, _DEVICE_INFO_T record);
    bool UpdateDiscoveryItem(_DEVICE_INFO_T record);
    // Rewrites the registered state of the device's row and clears its box.
    bool UpdateDiscoveryStatus(_DEVICE_INFO_T record);
    bool findDiscoveryItem(_DEVICE_INFO_T record, QModelIndex& index) const;
    void removeDiscoveryInfo(const QModelIndex& index);

    void insertRegisterInfo(int row, QDeviceInfo* device);
    bool UpdateRegisterItem(QDeviceInfo* device);
    bool findRegisterItem(QDeviceInfo* device, QModelIndex& index) const;
    void removeRegisterInfo(const QModelIndex& index);
    void insertStreamInfo(const QModelIndex& index, QDeviceInfo* device);
    void removeStreamInfo(const QModelIndex& index, QDeviceInfo* device);

    void updateExpand(int row, int column, bool expanded);
    // Enabled items only: a registered device's row keeps its state.
    void updateDevice(int row, int column, bool checked);
    QList<QModelIndex> selectedRowsToUser(int column) const;

    void insertRow(int row, const QList<QStandardItem*>& items, bool enabled);
    void insertRow(int row, const QList<QStandardItem*>& items);

    unsigned char Mode() const { return m_ucMode; }

private:
    // The device cell of a registered or stream row: an image item in mode 0, else text.
    QStandardItem* ModelCell(const QString& caption, bool registered, int deviceKind) const;
    void SetDiscoveryTexts(int row, const _DEVICE_INFO_T& record);
    void SetRegisterTexts(int row, QDeviceInfo* device);
    bool IsStreamRow(int row) const;

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QColor m_clrText[3];
    QFont m_font;
    unsigned char m_ucMode;
};
