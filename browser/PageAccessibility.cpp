#include "PageAccessibility.h"

#include "PageView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace {

class AccessiblePage : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePage(PageView* view) : QAccessibleWidget(view, QAccessible::Document) {}
    // The interface's text(Text) stays beside the text interface's text(int, int).
    using QAccessibleWidget::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = view()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor = cursorAt(startOffset);
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }

    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override { view()->setTextCursor(cursorAt(position)); }

    QString text(int startOffset, int endOffset) const override
    {
        QTextCursor cursor = cursorAt(startOffset);
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        // One character for one: the offsets stay those of the document.
        QString text = cursor.selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    int characterCount() const override { return view()->document()->characterCount() - 1; }

    QRect characterRect(int offset) const override
    {
        QTextCursor after = cursorAt(offset + 1);
        const QRect start = view()->cursorRect(cursorAt(offset));
        const QRect end = view()->cursorRect(after);
        // The character's width where it ends on the same line, else a caret's.
        const int width = end.top() == start.top() ? std::max(end.left() - start.left(), 1) : 1;
        return {view()->viewport()->mapToGlobal(start.topLeft()), QSize(width, start.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inView = view()->viewport()->mapFromGlobal(point);
        if (!view()->viewport()->rect().contains(inView))
            return -1;
        return view()->cursorForPosition(inView).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        const QRect place = view()->cursorRect(cursorAt(startIndex)).united(view()->cursorRect(cursorAt(endIndex)));
        if (!view()->viewport()->rect().contains(place)) {
            QScrollBar* bar = view()->verticalScrollBar();
            bar->setValue(bar->value() + place.top());
        }
    }
    // Nothing of a page's look is told: the whole text stands in one plain run.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    PageView* view() const { return static_cast<PageView*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QTextCursor cursorAt(int offset) const
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(clamped(offset));
        return cursor;
    }
};

QAccessibleInterface* pageFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(PageView::staticMetaObject.className()))
        return new AccessiblePage(static_cast<PageView*>(object));
    return nullptr;
}

} // namespace

void installPageAccessibility()
{
    QAccessible::installFactory(pageFactory); // Qt keeps one of each factory
}
