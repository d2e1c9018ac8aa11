/*
 * Creates or edits one map group or one map and hands the result to the map hub. The mode and the
 * type list decide which of the two it is, and m_nParent and m_nMapType mirror the list selections
 * for the save. SetCurrentGroup() and SetCurrentMap() load the records to work on once Build() has
 * finished. On OK the entries are checked first, a map's picture is staged next, and only then is
 * the record changed, so a refusal leaves it untouched.
 */
#include "QMapAddMapGroupDlg.h"

#include "CSetupFileChooser.h"
#include "DispPanel.h"
#include "MapCtrlManager.h"
#include "MapGeometry.h"
#include "MapPicture.h"
#include "MapPictureFiles.h"
#include "PirelFactory.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QPirelButton.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const QSize kPreviewSize(608, 342);
const QColor kPreviewBackground(8, 23, 35);
const QString kRoot = QStringLiteral("root");

} // namespace

QMapAddMapGroupDlg::QMapAddMapGroupDlg(MapCtrlManager* manager, QWidget* parent, unsigned char mode)
    : MapEditDialog(parent), m_nMode(mode), m_pManager(manager)
{
    if (m_pSkin)
        Build();
}

void QMapAddMapGroupDlg::Build()
{
    // Mode 0 adds, 1 modifies a map and 2 modifies a group; higher values are clamped to the last
    // title.
    const QString titles[] = {tr("Add Group/Map"), tr("Modify Map"), tr("Modify Group")};
    if (!BuildFrame(titles[std::min<int>(m_nMode, 2)], "QMapAddMapGroupDlg::Build"))
        return;
    m_pBrowse = CreatePirelButton(ePirelType(6), QSize(28, 28), QString(), 122, eImgType(2), this,
                                  QPirelButton::eBA_None);
    // Leaving here keeps m_bBuilt false, which turns SetCurrentGroup() and SetCurrentMap() into
    // no-ops instead of letting them use controls that were not created.
    if (!m_pBrowse)
        return;
    m_pName = NewEdit(QSize(228, 28));
    m_pAddress = NewEdit(QSize(194, 28));
    m_pGroupList = NewList(QSize(220, 28));
    m_pTypeList = NewList(QSize(220, 28));
    m_pPreview = new QGraphicsView(this);
    m_pPreview->setFixedSize(kPreviewSize);
    m_pPreview->setFrameShape(QFrame::NoFrame);
    m_pPreview->setContentsMargins(20, 0, 20, 0);
    m_pPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShowPicture(MapPicture::Placeholder());
    connect(m_pBrowse, &QPirelButton::clicked, this, &QMapAddMapGroupDlg::slotOpenImage);

    QVBoxLayout* layout = NewOuterLayout();
    layout->addSpacing(16);
    QHBoxLayout* first = AddRow(layout, 20, 20);
    first->addWidget(NewLabel(tr("Map Group"), QSize(68, 28)));
    first->addSpacing(8);
    first->addWidget(m_pGroupList);
    first->addSpacing(16);
    first->addWidget(NewLabel(tr("Name"), QSize(60, 28)));
    first->addSpacing(8);
    first->addWidget(m_pName);
    first->addStretch();
    layout->addSpacing(6);
    QHBoxLayout* second = AddRow(layout, 20, 20);
    second->addWidget(NewLabel(tr("Map Type"), QSize(68, 28)));
    second->addSpacing(8);
    second->addWidget(m_pTypeList);
    second->addSpacing(16);
    second->addWidget(NewLabel(tr("Address"), QSize(60, 28)));
    second->addSpacing(8);
    second->addWidget(m_pAddress);
    second->addSpacing(6);
    second->addWidget(m_pBrowse);
    second->addStretch();
    layout->addSpacing(8);
    layout->addStretch();
    layout->addSpacing(8);
    AddRow(layout, 20, 20)->addWidget(NewLabel(QString(), QSize()));
    layout->addSpacing(8);
    AddRow(layout, 20, 20)->addWidget(m_pPreview);
    layout->addSpacing(16);
    layout->addWidget(NewButtonBar());
    m_separators = {132, -50};
    setFixedSize(m_pSkin->get_coordinate_size(55), m_pSkin->get_coordinate_size(56));

    // The lists are filled before their signals are connected, so the slots are called by hand to
    // set m_nParent, m_nMapType and the enabled state. The group slot has to run while the type
    // list is still empty; otherwise it would refill that list itself in mode 0.
    FillGroupList();
    slotMapGroupSelectChanged(0);
    FillTypeList();
    connect(m_pGroupList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QMapAddMapGroupDlg::slotMapGroupSelectChanged);
    connect(m_pTypeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QMapAddMapGroupDlg::slotMapTypeSelectChanged);
    slotMapTypeSelectChanged(0);
    m_bBuilt = true;
}

