#pragma once
// Where the generator writes. Four trees below one root:
//   art/   pictures compiled into the desktop's resource (":/art/...");
//   app/   files of the program folder that every build refreshes;
//   seed/  the user's starting files, which a build only adds where missing;
//   share/ files only an installed desktop needs, laid out as below the
//          installation's share/ folder (the host's icon theme).
#include <QByteArray>
#include <QImage>
#include <QString>

class Output {
public:
    explicit Output(const QString& root);

    // `resourcePath` is a path of ArtPaths.h, such as ":/art/frame/close.png".
    void art(const QString& resourcePath, const QImage& image);
    void app(const QString& relativePath, const QImage& image, int quality = -1);
    void seed(const QString& relativePath, const QImage& image, int quality = -1);
    void seed(const QString& relativePath, const QByteArray& bytes);
    void share(const QString& relativePath, const QImage& image);

    int written() const { return written_; }
    bool failed() const { return failed_; }

private:
    void save(const QString& path, const QImage& image, int quality);
    void prepare(const QString& path);

    QString root_;
    int written_ = 0;
    bool failed_ = false;
};
