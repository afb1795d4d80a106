#include "MemoWindow.h"

#include "base/core/Places.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Announcement.h"
#include "base/widgets/Guard.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <utility>

namespace {
constexpr QPoint kNameLabel{23, 58};
constexpr QRect kNameField{87, 56, 289, 23};
constexpr QRect kTextField{19, 88, 357, 168};
constexpr QSize kButtonSize{75, 25};
constexpr int kButtonsTop = 264;
constexpr int kOpenLeft = 48;
constexpr int kSaveLeft = 159;
constexpr int kCancelLeft = 272;
constexpr const char* kInitialName = "Memo 31 may ";

QPushButton* pushButton(const QString& caption, int left, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(QRect(QPoint(left, kButtonsTop), kButtonSize));
    return button;
}
} // namespace

MemoWindow::MemoWindow(DesktopSession& session)
    : FramedWindow(WindowId::Memo, session),
      documents_(session.places().folder(PlaceFolder::Documents))
{
    bindEvent(&session, &DesktopSession::handedOver, this, [this](WindowId program, const QString& file) {
        if (program == WindowId::Memo)
            openHandedOver(file);
    });
}

void MemoWindow::buildOwnContents()
{
    name_ = new QLineEdit(kInitialName, this);
    text_ = new QPlainTextEdit(this);
    open_ = pushButton(QStringLiteral("Open"), kOpenLeft, this);
    save_ = pushButton(QStringLiteral("Save"), kSaveLeft, this);
    cancel_ = pushButton(QStringLiteral("Cancel"), kCancelLeft, this);
    auto* label = new QLabel(QStringLiteral("Name"), this);
    label->move(kNameLabel);
    name_->setGeometry(kNameField);
    name_->setAccessibleName(label->text());
    text_->setGeometry(kTextField);
    text_->setAccessibleName(QStringLiteral("Text"));
    text_->setFocus(); // what is typed in the opened window goes into the text

    bindEvent(save_, &QPushButton::clicked, this, &MemoWindow::save);
    bindEvent(open_, &QPushButton::clicked, this, &MemoWindow::open);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);
}

void MemoWindow::keyPressEvent(QKeyEvent* event)
{
    // The fields leave these keys to the window.
    if (event->matches(QKeySequence::Save))
        save_->click();
    else if (event->matches(QKeySequence::Open))
        open_->click();
    else
        FramedWindow::keyPressEvent(event);
}

void MemoWindow::save()
{
    documents_.save(name_->text(), fieldText(), format_);
    announce(this, QStringLiteral("Saved %1").arg(name_->text()));
}

// Opened as Open opens a document; a file the Memo refuses leaves it as it was.
void MemoWindow::openHandedOver(const QString& file)
{
    const QFileInfo info(file);
    MemoDocuments before = std::exchange(documents_, MemoDocuments(info.path() + QLatin1Char('/')));
    const QString name = nameField()->text();
    name_->setText(info.fileName());
    try {
        open();
    } catch (...) {
        documents_ = std::move(before);
        name_->setText(name);
        throw;
    }
}

void MemoWindow::open()
{
    DecodedDocument document = documents_.open(name_->text());
    const QString before = fieldText();
    text_->setPlainText(document.text);
    // The field takes a paragraph separator (U+2029) for a break of its own: such
    // a text would come back from it changed.
    if (fieldText() != document.text) {
        text_->setPlainText(before);
        throw documents_.openRefused(name_->text(),
                                     QStringLiteral("the text holds characters the Memo cannot keep as they are"));
    }
    format_ = std::move(document.format);
}

QString MemoWindow::fieldText() const
{
    // Not toPlainText(), which turns no-break spaces into plain ones.
    QString text = text_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}
