/*
 * Asks for a favorite's name and start-up flag and writes the result through the global
 * configuration. OK picks the path by the favorite the dialog holds: with none it captures and
 * creates a new record, otherwise it renames or recaptures the held one. Both paths need a user
 * record and report their own failures, so the dialog is accepted only when a path returns true. A
 * record saved as the start-up default then has the flag taken from the others. The held favorite
 * is shared with whoever passed it in, so it is copied before a change and put back if the update
 * fails.
 */
#include "QAddFavoriteDialog.h"

#include "Brevmont.h"
#include "ConnectChecked.h"
#include "PirelInputFactory.h"
#include "QColorMessageBox.h"
#include "QFavoriteManager.h"
#include "QGlobalConfig.h"
#include "QPirelLabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace UI {

namespace {

constexpr int kFieldWidth = 208;

} // namespace

QAddFavoriteDialog::QAddFavoriteDialog(QWidget* parent)
    : QBaseDialog(parent)
{
    // Called from this constructor's body, where the virtual make operations resolve to the ones
    // below. It also has to come before the connection, which needs the check box.
    MakeAndWire();
    ConnectChecked(m_pDefaultCheck, SIGNAL(sigSelectChange(bool)), this, SLOT(slotToggleCheckBtn()));
}

void QAddFavoriteDialog::makeTitleWidget()
{
    MakeTitleParts(tr("Add Favorite"));
}

void QAddFavoriteDialog::makeContentWidget()
{
    // The name field doubles as the mark that the content exists. As it is the base dialog's ID
    // field, it also gets the focus on showing and Return in it acts as OK.
    if (m_pIdEdit)
        return;
    m_pIdEdit = MakeTextField(m_pContentWidget);
    m_pIdEdit->setMinimumWidth(kFieldWidth);
    m_pDefaultCheck = CreatePirelCheckBox(ePirelType(1), tr("Run as startup default"), m_pContentWidget);
    m_pDefaultCheck->setFixedHeight(28);
    m_pContentLayout->addWidget(MakeFieldLabel(tr("Name"), m_pContentWidget), 0, 0);
    m_pContentLayout->addWidget(m_pIdEdit, 0, 1);
    m_pContentLayout->addItem(new QSpacerItem(1, 6, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 1);
    m_pContentLayout->addWidget(m_pDefaultCheck, 2, 1);
}

void QAddFavoriteDialog::makeBottomWidget()
{
    MakeOkCancelButtons(tr("OK"), tr("Cancel"));
}

void QAddFavoriteDialog::setModifyFavorite(QSharedPointer<tagFavoriteStruct> favorite, bool renameOnly)
{
    // From here on OK modifies this favorite; a null one keeps the dialog creating.
    m_spFavorite = std::move(favorite);
    m_bRenameOnly = renameOnly;
    if (renameOnly)
        m_pDefaultCheck->hide();
    if (m_spFavorite) {
        m_pIdEdit->setText(m_spFavorite->favorite_name);
        m_pDefaultCheck->SetSelect(m_spFavorite->default_flag);
    }
}

void QAddFavoriteDialog::slotClickedBtnClose()
{
    close();
}

void QAddFavoriteDialog::slotClickedBtnCancel()
{
    close();
}

void QAddFavoriteDialog::slotToggleCheckBtn()
{
    // Only repaints; the flag is read from the check box when the favorite is captured.
    update();
}

void QAddFavoriteDialog::slotClickedBtnOk()
{
    if (m_pIdEdit->text().isEmpty()) {
        ShowNotice(QColorMessageBox::Warning, QStringLiteral("insert favorite name"),
                   QStringLiteral("insert favorite name"));
        return;
    }
    // On false the dialog stays open with its input, and the user can try again or cancel.
    if (m_spFavorite ? processModify() : processCreate())
        done(QDialog::Accepted);
}

TySpUserInfo QAddFavoriteDialog::LoggedInUser()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    // A login without a matching record counts as not logged in. The message is shown here, so
    // callers just return.
    const TySpUserInfo user = hub->GetUser(hub->Get_LoginUser());
    if (!user)
        ShowMessage(tr("Favorites are saved for the logged-in user. Please log in first."));
    return user;
}

