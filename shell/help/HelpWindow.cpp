#include "HelpWindow.h"

#include "HelpPages.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "base/widgets/Theme.h"
#include "data/artwork/ArtPaths.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace {
constexpr QRect kPicturePlace{19, 63, 128, 128};
constexpr QPoint kIndexHeadingPlace{160, 64};
constexpr QPoint kPageHeadingPlace{10, 64};
constexpr int kHeadingFontPixels = 16; // a character height of 21 with its leading
constexpr QRect kTextPlace{16, 88, 366, 170};
constexpr QPoint kPreviousPlace{293, 6};
constexpr QPoint kNextPlace{333, 6};

struct TopicRow {
    const char* caption;
    QPoint place;
    int page;
};
// The rows stand in display order, not page order: Desktop leads to page 5 and Windows help to
// page 4, as the pages are numbered in helpPage.
constexpr TopicRow kTopics[] = {
    {"Main menu bar", {160, 110}, 2},
    {"Bottom bar", {160, 140}, 3},
    {"Desktop", {161, 170}, 5},
    {"Windows help", {160, 200}, 4},
};

LinkLabel* link(const char* caption, QPoint at, QWidget* parent)
{
    auto* label = new LinkLabel(QString::fromUtf8(caption), parent);
    label->adjustSize();
    label->move(at);
    return label;
}
} // namespace

HelpWindow::HelpWindow(DesktopSession& session) : FramedWindow(WindowId::Help, session) {}

void HelpWindow::buildOwnContents()
{
    picture_ = new Picture(this);
    picture_->setPicture(artPixmap(art::kHelpWelcome));
    picture_->setGeometry(kPicturePlace);

    heading_ = new EventLabel(this);
    QFont font = heading_->font();
    font.setPixelSize(kHeadingFontPixels);
    font.setBold(true);
    heading_->setFont(font);
    heading_->setFontColor(Qt::green); // lime
    heading_->move(kIndexHeadingPlace);

    for (const TopicRow& row : kTopics) {
        LinkLabel* topic = link(row.caption, row.place, this);
        bindEvent(topic, &EventLabel::clicked, this, [this, page = row.page] { openTopic(page); });
        topics_.push_back({row.page, topic});
    }

    text_ = new QPlainTextEdit(this);
    text_->setGeometry(kTextPlace);
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->hide();

    previous_ = link("< Prev", kPreviousPlace, statusBar());
    next_ = link("Next >", kNextPlace, statusBar());
    for (LinkLabel* label : {previous_, next_}) {
        label->setFont(theme::pagingFont(label->font()));
        label->adjustSize();
    }
    bindEvent(previous_, &EventLabel::clicked, this, &HelpWindow::previous);
    bindEvent(next_, &EventLabel::clicked, this, &HelpWindow::next);

    showPage(kFirstHelpPage);
}

LinkLabel* HelpWindow::topic(int page) const
{
    buildContents();
    for (const Topic& t : topics_)
        if (t.page == page)
            return t.link;
    return nullptr;
}

void HelpWindow::changeEvent(QEvent* event)
{
    FramedWindow::changeEvent(event);
    // The event also comes when the window loses activation; isActiveWindow() keeps the reset to
    // gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        page_ = 0; // the page shown stays
}

void HelpWindow::next()
{
    // The counter moves even when showPage refuses: two clicks on page 5 make it 7, and then three
    // clicks on "< Prev" are needed to see page 4.
    showPage(++page_);
}

void HelpWindow::previous()
{
    // Right after an activation this gives -1, so it takes two clicks on "Next >" to reach page 1.
    showPage(--page_);
}

void HelpWindow::openTopic(int page)
{
    // Sets the counter too, so "Next >" after Bottom bar, page 3, leads to page 4.
    page_ = page;
    showPage(page_);
}

void HelpWindow::showPage(int page)
{
    buildContents();
    if (page < kFirstHelpPage || page > kLastHelpPage)
        return;
    const HelpPage& shown = helpPage(page);
    const bool index = page == kFirstHelpPage;
    text_->setVisible(!index);
    picture_->setVisible(index);
    for (const Topic& t : topics_)
        t.link->setVisible(index);
    heading_->setText(shown.heading);
    heading_->adjustSize();
    heading_->move(index ? kIndexHeadingPlace : kPageHeadingPlace);
    if (!index) {
        text_->setPlainText(shown.lines.join(QLatin1Char('\n')));
        text_->setAccessibleName(shown.heading); // a screen reader reads the page under its heading
    }
}
