/*
 * Builds a page with a live event list, a second list that is filled on demand, and a bar at the
 * bottom. The second list is filled by copying the live list's model when the refresh button is
 * clicked or the check box is ticked, and it does not follow the live list in between. Both lists
 * report a wanted quick view through the same signal, which opens a dialog for the list it came
 * from. All colours and pictures come from the skin, so it has to be set before any widget is
 * made.
 */
#include "EventPanel.h"

#include "ConnectChecked.h"
#include "JvEventListView.h"
#include "KitPalette.h"
#include "KitSkin.h"
#include "MainFrame_callback.h"
#include "PirelFactory.h"
#include "PirelInputFactory.h"
#include "PixmapWidget.h"
#include "PsButton.h"
#include "QuickViewDlg.h"
#include "QPirelButton.h"
#include "QPirelCheckBox.h"
#include "SeparatorWidget.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SELVANTAV2 {

namespace {

constexpr int kListSpacing = 8;
constexpr int kTooltipMs = 3000;

// An id the skin does not have gives an invalid colour instead of a null dereference.
QColor SkinColour(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    const QColor* colour = skin->get_skin_color(id);
    return colour ? *colour : QColor();
}

UI::PixmapWidget* NewPane(QWidget* parent, const QColor& background)
{
    auto* pane = new UI::PixmapWidget(parent, QString());
    pane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pane->setColors(background);
    return pane;
}

// Returns the layout it was given, so that creating one and removing its default margins and
// spacing fit in one expression.
QBoxLayout* Bare(QBoxLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// The result of Initialize is not looked at: without a container or skin the panel exists but
// stays empty, and both list getters return null.
EventPanel::EventPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                       int index)
    : DispPanel(config, parent, container, callback, index)
{
    Initialize();
}

// The live list is a child widget and would otherwise go later, in the base class destructor.
// Deleting it here also takes it off its parent's list of children, so it is not deleted twice;
// null is harmless.
EventPanel::~EventPanel()
{
    // The live list clears the container's reference under its lock before its model goes.
    delete m_pLiveList;
}

// Builds from top to bottom: lists, separator, bar. It must run once only, since each run makes a
// new layout and new widgets.
bool EventPanel::Initialize()
{
    setAcceptDrops(true);
    SetSkin(GetContainer() ? GetContainer()->GetSkinEntry() : nullptr);
    if (!Skin())
        return false;
    KitPalette::SetColour(this, QPalette::Window, SkinColour(Skin(), 4));
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QBoxLayout* layout = Bare(new QVBoxLayout(this));
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(createMainWidget());
    layout->addWidget(NewSeparator());
    layout->addWidget(createMenubar());
    return true;
}

QWidget* EventPanel::NewSeparator()
{
    auto* line = new SeparatorWidget(KitSkin::DefineColour(Skin(), 11), KitSkin::DefineColour(Skin(), 6), this);
    line->setFixedHeight(2);
    return line;
}

QWidget* EventPanel::createMainWidget()
{
    UI::PixmapWidget* main = NewPane(this, SkinColour(Skin(), 4));
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(16, 16, 16, 0);
    mainLayout->setSpacing(0);
    QPirelCheckBox* snapCheck = CreatePirelCheckBox(ePirelType(1), tr("Snap List"), this);

    // The snap list sits in a pane together with its separator and gaps, so that hiding the pane
    // removes all of them at once.
    m_pSnapPane = NewPane(main, SkinColour(Skin(), 4));
    QBoxLayout* paneLayout = Bare(new QVBoxLayout(m_pSnapPane));
    paneLayout->addSpacing(kListSpacing);
    paneLayout->addWidget(NewSeparator());
    paneLayout->addSpacing(kListSpacing);
    m_pSnapList = new UI::JvEventListView(this, GetContainer(), false);
    paneLayout->addWidget(m_pSnapList);

    m_pLiveList = new UI::JvEventListView(this, GetContainer(), true);
    for (UI::JvEventListView* list : {m_pSnapList, m_pLiveList}) {
        // Each list is captured by value in its own lambda, so the dialog opens for the list that
        // sent the signal. Naming the panel as context ends the connection when the panel goes.
        connect(list, &UI::JvEventListView::signalQuickView, this,
                [this, list](TySpDeviceInfo device, bool live, QDateTime start) {
                    QuickViewDlg::Open(list, GetContainer(), device, live, start);
                });
    }
    QPirelButton* refresh = CreatePirelButton(ePirelType(0), QSize(22, 22), QString(), 127, eImgType(2), this,
                                              QPirelButton::eBA_None);
    // The model is read at each click, so every refresh copies the state of that moment.
    connect(refresh, &QPushButton::clicked, this, [this] { m_pSnapList->CopyModel(m_pLiveList->GetModel()); });
    connect(snapCheck, &QPirelCheckBox::sigSelectChange, this, [this, refresh](bool checked) {
        m_pSnapPane->setVisible(checked);
        refresh->setVisible(checked);
        // Runs the refresh handler as if the button had been pressed, so a reopened pane shows
        // current events and not the copy from last time.
        if (checked)
            emit refresh->clicked(false);
    });
    // Hidden from the start, so the live list has the whole height until the box is ticked.
    m_pSnapPane->hide();
    refresh->hide();

    QBoxLayout* row = Bare(new QHBoxLayout);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(snapCheck);
    row->addStretch(1);
    QBoxLayout* right = Bare(new QHBoxLayout);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(refresh);
    row->addLayout(right);
    mainLayout->addLayout(row);
    mainLayout->addWidget(m_pSnapPane);
    mainLayout->addSpacing(kListSpacing);
    mainLayout->addWidget(NewSeparator());
    mainLayout->addSpacing(kListSpacing);
    mainLayout->addWidget(m_pLiveList);
    return main;
}

// The bar has a left, a centre and a right part with stretches between them. Only the right part
// holds a button; the empty ones keep their places in the layout.
QWidget* EventPanel::createMenubar()
{
    UI::PixmapWidget* bar = NewPane(this, SkinColour(Skin(), 5));
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->setFixedHeight(Skin()->get_coordinate_size(4));
    QBoxLayout* layout = Bare(new QHBoxLayout(bar));
    layout->setAlignment(Qt::AlignCenter);
    QBoxLayout* left = Bare(new QHBoxLayout);
    // Bare() has just set the margins to zero, so the 20 pixels must come after it.
    left->setContentsMargins(20, 0, 0, 0);
    QBoxLayout* centre = Bare(new QHBoxLayout);
    centre->setAlignment(Qt::AlignCenter);
    QBoxLayout* right = Bare(new QHBoxLayout);
    right->setContentsMargins(0, 0, 20, 0);
    right->setAlignment(Qt::AlignRight);
    auto* fullScreen = new UI::PsButton(bar, 0, QStringLiteral("Main Close Button"));
    // Without pictures in the skin the button is still made, connected and given its tooltip.
    if (const GUI_SKIN::BUTTONIMG* pictures = Skin()->get_button_image(17))
        fullScreen->LoadImageEx(pictures->img_normal, pictures->img_hover, pictures->img_pressed,
                                pictures->img_selected, pictures->img_disabled, 5);
    fullScreen->ActiveTooltip(tr("Fullscreen"), kTooltipMs);
    ConnectChecked(fullScreen, SIGNAL(clicked()), this, SLOT(slotFullScreen()));
    right->addWidget(fullScreen);
    layout->addLayout(left);
    layout->addStretch();
    layout->addLayout(centre);
    layout->addStretch();
    layout->addLayout(right);
    return bar;
}

void EventPanel::slotFullScreen()
{
    // The panel does not change itself: the request goes to the callback, and without one the
    // click has no effect.
    if (MainFrame_callback* owner = GetCallback())
        owner->callFullScreen(true);
}

} // namespace SELVANTAV2
