#pragma once
// Help: an index of four topics and four pages of text, reached through the topic
// links or page by page with "< Prev" and "Next >". The page counter starts again
// at every activation while the page shown stays, so "Next >" then leads to the
// index; a count past either end changes nothing until it comes back.
#include "base/frame/FramedWindow.h"

#include <vector>

class QPlainTextEdit;

class HelpWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit HelpWindow(DesktopSession& session);

    void next();
    void previous();
    void openTopic(int page);

    int page() const { return page_; }
    EventLabel* heading() const { return built(heading_); }
    QPlainTextEdit* text() const { return built(text_); }
    Picture* picture() const { return built(picture_); }
    LinkLabel* topic(int page) const;
    LinkLabel* nextLink() const { return built(next_); }
    LinkLabel* previousLink() const { return built(previous_); }

protected:
    void changeEvent(QEvent* event) override;
    void buildOwnContents() override;

private:
    // Shows page 1 to 5; any other number changes nothing.
    void showPage(int page);

    struct Topic {
        int page;
        LinkLabel* link;
    };
    int page_ = 0;
    Picture* picture_ = nullptr;
    EventLabel* heading_ = nullptr;
    std::vector<Topic> topics_;
    QPlainTextEdit* text_ = nullptr;
    LinkLabel* previous_ = nullptr;
    LinkLabel* next_ = nullptr;
};
