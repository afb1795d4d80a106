#pragma once
// The error every failing step raises: its text is what the error box shows
// ("Unable to open file "x""). Plain logic classes raise it and know nothing more of
// how it is shown; the handlers of the windows catch it (base/widgets/Guard.h).
#include <QString>

#include <stdexcept>

class EError : public std::runtime_error {
public:
    explicit EError(const QString& text) : std::runtime_error(text.toStdString()) {}
};
