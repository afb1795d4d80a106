#pragma once
// Reading a page the browser shows: always a local file, its bytes decoded by the
// character set the page declares, UTF-8 when it declares none.
#include <QByteArray>
#include <QString>

// The text of the page in `bytes`.
QString decodePage(const QByteArray& bytes);

// The text of the local file `fileName`, a path as a link or the "Go!" button gives
// it, relative to the working directory. Throws EError ("Unable to open file "x"")
// when there is no such readable file.
QString readPage(const QString& fileName);
