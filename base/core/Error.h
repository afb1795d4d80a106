#pragma once
// The error every failing step raises: its text is what the error box shows
// ("Unable to open file "x""). Plain logic classes raise it and know nothing more of
// how it is shown: the windows' event handlers catch it and show the error box.
#include <QString>

#include <stdexcept>

class EError : public std::runtime_error {
public:
    explicit EError(const QString& text) : std::runtime_error(text.toStdString()) {}
};
