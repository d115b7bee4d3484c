/*
 * Shows a downloaded product list as table rows, with a loading strip laid over them. showWindow
 * cancels what is running and asks for the list; its arrival replaces _aryItems, rebuilds the rows
 * and starts the thumbnails. These form a chain in which the end of one request, good or bad,
 * starts the next. Buttons, row activation and thumbnail callbacks carry only a row number into
 * _aryItems, so the list and the rows have to change together.
 */
#include "gui/Products/AppRecommandWndCtl.h"

#include "gui/Platform/TQDesktopServices.h"
#include "core/Services/TQBoundedReply.h"
#include "core/Services/TQServiceEndpoint.h"
#include "core/Shared/TQLog.h"
#include "gui/Products/AppGotoCell.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

AppRecommandWndCtl::AppRecommandWndCtl(QWidget *parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(tr("More Products"));
    setAccessibleName(tr("More Products"));
    resize(620, 420);

    _tableView = new QTableWidget(0, ColumnCount, this);
    _tableView->setObjectName(QStringLiteral("_tableView"));
    _tableView->setAccessibleName(tr("Products"));
    const QStringList identifiers{QStringLiteral("thumbnail"), QStringLiteral("version"), QStringLiteral("desc"),
                                  QStringLiteral("button")};
    const QStringList titles{QString(), tr("Version"), tr("Description"), QString()};
    const QStringList spoken{tr("Picture"), tr("Version"), tr("Description"), tr("Store page")};
    // The three lists follow the order of the Column enum and need ColumnCount entries each. The
    // identifier is kept untranslated in UserRole, and the accessible text names the two columns
    // whose titles are blank.
    for (int column = 0; column < ColumnCount; ++column) {
        auto *header = new QTableWidgetItem(titles.at(column));
        header->setData(Qt::UserRole, identifiers.at(column));
        header->setData(Qt::AccessibleTextRole, spoken.at(column));
        _tableView->setHorizontalHeaderItem(column, header);
    }
    _tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    _tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    _tableView->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    _tableView->setWordWrap(true);
    _tableView->verticalHeader()->hide();
    // Rows are sized before their pictures arrive, so this minimum of 64 + 8 = 72 pixels keeps
    // room for a thumbnail beside a short description.
    _tableView->verticalHeader()->setMinimumSectionSize(kThumbnailSide + 8);
    _tableView->horizontalHeader()->setSectionResizeMode(Desc, QHeaderView::Stretch);
    _tableView->horizontalHeader()->setSectionResizeMode(Button, QHeaderView::ResizeToContents);
    _tableView->setColumnWidth(Thumbnail, kThumbnailSide + 12);
    // Activating a row from the keyboard or mouse opens the same link as the row's button.
    connect(_tableView, &QTableWidget::activated, this,
            [this](const QModelIndex &index) { viewAppstoreDown(index.row()); });

    // The strip is a child of the table but in no layout, so it floats over the rows and has to be
    // positioned by placeLoadingView. Its filled background keeps the rows from showing through.
    _loadingView = new QWidget(_tableView);
    _loadingView->setObjectName(QStringLiteral("_loadingView"));
    _loadingView->setAutoFillBackground(true);
    _loadingView->setBackgroundRole(QPalette::Base);
    _pIndicator = new QProgressBar;
    _pIndicator->setAccessibleName(tr("Loading products"));
    _pIndicator->setTextVisible(false);
    _pIndicator->setFixedWidth(120);
    _loadingTip = new QLabel;
    _loadingTip->setTextFormat(Qt::PlainText);
    auto *loadingRow = new QHBoxLayout(_loadingView);
    loadingRow->addWidget(_pIndicator);
    loadingRow->addWidget(_loadingTip);
    _loadingView->setFixedSize(360, 40);
    _loadingView->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    // The Close button has the reject role, so pressing it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &AppRecommandWndCtl::closeDown);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_tableView);
    layout->addWidget(buttons);
}

AppRecommandWndCtl::~AppRecommandWndCtl()
{
    stopRequests();
}

void AppRecommandWndCtl::showWindow()
{
    show();
    raise();
    activateWindow();

    // An earlier list or thumbnail chain has to end first, or two chains would advance the same
    // nextThumbnail.
    stopRequests();
    // This comes after show, when the layout has given the table its real width.
    placeLoadingView();
    _loadingView->show();
    _loadingView->raise();
    // A range of 0 to 0 makes the bar a busy indicator, as the length of the download is not
    // tracked.
    _pIndicator->setRange(0, 0);
    _pIndicator->show();
    _loadingTip->setText(tr("Loading..."));

    const QUrl url = TQServiceEndpoint::serviceUrl(QStringLiteral("/jsons/products.json"));
    // Without an endpoint no request is made; the failure handler is called directly and takes a
    // null request, since it uses only the error text.
    if (url.isEmpty()) {
        requestDidFailLoadWithError(nullptr, QStringLiteral("no service endpoint is set"));
        return;
    }
    listRequest = TQBoundedReply::get(url);
    connect(listRequest, &TQBoundedReply::didFinishLoad, this, &AppRecommandWndCtl::requestDidFinishLoad);
    connect(listRequest, &TQBoundedReply::didFailLoad, this, &AppRecommandWndCtl::requestDidFailLoadWithError);
}

void AppRecommandWndCtl::closeDown()
{
    close();
}