// Keeps a group from being moved under itself, which would cut its branch off from the root. With
// A above B above C and A being edited, the walk from C passes B and reaches A, so A, B and C are
// all left out of the list. Outside mode 2 nothing is left out.
bool QMapAddMapGroupDlg::IsOwnOrBelow(const TySpMapGroup& group) const
{
    if (m_nMode != 2 || !m_spGroup)
        return false;
    // Walks up from group; a cycle in the stored parents ends the walk.
    QSet<QString> seen;
    for (TySpMapGroup step = group; step && !seen.contains(step->map_group_guid);
         step = m_pManager->GetMapGroup(step->parent_map_group_guid)) {
        if (step->map_group_guid == m_spGroup->map_group_guid)
            return true;
        seen.insert(step->map_group_guid);
    }
    return false;
}

// The root goes to index 0 as "None" wherever it stands in the hub's list, because
// slotMapGroupSelectChanged() reads index 0 as "no parent group". Each entry carries its group as
// item data, from which the save takes the parent's GUID.
void QMapAddMapGroupDlg::FillGroupList()
{
    m_pGroupList->clear();
    for (const TySpMapGroup& group : m_pManager->GetAllMapGroup(false)) {
        if (group->map_group_guid == kRoot)
            m_pGroupList->insertItem(0, tr("None"), QVariant::fromValue(group));
        else if (!group->is_deleted && !IsOwnOrBelow(group))
            m_pGroupList->addItem(group->map_group_name, QVariant::fromValue(group));
    }
    m_pGroupList->setCurrentIndex(0);
}

void QMapAddMapGroupDlg::FillTypeList()
{
    // Signals are held while the list is rebuilt, so the slot does not run for half-filled states;
    // it is called once by hand at the end.
    const QSignalBlocker block(m_pTypeList);
    m_pTypeList->clear();
    m_pTypeList->addItem(tr("Group"));
    m_pTypeList->addItem(tr("Gardening Plan"));
    m_pTypeList->setCurrentIndex(0);
    slotMapTypeSelectChanged(0);
}

// While adding, choosing another group sets the type back to "Group" and so disables the address
// again. The count test skips this during Build(), when the type list has no entries yet.
void QMapAddMapGroupDlg::slotMapGroupSelectChanged(int index)
{
    m_nParent = index != 0;
    if (m_nMode == 0 && m_pTypeList->count())
        FillTypeList();
}

void QMapAddMapGroupDlg::slotMapTypeSelectChanged(int index)
{
    // Index 1 is the map entry. Any other index, including the -1 of an empty list, counts as a
    // group, which has no picture and needs no address.
    m_nMapType = index == 1 ? 1 : 0;
    m_pAddress->setEnabled(m_nMapType == 1);
    m_pBrowse->setEnabled(m_nMapType == 1);
}

// In mode 2 the group is the one being edited, so its parent is selected. In the other modes it is
// the group that will hold the map or the new group, so it is selected itself.
void QMapAddMapGroupDlg::SetCurrentGroup(TySpMapGroup& group)
{
    if (!m_bBuilt || !group)
        return;
    m_spGroup = group;
    // The list has to be filled again now that m_spGroup is known, since IsOwnOrBelow() could not
    // leave anything out before.
    if (m_nMode == 2)
        FillGroupList();
    if (group->parent_map_group_guid.isEmpty()) {
        m_pGroupList->setCurrentIndex(0);
    } else {
        const QString wanted = m_nMode == 2 ? group->parent_map_group_guid : group->map_group_guid;
        for (int i = 0; i < m_pGroupList->count(); ++i) {
            if (m_pGroupList->itemData(i).value<TySpMapGroup>()->map_group_guid != wanted)
                continue;
            m_pGroupList->setCurrentIndex(i);
            if (m_nMode == 2)
                m_pName->setText(group->map_group_name);
            break;
        }
    }
    // This puts the type back to "Group", so for a map SetCurrentGroup() has to come before
    // SetCurrentMap(), which selects the map type. In the modify modes the list is also locked,
    // and the operator could not correct it.
    m_pTypeList->setCurrentIndex(0);
    m_pTypeList->setEnabled(m_nMode == 0);
}

