#include "NumberText.h"

#include "base/core/Error.h"

#include <cmath>

namespace {
constexpr int SIGNIFICANT_DIGITS = 15;
const QString C_SEPARATOR = QStringLiteral(".");

QLocale plainNumbers()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return c;
}
} // namespace

NumberText::NumberText(const QLocale& locale) : separator_(locale.decimalPoint()) {}

double NumberText::parse(const QString& text) const
{
    const auto invalid = [&] { return EError(QStringLiteral("\"%1\" is an invalid float").arg(text)); };
    // Under a locale whose separator is not the point, a point is no separator.
    if (separator_ != C_SEPARATOR && text.contains(C_SEPARATOR))
        throw invalid();
    QString plain = text;
    plain.replace(separator_, C_SEPARATOR);

    bool ok = false;
    const double value = plainNumbers().toDouble(plain, &ok);
    // The C conversion also reads "inf" and "nan", which are not numbers here.
    if (!ok || !std::isfinite(value))
        throw invalid();
    return value;
}

QString NumberText::format(double value) const
{
    QString text = plainNumbers().toString(value, 'g', SIGNIFICANT_DIGITS);
    text.replace(C_SEPARATOR, separator_);
    return text;
}
