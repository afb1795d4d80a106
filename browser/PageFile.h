#pragma once
// Reading a page the browser shows: always a local file, its bytes decoded by the
// character set the page declares, UTF-8 when it declares none. Of a long file
// only the beginning is read: the view lays out a few megabytes at most in the
// time a user waits for a page, and needs memory many times what it is given.
#include <QByteArray>
#include <QString>

// The most of a page file the view is given.
inline constexpr qint64 kMostShownPageBytes = qint64(2) << 20;

// The text of the page in `bytes`.
QString decodePage(const QByteArray& bytes);

struct PageText {
    QString html; // the page, or its beginning after a line that says so
    qint64 fileBytes = 0;
    bool whole = true; // false when only the beginning is shown
};

// The page in the local file `fileName`, a path as a link or the "Go!" button
// gives it, relative to the working directory: the whole of it up to `mostShown`
// bytes, else its first `mostShown` bytes of text, whatever the markup, without a
// character or a tag cut in two at their end. Throws
// EError ("Unable to open file "x"") when there is no such readable file. It can
// take long: call it off the interface thread.
PageText readPage(const QString& fileName, qint64 mostShown = kMostShownPageBytes);
