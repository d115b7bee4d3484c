#pragma once

#include "gui/Products/AppRecommendItem.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QProgressBar;
class QTableWidget;
class TQBoundedReply;

/// The window of the maker's other products. Every showing downloads the list again;
/// the thumbnails follow one after another once the rows are shown.
class AppRecommandWndCtl : public QDialog
{
    Q_OBJECT
public:
    /// Column identifiers, in the table's order.
    enum Column { Thumbnail, Version, Desc, Button, ColumnCount };
    static constexpr int kThumbnailSide = 64;

    explicit AppRecommandWndCtl(QWidget *parent = nullptr);
    ~AppRecommandWndCtl() override;

    /// Shows the window and starts a download; one still running is dropped.
    void showWindow();
    void closeDown();
    void requestDidFinishLoad(TQBoundedReply *request);
    void requestDidFailLoadWithError(TQBoundedReply *request, const QString &error);
    int numberOfRowsInTableView() const { return int(_aryItems.size()); }
    /// Opens the store link of row's product, when it is an http or https address.
    void viewAppstoreDown(int row);

    const QList<AppRecommendItem> &items() const { return _aryItems; }
    QTableWidget *tableView() const { return _tableView; }
    QWidget *loadingView() const { return _loadingView; }
    QProgressBar *indicator() const { return _pIndicator; }
    QLabel *loadingTip() const { return _loadingTip; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeLoadingView();
    void stopRequests();
    void reloadTable();
    void fillRow(int row);
    void loadNextThumbnail();
    void thumbnailDidLoad(int row, const QByteArray &data);

    QTableWidget *_tableView = nullptr;
    QList<AppRecommendItem> _aryItems;
    QWidget *_loadingView = nullptr;
    QProgressBar *_pIndicator = nullptr;
    QLabel *_loadingTip = nullptr;
    QPointer<TQBoundedReply> listRequest;
    QPointer<TQBoundedReply> thumbnailRequest;
    int nextThumbnail = 0;
};
