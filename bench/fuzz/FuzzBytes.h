#pragma once
// libFuzzer's bytes as Qt's, without a copy.
#include "FuzzInput.h"

#include <QByteArray>

inline QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
