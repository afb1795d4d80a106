#include "NumberText.h"

#include "base/core/Error.h"

#include <cmath>

namespace {
constexpr int kSignificantDigits = 15;
constexpr const char* kCSeparator = ".";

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
    if (separator_ != kCSeparator && text.contains(kCSeparator))
        throw invalid();
    QString plain = text;
    plain.replace(separator_, kCSeparator);

    bool ok = false;
    const double value = plainNumbers().toDouble(plain, &ok);
    // The C conversion also reads "inf" and "nan", which are not numbers here.
    if (!ok || !std::isfinite(value))
        throw invalid();
    return value;
}

QString NumberText::format(double value) const
{
    QString text = plainNumbers().toString(value, 'g', kSignificantDigits);
    text.replace(kCSeparator, separator_);
    return text;
}
