#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class VLMAudioFile;

/// The tag editor's text tags: title, artist and the rest, and the comment. Only the
/// user's edits write a tag, at once, into the handle the editor gives it.
class TQTagsTab : public QWidget
{
    Q_OBJECT
public:
    explicit TQTagsTab(std::function<VLMAudioFile *()> handle, QWidget *parent = nullptr);

    void updateMetadataTab();
    void setEditable(bool editable);
    /// The first field, which takes the keyboard when the editor opens.
    QLineEdit *titleField() const { return _tfTitle; }

private:
    struct TextTag {
        QLineEdit *field;
        QString (VLMAudioFile::*get)() const;
        void (VLMAudioFile::*set)(const QString &);
    };
    QLineEdit *addTextField(QFormLayout *form, const char *objectName, const QString &label);

    std::function<VLMAudioFile *()> handle;
    QLineEdit *_tfTitle = nullptr;
    QLineEdit *_tfGrouping = nullptr;
    QPlainTextEdit *_tvComments = nullptr;
    QList<TextTag> textTags;
};
