#include "PageMarkup.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <initializer_list>

namespace pagemarkup {

namespace {
constexpr qsizetype kCancelCheckChars = 64 * 1024;
// The longest start tag of a long table written out again where it goes on.
constexpr qsizetype kLongestTableTag = 1024;

bool isOneOf(const QString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == QLatin1String(n); });
}

bool isVoid(const QString& name)
{
    return isOneOf(name, {"br", "img", "hr", "input", "meta", "link", "area", "base", "col", "param", "source", "wbr",
                          "embed", "track", "basefont", "frame", "isindex"});
}

// Elements whose content is text up to their end tag, never markup.
bool isRawText(const QString& name)
{
    return isOneOf(name, {"script", "style", "title", "textarea", "xmp"});
}

bool startsBlock(const QString& name)
{
    return isOneOf(name, {"p",  "div", "ul",         "ol",      "dl",     "table", "h1", "h2", "h3", "h4", "h5",
                          "h6", "pre", "blockquote", "address", "center", "form",  "li", "dt", "dd", "hr"});
}

bool isInline(const QString& name)
{
    return isOneOf(name, {"a",    "b",  "i",   "u",   "s",      "em",  "strong", "span", "font", "small", "big",
                          "code", "tt", "sub", "sup", "strike", "kbd", "samp",   "var",  "cite", "q",     "nobr"});
}

struct Open {
    QString name;
    QStringView tag; // as written, to open it again
};

class Bounder {
public:
    Bounder(const QString& html, const std::atomic<bool>& cancelled) : html_(html), cancelled_(cancelled)
    {
        out_.reserve(html.size());
    }

    QString run()
    {
        qsizetype checked = 0;
        for (qsizetype at = 0; at < html_.size();) {
            if (at - checked > kCancelCheckChars) {
                if (cancelled_.load())
                    return {};
                checked = at;
            }
            const qsizetype lt = html_.indexOf(QLatin1Char('<'), at);
            if (lt < 0) {
                out_.append(QStringView(html_).mid(at));
                break;
            }
            out_.append(QStringView(html_).mid(at, lt - at));
            at = markup(lt);
        }
        return out_;
    }

private:
    // The markup at `lt` (a '<'), passed on or left out; where the text goes on.
    qsizetype markup(qsizetype lt)
    {
        const QStringView rest = QStringView(html_).mid(lt);
        if (rest.startsWith(u"<!--"))
            return passUpTo(lt, u"-->");
        if (rest.startsWith(u"<!") || rest.startsWith(u"<?"))
            return passUpTo(lt, u">");
        const bool end = rest.startsWith(u"</");
        qsizetype nameEnd = lt + (end ? 2 : 1);
        while (nameEnd < html_.size() && html_[nameEnd].isLetterOrNumber())
            ++nameEnd;
        const qsizetype nameStart = lt + (end ? 2 : 1);
        if (nameEnd == nameStart) { // "a < b": text
            out_.append(QLatin1Char('<'));
            return lt + 1;
        }
        const qsizetype close = tagEnd(nameEnd);
        const QStringView tag = QStringView(html_).mid(lt, close - lt);
        const QString name = QStringView(html_).mid(nameStart, nameEnd - nameStart).toString().toLower();
        if (end)
            endTag(name, tag);
        else
            startTag(name, tag);
        if (!end && isRawText(name)) {
            const qsizetype rawEnd = html_.indexOf(QStringLiteral("</") + name, close, Qt::CaseInsensitive);
            const qsizetype stop = rawEnd < 0 ? html_.size() : rawEnd;
            out_.append(QStringView(html_).mid(close, stop - close));
            return stop;
        }
        return close;
    }

    qsizetype passUpTo(qsizetype from, QStringView ending)
    {
        const qsizetype found = html_.indexOf(ending, from + 2);
        const qsizetype stop = found < 0 ? html_.size() : found + ending.size();
        out_.append(QStringView(html_).mid(from, stop - from));
        return stop;
    }

    // Just past the '>' that ends the tag whose name ends at `from`, quoted values skipped.
    qsizetype tagEnd(qsizetype from) const
    {
        QChar quote;
        for (qsizetype i = from; i < html_.size(); ++i) {
            const QChar c = html_[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                return i + 1;
            }
        }
        return html_.size();
    }

    qsizetype nearest(std::initializer_list<const char*> names, std::initializer_list<const char*> boundary) const
    {
        for (qsizetype i = open_.size() - 1; i >= 0; --i) {
            if (isOneOf(open_[i].name, names))
                return i;
            if (isOneOf(open_[i].name, boundary))
                return -1;
        }
        return -1;
    }