void QMapAddMapGroupDlg::SetCurrentMap(TySpMap& map)
{
    if (!m_bBuilt || !map)
        return;
    m_pName->setText(map->reg_name);
    // Selecting the map type runs slotMapTypeSelectChanged(), which enables the address and the
    // browse button.
    m_pTypeList->setCurrentIndex(1);
    m_pAddress->setText(map->file_name);
    // StorePicture() compares the address with this map's file name to tell whether the picture
    // was changed.
    m_spMap = map;
    m_sImagePath = map->file_name;
    ShowPicture(MapPicture::Read(map->file_name, "QMapAddMapGroupDlg::SetCurrentMap"));
}

// Fits the image into the preview with its proportions kept: 1920 x 1080 becomes 608 x 342, and
// 1000 x 1000 becomes 342 x 342. A null image shows just the background. The new scene is set
// before the old one is deleted, so the view is never left without a scene.
void QMapAddMapGroupDlg::ShowPicture(const QImage& image)
{
    auto* scene = new QGraphicsScene(m_pPreview);
    scene->setBackgroundBrush(kPreviewBackground);
    if (!image.isNull())
        scene->addPixmap(QPixmap::fromImage(image.scaled(m_pPreview->size(), Qt::KeepAspectRatio)));
    QGraphicsScene* old = m_pPreview->scene();
    m_pPreview->setScene(scene);
    delete old;
}

void QMapAddMapGroupDlg::slotOpenImage()
{
    const QString chosen = CSetupFileChooser::Choose(CSetupFileChooser::OpenFile, this, QString(), m_sImagePath,
                                                     QStringLiteral("Image file(*.png *.jpg *.bmp)"));
    if (!chosen.isEmpty()) {
        m_sImagePath = chosen;
        ShowPicture(MapPicture::Read(chosen, "QMapAddMapGroupDlg::slotOpenImage"));
    }
    // This also runs after a cancelled choice and then puts the last loaded or chosen path back
    // into the field.
    m_pAddress->setText(m_sImagePath);
}

// Gives the number after the highest one in use, counted over all maps or all groups and not per
// parent. Sequences 0 and 3 give 4, and an empty list gives 0. Groups marked as deleted still
// count.
int QMapAddMapGroupDlg::NextSequence(bool maps)
{
    int next = 0;
    if (maps) {
        for (const TySpMap& map : m_pManager->GetAllMap(false))
            next = std::max(next, map->sequence + 1);
    } else {
        for (const TySpMapGroup& group : m_pManager->GetAllMapGroup(false))
            next = std::max(next, group->sequence + 1);
    }
    return next;
}

QString QMapAddMapGroupDlg::StorePicture(const QString& mapGuid, QString* refusal)
{
    const QString source = m_pAddress->text();
    // An unchanged address needs no new copy, so renaming a map or moving it to another group does
    // not touch its picture.
    if (m_spMap && source == m_spMap->file_name)
        return source;
    MapPicture::Problem problem = MapPicture::Problem::None;
    // The picture is read in full before anything is copied, so a file that is refused never
    // reaches the work folder.
    if (MapPicture::Read(source, "QMapAddMapGroupDlg::StorePicture", &problem).isNull()) {
        *refusal = Refusal(problem);
        return QString();
    }
    // The picture in use stays until the merge that stores the map puts this one beside it.
    const QString target = MapPictureFiles::StagedPath(m_pContext->setupConfig->GetWorkDir(), mapGuid,
                                                       QString::fromLatin1(QImageReader::imageFormat(source)));
    // Copy() gives 0 on success and otherwise an errno value, which goes to the log and, through
    // CopyRefusal(), to the operator.
    if (const int error = MapPictureFiles::Copy(source, target)) {
        qWarning().noquote() << QStringLiteral("[QMapAddMapGroupDlg::StorePicture] ERROR - \"%1\" not copied to "
                                               "\"%2\": %3")
                                    .arg(source, target, QString::fromLocal8Bit(std::strerror(error)));
        *refusal = CopyRefusal(error);
        return QString();
    }
    return target;
}