TySpFavoriteInfo QAddFavoriteDialog::Capture()
{
    const TySpUserInfo user = LoggedInUser();
    if (!user)
        return TySpFavoriteInfo();
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    Brevmont* window = Brevmont::GetExisting();
    // Without a main window the capture starts from an empty record, holding no arrangement.
    TySpFavoriteInfo record(new tagFavoriteStruct(
        window ? hub->GetFavoriteMgr()->MakeWorkspace(*user, window) : tagFavoriteStruct()));
    record->login_id = user->id;
    record->favorite_name = m_pIdEdit->text();
    record->default_flag = m_pDefaultCheck->IsSelected();
    // Converted last, so that the text is made from the record with its login, name and flag
    // already set.
    record->favorite_xml = hub->GetFavoriteMgr()->ConvertFavoriteStruct(*record);
    return record;
}

bool QAddFavoriteDialog::processCreate()
{
    TySpFavoriteInfo record = Capture();
    if (!record)
        return false;
    if (!QGlobalConfig::GetInstance()->CreateFavorite(record, true)) {
        ShowMessage(tr("The favorite could not be saved."));
        return false;
    }
    // From here on the dialog works on the stored favorite, so a second OK cannot make
    // it twice.
    m_spFavorite = record;
    // A favorite that is not the default has nothing to clear and counts as success.
    const bool cleared = !record->default_flag || ClearOtherDefaults(*record);
    // Sent even if clearing failed, because the new favorite is stored by then.
    emit signalCreateFavorite(record->favorite_guid);
    return cleared;
}

bool QAddFavoriteDialog::processModify()
{
    if (!m_spFavorite)
        return false;
    // A copy of the values, not of the pointer, since the record itself is changed below.
    const tagFavoriteStruct before = *m_spFavorite;
    if (m_bRenameOnly) {
        if (!LoggedInUser())
            return false;
        m_spFavorite->favorite_name = m_pIdEdit->text();
        return StoreKept(before);
    }
    const TySpFavoriteInfo record = Capture();
    if (!record)
        return false;
    // Copied field by field into the held record, so its guid survives; the update and the
    // comparison with the other favorites go by that guid.
    m_spFavorite->login_id = record->login_id;
    m_spFavorite->login_password = record->login_password;
    m_spFavorite->favorite_name = record->favorite_name;
    m_spFavorite->default_flag = record->default_flag;
    m_spFavorite->favorite_xml = record->favorite_xml;
    m_spFavorite->panels = record->panels;
    if (!StoreKept(before))
        return false;
    return !m_spFavorite->default_flag || ClearOtherDefaults(*m_spFavorite);
}

bool QAddFavoriteDialog::StoreKept(const tagFavoriteStruct& before)
{
    // Only the guid is passed on, so the changes must be in the held record before this call.
    if (QGlobalConfig::GetInstance()->UpdateFavorite(m_spFavorite->favorite_guid))
        return true;
    *m_spFavorite = before;
    ShowMessage(tr("The favorite could not be saved."));
    return false;
}

bool QAddFavoriteDialog::ClearOtherDefaults(const tagFavoriteStruct& kept)
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    for (const TySpFavoriteInfo& favorite : hub->GetAllFavorite(false)) {
        // With A and B flagged and B just saved, only A is changed; unflagged ones are skipped.
        if (favorite->favorite_guid == kept.favorite_guid || !favorite->default_flag)
            continue;
        favorite->default_flag = false;
        // The stored text is rebuilt to agree with the cleared flag.
        favorite->favorite_xml = hub->GetFavoriteMgr()->ConvertFavoriteStruct(*favorite);
    }
    if (hub->UpdateFavoriteDB())
        return true;
    ShowMessage(tr("The start-up default of the other favorites could not be cleared."));
    return false;
}

void QAddFavoriteDialog::ShowMessage(const QString& text)
{
    ShowNotice(QColorMessageBox::Warning, m_pTitleLabel ? m_pTitleLabel->text() : QString(), text);
}

} // namespace UI
