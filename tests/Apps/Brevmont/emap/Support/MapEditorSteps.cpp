/*
 * Drives the map editor by clicks and key strokes, so that tests can add maps and place devices in
 * a few calls. Each step that opens a modal dialog first arms WhenShown with the answers and then
 * clicks the button, because the click returns only after the dialog has closed. Results are then
 * looked up by name in the page's working copy.
 */
#include "MapEditorSteps.h"

#include "CSetupFileChooser.h"
#include "MapWorkingCopy.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QMapAddDeviceDlg.h"
#include "QMapAddDeviceGroupDlg.h"
#include "QMapAddMapGroupDlg.h"
#include "QMapDlg.h"
#include "QMapSidePanelWidget.h"
#include "QMapWidgetDlg.h"
#include "QPirelButton.h"
#include "QPirelCombobox.h"
#include "QSetupDeviceTreeView.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "SvSetupDlg.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTabBar>
#include <QTest>

namespace MapEditorSteps {

QMapWidgetDlg* ShowMapTab(SvSetupDlg* setup)
{
    QTabBar* bar = setup->TabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SvSetupDlg::MapTab).center());
    // The cast gives null when the first page of the map host is of another type.
    return qobject_cast<QMapWidgetDlg*>(setup->MapHost()->GetPage(0));
}

QString WritePicture(const QString& folder, const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(40, 90, 60));
    gradient.setColorAt(1, QColor(200, 190, 150));
    // A new QImage has undefined pixels, so the fill has to cover the whole picture.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 6));
    // The frame is inset by 100 pixels on each side, so width and height should both be above 200.
    painter.drawRect(100, 100, width - 200, height - 200);
    // Painting has to end before the image is saved.
    painter.end();
    const QString path = folder + QLatin1Char('/') + name;
    image.save(path);
    return path;
}

void SaveGrab(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

TySpMapDevice NamedPlacement(MapWorkingCopy* copy, const TySpMap& map, const QString& name)
{
    for (const TySpMapDevice& placement : copy->GuidToMapDevice) {
        // The name alone is not enough, since a device of that name may also be placed on another
        // map.
        if (placement->dev_name == name && placement->map_guid == map->map_guid)
            return placement;
    }
    return {};
}

TySpMap AddMap(QMapWidgetDlg* page, const QString& name, const QString& picture)
{
    // Set before the dialog opens, because the browse button asks for the file while the dialog is
    // still running.
    CSetupFileChooser::Set([picture](auto...) { return picture; });
    WhenShown<QMapAddMapGroupDlg>([name](QMapAddMapGroupDlg* dialog) {
        QTest::keyClicks(dialog->nameEdit(), name);
        dialog->typeList()->setCurrentIndex(1);
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        SaveGrab(dialog, QStringLiteral("map_editor_map_dialog"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(page->sidePanel()->headerButton(0), Qt::LeftButton);
    // Cleared so that a later file request doesn't get this picture.
    CSetupFileChooser::Set(nullptr);
    // The first map with this name is returned, so the name should not be in use already.
    for (const TySpMap& map : page->workingCopy()->GuidToMap) {
        if (map->reg_name == name)
            return map;
    }
    return {};
}

void PlaceDevices(QMapWidgetDlg* page, const QString& group, const QList<TySpDeviceInfo>& devices)
{
    WhenShown<QMapAddDeviceDlg>([group, devices](QMapAddDeviceDlg* dialog) {
        // Armed from within the outer dialog's action, as the group dialog opens on top of it. The
        // two waits don't disturb each other because each looks for its own dialog type.
        WhenShown<QMapAddDeviceGroupDlg>([group](QMapAddDeviceGroupDlg* groupDialog) {
            QTest::keyClicks(groupDialog->nameEdit(), group);
            groupDialog->colourList()->selectIndex(1);
            QTest::mouseClick(groupDialog->okButton(), Qt::LeftButton);
        });
        // Emitted by hand because setting a combo box's index from code doesn't send activated.
        emit dialog->groupList()->activated(0);
        for (const TySpDeviceInfo& device : devices)
            dialog->deviceTree()->UpdateDeviceListCheck(device, true);
        SaveGrab(dialog, QStringLiteral("map_editor_place_devices"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(page->deviceButton(0), Qt::LeftButton);
}

} // namespace MapEditorSteps
