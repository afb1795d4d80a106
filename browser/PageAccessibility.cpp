/*
 * Presents the browser's page to assistive tools as a document with text, whose links and headings
 * are children of their own. pageFactory() gives Qt an AccessiblePage for a PageView; it scans the
 * view's document with elementsOf() and keeps one AccessiblePageElement per link or heading until
 * the document's revision changes. Which link is focused is not stored: it is the one that the
 * view's text cursor selects exactly, and both setting and reporting focus go by that.
 * installPageAccessibility() must run before Qt first asks for a view's interface, or
 * tellFocusedLink() finds no AccessiblePage.
 */
#include "PageAccessibility.h"

#include "PageView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <vector>

namespace {

// A link or a heading of the page, by where it stands in the document.
struct PageElement {
    QAccessible::Role role;
    int start;
    int end;
    QString text;
    QString href;  // a link's target as the page writes it
    int level = 0; // a heading's, 1 to 6
};

std::vector<PageElement> elementsOf(const QTextDocument& document)
{
    std::vector<PageElement> elements;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's length counts its paragraph separator: a heading "News" at position 10 has
        // length 5 and ends at 10 + 5 - 1 = 14, just after the "s".
        if (const int level = block.blockFormat().headingLevel(); level > 0)
            elements.push_back({QAccessible::Heading,
                                block.position(),
                                block.position() + block.length() - 1,
                                block.text().simplified(),
                                {},
                                level});
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (!fragment.charFormat().isAnchor() || href.isEmpty())
                continue;
            PageElement* last = elements.empty() ? nullptr : &elements.back();
            // Qt splits text into fragments where the format changes. A link "read more" with
            // "more" in bold gives 20 to 25 and 25 to 29, joined here into one link, 20 to 29.
            // Links in different paragraphs stay apart, since a separator lies between them.
            if (last && last->role == QAccessible::Link && last->href == href && last->end == fragment.position()) {
                last->end += fragment.length();
                last->text += fragment.text();
            } else {
                elements.push_back({QAccessible::Link, fragment.position(), fragment.position() + fragment.length(),
                                    fragment.text(), href});
            }
        }
    }
    // Done only after the joining: trimming "read " and "more" one by one would give "readmore".
    for (PageElement& e : elements)
        e.text = e.text.simplified();
    return elements;
}

// Both ends must match, so a selection that covers more or less than the link does not count as
// focus.
bool isTheSelection(const QTextCursor& cursor, const PageElement& element)
{
    return cursor.hasSelection() && cursor.selectionStart() == element.start && cursor.selectionEnd() == element.end;
}

class AccessiblePage;

// One link or heading: a link is named by its text and pressed as a click on it; a
// heading is named by its text and tells its level.
class AccessiblePageElement : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessiblePageElement(PageView* view, PageElement element) : view_(view), element_(std::move(element)) {}

    const PageElement& element() const { return element_; }

    // The QPointer goes null with the view; methods that need the view then return empty values or
    // do nothing.
    bool isValid() const override { return view_ != nullptr; }
    // With no QObject behind it, Qt cannot make this interface through a factory, so
    // AccessiblePage::elements() registers it by hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return element_.role; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return element_.text;
        if (t == QAccessible::Description && element_.role == QAccessible::Heading)
            return QStringLiteral("level %1").arg(element_.level); // Qt 6.4 tells no object attributes
        if (t == QAccessible::Value && element_.role == QAccessible::Link)
            return element_.href;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!view_)
            return {};
        QTextCursor start(view_->document());
        start.setPosition(element_.start);
        QTextCursor end(view_->document());
        end.setPosition(element_.end);
        // cursorRect() gives a caret's box in viewport coordinates, so the union reaches from the
        // caret before the text to the one after it, over the lines between.
        const QRect inViewport = view_->cursorRect(start).united(view_->cursorRect(end));
        return {view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!view_)
            return s;
        // rect() is in screen coordinates and has to come back into the viewport's before the two
        // can be compared.
        const QRect inViewport(view_->viewport()->mapFromGlobal(rect().topLeft()), rect().size());
        s.invisible = !view_->isVisible();
        s.offscreen = s.invisible || !view_->viewport()->rect().intersects(inViewport);
        s.readOnly = true;
        if (element_.role == QAccessible::Link) {
            s.linked = true;
            s.focusable = true;
            s.focused = view_->hasFocus() && isTheSelection(view_->textCursor(), element_);
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Headings offer no action interface, so actionNames() and doAction() serve links only.
        if (type == QAccessible::ActionInterface && element_.role == QAccessible::Link)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // The target is copied into the queued call because a change of the page can delete this
    // element before the call runs; with the view as context, Qt drops the call if the view is
    // destroyed first.
    void doAction(const QString& actionName) override
    {
        if (!view_)
            return;
        // Later, from the event loop: the page a link opens may bring a dialog.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(
                view_, [view = view_, href = element_.href] { emit view->linkClicked(href); }, Qt::QueuedConnection);
        else if (actionName == setFocusAction())
            focusLink();
    }