QString QMapAddMapGroupDlg::CopyRefusal(int error)
{
    // A used-up quota is told as a full disk, since both stop the copy for want of space.
    if (error == ENOSPC || error == EDQUOT)
        return tr("The picture could not be copied: the disk is full.");
    return tr("The picture could not be copied: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString QMapAddMapGroupDlg::Refusal(MapPicture::Problem problem)
{
    using MapPicture::Problem;
    switch (problem) {
    case Problem::None:
        return QString();
    case Problem::Missing:
        return tr("Please enter valid Address.");
    case Problem::NotAFile:
        return tr("The map picture is not a regular file.");
    case Problem::FileTooLarge:
        return tr("The map picture file is larger than %1 MB.").arg(MapPicture::kMaxFileBytes / (1024 * 1024));
    case Problem::NotAPicture:
        return tr("The map picture is not a PNG, JPEG or BMP picture.");
    // arg() replaces every occurrence of the lowest-numbered marker, so the first call fills both
    // %1 places with kMaxSide and the second fills %2.
    case Problem::TooManyPixels:
        return tr("The map picture is too large: at most %1 x %1 pixels and %2 million pixels in all.")
            .arg(MapPicture::kMaxSide)
            .arg(MapPicture::kMaxPixels / (1000 * 1000));
    case Problem::Damaged:
        return tr("The map picture is damaged or cut short.");
    }
    return QString();
}

void QMapAddMapGroupDlg::slotOkButton()
{
    if (m_pName->text().isEmpty()) {
        Tell(QColorMessageBox::Warning, tr("Please enter the name."));
        return;
    }
    if (m_nMapType == 1 && m_pAddress->text().isEmpty()) {
        Tell(QColorMessageBox::Warning, tr("Please enter the Address."));
        return;
    }
    // StorePicture() takes an unchanged address without reading the file, so for a kept picture
    // this is the test that notices a file that has gone.
    if (m_nMapType != 0 && !QFile::exists(m_pAddress->text())) {
        Tell(QColorMessageBox::Warning, tr("Please enter valid Address."));
        return;
    }
    const TySpMapGroup chosen = m_pGroupList->currentData().value<TySpMapGroup>();
    // The root is the parent when "None" is selected, and also when the selected entry carries no
    // group.
    const QString parent = m_nParent && chosen ? chosen->map_group_guid : kRoot;
    if (m_nMapType == 1) {
        QString refusal;
        if (!SaveMap(parent, &refusal)) {
            Tell(QColorMessageBox::Warning, refusal);
            return;
        }
    } else {
        SaveMapGroup(parent);
    }
    // Sent after the save, so that receivers find the new state in the hub. A refused map returns
    // earlier and sends nothing.
    emit m_pManager->signalChangeMapConfig(true);
    close();
}

void QMapAddMapGroupDlg::SaveMapGroup(const QString& parent)
{
    // Modifying works on the record that SetCurrentGroup() kept, so its GUID and sequence stay;
    // only the parent and the name change.
    if (m_nMode == 2 && m_spGroup) {
        m_spGroup->parent_map_group_guid = parent;
        m_spGroup->map_group_name = m_pName->text();
        m_spGroup->MarkChanged();
        m_pManager->UpdateMapGroup(m_spGroup, false);
        return;
    }
    TySpMapGroup group(new stMapGroup);
    group->map_group_guid = QGlobalConfig::CreateGUID();
    group->map_group_name = m_pName->text();
    group->parent_map_group_guid = parent;
    group->sequence = NextSequence(false);
    group->is_new = true;
    m_pManager->CreateMapGroup(group, false);
}

bool QMapAddMapGroupDlg::SaveMap(const QString& parent, QString* refusal)
{
    if (m_nMode == 1 && m_spMap) {
        // The picture comes first because it is the step that can fail; the map's name and file
        // are not touched until it has succeeded.
        const QString picture = StorePicture(m_spMap->map_guid, refusal);
        if (picture.isEmpty())
            return false;
        m_spMap->reg_name = m_pName->text();
        m_spMap->file_name = picture;
        m_spMap->MarkChanged();
        // The hub gets both the group the map was loaded from and the chosen one, which may be the
        // same. The first is empty if no group was set.
        m_pManager->UpdateMap(m_spGroup ? m_spGroup->map_group_guid : QString(), parent, m_spMap, false);
        m_pManager->ShowMapNDevice(m_spMap, TySpMapDevice(), 4);
        return true;
    }
    TySpMap map(new stMap);
    // The GUID is needed before the picture, whose staged copy is filed under it. If staging
    // fails, the new map is dropped before the hub has heard of it.
    map->map_guid = QGlobalConfig::CreateGUID();
    const QString picture = StorePicture(map->map_guid, refusal);
    if (picture.isEmpty())
        return false;
    map->reg_name = m_pName->text();
    map->file_name = picture;
    map->scale = 1.0;
    map->crop = QSizeF(0, 0);
    map->sequence = NextSequence(true);
    map->is_new = true;
    m_pManager->CreateMap(parent, map, false);
    // Each new map gets a figure group of its own, created after the map because it is stored
    // under the map's GUID.
    TySpMapDeviceGroup figures = MapGeometry::NewFigureGroup(map->map_guid);
    m_pManager->CreateMapDeviceGroup(map->map_guid, figures, false);
    return true;
}
