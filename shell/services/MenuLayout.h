#pragma once
// An item's menu as the com.canonical.dbusmenu protocol sends it: a tree of
// entries with their properties, read from a GetLayout reply, and the labels in
// Qt's form.
#include <QByteArray>
#include <QString>

#include <vector>

class QDBusArgument;

struct ItemMenuEntry {
    enum class Toggle { None, Check, Radio };
    int id = 0;
    QString label; // with Qt's '&' before the mnemonic
    bool separator = false;
    bool enabled = true;
    bool visible = true;
    QString iconName;
    QByteArray iconPng;
    Toggle toggle = Toggle::None;
    bool checked = false;
    std::vector<ItemMenuEntry> children;
};

// The (ia{sv}av) layout of a GetLayout reply; an entry whose structure breaks off
// keeps what was read.
ItemMenuEntry menuLayoutOf(const QDBusArgument& layout);

// A dbusmenu label in Qt's form: "_" marks the mnemonic and "__" is an underscore;
// an "&" stays an ampersand.
QString menuLabel(const QString& label);