private:
    void focusLink()
    {
        // Selects the link exactly from start to end, which is what isTheSelection() tests;
        // without the keyboard focus, state() would still not report it as focused.
        QTextCursor cursor(view_->document());
        cursor.setPosition(element_.start);
        cursor.setPosition(element_.end, QTextCursor::KeepAnchor);
        view_->setTextCursor(cursor);
        view_->setFocus(Qt::OtherFocusReason);
    }

    QPointer<PageView> view_;
    PageElement element_;
};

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

    // The page's links and headings, in the order they stand, after the view's own
    // parts (its scroll bars).
    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(elements().size()); }
    // With two parts of the view's own and three elements, child(3) is the second element and
    // child(5) is null; indexOfChild() must give the same numbers back.
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const std::vector<AccessiblePageElement*>& shown = elements();
        return index - own < static_cast<int>(shown.size()) ? shown[std::size_t(index - own)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<AccessiblePageElement*>& shown = elements();
        const auto at = std::find(shown.begin(), shown.end(), child);
        if (at == shown.end())
            return QAccessibleWidget::indexOfChild(child);
        return QAccessibleWidget::childCount() + static_cast<int>(at - shown.begin());
    }
    QAccessibleInterface* focusChild() const override
    {
        if (AccessiblePageElement* link = focusedLink())
            return link;
        return QAccessibleWidget::focusChild();
    }

    // The link the view's cursor selects, which Tab moves from link to link.
    AccessiblePageElement* focusedLink() const
    {
        if (!view()->hasFocus())
            return nullptr;
        const QTextCursor cursor = view()->textCursor();
        for (AccessiblePageElement* e : elements())
            if (e->element().role == QAccessible::Link && isTheSelection(cursor, e->element()))
                return e;
        return nullptr;
    }

    // A text cursor holds one selection at most, so only index 0 can have a range; other indexes
    // get 0 to 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = view()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    // Replaces the present selection, as the view has only one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        // textCursor() returns a copy; the change shows only once the copy is set back.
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
    // QTextDocument counts the final paragraph separator, so an empty page has 1 there and 0 here.
    // The result is also the last position a cursor can take.
    int characterCount() const override { return view()->document()->characterCount() - 1; }

    QRect characterRect(int offset) const override
    {
        // Carets at x 40 and 48 on one line give a width of 8. At the end of the text both offsets
        // are clamped to one place, and the minimum of 1 applies.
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
            // place.top() counts from the viewport's upper edge: with the bar at 200, a place at
            // 650 moves it to 850 and one at -50 to 150, bringing the text to the top. setValue()
            // keeps the result within the bar's range.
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
    // QTextCursor does not move to a position outside the document, so offsets are brought into
    // range first. With 100 characters, 250 becomes 100 and -1 becomes 0.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QTextCursor cursorAt(int offset) const
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(clamped(offset));
        return cursor;
    }

    // Read again whenever the page has changed since: what assistive tools held of
    // the page before goes.
    const std::vector<AccessiblePageElement*>& elements() const
    {
        const int revision = view()->document()->revision();
        if (revision == revision_)
            return elements_;
        // Qt's cache owns the elements, so they are removed through it; a plain delete would leave
        // its entries pointing at freed memory. Pointers from an earlier call are invalid
        // afterwards, so no caller may keep them across a change of the page.
        for (AccessiblePageElement* old : elements_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        elements_.clear();
        for (PageElement& e : elementsOf(*view()->document())) {
            auto* element = new AccessiblePageElement(view(), std::move(e));
            QAccessible::registerAccessibleInterface(element); // the cache owns it
            elements_.push_back(element);
        }
        revision_ = revision;
        return elements_;
    }

    mutable std::vector<AccessiblePageElement*> elements_;
    // No document has a negative revision, so the first call reads the page.
    mutable int revision_ = -1;
};

// Qt asks with the object's class name and then with those of its base classes, so an exact match
// also serves subclasses; null lets Qt ask on.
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

void tellFocusedLink(PageView* view)
{
    // With no assistive tool listening, the page is not scanned at all.
    if (!QAccessible::isActive())
        return;
    auto* page = dynamic_cast<AccessiblePage*>(QAccessible::queryAccessibleInterface(view));
    if (AccessiblePageElement* link = page ? page->focusedLink() : nullptr) {
        QAccessibleEvent focus(link, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
