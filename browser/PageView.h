#pragma once
// One tab's page: an HTML view whose pictures come only from local files and whose
// links are handed on with their target exactly as the page writes it.
#include <QTextBrowser>

class PageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Shows a page's text; pictures are looked up as the page is laid out.
    void showPage(const QString& html);

    // A picture a page asks for: the file under `path`, or a null image when there is
    // no such file or it is not a picture. Nothing is fetched from the web.
    static QImage localPicture(const QString& path);

signals:
    void linkClicked(const QString& href);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString releasedOnHref_; // the link under the pointer at the last release
};
