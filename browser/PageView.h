#pragma once
// One tab's page: an HTML view whose pictures come only from local files and whose
// links are handed on with their target exactly as the page writes it. A page is
// made ready on a thread of its own (its beginning first, when it is long) and then
// comes into the view a small piece at a time, so the desktop never waits for a
// page, whatever it holds. A page shown over one still being made ready stops it.
#include "base/core/OffThreadWork.h"
#include "PagePreparation.h"

#include <QStringList>
#include <QTextBrowser>

class QTimer;

class PageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Pages up to this many characters are made ready whole at once; of a longer
    // one its beginning first, to be shown while the whole is made ready.
    static constexpr int kQuickPartChars = 16 * 1024;

    // Shows a page's text in place of what the view showed, soon after.
    void showPage(const QString& html);
    // Whether the whole of the last page shown is in the view yet.
    bool isComplete() const { return !preparing_ && parts_.isEmpty(); }

signals:
    void linkClicked(const QString& href);
    // The first piece of the last page shown is in the view (or the view is empty).
    void pageStarted();
    void pageComplete();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void adopt(const PreparedPage& page, bool whole, quint64 generation);
    void showNextPart();

    QString releasedOnHref_; // the link under the pointer at the last release
    quint64 generation_ = 0; // of the page shown last; older results are dropped
    bool preparing_ = false; // the whole of the last page is not ready yet
    bool started_ = false;   // some of the last page is in the view
    QStringList parts_;      // of the page shown last, still to come into the view
    QTimer* partPacer_ = nullptr;
    OffThreadWork preparation_;
    OffThreadWork::Piece preparingPiece_;
};
