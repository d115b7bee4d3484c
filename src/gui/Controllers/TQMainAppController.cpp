#include "Controllers/TQMainAppController.h"

#include "Conversion/TQConversionScheduler.h"
#include "Engine/Player/TQAudioPlayer.h"
#include "Import/TQFileIntake.h"
#include "Model/TQDataEngine.h"
#include "Models/TQMusicListModel.h"
#include "Shared/TQLog.h"
#include "Shared/TQNotificationCenter.h"
#include "Views/TQFileListView.h"
#include "Views/TQHelpView.h"
#include "Views/TQImages.h"
#include "Views/TQInfoDrawer.h"
#include "Views/TQItemStateView.h"
#include "Views/TQMainWindow.h"
#include "Views/TQTabBarView.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TQMainAppController::TQMainAppController(QObject *parent)
    : QObject(parent), convert(std::make_unique<TQConversionScheduler>(space, this)),
      fileIntake(std::make_unique<TQFileIntake>(space, this))
{
    // Window set-up, in the order the window expects it.
    space.setEnumAppState(TQAppStateIdle);
    _showAddBtn = true;
    connect(&TQNotificationCenter::defaultCenter(), &TQNotificationCenter::tableViewAcceptDragIn, this,
            &TQMainAppController::removeDragOutFiles);
    connect(&TQNotificationCenter::defaultCenter(), &TQNotificationCenter::notification, this,
            &TQMainAppController::playerNotification);
    buildWindow();
    TQDataEngine::shareInstance().addNewMainWndCtlr(this);
    connect(convert.get(), &TQConversionScheduler::runFinished, this, &TQMainAppController::stateChanged);
    connect(fileIntake.get(), &TQFileIntake::intakeFinished, this, &TQMainAppController::stateChanged);
}

TQMainAppController::~TQMainAppController()
{
    TQDataEngine::shareInstance().removeMainWndCtlr(this);
    // The scheduler cancels a run and waits for its transcoders.
    convert.reset();
    delete mainWindow;
}

void TQMainAppController::buildWindow()
{
    mainWindow = new TQMainWindow;
    mainWindow->setWindowIcon(TQImages::icon(QStringLiteral("tonquil")));
    mainWindow->setShouldClose([this] { return windowShouldClose(); });
    connect(mainWindow, &TQMainWindow::closed, this, &TQMainAppController::windowClosed);
    connect(mainWindow, &TQMainWindow::activated, this, &TQMainAppController::stateChanged);

    auto *central = new QWidget(mainWindow);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    _tabBar = new TQTabBarView(central);
    _tabBar->setDelegate(this);
    _tabBar->setShowAddTabButton(_showAddBtn);
    connect(_tabBar, &TQTabBarView::currentChanged, this, &TQMainAppController::showContainer);
    connect(_tabBar, &TQTabBarView::tabCloseRequested, this,
            [this](int index) { _tabBar->removeTab(index); });
    connect(_tabBar, &TQTabBarView::tabClosed, this, [this](const QString &label) {
        space.removeFormatContainer(label);
        showContainer(_tabBar->currentIndex());
    });
    connect(_tabBar, &TQTabBarView::addTabClicked, this, &TQMainAppController::clickAddNewFormat);
    layout->addWidget(_tabBar);

    listModel = new TQMusicListModel(space, this);
    _listView = new TQFileListView(central);
    _listView->setOwner(this);
    _listView->setMusicModel(listModel);
    connect(_listView, &TQFileListView::selectionDidChange, this, [this] {
        TQLog("Selection changed");
        followSelectionInInfo();
        emit stateChanged();
    });
    layout->addWidget(_listView, 1);

    layout->addWidget(buildOperationPanel());
    _viewHelpBar = new TQHelpView(central);
    _viewHelpBar->setFixedHeight(26);
    layout->addWidget(_viewHelpBar);

    mainWindow->setCentralWidget(central);
    _infoDrawer = new TQInfoDrawer(central);
    buildToolBar();
    mainWindow->resize(880, 600);
    mainWindow->setMinimumSize(640, 420);
    connect(this, &TQMainAppController::stateChanged, this, &TQMainAppController::updateToolbarItems);
}

bool TQMainAppController::isKeyWindow() const
{
    return mainWindow && mainWindow->isActiveWindow();
}

void TQMainAppController::setAppState(int state)
{
    space.setEnumAppState(state);
    emit stateChanged();
}

bool TQMainAppController::windowShouldClose()
{
    const TQMusicInfoPtr playing = TQAudioPlayer::shareAudioPlayer().playingMusic();
    if (TQDataEngine::shareInstance().getAllMainWndCtlr().size() < 2) {
        if (space.getTotalNeedConvertMusic() > 0) {
            QMessageBox ask(QMessageBox::Warning, QStringLiteral("Warnning"), QStringLiteral("Warnning"),
                            QMessageBox::NoButton, mainWindow);
            ask.setInformativeText(
                QStringLiteral("Do you want to close all window without save information?"));
            QPushButton *cancel = ask.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
            ask.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            ask.setDefaultButton(cancel);
            ask.setEscapeButton(cancel);
            ask.exec();
            if (ask.clickedButton() == cancel)
                return false;
        }
        // A run in progress is cancelled first: its transcoders end, partial outputs go.
        if (enumAppState() == TQAppStateConverting)
            convert->clickCancelAll();
        for (const QString &name : space.formatNames())
            space.createArrayForFormate(name);
    }
    if (playing && space.formatNames().contains(playing->getStrMusicType()))
        stopPlayerWithRefreshUI();
    return true;
}