    void closeDownTo(qsizetype index)
    {
        if (index >= 0)
            open_.resize(index);
        tables_ = static_cast<int>(
            std::count_if(open_.begin(), open_.end(), [](const Open& o) { return o.name == QLatin1String("table"); }));
        if (tables_ == 0)
            rows_ = 0;
    }

    // What a start tag closes without saying so, as the HTML parser takes it.
    void closeImplied(const QString& name)
    {
        if (name == QLatin1String("li"))
            closeDownTo(nearest({"li"}, {"ul", "ol", "menu"}));
        else if (isOneOf(name, {"dt", "dd"}))
            closeDownTo(nearest({"dt", "dd"}, {"dl"}));
        else if (name == QLatin1String("tr"))
            closeDownTo(nearest({"tr"}, {"table"}));
        else if (isOneOf(name, {"td", "th"}))
            closeDownTo(nearest({"td", "th"}, {"tr", "table"}));
        else if (isOneOf(name, {"thead", "tbody", "tfoot"}))
            closeDownTo(nearest({"thead", "tbody", "tfoot"}, {"table"}));
        else if (name == QLatin1String("option"))
            closeDownTo(nearest({"option"}, {"select"}));
        if (startsBlock(name)) {
            for (qsizetype i = open_.size() - 1; i >= 0 && (isInline(open_[i].name) || open_[i].name == "p"); --i)
                if (open_[i].name == QLatin1String("p")) {
                    closeDownTo(i);
                    break;
                }
        }
    }

    void leaveOut(const QString& name) { ++leftOut_[name]; }

    // The outermost table ends here and goes on as a table of its own, under its
    // own start tag again; a start tag longer than any table needs goes on as a
    // plain one, as it would be written out again every fifty rows.
    void splitTable()
    {
        const qsizetype table = outermostTable();
        for (qsizetype i = open_.size() - 1; i >= table; --i)
            out_.append(QStringLiteral("</") + open_[i].name + QLatin1Char('>'));
        const QStringView tag = open_[table].tag;
        out_.append(tag.size() <= kLongestTableTag ? tag : QStringView(u"<table>"));
        closeDownTo(table + 1);
        rows_ = 0;
    }

    qsizetype outermostTable() const
    {
        for (qsizetype i = 0; i < open_.size(); ++i)
            if (open_[i].name == QLatin1String("table"))
                return i;
        return -1;
    }

    void startTag(const QString& name, QStringView tag)
    {
        if (isVoid(name) || tag.endsWith(u"/>")) {
            out_.append(tag);
            return;
        }
        // The rows and cells of a table left out are left out too: their text
        // goes on in the cell that holds them.
        const bool tablePart = isOneOf(name, {"tr", "td", "th", "thead", "tbody", "tfoot", "caption"});
        if (tablePart && leftOut_.value(QStringLiteral("table")) > 0) {
            leaveOut(name);
            return;
        }
        closeImplied(name);
        const bool row = isOneOf(name, {"tr", "td", "th"});
        if (name == QLatin1String("tr") && tables_ > 0) {
            if (tables_ == 1 && rows_ >= kRowsPerTable)
                splitTable();
            ++rows_;
        }
        const bool tooManyRows = row && tables_ > 1 && rows_ > 2 * kRowsPerTable;
        const bool tooDeepTable = name == QLatin1String("table") && tables_ >= kDeepestTables;
        if (tooManyRows || tooDeepTable || open_.size() >= kDeepestNesting) {
            leaveOut(name);
            return;
        }
        open_.append({name, tag});
        if (name == QLatin1String("table"))
            ++tables_;
        out_.append(tag);
    }

    void endTag(const QString& name, QStringView tag)
    {
        if (auto left = leftOut_.find(name); left != leftOut_.end() && *left > 0) {
            --*left;
            return;
        }
        for (qsizetype i = open_.size() - 1; i >= 0; --i)
            if (open_[i].name == name) {
                closeDownTo(i);
                break;
            }
        out_.append(tag);
    }

    const QString& html_;
    const std::atomic<bool>& cancelled_;
    QString out_;
    QList<Open> open_;
    QHash<QString, int> leftOut_; // start tags left out, by name, whose end tags go too
    int tables_ = 0;              // open
    int rows_ = 0;                // of the outermost open table since it began or went on
};
} // namespace

QString boundMarkup(const QString& html, const std::atomic<bool>& cancelled)
{
    return Bounder(html, cancelled).run();
}

} // namespace pagemarkup
