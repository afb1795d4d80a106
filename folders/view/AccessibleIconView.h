#pragma once
// What assistive tools see of a folder or Trash view: a list whose items are the
// entries of the listing shown, in their order, each named by its caption and its
// kind, with its selection, so that a screen reader reads "notes.txt, file, 3 of 12,
// selected" (the
// item's index in the list and the list's count). Items are not widgets: the view
// draws every pair itself. Pairs the view does not show are invisible, those the
// strips cover are off the screen.
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class IconView;

class AccessibleIconView : public QAccessibleWidget {
public:
    explicit AccessibleIconView(IconView* view);
    ~AccessibleIconView() override;
    AccessibleIconView(const AccessibleIconView&) = delete;
    AccessibleIconView& operator=(const AccessibleIconView&) = delete;

    QAccessible::Role role() const override { return QAccessible::List; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    IconView* view() const;

    // One item a pair, made when first asked for and kept while the view lives:
    // an item stands for a place in the list, whatever entry shows there.
    mutable QHash<int, QAccessible::Id> items_;
};

// One entry of the list. Its press opens the entry, its focus action selects it.
class AccessibleIconPair : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleIconPair(IconView* view, int pair);

    int pair() const { return pair_; }
    const IconView* view() const { return view_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<IconView> view_;
    int pair_;
};

// Lets Qt's accessibility layer build AccessibleIconView for icon views; Qt keeps
// one of each factory, so every view may ask.
void installIconViewAccessibility();
