#pragma once
// One tab's page: an HTML view whose pictures come only from local files and whose
// links are handed on with their target exactly as the page writes it. A large
// page shows its beginning at once while the whole of it is read on a thread of its
// own, and then comes into the view a small part at a time, so the desktop never
// waits for a long page.
#include "base/core/OffThreadWork.h"

#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrameFormat>

#include <memory>

class QTimer;

// A page's document: it asks for nothing but local pictures.
class PageDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit PageDocument(QObject* parent = nullptr);

    // A picture a page asks for: the file under `path`, or a null image when there
    // is no such file or it is not a picture. Nothing is fetched from the web.
    static QImage localPicture(const QString& path);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

class PageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Pages up to this many characters are shown whole at once.
    static constexpr int kQuickPartChars = 16 * 1024;
    // A longer page comes into the view in parts of about this many characters,
    // each laid out in a few milliseconds.
    static constexpr int kPartChars = 4 * 1024;

    // A long page made ready off the interface thread.
    struct Parts {
        QTextFrameFormat page; // its background and margins
        QStringList html;      // its top-level pieces in order, each standing alone
    };

    // Shows a page's text, replacing what the view showed.
    void showPage(const QString& html);
    // Whether the whole of the last page shown is in the view yet.
    bool isComplete() const { return pendingParses_ == 0 && parts_.isEmpty(); }

signals:
    void linkClicked(const QString& href);
    void pageComplete();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void adopt(Parts parts, quint64 generation);
    void showNextPart();

    QString releasedOnHref_; // the link under the pointer at the last release
    quint64 generation_ = 0; // of the page shown last; older parses are dropped
    int pendingParses_ = 0;
    QStringList parts_; // of the page shown last, still to come into the view
    QTimer* partPacer_ = nullptr;
    OffThreadWork parsing_;
};