void AppRecommandWndCtl::stopRequests()
{
    // A QPointer becomes null when its request is deleted, so requests that are gone are skipped.
    for (TQBoundedReply *request : {listRequest.data(), thumbnailRequest.data()}) {
        if (request)
            request->cancel();
    }
}

void AppRecommandWndCtl::placeLoadingView()
{
    // Centres the strip across the table, 100 pixels from its top: a table 600 wide puts the 360
    // wide strip at x = 120.
    _loadingView->move((_tableView->width() - _loadingView->width()) / 2, 100);
}

void AppRecommandWndCtl::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeLoadingView();
}

void AppRecommandWndCtl::requestDidFinishLoad(TQBoundedReply *request)
{
    _loadingView->hide();
    // Any range other than 0 to 0 ends the busy animation.
    _pIndicator->setRange(0, 1);
    _aryItems = AppRecommendItem::listFromJson(request->responseData());
    // The rows have to exist before the first thumbnail is requested, because its arrival writes
    // into the row's item. A body that holds no array empties the table.
    reloadTable();
    nextThumbnail = 0;
    loadNextThumbnail();
}

void AppRecommandWndCtl::requestDidFailLoadWithError(TQBoundedReply *, const QString &error)
{
    TQLog("failed : %s", qUtf8Printable(error));
    _pIndicator->setRange(0, 1);
    // Only the bar is hidden; the strip stays up to carry the message, and rows from an earlier
    // download remain usable beneath it.
    _pIndicator->hide();
    _loadingTip->setText(tr("Failed to load products!"));
}

void AppRecommandWndCtl::reloadTable()
{
    _tableView->clearContents();
    _tableView->setRowCount(numberOfRowsInTableView());
    for (int row = 0; row < numberOfRowsInTableView(); ++row)
        fillRow(row);
    _tableView->resizeRowsToContents();
}

void AppRecommandWndCtl::fillRow(int row)
{
    const AppRecommendItem &item = _aryItems.at(row);
    // This item is made even for a product without a picture: it carries the spoken name, and
    // thumbnailDidLoad uses it without a null check.
    auto *thumbnail = new QTableWidgetItem;
    thumbnail->setData(Qt::AccessibleTextRole, item.name);
    _tableView->setItem(row, Thumbnail, thumbnail);
    _tableView->setItem(row, Version, new QTableWidgetItem(item.currentVersion));
    _tableView->setItem(row, Desc, new QTableWidgetItem(item.desc));

    auto *button = new AppGotoCell;
    button->setAccessibleName(item.name.isEmpty() ? tr("View in Appstore")
                                                  : tr("View %1 in Appstore").arg(item.name));
    connect(button, &QPushButton::clicked, this, [this, row] { viewAppstoreDown(row); });
    _tableView->setCellWidget(row, Button, button);
}

void AppRecommandWndCtl::viewAppstoreDown(int row)
{
    // Rejects a row of -1, as an invalid index gives, and rows past the list; with three products,
    // 0 to 2 pass.
    if (row < 0 || row >= numberOfRowsInTableView())
        return;
    TQDesktopServices::openWebAddress(_aryItems.at(row).appstoreLink);
}

void AppRecommandWndCtl::loadNextThumbnail()
{
    // Skips rows that cannot be fetched and returns after starting one request, so at most one
    // thumbnail of the chain is loading. nextThumbnail moves on before the row is examined, so a
    // failed row is not tried again. If row 0 has no address, row 1 is refused and row 2 is good,
    // row 2 is requested and nextThumbnail is left at 3.
    while (nextThumbnail < numberOfRowsInTableView()) {
        const int row = nextThumbnail++;
        const QString address = _aryItems.at(row).imageUrl;
        if (address.isEmpty())
            continue;
        // StrictMode makes a malformed address an invalid URL instead of letting Qt correct it.
        const QUrl url(address, QUrl::StrictMode);
        if (!TQServiceEndpoint::isWebAddress(url)) {
            TQLog("thumbnail refused: %s", qUtf8Printable(address));
            continue;
        }
        thumbnailRequest = TQBoundedReply::get(url, TQBoundedReply::kImageLimit);
        connect(thumbnailRequest, &TQBoundedReply::didFinishLoad, this,
                [this, row](TQBoundedReply *done) { thumbnailDidLoad(row, done->responseData()); });
        connect(thumbnailRequest, &TQBoundedReply::didFailLoad, this, [this](TQBoundedReply *, const QString &error) {
            TQLog("thumbnail failed : %s", qUtf8Printable(error));
            loadNextThumbnail();
        });
        return;
    }
}

void AppRecommandWndCtl::thumbnailDidLoad(int row, const QByteArray &data)
{
    AppRecommendItem &item = _aryItems[row];
    item.imgThumbnail = AppRecommendItem::thumbnailFromData(data);
    if (!item.imgThumbnail.isNull()) {
        // The item keeps the full picture and the table gets a copy fitted into the 64 pixel
        // square; 512x256 becomes 64x32.
        const QImage shown = item.imgThumbnail.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation);
        _tableView->item(row, Thumbnail)->setData(Qt::DecorationRole, QPixmap::fromImage(shown));
    }
    // The chain goes on even when the data could not be decoded, so one bad picture does not hold
    // up the rest.
    loadNextThumbnail();
}
